/*
 * Checks that BuildPickerList turns catalogue A, catalogue B or the rooms' ceiling gains into
 * fixed-column lines, with caption, heading and choose button in German or French. It also checks
 * that PickedTypeNumber and PickedCeilingGain read the choice back from one of those lines. The
 * fixture gives catalogue A types 1 and 2, a remark-only type 4 and a remark-only type 5. Type 2
 * and the type 4 remark are copied into catalogue B.
 */
#include <gtest/gtest.h>

#include "catalogues/PickerList.h"
#include "core/Text.h"
#include "files/CatalogueFile.h"

using namespace qem;

namespace {

// Builds the padding that the expected lines need to reach each fixed column.
std::string Blanks(int n) { return std::string(n, ' '); }

class PickerList : public ::testing::Test {
protected:
    void SetUp() override {
        RadiatorType& plain = p.catalogA.type[1];
        plain.Typ = "Plan 22";
        plain.Qs = 1234.5f;
        plain.Bem = "weiss";
        // Type 2 has a dL value but no remark; in catalogue A its output column shows " ...  ",
        // while catalogue B shows its output of 980.
        RadiatorType& added = p.catalogA.type[2];
        added.Typ = "Kompakt";
        added.Qs = 980;
        added.dL = 0.2f;
        p.catalogA.type[4].Bem = "nur Hinweis";  // a remark only
        p.catalogA.type[5].Bem = "abc";          // not in use
        // Copies the whole type, so catalogue B's type 2 matches catalogue A's type 2 apart from
        // how each list shows it.
        catalogB.type[2] = added;
        catalogB.type[4].Bem = "nur Hinweis";
    }

    Project p;
    RadiatorCatalog catalogB;
};

TEST_F(PickerList, CatalogueALines) {
    const auto c = BuildPickerList(PickerMode::HKA, p, catalogB, Language::German);
    EXPECT_EQ(c.caption, "Heizkörperkatalog");
    EXPECT_EQ(c.heading, " Ra  Typ             Øs[W/E]");
    EXPECT_EQ(c.chooseButton, "&Wahl");
    // The columns are a 3-wide right-aligned number, two blanks, the designation padded to 17, a
    // 6-wide output, then the remark. A remark-only line in catalogue A is therefore 3+2+17+6 = 28
    // blanks followed by its remark.
    const std::vector<std::string> expected = {
        "  1  Plan 22" + Blanks(10) + "1234.5" + "weiss",
        "  2  Kompakt" + Blanks(10) + " ...  ",
        Blanks(28) + "nur Hinweis",
    };
    EXPECT_EQ(c.lines, expected);
    EXPECT_EQ(PickedTypeNumber(c.lines[1]), 2);
    EXPECT_EQ(PickedTypeNumber(c.lines[2]), 0);  // a remark returns no type
    EXPECT_EQ(PickedTypeNumber(""), 0);          // closed without a choice
}

TEST_F(PickerList, LongDesignationAndOutputAreCut) {
    RadiatorType& t = p.catalogA.type[9];
    // The designation is cut at 17 characters, not bytes, to "Planheizkörper Ty". The output text
    // 1234.567 is cut to its first six characters, 1234.5.
    t.Typ = "Planheizkörper Typ 22 lang";  // 26 characters, one of them two bytes
    t.Qs = 1234.567f;                      // number text 1234.567
    t.Bem = "!";
    const auto c = BuildPickerList(PickerMode::HKA, p, catalogB, Language::German);
    ASSERT_EQ(c.lines.size(), 4u);
    EXPECT_EQ(c.lines[3], "  9  Planheizkörper Ty1234.5!");
    EXPECT_EQ(PickedTypeNumber(c.lines[3]), 9);
}

// The shipped sample catalogue: every type shows whole in its 17 columns,
// with the output behind it, not cut into it.
TEST(PickerSample, ShippedTypesFitTheirColumn) {
    Project p;
    RadiatorCatalog none;
    ASSERT_TRUE(LoadCatalogueA(p, QEM_SOURCE_DIR "/data/H-Muster.txt").ok);
    const auto c = BuildPickerList(PickerMode::HKA, p, none, Language::German);
    int types = 0;
    for (int ra = 1; ra <= kMaxType; ++ra) {
        const RadiatorType& t = p.catalogA.type[ra];
        if (t.Typ.empty()) continue;
        ++types;
        EXPECT_LE(TextLength(t.Typ), 17u) << t.Typ;
        // Lines are matched to types by their running count, which holds only while the sample
        // file has no remark-only entries that would add lines.
        const std::string line = c.lines.at(static_cast<std::size_t>(types - 1));
        // The designation field starts after the five-character number prefix and must show the
        // whole type name, padded to 17.
        EXPECT_EQ(TextMid(line, 5, 17), PadRight(t.Typ, 17)) << line;
    }
    EXPECT_GT(types, 5);
}

TEST_F(PickerList, CatalogueBLines) {
    const auto c = BuildPickerList(PickerMode::HKB, p, catalogB, Language::French);
    EXPECT_EQ(c.caption, "Corps de chauffe B");
    EXPECT_EQ(c.heading, " Ra  Type            Øs[W/E]");
    EXPECT_EQ(c.chooseButton, "&Choix");
    const std::vector<std::string> expected = {
        "  2  Kompakt" + Blanks(10) + "980   ",
        "  4" + Blanks(25) + "nur Hinweis",
    };
    EXPECT_EQ(c.lines, expected);
    EXPECT_EQ(PickedTypeNumber(c.lines[1]), 4);
    // An empty catalogue B yields no lines at all.
    EXPECT_TRUE(BuildPickerList(PickerMode::HKB, p, RadiatorCatalog{}, Language::German).lines.empty());
}

TEST_F(PickerList, CeilingGainLines) {
    auto room = [&](int R, const char* name, float qsup, float qnet, float qu, Flag ok) {
        Room& rm = p.room[R];
        rm.Rbez = name;
        rm.Qsup = qsup;
        rm.Qnet = qnet;
        rm.Qu = qu;
        rm.calcOk = ok;
    };
    // Rooms 1 and 5 have the same supply and net load. Only their downward flows, 150 and 99,
    // separate the offer to optimise from a plain figure.
    room(1, "Wohnen", 1200, 1000, 150, kTrue);  // 200 W and 20 % to spare
    room(2, "Küche", 1050, 1000, 80.4f, kTrue);
    room(3, "Bad", 900, 800, 70, kFalse);       // last calculation failed
    room(4, "Flur", 500, 500, 0, kTrue);        // no downward flow
    room(5, "Gast", 1200, 1000, 99, kTrue);     // little downward flow: offered
    const auto de = BuildPickerList(PickerMode::QDE, p, catalogB, Language::German);
    EXPECT_EQ(de.caption, "Deckengewinn");
    EXPECT_EQ(de.heading, "  R   Raum                      Øu[W]");
    // The room number is 4 wide, followed by two blanks and the name padded to 22. Then comes the
    // gain, right-aligned in 8 columns and rounded, so 80.4 shows as 80. An optimise line reads
    // back as a gain of 0.
    const std::vector<std::string> expected = {
        "   1  Wohnen" + Blanks(16) + "   optimieren !",
        "   2  Küche" + Blanks(17) + "      80",
        "   5  Gast" + Blanks(18) + "      99",
    };
    EXPECT_EQ(de.lines, expected);
    EXPECT_FLOAT_EQ(PickedCeilingGain(de.lines[0]), 0);
    EXPECT_FLOAT_EQ(PickedCeilingGain(de.lines[1]), 80);

    const auto fr = BuildPickerList(PickerMode::QDE, p, catalogB, Language::French);
    EXPECT_EQ(fr.caption, "Apport du plafond");
    EXPECT_EQ(fr.lines[0], "   1  Wohnen" + Blanks(16) + "   optimiser !");
    EXPECT_FLOAT_EQ(PickedCeilingGain(fr.lines[0]), 0);
}

// Mode names match only in exact upper case; unknown text gives an empty result.
TEST(PickerModes, ReadFromText) {
    EXPECT_EQ(PickerModeFromText("HKA"), PickerMode::HKA);
    EXPECT_EQ(PickerModeFromText("QDE"), PickerMode::QDE);
    EXPECT_FALSE(PickerModeFromText("hka"));
}

}  // namespace
