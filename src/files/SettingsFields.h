#pragma once
// What the fields of the settings screen store when they are left, and the
// rule that a page must leave room for a line of text. The printing uses the
// same rule, so a settings file edited by hand cannot make a job put one line
// on each page behind thousands of margin lines.

#include <cstdint>
#include <string>

#include "core/Language.h"
#include "core/Project.h"
#include "files/FieldLines.h"

namespace qem {

// A margin box: the leading number of the text, rounded, when it is below 32000
// in size; otherwise the margin keeps its value.
void ApplyMarginText(int16_t& margin, const std::string& text);
// The page height box: the text as a number, 0 when it is none.
float PageHeightFromText(const std::string& text);

// The font sizes the settings screen offers: normal font (0), title font (1).
inline constexpr int kFontMinSize[2] = {7, 8};
inline constexpr int kFontMaxSize[2] = {12, 14};

// True when a page of `pageHeight` inches (below 1: 10.9) holds the top margin,
// the page header and one line in the normal font of `fontSize` points, and a
// report line of 92 columns after the left margin fits the widest paper
// (17 inches of a fixed-pitch font). A font smaller than the settings offer
// (a file edited by hand) counts at the smallest offered size, so that no
// settings file can make lines (and with them output and memory) unbounded.
bool PageLeavesRoom(int marginTop, int marginLeft, double pageHeight, double fontSize);
bool PageLeavesRoom(const UserSettings& s);
std::string NoRoomOnPageMessage(Language lang);

enum class SettingsField { MarginTop, MarginLeft, PageHeight };

// Leaving a number field: the value is stored unless it leaves no room on the
// page; `message` then says so. `shown` is the text the field shows afterwards,
// the value stored.
struct FieldCommit {
    std::string shown;
    std::string message;  // empty when nothing was refused
};
FieldCommit CommitSettingsField(UserSettings& s, SettingsField field, const std::string& text);
std::string SettingsFieldText(const UserSettings& s, SettingsField field);

// The labels of the screen's font and folder fields, which also name those
// texts when a save would lose characters of them.
inline constexpr files::TextPlace kFontLabel[2] = {{"Normalschrift", "Caractères normaux"},
                                                   {"Titelschrift", "Caractères titres"}};
inline constexpr files::TextPlace kFolderLabel[2] = {{"Pfad QEM-Daten", "Chemin d'accès QEM"},
                                                     {"Pfad Kilno-Daten", "Chemin d'accès Kilno"}};

// "Fett" / "Standard" beside a font name.
std::string FontWeightText(bool bold, Language lang);

}  // namespace qem
