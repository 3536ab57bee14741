#pragma once
// FormatFixed appended in place: the long fixed-pitch lists build tens of
// thousands of lines, and a temporary text per column is felt there.

#include <string>

namespace qem {

// Appends exactly what FormatFixed(value, w, d, decimalsUsed) returns.
void AppendFixed(std::string& out, float value, int w, int d, int* decimalsUsed = nullptr);

}  // namespace qem
