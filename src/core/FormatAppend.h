#pragma once
// FormatFixed appended in place: the long fixed-pitch lists build tens of
// thousands of lines, and a temporary text per column is felt there.

#include <algorithm>
#include <string>

namespace qem {

// Appends exactly what FormatFixed(value, w, d, decimalsUsed) returns.
void AppendFixed(std::string& out, float value, int w, int d, int* decimalsUsed = nullptr);

// AppendFixed(out, value, w, 0) for a whole number, as the int16 fields and
// room numbers are: their digits written directly, without the float checks
// and rounding that the list columns would otherwise pay for each one.
inline void AppendWhole(std::string& out, int value, int w) {
    if (value >= 10000000 || value <= -10000000) {
        AppendFixed(out, static_cast<float>(value), w, 0);
        return;
    }
    if (w < 0) w = 0;
    char field[16];
    if (w > static_cast<int>(sizeof field)) {
        AppendFixed(out, static_cast<float>(value), w, 0);
        return;
    }
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    int pos = w;
    do {
        if (pos == 0) break;
        field[--pos] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (magnitude != 0 || (value < 0 && pos == 0)) {
        out.append(static_cast<std::size_t>(std::min(w, 10)), '#');
        return;
    }
    if (value < 0) field[--pos] = '-';
    while (pos > 0) field[--pos] = ' ';
    out.append(field, static_cast<std::size_t>(w));
}

}  // namespace qem
