#pragma once
// FormatFixed appended in place: the long fixed-pitch lists build tens of
// thousands of lines, and a temporary text per column is felt there.

#include <algorithm>
#include <cstring>
#include <string>

namespace qem {

// Appends exactly what FormatFixed(value, w, d, decimalsUsed) returns.
void AppendFixed(std::string& out, float value, int w, int d, int* decimalsUsed = nullptr);

// The same text written to `at`, which has room for w characters (the text is
// never longer); returns the end of what was written. For lines formed in a
// buffer of their own.
char* WriteFixed(char* at, float value, int w, int d, int* decimalsUsed = nullptr);

// n blanks at `at`. A column's few leading blanks are stored directly: a call
// to memset branches on the size, and with sizes changing from column to
// column those branches are mispredicted about as often as not.
inline void FillBlanks(char* at, std::size_t n) {
    static constexpr char kBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    if (n >= 16) {
        std::fill_n(at, n, ' ');
    } else if (n >= 8) {
        std::memcpy(at, kBlanks, 8);
        std::memcpy(at + n - 8, kBlanks, 8);
    } else if (n >= 4) {
        std::memcpy(at, kBlanks, 4);
        std::memcpy(at + n - 4, kBlanks, 4);
    } else if (n >= 2) {
        std::memcpy(at, kBlanks, 2);
        std::memcpy(at + n - 2, kBlanks, 2);
    } else if (n == 1) {
        *at = ' ';
    }
}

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
    FillBlanks(at, static_cast<std::size_t>(pos - at));
    return end;
}

}  // namespace qem
