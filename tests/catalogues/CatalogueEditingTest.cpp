/*
 * Tests the catalogue editing functions without any window, using GoogleTest. It covers how a
 * radiator catalogue is listed, how edit-line fields are read and shown, and the OK step, which
 * checks a row and stores it or copies a range from catalogue B. It also covers the list keys that
 * empty, delete or insert rows, and the help lines of the copy fields. Each test builds a
 * RadiatorCatalog in memory, calls one function and checks both the result it returns and the
 * catalogue. ScriptedQuestions stands in for the user: it records every question in asked and
 * replies with the answers given to its constructor, in order.
 */
#include <gtest/gtest.h>

#include "building/ScriptedQuestions.h"
#include "catalogues/CatalogueEditing.h"
#include "core/Format.h"
#include "core/Text.h"

using namespace qem;

namespace {

// The numeric defaults (n 1.3, s 20, dL 0.5, min 30) pass every OK check, so a test only has to
// change the field it probes. A non-zero Qs makes the row count as occupied.
RadiatorType Type(const std::string& typ, float qs, const std::string& bem = "") {
    RadiatorType t;
    t.Typ = typ;
    t.Qs = qs;
    t.n = 1.3f;
    t.s = 20;
    t.Me = 1.5f;
    t.Ve = 0.25f;
    t.Le = 0.06f;
    t.dL = 0.5f;
    t.H = 60;
    t.T = 10;
    t.min = 30;
    t.Bem = bem;
    return t;
}

// Reduces the listed lines to their row numbers, so tests compare numbers rather than formatted
// text.
std::vector<int> ListedRows(const RadiatorCatalog& c) {
    std::vector<int> rows;
    for (const auto& l : CatalogueListLines(c)) rows.push_back(l.ra);
    return rows;
}

// The Ra member is set here, but CatalogueOk takes the row as separate text, so the tests pass
// that text as well.
TypeEditLine ValidLine(int ra) {
    TypeEditLine e;
    e.Ra = static_cast<int16_t>(ra);
    e.type = Type("Neu 33", 500);
    return e;
}

}  // namespace

TEST(CatalogueList, FreeLineAfterEachBlockAndOccupiedRowsOnly) {
    RadiatorCatalog c;
    EXPECT_EQ(ListedRows(c), std::vector<int>{1});  // an empty catalogue offers row 1
    // Two blocks, rows 1–3 and row 10; the expected free lines are 4 and 11, the first free row
    // after each block.
    for (int ra : {1, 2, 3, 10}) c.type[ra] = Type("T" + std::to_string(ra), 100);
    c.type[20].Bem = "nur Hinweis";  // occupied by its remark alone
    c.type[21].Bem = "abc";           // too short to occupy
    EXPECT_EQ(ListedRows(c), (std::vector<int>{1, 2, 3, 4, 10, 11, 20}));

    Project fresh;
    ClearProject(fresh);  // every Typ "0": nothing occupied, no free line
    EXPECT_TRUE(CatalogueListLines(fresh.catalogA).empty());
}

TEST(CatalogueList, LineColumns) {
    RadiatorCatalog c;
    // The name is longer than 18 characters, and its column keeps only the first 18.
    c.type[7] = Type("Plan 22 mit langem Namen", 1234.5f, "weiss");
    const std::string line = CatalogueListLine(c, 7);
    EXPECT_EQ(TextLeft(line, 5), "  7  ");
    EXPECT_EQ(TextMid(line, 5, 18), "Plan 22 mit langem");
    // The expected value comes from FormatFixed rather than a literal, so the four-character
    // column holds whatever FormatFixed gives for a value this wide.
    EXPECT_EQ(TextMid(line, 23, 4), FormatFixed(1234.5f, 4, 1));
    EXPECT_EQ(TextMid(line, 27, 6), "  1.30");
    EXPECT_EQ(TextMid(line, 33, 4), "  20");
    EXPECT_EQ(TextMid(line, 39, 4), "1.50");
    EXPECT_EQ(TextMid(line, 45, 4), "0.25");
    EXPECT_EQ(TextMid(line, 51, 5), "0.060");
    EXPECT_EQ(TextMid(line, 56, 6), "  0.50");
    EXPECT_EQ(TextMid(line, 62, 5), "   60");
    EXPECT_EQ(TextMid(line, 67, 3), " 10");
    EXPECT_EQ(TextMid(line, 70, 5), "   30");
    // The remark starts at offset 75 behind two blanks and has no width limit.
    EXPECT_EQ(TextMid(line, 75), "  weiss");

    c.type[8] = Type("ohne Leistung", 0, "Hinweis");
    // With Qs 0 only the Ra and the remark are shown: 3 characters of Ra plus 74 blanks put the
    // remark at offset 77, the same place as "weiss" in the full line above.
    EXPECT_EQ(CatalogueListLine(c, 8), "  8" + std::string(74, ' ') + "Hinweis");
}

// Each case starts from Ra 5 and s 5, so a rejected value shows up as that 5 kept unchanged.
TEST(CatalogueEditLine, FieldsTakeGarbageAndOutOfRangeValues) {
    struct Case {
        TypeField field;
        const char* text;
        char separator;
        float expected;
    };
    // The cases trace several rules. Integer fields take a leading number ("12abc" gives 12),
    // round half to even (2.5 gives 2) and keep their old value outside the int16 range ("40000"
    // and "-40000" give 5). For Qs, "1.5" and "1,5" both give 1.5 with ',' as the separator. Float
    // fields give 0 when the text is not wholly a number ("1.3x") or exceeds the float range
    // ("1e39"). Non-numeric text gives 0 ("xyz").
    const Case cases[] = {
        {TypeField::Ra, "12abc", '.', 12},     {TypeField::Ra, "40000", '.', 5},   // keeps its value
        {TypeField::s, "32700", '.', 5},       {TypeField::H, "2.5", '.', 2},      // halves to even
        {TypeField::s, "-32700", '.', -32700}, {TypeField::T, "-32768.4", '.', -32768},  // only the top is guarded
        {TypeField::s, "-40000", '.', 5},      {TypeField::Ra, "32699.4", '.', 32699},
        {TypeField::min, "xyz", '.', 0},       {TypeField::Qs, "1,5", ',', 1.5f},
        {TypeField::Qs, "1.5", ',', 1.5f},     {TypeField::n, "1.3x", '.', 0},     // not entirely a number
        {TypeField::Me, "1e39", '.', 0},       {TypeField::dL, "-2.5", '.', -2.5f},
    };
    for (const Case& c : cases) {
        TypeEditLine e;
        e.Ra = 5;
        e.type.s = 5;
        ReadTypeField(e, c.field, c.text, c.separator);
        // Picks the member this case wrote and widens it to float, so one comparison serves
        // integer and float fields alike.
        const float got = c.field == TypeField::Ra    ? e.Ra
                          : c.field == TypeField::s   ? e.type.s
                          : c.field == TypeField::H   ? e.type.H
                          : c.field == TypeField::T   ? e.type.T
                          : c.field == TypeField::min ? e.type.min
                          : c.field == TypeField::Qs  ? e.type.Qs
                          : c.field == TypeField::n   ? e.type.n
                          : c.field == TypeField::Me  ? e.type.Me
                                                      : e.type.dL;
        EXPECT_FLOAT_EQ(got, c.expected) << c.text;
    }
}

TEST(CatalogueEditLine, DoubleClickLoadsTheRowOfTheLine) {
    RadiatorCatalog c;
    c.type[42] = Type("Kompakt", 980, "Bem");
    TypeEditLine e;
    // LoadTypeEditLine takes the row number from the list line's own text; "abc" holds no row
    // number, so the call below returns false.
    ASSERT_TRUE(LoadTypeEditLine(c, CatalogueListLine(c, 42), e));
    EXPECT_EQ(e.Ra, 42);
    // Integers are shown without decimals and n in its short form, "1.3" rather than a padded
    // column.
    EXPECT_EQ(TypeFieldText(e, TypeField::Ra), "42");
    EXPECT_EQ(TypeFieldText(e, TypeField::n), "1.3");
    EXPECT_EQ(TypeFieldText(e, TypeField::Typ), "Kompakt");
    // Reading the shown texts back gives the row again.
    TypeEditLine back;
    // Reading every shown text back must give the same floats, so TypeFieldText has to print
    // enough digits for Qs and Le to round-trip exactly.
    for (TypeField f : kTypeFields) ReadTypeField(back, f, TypeFieldText(e, f));
    EXPECT_EQ(back.type.Qs, c.type[42].Qs);
    EXPECT_EQ(back.type.Le, c.type[42].Le);
    EXPECT_FALSE(LoadTypeEditLine(c, "abc", e));
}

TEST(CatalogueOk, ChecksStopAtTheFirstFailureAndLeaveTheCatalogue) {
    struct Case {
        const char* ra;
        float qs, n;
        int s;
        float dL;
        int min;
        const char* de;
        const char* fr;
    };
    // Each case has one or more failing values, and the messages show the order Ra, n, s, dL, min.
    // Ra is checked even with Qs 0 ("40000" with Qs 0 still fails), unlike the other fields.
    // Values seen: n fails at 2 and 0.99 but passes at 1.8; s fails at 100 and −1; dL fails at −10
    // and 99.5; min fails at 0 and 100.
    const Case cases[] = {
        {"601", 500, 1.3f, 20, 0, 30, "Ra im Bereich 1 - 600", "Ra de 1 à 600"},
        {"-1", 500, 1.3f, 20, 0, 30, "Ra im Bereich 1 - 600", "Ra de 1 à 600"},
        {"40000", 0, 2, 20, 0, 30, "Ra im Bereich 1 - 600", "Ra de 1 à 600"},
        {"-99999", 0, 2, 20, 0, 30, "Ra im Bereich 1 - 600", "Ra de 1 à 600"},
        {"5", 500, 2, 100, 0, 0, "n ??", "n ??"},  // n first, though s and min fail too
        {"5", 500, 0.99f, 20, 0, 30, "n ??", "n ??"},
        {"5", 500, 1.8f, 100, 0, 30, "s ??", "s ??"},
        {"5", 500, 1.3f, -1, 0, 30, "s ??", "s ??"},
        {"5", 500, 1.3f, 20, -10, 30, "dL ??", "dL ??"},
        {"5", 500, 1.3f, 20, 99.5f, 30, "dL ??", "dL ??"},
        {"5", 500, 1.3f, 20, 0, 0, "min ??", "min ??"},
        {"5", 500, 1.3f, 20, 0, 100, "min ??", "min ??"},
    };
    for (Language l : {Language::German, Language::French}) {
        for (const Case& c : cases) {
            RadiatorCatalog a, b;
            TypeEditLine e = ValidLine(0);
            e.type.Qs = c.qs;
            e.type.n = c.n;
            e.type.s = static_cast<int16_t>(c.s);
            e.type.dL = c.dL;
            e.type.min = static_cast<int16_t>(c.min);
            CopyFields copy;
            ScriptedQuestions q;
            const CatalogueOkResult r = CatalogueOk(a, b, e, c.ra, copy, l, q);
            EXPECT_EQ(r.message, l == Language::German ? c.de : c.fr) << c.ra << " n=" << c.n;
            EXPECT_FALSE(r.changed);
            EXPECT_EQ(CatalogueListLines(a).size(), 1u);  // still only the free line 1
        }
    }
}

TEST(CatalogueOk, WithoutOutputNoValueIsChecked) {
    RadiatorCatalog a, b;
    TypeEditLine e = ValidLine(0);
    e.type.Qs = 0;
    e.type.n = 2;
    e.type.min = 0;
    CopyFields copy;
    ScriptedQuestions q;
    // With Qs 0, n = 2 and min = 0 would fail their checks but are not looked at; row 3 is stored
    // as given.
    const CatalogueOkResult r = CatalogueOk(a, b, e, "3", copy, Language::German, q);
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(r.changed && r.editLineBlanked);
    EXPECT_EQ(a.type[3].n, 2);
    EXPECT_EQ(a.type[3].Typ, "Neu 33");
    // The edit line now reads as blanks: Ra 0, numbers 0, texts a blank.
    EXPECT_EQ(e.Ra, 0);
    EXPECT_EQ(e.type.Typ, " ");
    EXPECT_EQ(e.type.n, 0);
}

TEST(CatalogueOk, OverwritingAnOccupiedRowAsksFirst) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        RadiatorCatalog a, b;
        a.type[4] = Type("Alt", 700);
        TypeEditLine e = ValidLine(4);
        CopyFields copy;
        // The one queued answer must be used by exactly one question, the overwrite question for
        // occupied row 4.
        ScriptedQuestions q({answer});
        const CatalogueOkResult r = CatalogueOk(a, b, e, "4", copy, Language::French, q);
        ASSERT_EQ(q.asked.size(), 1u);
        EXPECT_EQ(q.asked[0].title, "Modifier le catalogue des corps de chauffe");
        EXPECT_EQ(q.asked[0].text, "Vous remplacez un corps de chauffe existant!  Remplacer?");
        EXPECT_EQ(q.asked[0].defaultAnswer, Answer::No);
        EXPECT_EQ(a.type[4].Typ, answer == Answer::Yes ? "Neu 33" : "Alt");
        EXPECT_EQ(r.changed, answer == Answer::Yes);
    }
}

// Catalogue B holds rows 1–9 named "B<ra> ABCDE" with Qs 100·ra. ok() fills the three copy fields
// and passes " " as the Ra text, so only the copy path of CatalogueOk runs.
class CopyFromB : public ::testing::Test {
protected:
    void SetUp() override {
        for (int ra = 1; ra <= 9; ++ra) b.type[ra] = Type("B" + std::to_string(ra) + " ABCDE", 100.0f * ra);
        e.Ra = 0;
    }
    CatalogueOkResult ok(int bFrom, int bTo, int aFrom) {
        copy.bFrom = static_cast<int16_t>(bFrom);
        copy.bTo = static_cast<int16_t>(bTo);
        copy.aFrom = static_cast<int16_t>(aFrom);
        return CatalogueOk(a, b, e, " ", copy, Language::German, q);
    }
    RadiatorCatalog a, b;
    TypeEditLine e;
    CopyFields copy;
    ScriptedQuestions q;
};

TEST_F(CopyFromB, CopiesTheRangeAndBlanksTheFields) {
    // The shown last target row is aFrom + bTo − bFrom = 10 + 7 − 5 = 12.
    EXPECT_EQ(CopyTargetText({5, 7, 10}, CopyField::AFrom), "12");
    const CatalogueOkResult r = ok(5, 7, 10);
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(r.changed && r.copyFieldsBlanked);
    // B rows 5..7 land on A rows 10..12, and row 13 stays free.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(a.type[10 + k].Typ, b.type[5 + k].Typ);
    EXPECT_FALSE(a.typeInUse(13));
    EXPECT_EQ(copy.bFrom, 0);
    EXPECT_EQ(copy.aFrom, 0);
}

TEST_F(CopyFromB, OccupiedRowRefusesTheWholeCopy) {
    // Row 11 is occupied only by its remark (Qs 0), yet it blocks the copy; row 10 is checked
    // unwritten afterwards, so no row is written before every target is checked.
    a.type[11] = Type("belegt", 0, "belegt durch Bemerkung");
    const CatalogueOkResult r = ok(5, 7, 10);
    EXPECT_EQ(r.message, "Bereits belegte Nummer Ra= 11");
    EXPECT_FALSE(r.changed);
    EXPECT_FALSE(a.typeInUse(10));
    EXPECT_EQ(copy.bFrom, 5);  // the fields stay for correction
}

TEST_F(CopyFromB, ImpossibleRangesAndTheEmptyB) {
    // The failing triples are: bTo above 600, a negative bFrom, bFrom above bTo, aFrom 0, a target
    // end of 599 + 2 = 601, and the int16 minimum as bFrom.
    const int bad[][3] = {{5, 601, 1}, {-2, 3, 1}, {7, 5, 1}, {5, 7, 0}, {5, 7, 599}, {-32768, 600, 600}};
    for (const auto& c : bad) {
        const CatalogueOkResult r = ok(c[0], c[1], c[2]);
        EXPECT_EQ(r.message, "Unmögliche Eingabe Ra") << c[0] << " " << c[1] << " " << c[2];
        EXPECT_FALSE(r.changed);
    }
    // B-from 0 (an empty Ra too): nothing at all.
    const CatalogueOkResult none = ok(0, 700, -5);
    EXPECT_TRUE(none.message.empty());
    EXPECT_FALSE(none.changed);
    EXPECT_TRUE(q.asked.empty());
}

TEST(CopyFields, ValuesAboveTheCatalogueBlankTheField) {
    CopyFields c;
    // 601 returns true and blanks the field to 0, while the two calls below return false. "5.5"
    // rounds to 6. "-99999" is clamped to −32768, where the edit-line fields would keep their old
    // value instead.
    EXPECT_TRUE(ReadCopyField(c, CopyField::BTo, "601"));
    EXPECT_EQ(c.bTo, 0);
    EXPECT_FALSE(ReadCopyField(c, CopyField::BFrom, "5.5"));
    EXPECT_EQ(c.bFrom, 6);
    EXPECT_FALSE(ReadCopyField(c, CopyField::AFrom, "-99999"));
    EXPECT_EQ(c.aFrom, -32768);
    // A-to only when the two other fields are positive.
    c = {5, 7, 0};
    // Only the fields other than the one named count: for AFrom, bFrom 5 and bTo 7 are positive,
    // giving 0 + 7 − 5 = 2; for BTo, aFrom is 0, so nothing is shown.
    EXPECT_EQ(CopyTargetText(c, CopyField::AFrom), "2");
    EXPECT_EQ(CopyTargetText(c, CopyField::BTo), "");
}

class ListKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // Every row up to kMaxType is occupied, with Qs equal to its row number, so shifts can be
        // traced by name.
        for (int ra = 1; ra <= kMaxType; ++ra) a.type[ra] = Type("T" + std::to_string(ra), static_cast<float>(ra));
    }
    RadiatorCatalog a;
};

TEST_F(ListKeys, DeleteMovesTheFollowingRowsUp) {
    ScriptedQuestions q({Answer::Yes});
    // Delete asks once (the project name is empty). Rows 6..600 move up one, and row 600 is left
    // empty.
    const ListKeyResult r = CatalogueListKey(a, ListKey::Delete, 5, "", Language::German, q);
    EXPECT_TRUE(r.changed && r.enableSave);
    EXPECT_EQ(q.asked[0].text,
              "Sie löschen den markierten Heizkörper und reduzieren die Ra-Codes aller folgenden Heizkörper um 1.");
    EXPECT_EQ(a.type[4].Typ, "T4");
    EXPECT_EQ(a.type[5].Typ, "T6");
    EXPECT_EQ(a.type[599].Typ, "T600");
    EXPECT_EQ(a.type[600].Typ, "");
    EXPECT_FALSE(a.typeInUse(600));
}

TEST_F(ListKeys, InsertMovesDownAndKeepsTheSaveState) {
    ScriptedQuestions q({Answer::Yes});
    // Insert shifts rows 5..599 down one, so T600 drops off the end; changed is true but
    // enableSave is false.
    const ListKeyResult r = CatalogueListKey(a, ListKey::Insert, 5, "", Language::French, q);
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.enableSave);
    EXPECT_EQ(a.type[5].Typ, "");
    EXPECT_EQ(a.type[6].Typ, "T5");
    EXPECT_EQ(a.type[600].Typ, "T599");
}

TEST_F(ListKeys, ZeroEmptiesTheRowOnly) {
    ScriptedQuestions q({Answer::Yes});
    EXPECT_TRUE(CatalogueListKey(a, ListKey::Zero, 5, "", Language::German, q).enableSave);
    EXPECT_EQ(a.type[5].Typ, "");
    EXPECT_EQ(a.type[5].H, 0);
    EXPECT_EQ(a.type[6].Typ, "T6");
}

TEST_F(ListKeys, RefusedWhileAProjectIsOpenOrWithoutYes) {
    const RadiatorCatalog before = a;
    for (ListKey key : {ListKey::Zero, ListKey::Delete, ListKey::Insert}) {
        // Neither refusal asks, whether it comes from the open project "Haus.dq" or from row 0
        // meaning no selected line; the answer No refuses after asking.
        ScriptedQuestions none;  // any question would fail the test
        EXPECT_FALSE(CatalogueListKey(a, key, 5, "Haus.dq", Language::German, none).changed);
        EXPECT_FALSE(CatalogueListKey(a, key, 0, "", Language::German, none).changed);  // no line selected
        ScriptedQuestions no({Answer::No});
        EXPECT_FALSE(CatalogueListKey(a, key, 5, "", Language::German, no).changed);
    }
    // After all nine refused calls every row still has its old name.
    for (int ra = 1; ra <= kMaxType; ++ra) ASSERT_EQ(a.type[ra].Typ, before.type[ra].Typ);
}

TEST(CatalogueTexts, HelpLinesOfTheCopyFields) {
    // The two German lines differ by one letter; both are kept exactly.
    EXPECT_EQ(CopyFieldHelp(CopyField::BFrom, Language::German), " F1 = Hilfe      F2 = Heizköperkatalog B");
    EXPECT_EQ(CopyFieldHelp(CopyField::BTo, Language::German), " F1 = Hilfe      F2 = Heizkörperkatalog B");
    // The A-from field offers no F2 line.
    EXPECT_EQ(CopyFieldHelp(CopyField::AFrom, Language::German), " F1 = Hilfe");
    EXPECT_EQ(CopyFieldHelp(CopyField::BTo, Language::French), " F1 = Aide      F2 = Corps de chauffe B");
    EXPECT_EQ(CopyFieldHelp(CopyField::AFrom, Language::French), " F1 = Aide");
}
