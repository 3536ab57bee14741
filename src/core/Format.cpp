#include "core/Format.h"
#include "core/PlainDecimal.h"
#include "core/FormatAppend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/Arithmetic.h"

namespace qem {
namespace {

// The value as its number text has it (7 significant digits), written out as a
// plain decimal string of the absolute value. Columns round this text, not the
// binary value, so 0.315 shows as 0.32 as the user reads it elsewhere.
std::string SevenDigitDecimal(float value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)),
                             std::chars_format::scientific, 6);
    const std::string sci(buf, res.ptr);  // d.dddddde[+-]xx
    const std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    const int intDigits = exponent + 1;
    if (intDigits <= 0) return "0." + std::string(-intDigits, '0') + digits;
    if (intDigits >= static_cast<int>(digits.size())) return digits + std::string(intDigits - digits.size(), '0');
    return digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

// Rounds a plain decimal string of a non-negative value to d decimals, halves
// away from zero, done on the decimal digits.
std::string RoundDecimalString(const std::string& digits, int d) {
    std::string intPart = digits;
    std::string frac;
    if (auto dot = digits.find('.'); dot != std::string::npos) {
        intPart = digits.substr(0, dot);
        frac = digits.substr(dot + 1);
    }
    if (intPart.empty()) intPart = "0";
    const bool roundUp = static_cast<int>(frac.size()) > d && frac[d] >= '5';
    frac.resize(d, '0');
    std::string all = intPart + frac;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0) {
            if (all[i] == '9') {
                all[i] = '0';
                --i;
            } else {
                ++all[i];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    const std::size_t intLen = all.size() - d;
    std::string out = all.substr(0, intLen);
    // strip leading zeros of the integer part but keep one digit
    std::size_t nz = out.find_first_not_of('0');
    out = nz == std::string::npos ? "0" : out.substr(nz);
    if (d > 0) out += "." + all.substr(intLen);
    return out;
}

std::string FormatWithPattern(float value, int d) {
    std::string text = RoundDecimalString(SevenDigitDecimal(value), d);
    // A negative value keeps its sign even when it rounds to zero ("-0.00").
    if (value < 0) text.insert(text.begin(), '-');
    return text;
}

std::string GeneralText(double value, int precision) {
    if (value == 0) return "0";
    // Same digits as printf's %G in the C locale ("1E-05", "1.234568E+07"), but
    // to_chars never takes the decimal point from the process locale.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace {

// 10 to the power k as std::pow(10.0f, k) gives it, looked up: the column
// thresholds are asked for with every number of every list line.
float PowerOfTen(int k) {
    constexpr int kLow = -16, kHigh = 40;
    static const auto table = [] {
        std::array<float, kHigh - kLow + 1> t{};
        for (int i = kLow; i <= kHigh; ++i) t[i - kLow] = std::pow(10.0f, static_cast<float>(i));
        return t;
    }();
    return k >= kLow && k <= kHigh ? table[k - kLow] : std::pow(10.0f, static_cast<float>(k));
}

constexpr std::uint64_t kTen[] = {1,
                                  10,
                                  100,
                                  1000,
                                  10000,
                                  100000,
                                  1000000,
                                  10000000,
                                  100000000,
                                  1000000000,
                                  10000000000,
                                  100000000000,
                                  1000000000000,
                                  10000000000000,
                                  100000000000000,
                                  1000000000000000,
                                  10000000000000000};

// v divided by 10^p (p 0..16) with the remainder; constant divisors let the
// compiler multiply instead of dividing, which the list lines feel.
template <int P>
void SplitAt(std::uint64_t v, std::uint64_t& quot, std::uint64_t& rem) {
    quot = v / kTen[P];
    rem = v % kTen[P];
}

[[gnu::always_inline]] inline void SplitAtPowerOfTen(std::uint64_t v, int p, std::uint64_t& quot, std::uint64_t& rem) {
    switch (p) {
    case 0: quot = v; rem = 0; return;
    case 1: return SplitAt<1>(v, quot, rem);
    case 2: return SplitAt<2>(v, quot, rem);
    case 3: return SplitAt<3>(v, quot, rem);
    case 4: return SplitAt<4>(v, quot, rem);
    case 5: return SplitAt<5>(v, quot, rem);
    case 6: return SplitAt<6>(v, quot, rem);
    case 7: return SplitAt<7>(v, quot, rem);
    case 8: return SplitAt<8>(v, quot, rem);
    case 9: return SplitAt<9>(v, quot, rem);
    default: quot = v / kTen[p]; rem = v % kTen[p]; return;
    }
}

// |value| rounded as FormatWithPattern rounds it, as the integer q = rounded
// value x 10^d, for the values where integers can do it: 0 and 10^-5 to 10^7
// with at most 9 decimals. There the 7-digit text is the single scaled to
// seven digits, halves to even as the decimal conversion rounds; a single times
// 10^k, k at most 12, is exact in double.
bool RoundedByIntegers(float value, int d, std::uint64_t& q) {
    static constexpr double kTenths[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001};
    const double x = std::fabs(static_cast<double>(value));
    if (!(x == 0 || (x >= 1e-5 && x < 1e7)) || d > 9) return false;
    std::uint64_t m = 0;
    int k = 0;  // decimals of the 7-digit text
    if (x != 0) {
        // x lies in [10^(n-1), 10^n).
        int n = 1;
        // Counted without branches: which of them is taken is the column's
        // data and would be mispredicted as often as not.
        if (x >= 1) {
            n += (x >= 1e1) + (x >= 1e2) + (x >= 1e3) + (x >= 1e4) + (x >= 1e5) + (x >= 1e6);
        } else {
            n = 0;
            while (n > -4 && x < kTenths[1 - n]) --n;
        }
        k = 7 - n;
        const double scaled = x * static_cast<double>(kTen[k]);
        m = static_cast<std::uint64_t>(scaled);
        const double rest = scaled - static_cast<double>(m);
        m += static_cast<std::uint64_t>((rest > 0.5) | ((rest == 0.5) & ((m & 1) != 0)));
        // Seven digits, or ten million when the rounding carried over.
        if (m < kTen[6] || m > kTen[7]) return false;
    }
    if (d >= k) {
        q = m * kTen[d - k];
    } else {
        std::uint64_t rest = 0;
        SplitAtPowerOfTen(m, k - d, q, rest);
        // Halves away from zero on the decimal digits.
        q += static_cast<std::uint64_t>(rest >= 5 * kTen[k - d - 1]);
    }
    return true;
}

int DigitCount(std::uint64_t v) {
    int n = 1;
    while (n < 17 && v >= kTen[n]) ++n;
    if (n == 17)
        for (std::uint64_t rest = v / kTen[16]; rest >= 10; rest /= 10) ++n;
    return n;
}

// The general rules: fewer decimals while the value does not fit, then w "#".
char* WriteFixedGeneral(char* at, float value, int w, int d, int* decimalsUsed) {
    const int hashes = std::min(w, 10);
    for (;;) {
        // A value a hair below a threshold (tested on the single) can still round
        // up past it on its 7-digit text; it is then treated as not fitting, so
        // no leading digit is ever cut off.
        std::uint64_t q = 0;
        const bool byIntegers = RoundedByIntegers(value, d, q);
        std::string text;
        int length = 0;
        bool zero = true;
        std::uint64_t whole = 0, frac = 0;
        if (byIntegers) {
            SplitAtPowerOfTen(q, d, whole, frac);
            length = DigitCount(whole) + (d > 0 ? d + 1 : 0);
            zero = q == 0;
        } else {
            text = FormatWithPattern(value, d);
            const std::string_view magnitude = std::string_view(text).substr(text[0] == '-' ? 1 : 0);
            length = static_cast<int>(magnitude.size());
            zero = magnitude.find_first_not_of("0.") == std::string_view::npos;
        }
        const int room = w - (value < 0 && !zero ? 1 : 0);
        const bool tooWide = length > room;
        if (d > 0) {
            const float upper = PowerOfTen(w - d - 1) - 0.5f / PowerOfTen(d);
            const float lower = 0.5f / PowerOfTen(d) - PowerOfTen(w - d - 2);
            if (value >= upper || value <= lower || tooWide) {
                --d;
                continue;
            }
        } else {
            const float upper = PowerOfTen(w) - 0.5f;
            const float lower = 0.5f - PowerOfTen(w - 1);
            if (value >= upper || value <= lower || tooWide) {
                if (decimalsUsed) *decimalsUsed = d;
                return std::fill_n(at, hashes, '#');
            }
        }
        if (decimalsUsed) *decimalsUsed = d;
        // Right-aligned in w; a sign beyond the width (a negative zero) falls off.
        char* const end = at + w;
        if (byIntegers) {
            // The digits fit (not too wide), right to left from the column's end.
            char* pos = end;
            for (int i = 0; i < d; ++i) {
                *--pos = static_cast<char>('0' + frac % 10);
                frac /= 10;
            }
            if (d > 0) *--pos = '.';
            do {
                *--pos = static_cast<char>('0' + whole % 10);
                whole /= 10;
            } while (whole != 0);
            if (value < 0 && pos > at) *--pos = '-';
            FillBlanks(at, static_cast<std::size_t>(pos - at));
        } else {
            const std::size_t shown = std::min(text.size(), static_cast<std::size_t>(w));
            std::fill(at, end - shown, ' ');
            std::copy(text.end() - static_cast<std::ptrdiff_t>(shown), text.end(), end - shown);
        }
        return end;
    }
}

}  // namespace

char* WriteFixed(char* at, float value, int w, int d, int* decimalsUsed) {
    if (w < 0) w = 0;
    if (d < 0) d = 0;
    if (!std::isfinite(value)) {
        if (decimalsUsed) *decimalsUsed = d;
        return std::fill_n(at, std::min(w, 10), '#');
    }
    // Whole numbers without decimals, the most common column (every int16
    // field): the text is the number itself, and it fits exactly when its
    // digits and sign do, which is what the general rules come to.
    if (d == 0 && std::fabs(value) < 1e7f && static_cast<float>(static_cast<std::int32_t>(value)) == value) {
        if (decimalsUsed) *decimalsUsed = 0;
        return WriteWhole(at, static_cast<int>(value), w);
    }
    return WriteFixedGeneral(at, value, w, d, decimalsUsed);
}

void AppendFixed(std::string& out, float value, int w, int d, int* decimalsUsed) {
    // The text is never longer than w: a list column is formed on the stack
    // and appended in one piece, a wide one in place.
    char field[32];
    if (w <= static_cast<int>(sizeof field)) {
        out.append(field, static_cast<std::size_t>(WriteFixed(field, value, w, d, decimalsUsed) - field));
        return;
    }
    const std::size_t start = out.size();
    out.append(static_cast<std::size_t>(w), ' ');
    char* end = WriteFixed(out.data() + start, value, w, d, decimalsUsed);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string FormatFixed(float value, int w, int d, int* decimalsUsed) {
    std::string s;
    AppendFixed(s, value, w, d, decimalsUsed);
    return s;
}

NumberRead ReadDecimal(std::string_view t, double& value) {
    // The common plain form first: it is valid as it stands.
    if (PlainDecimal plain; ReadPlainDecimal(t, 15, plain)) {
        value = PlainDecimalAsDouble(plain);
        return NumberRead::Ok;
    }
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return NumberRead::NotANumber;
    std::size_t exponent = std::string_view::npos;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        exponent = i++;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return NumberRead::NotANumber;
    }
    if (i != t.size()) return NumberRead::NotANumber;
    // from_chars ignores the process locale (Qt sets LC_NUMERIC from the
    // environment), so "1.5" reads the same under a German locale.
    if (t[0] == '+') t.remove_prefix(1);
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        const bool tiny = exponent != std::string_view::npos && t.find('-', exponent) != std::string_view::npos;
        if (!tiny) return NumberRead::OutOfRange;
        value = t[0] == '-' ? -0.0 : 0.0;
        return NumberRead::Ok;
    }
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(v)) return NumberRead::NotANumber;
    value = v;
    return NumberRead::Ok;
}

bool ParseNumber(std::string_view text, double& value) {
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    const std::size_t e = text.find_last_not_of(' ');
    return ReadDecimal(text.substr(b, e - b + 1), value) == NumberRead::Ok;
}

namespace {

// The longest leading part of the text that reads as a decimal number, without
// the blanks before it; empty when there is none.
std::string_view LeadingNumberPart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fracDigits = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++fracDigits;
        if (digits + fracDigits > 0) {
            i = j;
            digits += fracDigits;
        }
    }
    if (digits == 0) return {};
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
        if (expDigits > 0) end = j;
    }
    return text.substr(start, end - start);
}

}  // namespace

double LeadingNumber(std::string_view text) {
    const std::string_view part = LeadingNumberPart(text);
    double v = 0;
    if (part.empty() || ReadDecimal(part, v) != NumberRead::Ok) return 0;
    return v;
}

double TypedLeadingNumber(std::string_view text) {
    const std::string_view part = LeadingNumberPart(text);
    double v = 0;
    if (part.empty()) return 0;
    switch (ReadDecimal(part, v)) {
        case NumberRead::Ok: return v;
        case NumberRead::OutOfRange:
            return part.front() == '-' ? -std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::infinity();
        case NumberRead::NotANumber: return 0;
    }
    return 0;
}

std::string NumberText(float value) { return GeneralText(static_cast<double>(value), 7); }

std::string NumberTextDouble(double value) { return GeneralText(value, 15); }

std::string SignedNumberText(double value) {
    std::string t = NumberTextDouble(value);
    return value < 0 ? t : " " + t;
}

std::string TimeText(int hour, int minute) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
    return buf;
}

std::string DateText(int day, int month, int year) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day, month, year);
    return buf;
}

std::string PlainNumber(double value, bool singlePrecision) {
    std::string t = singlePrecision ? GeneralText(std::fabs(static_cast<float>(value)), 7)
                                    : GeneralText(std::fabs(value), 15);
    if (t.size() > 1 && t[0] == '0' && t[1] == '.') t.erase(0, 1);
    return (value < 0 ? "-" : " ") + t + " ";
}

float MinOf(float a, float b) { return a < b ? a : b; }
float MinOf(float a, float b, float c) { return MinOf(MinOf(a, b), c); }
float MaxOf(float a, float b) { return a > b ? a : b; }
float MaxOf(float a, float b, float c) { return MaxOf(MaxOf(a, b), c); }

double Floor(double x) { return std::floor(x); }

int16_t RoundInt(double x) {
    if (std::isnan(x)) throw ArithmeticError(ArithmeticFault::InvalidArgument);
    const double r = std::nearbyint(x);  // default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0) throw ArithmeticError(ArithmeticFault::Overflow);
    return static_cast<int16_t>(r);
}

std::string EvalTerm(std::string_view text) {
    std::size_t op = std::string_view::npos;
    for (char c : {'*', 'x', '/'}) {
        if (text.size() > 1) {
            std::size_t p = text.find(c, 1);
            if (p != std::string_view::npos) op = p;
        }
    }
    double value = 0;
    if (op == std::string_view::npos) {
        if (!ParseNumber(text, value)) return {};
    } else {
        double left = 0, right = 0;
        if (!ParseNumber(text.substr(0, op), left) || !ParseNumber(text.substr(op + 1), right)) return {};
        if (text[op] == '/')
            value = right == 0 ? 0 : left / right;
        else
            value = left * right;
        if (!std::isfinite(value)) return {};
    }
    return NumberTextDouble(value);
}

std::string EvalInput(std::string_view text, int p) {
    std::size_t skip = 0;
    while (skip < text.size() && skip < 10 && text[skip] == ' ') ++skip;
    std::string_view t = text.substr(skip);
    if (t.find('(') != std::string_view::npos || t.find(')') != std::string_view::npos) return {};

    auto findOperator = [&](std::size_t from) {
        std::size_t pos = std::string_view::npos;
        if (from < t.size()) {
            pos = t.find('+', from);
            std::size_t minus = t.find('-', from);
            if (minus != std::string_view::npos) pos = minus;
        }
        return pos;
    };

    const std::size_t op1 = findOperator(1);
    const std::size_t op2 = op1 == std::string_view::npos ? op1 : findOperator(op1 + 1);

    std::string_view head = t.substr(0, op1);
    double result = 0;
    std::string v = EvalTerm(head);
    if (v.empty() || !ParseNumber(v, result)) return {};
    if (op1 != std::string_view::npos) {
        std::string_view second =
            op2 == std::string_view::npos ? t.substr(op1 + 1) : t.substr(op1 + 1, op2 - op1 - 1);
        double x = 0;
        v = EvalTerm(second);
        if (v.empty() || !ParseNumber(v, x)) return {};
        result = t[op1] == '-' ? result - x : result + x;
        if (op2 != std::string_view::npos) {
            v = EvalTerm(t.substr(op2 + 1));
            if (v.empty() || !ParseNumber(v, x)) return {};
            result = t[op2] == '-' ? result - x : result + x;
        }
    }
    const double scale = std::pow(10.0, p);
    const double rounded = Floor(result * scale + 0.5) / scale;
    if (!std::isfinite(rounded)) return {};
    return NumberTextDouble(rounded);
}

int16_t TypedBoxValue(std::string_view text, int16_t previous, double limit) {
    const double v = TypedLeadingNumber(text);
    return std::fabs(v) < limit ? RoundInt(v) : previous;
}

}  // namespace qem
