#pragma once
// The radiator catalogue editor without its widgets: the list of catalogue A,
// the edit line, OK (store one type or copy a range from catalogue B), the
// list keys 0, Delete and Insert, and the texts of the screen and its save.
// Catalogue A is changed in place; the screen only shows what these return.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "core/Shell.h"
#include "core/UserQuestions.h"

namespace qem {

// Entry limits of the name, designation and remark fields.
inline constexpr int kCatalogueNameLength = 50;
inline constexpr int kTypLength = 17;
inline constexpr int kBemLength = 22;

// The edit line, in the order of the list columns.
enum class TypeField { Ra, Typ, Qs, n, s, Me, Ve, Le, dL, H, T, min, Bem };
inline constexpr std::array<TypeField, 13> kTypeFields = {
    TypeField::Ra, TypeField::Typ, TypeField::Qs, TypeField::n, TypeField::s,   TypeField::Me, TypeField::Ve,
    TypeField::Le, TypeField::dL,  TypeField::H,  TypeField::T, TypeField::min, TypeField::Bem};

// A whole text as a number in the regional format (0 when it is not one, or
// beyond single precision).
float RegionalSingle(std::string_view text, char decimalSeparator);

// Occupied rows, and the first empty row after a block as a free line.
bool CatalogueRowListed(const RadiatorCatalog& c, int ra);
std::string CatalogueListLine(const RadiatorCatalog& c, int ra);

struct CatalogueListEntry {
    int ra = 0;
    std::string text;
};
std::vector<CatalogueListEntry> CatalogueListLines(const RadiatorCatalog& c);

// The edit line's values as read from its fields.
struct TypeEditLine {
    int16_t Ra = 0;
    RadiatorType type;
};

// A keystroke in field f: Ra, s, H, T and min take the rounded leading number
// unless it is 32700 or more or below the 16-bit range (then they keep their
// value); the real
// fields read the whole text in the regional format, 0 when it is not a number.
void ReadTypeField(TypeEditLine& e, TypeField f, std::string_view text, char decimalSeparator = '.');

// A double-click on a list line: the row named by its first three characters
// (nothing when that is no catalogue row).
bool LoadTypeEditLine(const RadiatorCatalog& c, const std::string& listLine, TypeEditLine& e);
// What field f shows for the loaded values (numbers as number text).
std::string TypeFieldText(const TypeEditLine& e, TypeField f);
// Every field is set to a single blank, and read as such.
void BlankTypeEditLine(TypeEditLine& e);

// The copy fields B-from, B-to and A-from.
enum class CopyField { BFrom, BTo, AFrom };
struct CopyFields {
    int16_t bFrom = 0, bTo = 0, aFrom = 0;
};
// A keystroke in a copy field; true when the field must first be set to a
// single blank (a number above 600).
bool ReadCopyField(CopyFields& c, CopyField f, std::string_view text);
// The A-to label after leaving field `left`: A-from + B-to - B-from when the
// other two fields are positive, else empty.
std::string CopyTargetText(const CopyFields& c, CopyField left);

struct CatalogueOkResult {
    std::string message;            // for a message box with an empty title
    bool changed = false;           // catalogue A changed: list rebuilt, save enabled
    bool editLineBlanked = false;   // every edit field shows a single blank
    bool copyFieldsBlanked = false; // the copy fields show a blank, A-to is cleared
};

// OK: reads Ra from `raText`; Ra of 0 copies a range from catalogue B, any
// other Ra stores the edit line (asking before an occupied row is overwritten).
CatalogueOkResult CatalogueOk(RadiatorCatalog& a, const RadiatorCatalog& b, TypeEditLine& e, std::string_view raText,
                              CopyFields& copy, Language l, UserQuestions& questions);

// The list keys act on the selected line's type number, only while no project
// is open, and only on Yes.
enum class ListKey { Zero, Delete, Insert };
struct ListKeyResult {
    bool changed = false;     // the list is rebuilt
    bool enableSave = false;
};
ListKeyResult CatalogueListKey(RadiatorCatalog& a, ListKey key, int ra, const std::string& projectName, Language l,
                               UserQuestions& questions);

// Texts of the screen in the current language.
struct CatalogueEditorTexts {
    std::string caption, listHeading, catalogueA, name, raTyp, qsN, sUnit, meVeLe, dL, hT, minUnit, remark;
    std::string catalogueB, insertFromB, bFrom, to, aFrom, save, ok, help;
};
CatalogueEditorTexts CatalogueEditorCaptions(Language l);
// The help line on entering a copy field (B-from and B-to differ in German).
std::string CopyFieldHelp(CopyField f, Language l);

DialogTexts CatalogueSaveDialogTexts(Language l);
// The message line after a successful save (catalogue and valve table).
std::string SavedText(const std::string& path, Language l);

}  // namespace qem
