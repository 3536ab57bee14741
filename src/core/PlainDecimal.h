#pragma once
// Most numbers in the files are plain decimals ("1700", "-0.25") of a few
// digits. Read as a whole number of digits and divided once by an exact power
// of ten, such a number comes out correctly rounded, which is exactly what a
// full conversion gives, at a fraction of its cost.

#include <cstdint>
#include <string_view>

namespace qem {

struct PlainDecimal {
    uint64_t digits = 0;  // all digits as one whole number
    int decimals = 0;     // digits after the point
    bool negative = false;
};

// Reads "[-]digits[.digits]" with at least one digit and at most `maxDigits`
// digits; false for any other form.
inline bool ReadPlainDecimal(std::string_view t, int maxDigits, PlainDecimal& out) {
    PlainDecimal d;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') d.negative = true, ++i;
    int count = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (++count > maxDigits) return false;
            d.digits = d.digits * 10 + static_cast<uint64_t>(c - '0');
            if (point) ++d.decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0) return false;
    out = d;
    return true;
}

// The value as a double: exact for up to 15 digits (below 2^53, and 10^15 is exact).
inline double PlainDecimalAsDouble(const PlainDecimal& d) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v = static_cast<double>(d.digits) / kPowers[d.decimals];
    return d.negative ? -v : v;
}

// The value as a float: exact for up to 7 digits (below 2^24, and 10^7 is exact
// as a float), one correctly rounded float division.
inline float PlainDecimalAsFloat(const PlainDecimal& d) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const float v = static_cast<float>(d.digits) / kPowers[d.decimals];
    return d.negative ? -v : v;
}

}  // namespace qem
