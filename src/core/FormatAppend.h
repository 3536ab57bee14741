#pragma once
// FormatFixed appended in place: the long fixed-pitch lists build tens of
// thousands of lines, and a temporary text per column is felt there.

#include <algorithm>
#include <string>

namespace qem {

// Appends exactly what FormatFixed(value, w, d, decimalsUsed) returns.
void AppendFixed(std::string& out, float value, int w, int d, int* decimalsUsed = nullptr);

// The same text written to `at`, which has room for w characters (the text is
// never longer); returns the end of what was written. For lines formed in a
// buffer of their own.
char* WriteFixed(char* at, float value, int w, int d, int* decimalsUsed = nullptr);

// WriteFixed(at, value, w, 0) for a whole number, as the int16 fields and
// room numbers are: the digits written directly, without the float checks
// and rounding.
inline char* WriteWhole(char* at, int value, int w) {
    if (value >= 10000000 || value <= -10000000) return WriteFixed(at, static_cast<float>(value), w, 0);
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    int length = 1 + (value < 0 ? 1 : 0);
    for (unsigned ten = 10; ten <= magnitude; ten *= 10) ++length;
    if (length > w) return std::fill_n(at, std::clamp(w, 0, 10), '#');
    // Right to left from the end of the column, then the blanks before.
    char* const end = at + w;
    char* pos = end;
    unsigned rest = magnitude;
    do {
        *--pos = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) *--pos = '-';
    std::fill(at, pos, ' ');
    return end;
}

}  // namespace qem
