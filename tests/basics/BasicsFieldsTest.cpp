/*
 * Checks the field-level rules of the basics screen. When the screen is displayed, defaults fill
 * fields still at zero and the altitude comes from the import. Each field parses typed text by its
 * own rule, and dp is taken only when the field is left. The valve maker can lock kvs1 and kvs2,
 * which also changes up-arrow navigation. Further tests cover the Trn proposal, the dpoMax display
 * and copy, help lines and the caption.
 */
#include <gtest/gtest.h>

#include <string>

#include "basics/BasicsFields.h"
#include "basics/ZoneTable.h"
#include "core/Project.h"

namespace qem {
namespace {

// A fresh project with nothing stored, which the display defaults treat as empty.
std::unique_ptr<Project> NewProject() { return std::make_unique<Project>(); }

// Only the listed fields get defaults; Tvn, Trn, the pipe sizes and dp stay 0. h stays 0 because
// the import altitude is also 0.
TEST(BasicsDisplay, NewProjectStoresEveryDefaultAndLeavesTheRest) {
    auto p = NewProject();
    ApplyBasicsDisplayDefaults(*p);
    const Basics& b = p->basics;
    EXPECT_EQ(b.Su, 45.0f);
    EXPECT_EQ(b.LamU, 1.2f);
    EXPECT_EQ(b.Fa0, 0.88f);
    EXPECT_EQ(b.Fa300, 1.0f);
    EXPECT_EQ(b.LamR, 0.4f);
    EXPECT_EQ(b.k, 0.007f);
    EXPECT_EQ(b.rho, 996.0f);
    EXPECT_EQ(b.c, 4180.0f);
    EXPECT_EQ(b.eta, 0.0008f);
    EXPECT_EQ(p->valve.kvs, 1.2f);
    EXPECT_EQ(b.kvs2, 1.4f);
    EXPECT_EQ(b.kvs3, 99.0f);
    for (float untouched : {b.Tvn, b.Trn, b.Di, b.De, b.dRa, b.Faq, b.dp}) EXPECT_EQ(untouched, 0.0f);
    EXPECT_EQ(b.h, 0);
    // and the zone covering all rooms
    EXPECT_EQ(p->zone[1].Zon, "...");
    EXPECT_EQ(p->zone[1].R1, 1);
    EXPECT_EQ(p->zone[1].R2, 5000);
    EXPECT_EQ(b.zoneLast, 1);
}

// Nonzero values are never overwritten; a stored h of 300 wins over the imported 452.
TEST(BasicsDisplay, StoredValuesAreKept) {
    auto p = NewProject();
    p->basics.Su = 60;
    p->basics.rho = 1050;
    p->basics.kvs3 = 2.5f;
    p->basics.h = 300;
    p->import.h = 452;
    ApplyBasicsDisplayDefaults(*p);
    EXPECT_EQ(p->basics.Su, 60.0f);
    EXPECT_EQ(p->basics.rho, 1050.0f);
    EXPECT_EQ(p->basics.kvs3, 2.5f);
    EXPECT_EQ(p->basics.h, 300);
}

// 452.5 rounds to 452 and 453.5 to 454. 40000 does not fit the int16 field, so h stays 0.
TEST(BasicsDisplay, AltitudeComesFromTheImportRoundedHalfToEven) {
    struct Case { float imported; int16_t h; };
    for (Case c : {Case{452.5f, 452}, Case{453.5f, 454}, Case{-12.4f, -12}, Case{40000.0f, 0}}) {
        auto p = NewProject();
        p->import.h = c.imported;
        ApplyBasicsDisplayDefaults(*p);
        EXPECT_EQ(p->basics.h, c.h) << c.imported;
    }
}

// A maker text containing "kvs2" forces kvs2 to 99 and locks both kvs fields. Once the maker
// changes, the leftover 99 is replaced by the default 1.4.
TEST(BasicsDisplay, Kvs2FollowsTheValveTable) {
    auto p = NewProject();
    p->basics.kvs2 = 2.0f;
    ApplyBasicsDisplayDefaults(*p);
    EXPECT_EQ(p->basics.kvs2, 2.0f);
    EXPECT_TRUE(Kvs2Editable(*p));

    p->valve.fabrikat = "Maker kvs2 built in";
    ApplyBasicsDisplayDefaults(*p);
    EXPECT_EQ(p->basics.kvs2, 99.0f);
    EXPECT_FALSE(Kvs2Editable(*p));
    EXPECT_FALSE(Kvs1Editable(*p));

    p->valve.fabrikat = "Other maker";
    ApplyBasicsDisplayDefaults(*p);
    EXPECT_EQ(p->basics.kvs2, 1.4f);  // 99 and more is replaced
    EXPECT_TRUE(Kvs2Editable(*p));
}

// ProposeTrnOnEnter fills Trn only when Trn is still 0 and Tvn is above 22, and it returns whether
// it wrote anything.
TEST(BasicsTrn, ProposalOnEnteringTheField) {
    EXPECT_EQ(ProposedTrn(35), 29.0f);  // 35 - 6 + 0.5 = 29.5, floored
    EXPECT_EQ(ProposedTrn(40), 32.0f);  // 40 - 8 + 0.5 = 32.5

    Basics b;
    b.Tvn = 40;
    EXPECT_TRUE(ProposeTrnOnEnter(b));
    EXPECT_EQ(b.Trn, 32.0f);

    b.Trn = 30;  // an entered value stays
    EXPECT_FALSE(ProposeTrnOnEnter(b));
    EXPECT_EQ(b.Trn, 30.0f);

    Basics cool;
    cool.Tvn = 22;  // only above 22
    EXPECT_FALSE(ProposeTrnOnEnter(cool));
    EXPECT_EQ(cool.Trn, 0.0f);
}

// One row of the typing table: the field, the typed text, the decimal separator in use and the
// value expected to be stored.
struct KeyCase {
    BasicsField field;
    const char* text;
    char separator;
    float expected;
};

// Su, rho and c take a leading number, while Tvn needs the whole text to be a number. A comma
// counts as decimal only when it is the given separator, and a value too large for a float stores
// 0.
TEST(BasicsTyping, EachFieldReadsItsTextByItsRule) {
    const KeyCase cases[] = {
        {BasicsField::Su, "45 mm", '.', 45},       // leading number
        {BasicsField::rho, "1000kg", '.', 1000},
        {BasicsField::c, "abc", '.', 0},
        {BasicsField::Tvn, "45 C", '.', 0},        // whole text or nothing
        {BasicsField::Tvn, "42.5", '.', 42.5f},
        {BasicsField::LamU, "1,5", ',', 1.5f},     // regional decimal comma
        {BasicsField::LamU, "1,5", '.', 0},
        {BasicsField::eta, "8E-04", '.', 0.0008f},
        {BasicsField::Di, "1e60", '.', 0},         // too large for a single
        {BasicsField::kvs1, "2.5", '.', 2.5f},
    };
    for (const KeyCase& c : cases) {
        auto p = NewProject();
        // Prefilling 7 proves that a text with no number stores 0 instead of keeping the old
        // value.
        p->basics.Su = p->basics.rho = p->basics.c = p->basics.Tvn = p->basics.LamU = 7;
        StoreBasicsKeystroke(*p, c.field, c.text, c.separator);
        EXPECT_EQ(BasicsFieldValue(*p, c.field), c.expected) << c.text;
    }
}

// 12.5 rounds half to even to 12. Magnitudes from 32000 up leave the previous value, while 31999
// is accepted.
TEST(BasicsTyping, AltitudeRoundsAndIgnoresMagnitudesFrom32000) {
    auto p = NewProject();
    StoreBasicsKeystroke(*p, BasicsField::h, "452 m");
    EXPECT_EQ(p->basics.h, 452);
    StoreBasicsKeystroke(*p, BasicsField::h, "12.5");
    EXPECT_EQ(p->basics.h, 12);
    StoreBasicsKeystroke(*p, BasicsField::h, "32000");
    EXPECT_EQ(p->basics.h, 12);
    StoreBasicsKeystroke(*p, BasicsField::h, "-40000");
    EXPECT_EQ(p->basics.h, 12);
    StoreBasicsKeystroke(*p, BasicsField::h, "31999");
    EXPECT_EQ(p->basics.h, 31999);
}

// An exponent past the range of a double is a huge number, not nothing: the
// whole-number boxes keep their value, room numbers are cut to 5000.
TEST(BasicsTyping, OverflowingExponentsCountAsTooLarge) {
    // h and Wal_tl keep their value on overflow, and R2 is cut to 5000 with that text returned.
    // Underflow and texts without a significant digit store 0.
    auto p = std::make_unique<Project>();
    p->basics.h = 300;
    p->zone[1].Wal_tl = 80;
    for (const char* text : {"1e400", "-2.5E+999 m"}) {
        StoreBasicsKeystroke(*p, BasicsField::h, text);
        EXPECT_EQ(p->basics.h, 300) << text;
        StoreZoneField(*p, 1, ZoneField::Wal_tl, text);
        EXPECT_EQ(p->zone[1].Wal_tl, 80) << text;
    }
    EXPECT_EQ(StoreZoneField(*p, 1, ZoneField::R2, "1e400"), "5000");
    EXPECT_EQ(p->zone[1].R2, 5000);
    // Too small is 0, as are texts without a significant digit.
    for (const char* text : {"1e-400", "0e400", "e400"}) {
        p->basics.h = 300;
        StoreBasicsKeystroke(*p, BasicsField::h, text);
        EXPECT_EQ(p->basics.h, 0) << text;
    }
}

// Keystrokes never touch dp; leaving the field stores the leading number, and a dp of 0 shows as
// empty text.
TEST(BasicsTyping, DpIsTakenWhenTheFieldIsLeft) {
    auto p = NewProject();
    StoreBasicsKeystroke(*p, BasicsField::dp, "5000");
    EXPECT_EQ(p->basics.dp, 0.0f);
    StoreBasicsFieldOnLeave(*p, BasicsField::dp, "5000 Pa");
    EXPECT_EQ(p->basics.dp, 5000.0f);
    EXPECT_EQ(BasicsFieldText(*p, BasicsField::dp), "5000");
    p->basics.dp = 0;
    EXPECT_EQ(BasicsFieldText(*p, BasicsField::dp), "");
}

// With the maker lock, typing into kvs1 or kvs2 changes nothing.
TEST(BasicsTyping, LockedKvsFieldsIgnoreKeystrokes) {
    auto p = NewProject();
    p->valve.fabrikat = "Valve kvs2";
    p->valve.kvs = 0.9f;
    p->basics.kvs2 = 99;
    StoreBasicsKeystroke(*p, BasicsField::kvs1, "3");
    StoreBasicsKeystroke(*p, BasicsField::kvs2, "3");
    EXPECT_EQ(p->valve.kvs, 0.9f);
    EXPECT_EQ(p->basics.kvs2, 99.0f);
}

// With no dpoMax the text is empty and the button disabled. 12345.2 shows as 12346 and 800 as 801,
// and TakeDpoMaxAsDp copies the shown number into dp.
TEST(BasicsDpoMax, TextButtonAndCopyIntoDp) {
    auto p = NewProject();
    EXPECT_EQ(DpoMaxText(p->results), "");
    EXPECT_FALSE(DpoMaxButtonEnabled(p->results));
    p->results.dpoMax = 12345.2f;
    EXPECT_EQ(DpoMaxText(p->results), "12346");
    EXPECT_TRUE(DpoMaxButtonEnabled(p->results));
    TakeDpoMaxAsDp(*p);
    EXPECT_EQ(p->basics.dp, 12346.0f);
    p->results.dpoMax = 800;
    EXPECT_EQ(DpoMaxText(p->results), "801");
}

// Some fields have no help line, and dRa has a text for each language. With the kvs lock, up-arrow
// from kvs2 and kvs3 skips the locked fields and lands on rho.
TEST(BasicsScreenTexts, HelpLineCaptionAndUpArrow) {
    EXPECT_EQ(*BasicsHelpLine(BasicsField::Tvn, Language::German), " F1 = Hilfe");
    EXPECT_EQ(*BasicsHelpLine(BasicsField::Su, Language::French), " F1 = Aide");
    EXPECT_EQ(*BasicsHelpLine(BasicsField::dRa, Language::German),
              " dRa:   Fussbodenheizung: 0,  Wandheizung: 0.03,  Deckenheizung: 0.06");
    EXPECT_EQ(*BasicsHelpLine(BasicsField::dRa, Language::French),
              " dRa:   Chauffage par le sol: 0,  chauffage par la paroi: 0.03,  chauffage par le plafond: 0.06");
    for (BasicsField f : {BasicsField::LamR, BasicsField::k, BasicsField::c, BasicsField::eta})
        EXPECT_FALSE(BasicsHelpLine(f, Language::German));

    auto p = NewProject();
    p->name = "Haus";
    EXPECT_EQ(BasicsCaption(*p, Language::German), "QEM-54      Grundlagen      Haus");
    EXPECT_EQ(BasicsCaption(*p, Language::French), "QEM-54      Bases      Haus");

    EXPECT_EQ(BasicsFieldAbove(*p, BasicsField::Tvn), BasicsField::h);
    EXPECT_EQ(BasicsFieldAbove(*p, BasicsField::rho), BasicsField::Di);
    EXPECT_EQ(BasicsFieldAbove(*p, BasicsField::kvs2), BasicsField::kvs1);
    EXPECT_EQ(BasicsFieldAbove(*p, BasicsField::kvs3), BasicsField::kvs2);
    p->valve.fabrikat = "Valve kvs2";
    EXPECT_EQ(BasicsFieldAbove(*p, BasicsField::kvs2), BasicsField::rho);
    EXPECT_EQ(BasicsFieldAbove(*p, BasicsField::kvs3), BasicsField::rho);
}

}  // namespace
}  // namespace qem
