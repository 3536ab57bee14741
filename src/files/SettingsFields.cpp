/*
 * Turns the print settings typed into the page fields into values and accepts them only if the
 * page still has room for a line of the report. CommitSettingsField tries the typed value on a
 * copy of the settings, checks it with PageLeavesRoom, and then either stores all three page
 * fields or keeps the old ones with a message. In both cases it returns the text the field should
 * show.
 */
#include "files/SettingsFields.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"

namespace qem {

void ApplyMarginText(int16_t& margin, const std::string& text) { margin = TypedBoxValue(text, margin); }

float PageHeightFromText(const std::string& text) {
    double v = 0;
    // Text that cannot be parsed, is not finite, or lies beyond ±3.0e38 gives 0, so the conversion
    // to float cannot overflow. PageLeavesRoom then takes the 10.9 default height.
    if (!ParseNumber(text, v) || !std::isfinite(v) || std::fabs(v) > 3.0e38) return 0;
    return static_cast<float>(v);
}

namespace {

// Top margin, name line, identification line, empty line: then the first line of text.
constexpr int kHeaderLines = 3;
// Width of a report line in characters, which must fit beside the left margin.
constexpr int kReportColumns = 92;
constexpr double kWidestPaperInches = 17;
// A fixed-pitch character is 0.6 of the font size wide.
constexpr double kPitchPerPoint = 0.6 / 72;

}  // namespace

bool PageLeavesRoom(int marginTop, int marginLeft, double pageHeight, double fontSize) {
    // A height below 1 uses 10.9, and the font is never smaller than kFontMinSize[0].
    const double height = pageHeight < 1 ? 10.9 : pageHeight;
    const double size = std::max(fontSize, static_cast<double>(kFontMinSize[0]));
    if (marginTop < 0 || marginLeft < 0) return true;  // nothing is added for them
    // Top margin, header lines and one text line must fit into height × 60 points. With a top
    // margin of 5 and size 10 that is 90 ≤ 654 for the default height.
    if ((marginTop + kHeaderLines + 1) * size > height * 60) return false;
    // At size 10 a character takes 10 × 0.6 / 72 inch, so 204 fit on 17 inches, leaving room for a
    // left margin of up to 112.
    return marginLeft + kReportColumns <= kWidestPaperInches / (size * kPitchPerPoint);
}

bool PageLeavesRoom(const UserSettings& s) {
    return PageLeavesRoom(s.marginTop, s.marginLeft, static_cast<double>(s.pageHeight),
                          static_cast<double>(s.fontSize[0]));
}

std::string NoRoomOnPageMessage(Language lang) {
    return std::string(Tr(lang, "Rand oben, Rand links und Seitenhöhe lassen keinen Platz für eine Zeile",
                          "Les marges et la hauteur de la page ne laissent pas de place pour une ligne"));
}

std::string SettingsFieldText(const UserSettings& s, SettingsField field) {
    switch (field) {
        case SettingsField::MarginTop: return std::to_string(s.marginTop);
        case SettingsField::MarginLeft: return std::to_string(s.marginLeft);
        // The page height is shown as a number through NumberText.
        case SettingsField::PageHeight: break;
    }
    return NumberText(s.pageHeight);
}

FieldCommit CommitSettingsField(UserSettings& s, SettingsField field, const std::string& text) {
    // The typed text is tried on a copy, so a rejected value leaves the settings unchanged.
    UserSettings tried = s;
    switch (field) {
        case SettingsField::MarginTop: ApplyMarginText(tried.marginTop, text); break;
        case SettingsField::MarginLeft: ApplyMarginText(tried.marginLeft, text); break;
        case SettingsField::PageHeight: tried.pageHeight = PageHeightFromText(text); break;
    }
    FieldCommit c;
    if (PageLeavesRoom(tried)) {
        s.marginTop = tried.marginTop;
        s.marginLeft = tried.marginLeft;
        s.pageHeight = tried.pageHeight;
    } else {
        c.message = NoRoomOnPageMessage(LanguageFromSetting(s.language));
    }
    // The field shows the value actually kept: the new one if accepted, otherwise the previous
    // one.
    c.shown = SettingsFieldText(s, field);
    return c;
}

std::string FontWeightText(bool bold, Language lang) {
    return std::string(bold ? Tr(lang, "Fett", "Gras") : Tr(lang, "Standard", "Normal"));
}

}  // namespace qem
