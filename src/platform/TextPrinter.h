#pragma once
// Prints pages of fixed-pitch text lines: one font, one line height, each page
// a list of lines from the top. Enough for the help texts; the reports have
// their own page model.

#include <string>
#include <vector>

class QPrinter;

namespace qem {

struct FontChoice;

void PrintTextPages(QPrinter& printer, const std::vector<std::vector<std::string>>& pages, const FontChoice& font,
                    double lineHeightInches);

}  // namespace qem
