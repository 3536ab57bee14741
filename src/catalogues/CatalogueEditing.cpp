/*
 * Edits radiator catalogue A. It reads the type edit line and the copy fields from typed text,
 * checks and stores one type or copies a range of types from catalogue B, and renumbers rows from
 * list keys. Overwrites and renumbering are confirmed through UserQuestions. CatalogueOk chooses
 * between storing and copying by the Ra box: a nonzero Ra stores the edit line, and zero runs the
 * copy. Results come back as flags telling the caller what to blank, refresh or enable, plus a
 * message when input is refused. The list holds each row typeInUse reports, plus each row with an
 * empty Typ that is row 1 or follows a row with a Typ. The remaining functions return captions,
 * help lines and dialog texts in German or French.
 */
#include "catalogues/CatalogueEditing.h"

#include <cmath>
#include <limits>

#include "basics/BasicsFields.h"
#include "catalogues/PickerList.h"
#include "core/Format.h"
#include "core/Text.h"

namespace qem {
namespace {

// Large positive numbers are ignored; negative ones are taken down to the
// 16-bit limit, below which the value stays as well.
constexpr TypedNumberPolicy kEditorNumbers = TypedNumberPolicy::DownToInt16(32700);

// A row counts as empty by its Typ text alone, whatever numbers it holds.
bool RowEmpty(const RadiatorCatalog& c, int ra) { return c.type[ra].Typ.empty(); }

// nullptr for non-real fields lets ReadTypeField and TypeFieldText fall through to the
// whole-number, Typ and Bem cases.
float* RealField(RadiatorType& t, TypeField f) {
    switch (f) {
    case TypeField::Qs: return &t.Qs;
    case TypeField::n: return &t.n;
    case TypeField::Me: return &t.Me;
    case TypeField::Ve: return &t.Ve;
    case TypeField::Le: return &t.Le;
    case TypeField::dL: return &t.dL;
    default: return nullptr;
    }
}

// This takes the whole edit line because Ra sits on the line beside the type, not inside it.
int16_t* WholeField(TypeEditLine& e, TypeField f) {
    switch (f) {
    case TypeField::Ra: return &e.Ra;
    case TypeField::s: return &e.type.s;
    case TypeField::H: return &e.type.H;
    case TypeField::T: return &e.type.T;
    case TypeField::min: return &e.type.min;
    default: return nullptr;
    }
}

// The number in a copy field, held to the int16 range (any value beyond it is
// refused by OK anyway).
int16_t CopyValue(double v) {
    // The upper end is already cut by ReadCopyField's kMaxType check before this is called.
    if (v <= -32768) return -32768;
    return RoundInt(v);
}

// AFrom, and any other value, lands in aFrom.
int16_t& CopySlot(CopyFields& c, CopyField f) {
    switch (f) {
    case CopyField::BFrom: return c.bFrom;
    case CopyField::BTo: return c.bTo;
    default: return c.aFrom;
    }
}

CatalogueOkResult StoreType(RadiatorCatalog& a, TypeEditLine& e, Language l, UserQuestions& questions) {
    CatalogueOkResult r;
    const int ra = e.Ra;
    if (ra < 1 || ra > kMaxType) {
        r.message = std::string(Tr(l, "Ra im Bereich 1 - ", "Ra de 1 à ")) + std::to_string(kMaxType);
        return r;
    }
    const RadiatorType& t = e.type;
    // Field checks run only when Qs is above 0, so a type with Qs 0 or less is stored unchecked;
    // only the first failing field, in the order n, s, dL, min, is reported.
    if (t.Qs > 0) {
        if (t.n < 1 || t.n > 1.8) r.message = "n ??";
        else if (t.s < 0 || t.s >= 100) r.message = "s ??";
        else if (t.dL < -9.9 || t.dL > 99) r.message = "dL ??";
        else if (t.min <= 0 || t.min >= 100) r.message = "min ??";
        if (!r.message.empty()) return r;
    }
    if (a.typeInUse(ra)) {
        Question q;
        q.title = Tr(l, "Modifizieren Heizkörperkatalog", "Modifier le catalogue des corps de chauffe");
        q.text = Tr(l, "Sie überschreiben einen vorhandenen Heizkörper! Wollen Sie das?",
                    "Vous remplacez un corps de chauffe existant!  Remplacer?");
        q.buttons = Buttons::YesNo;
        q.defaultAnswer = Answer::No;
        q.icon = Icon::Question;
        // Any answer but Yes leaves both the catalogue and the edit line unchanged, with no
        // message.
        if (questions.ask(q) != Answer::Yes) return r;
    }
    a.type[ra] = t;
    BlankTypeEditLine(e);
    r.changed = true;
    r.editLineBlanked = true;
    return r;
}

CatalogueOkResult CopyFromB(RadiatorCatalog& a, const RadiatorCatalog& b, CopyFields& c, Language l) {
    CatalogueOkResult r;
    // bFrom 0 means no copy was asked for, so the result carries no change and no message.
    if (c.bFrom == 0) return r;
    // Whole ints: the sum of three int16 fields may leave their range.
    const int bFrom = c.bFrom, bTo = c.bTo, aFrom = c.aFrom;
    // For example, bFrom 5, bTo 8 and aFrom 20 give aTo 23, four target rows.
    const int aTo = aFrom + bTo - bFrom;
    if (bTo > kMaxType || bFrom <= 0 || bTo < bFrom || aFrom < 1 || aTo > kMaxType) {
        r.message = Tr(l, "Unmögliche Eingabe Ra", "Entrée impossible Ra");
        return r;
    }
    // Every target row is checked before anything is written, so the copy is all or nothing.
    for (int ra = aFrom; ra <= aTo; ++ra) {
        if (a.typeInUse(ra)) {
            r.message = std::string(Tr(l, "Bereits belegte Nummer Ra= ", "Numéro du corps de chauffe occupé Ra= ")) +
                        std::to_string(ra);
            return r;
        }
    }
    // Whole RadiatorType records are copied, Typ and Bem included.
    for (int k = 0; k <= bTo - bFrom; ++k) a.type[aFrom + k] = b.type[bFrom + k];
    c = CopyFields{};
    r.changed = true;
    r.copyFieldsBlanked = true;
    return r;
}

// These questions carry no title; No is the default, so Enter declines.
Question ListKeyQuestion(ListKey key, Language l) {
    Question q;
    q.buttons = Buttons::YesNo;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Question;
    switch (key) {
    case ListKey::Zero:
        q.text = Tr(l, "Sie löschen den markierten Heizkörper", "Supprimer le corps de chauffe marqué");
        break;
    case ListKey::Delete:
        q.text = l == Language::German
                     ? std::string("Sie löschen den markierten Heizkörper und reduzieren die Ra-Codes aller ") +
                           "folgenden Heizkörper um 1."
                     : std::string("Supprimer le corps de chauffe marqué et réduire les codes Ra de tous les ") +
                           "corps de chauffe suivants de 1.";
        break;
    case ListKey::Insert:
        q.text = l == Language::German
                     ? std::string("Sie fügen einen Heizkörper ein und erhöhen die Ra-Codes dieses und ") +
                           "der folgenden Heizkörper um 1."
                     : std::string("Insertion d'un corps de chauffe et majoration des codes Ra de tous les ") +
                           "corps de chauffe suivants de 1.";
        break;
    }
    return q;
}

}  // namespace

float RegionalSingle(std::string_view text, char decimalSeparator) {
    double v = 0;
    // Unreadable text returns 0, the same as a typed 0.
    if (!ReadRegionalNumber(text, decimalSeparator, v)) return 0;
    // Beyond single precision the text reads as not a number.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(v);
}

bool CatalogueRowListed(const RadiatorCatalog& c, int ra) {
    if (ra < 1 || ra > kMaxType) return false;
    if (c.typeInUse(ra)) return true;
    // Only the first empty row after filled ones is listed: with rows 1 to 3 filled and 4 to 6
    // empty, row 4 appears and rows 5 and 6 do not, unless typeInUse reports them.
    return RowEmpty(c, ra) && (ra == 1 || !RowEmpty(c, ra - 1));
}

std::string CatalogueListLine(const RadiatorCatalog& c, int ra) {
    const RadiatorType& t = c.type[ra];
    std::string line = FormatFixed(static_cast<float>(ra), 3, 0) + "  ";
    if (t.Qs > 0) {
        line += PadRight(t.Typ, 18);
        line += FormatFixed(t.Qs, 4, 1) + FormatFixed(t.n, 6, 2) + FormatFixed(t.s, 4, 0);
        line += "  " + FormatFixed(t.Me, 4, 2) + "  " + FormatFixed(t.Ve, 4, 2) + "  " + FormatFixed(t.Le, 5, 3);
        line += FormatFixed(t.dL, 6, 2) + FormatFixed(t.H, 5, 0) + FormatFixed(t.T, 3, 0) + FormatFixed(t.min, 5, 0);
    } else {
        // The filled fields take 18+4+6+4+2+4+2+4+2+5+6+5+3+5 = 70 characters, so 70 blanks keep
        // the remark column aligned.
        line += std::string(70, ' ');
    }
    return line + "  " + t.Bem;
}

std::vector<CatalogueListEntry> CatalogueListLines(const RadiatorCatalog& c) {
    std::vector<CatalogueListEntry> lines;
    for (int ra = 1; ra <= kMaxType; ++ra)
        if (CatalogueRowListed(c, ra)) lines.push_back({ra, CatalogueListLine(c, ra)});
    return lines;
}

void ReadTypeField(TypeEditLine& e, TypeField f, std::string_view text, char decimalSeparator) {
    if (int16_t* whole = WholeField(e, f)) {
        *whole = TypedBoxValue(text, *whole, kEditorNumbers);
    } else if (float* real = RealField(e.type, f)) {
        *real = RegionalSingle(text, decimalSeparator);
    } else if (f == TypeField::Typ) {
        e.type.Typ = std::string(text);
    } else {
        e.type.Bem = std::string(text);
    }
}

bool LoadTypeEditLine(const RadiatorCatalog& c, const std::string& listLine, TypeEditLine& e) {
    const int ra = PickedTypeNumber(listLine);
    if (ra < 1 || ra > kMaxType) return false;
    e.Ra = static_cast<int16_t>(ra);
    e.type = c.type[ra];
    return true;
}

std::string TypeFieldText(const TypeEditLine& e, TypeField f) {
    // The copy is needed because WholeField takes a non-const reference.
    TypeEditLine copy = e;
    if (const int16_t* whole = WholeField(copy, f)) return NumberText(*whole);
    if (const float* real = RealField(copy.type, f)) return NumberText(*real);
    return f == TypeField::Typ ? e.type.Typ : e.type.Bem;
}

void BlankTypeEditLine(TypeEditLine& e) {
    // Each field, Ra included, is read as if a single blank were typed; Typ and Bem end as " ".
    for (TypeField f : kTypeFields) ReadTypeField(e, f, " ");
}

bool ReadCopyField(CopyFields& c, CopyField f, std::string_view text) {
    const double v = LeadingNumber(text);
    // A number above kMaxType empties the field, and true reports that the box text must be
    // replaced.
    if (v > kMaxType) {
        CopySlot(c, f) = 0;
        return true;
    }
    CopySlot(c, f) = CopyValue(v);
    return false;
}

std::string CopyTargetText(const CopyFields& c, CopyField left) {
    // Every field other than the one being typed must be positive; the sum is taken in int, e.g.
    // aFrom 20, bTo 8, bFrom 5 gives "23".
    const bool othersPositive = (left == CopyField::BFrom || c.bFrom > 0) && (left == CopyField::BTo || c.bTo > 0) &&
                                (left == CopyField::AFrom || c.aFrom > 0);
    if (!othersPositive) return {};
    return std::to_string(static_cast<int>(c.aFrom) + c.bTo - c.bFrom);
}

CatalogueOkResult CatalogueOk(RadiatorCatalog& a, const RadiatorCatalog& b, TypeEditLine& e, std::string_view raText,
                              CopyFields& copy, Language l, UserQuestions& questions) {
    // Read without the typing guard: a number beyond the 16-bit range is no
    // catalogue row either and gets the range message.
    const double ra = LeadingNumber(raText);
    // Out of range either way gives 32767: 40000 and -40000 both become 32767, which StoreType
    // then refuses with its range message.
    e.Ra = std::fabs(ra) < 32767.5 ? RoundInt(ra) : int16_t{32767};
    // Any nonzero Ra, valid or not, goes to StoreType, so only a Ra that rounds to 0 runs the
    // copy.
    if (e.Ra != 0) return StoreType(a, e, l, questions);
    return CopyFromB(a, b, copy, l);
}

ListKeyResult CatalogueListKey(RadiatorCatalog& a, ListKey key, int ra, const std::string& projectName, Language l,
                               UserQuestions& questions) {
    ListKeyResult r;
    // Renumbering would leave the rooms of an open project pointing at other types.
    if (!projectName.empty() || ra < 1 || ra > kMaxType) return r;
    if (questions.ask(ListKeyQuestion(key, l)) != Answer::Yes) return r;
    switch (key) {
    case ListKey::Zero:
        a.type[ra] = RadiatorType{};
        r.enableSave = true;
        break;
    case ListKey::Delete:
        // Delete shifts the rows above ra down by one and empties the last row.
        for (int i = ra; i < kMaxType; ++i) a.type[i] = std::move(a.type[i + 1]);
        a.type[kMaxType] = RadiatorType{};
        r.enableSave = true;
        break;
    case ListKey::Insert:
        // Insert shifts rows up, which overwrites the last row, and unlike Zero and Delete it does
        // not set enableSave.
        for (int i = kMaxType; i > ra; --i) a.type[i] = std::move(a.type[i - 1]);
        a.type[ra] = RadiatorType{};
        break;
    }
    r.changed = true;
    return r;
}

CatalogueEditorTexts CatalogueEditorCaptions(Language l) {
    CatalogueEditorTexts t;
    // The caption starts with versionLine, followed by the localised title.
    t.caption = std::string(versionLine) +
                std::string(Tr(l, "      Konfigurieren Heizkörperdaten", "      Configurer données des corps de chauffe"));
    t.listHeading = Tr(l, "Ra   Typ                Øs    n    s    Me    Ve    Le    dL     H   T  min",
                       "Ra   Type               Øs    n    s    Me    Ve    Le    dL     H   T  min");
    t.catalogueA = Tr(l, "Katalog A", "Catalogue A");
    t.name = Tr(l, "Fabrikat", "Produit");
    t.raTyp = Tr(l, " Ra     Typ", " Ra     Type");
    t.qsN = " Øs         n      W";
    t.sUnit = " s     %";
    t.meVeLe = " Me        Ve          Le       kg          dm3      m";
    t.dL = "  dL ";
    t.hT = "  H         T        cm       cm";
    t.minUnit = " min   %";
    t.remark = Tr(l, " Bemerkung", " Remarque");
    t.catalogueB = Tr(l, "Katalog B", "Catalogue B");
    t.insertFromB = Tr(l, "         Einfügen Heizkörper von Fabrikat B", "Introduire corps de chauffe du catalogue");
    t.bFrom = Tr(l, "Ra(B)  von", "Ra(B)  de");
    t.to = Tr(l, "bis", "à");
    t.aFrom = Tr(l, "              Einfügen ab  Ra(A)", "Introduire à partir de Ra(A)");
    t.save = Tr(l, "&Speichern...", "Enregi&strer...");
    t.ok = "&OK";
    t.help = Tr(l, " F1 = Hilfe", " F1 = Aide");
    return t;
}

std::string CopyFieldHelp(CopyField f, Language l) {
    // In French, AFrom shows only the F1 help, and both B fields also show F2.
    if (l != Language::German) return f == CopyField::AFrom ? " F1 = Aide" : " F1 = Aide      F2 = Corps de chauffe B";
    switch (f) {
    case CopyField::BFrom: return " F1 = Hilfe      F2 = Heizköperkatalog B";
    case CopyField::BTo: return " F1 = Hilfe      F2 = Heizkörperkatalog B";
    default: return " F1 = Hilfe";
    }
}

DialogTexts CatalogueSaveDialogTexts(Language l) {
    DialogTexts d;
    d.title = Tr(l, "Speichern Heizkörperkatalog", "Enregistrer catalogue corps de chauffe");
    // The filter holds a label and a pattern separated by '|'.
    d.filter = Tr(l, "Dateien  H-*.txt|H-*.txt", "Fichiers  H-*.txt|H-*.txt");
    d.initialName = "H-xxxxx.txt";
    return d;
}

std::string SavedText(const std::string& path, Language l) {
    return path + std::string(Tr(l, "  gespeichert", "  enregistré"));
}

}  // namespace qem
