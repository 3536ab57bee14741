/*
 * Checks the valve editing screen. ValveCheck reports the first failing check in the chosen
 * language, or an empty text when all pass. ValveOk copies the screen into the project's valve
 * only then, and sets the rooms' calcOk to false. ValveEditOf fills a screen from a stored table.
 * InsertValveRow and DeleteValveRow shift only the screen rows.
 */
#include <gtest/gtest.h>

#include "catalogues/ValveEditing.h"

using namespace qem;

namespace {

// A screen holding name, kvs, kind and the limits typed into the first rows.
ValveEdit Screen(const std::string& name, const std::string& kvs, int kind, const std::vector<std::string>& limits) {
    ValveEdit e;
    e.name = name;
    e.kvsText = kvs;
    e.kind = kind;
    // Each limit text is parsed into its row, and the rows get the settings S1, S2 and so on, so
    // that settings can be traced after a takeover.
    for (std::size_t i = 0; i < limits.size(); ++i) {
        ReadValveLimit(e, static_cast<int>(i), limits[i]);
        e.rows[i].setting = "S" + std::to_string(i + 1);
    }
    return e;
}

}  // namespace

TEST(ValveOk, ChecksRunInOrder) {
    struct Case {
        std::string name, kvs;
        int kind;
        std::vector<std::string> limits;
        const char* de;
        const char* fr;
    };
    // The checks run in this order: name, kvs, ascending limits, gaps, then kv above kvs. Equal
    // neighbouring limits count as not ascending. An empty or unreadable row between filled rows
    // counts as a gap.
    const Case cases[] = {
        // An empty name wins over every other failure.
        {"", "0", 0, {"0.2", "0.1"}, "kein Fabrikat", "Produit inexistant"},
        {"V", "0", 0, {"0.2", "0.1"}, "unzulässiger kvs-Wert", "Valeur kvs inadmissible"},
        {"V", "abc", 0, {"0.1"}, "unzulässiger kvs-Wert", "Valeur kvs inadmissible"},
        {"V", "0.5", 0, {"0.1", "0.2", "0.15"}, "kv bzw. m' ansteigend ordnen!",
         "kv resp. m' en ordre successif croissant!"},
        {"V", "0.5", 0, {"0.1", "0.1"}, "kv bzw. m' ansteigend ordnen!", "kv resp. m' en ordre successif croissant!"},
        {"V", "0.5", 0, {"0.1", "", "0.3"}, "Lücke in Liste", "Liste avec des vides"},
        {"V", "0.5", 0, {"0.1", "x", "0.3"}, "Lücke in Liste", "Liste avec des vides"},
        {"V", "0.5", 0, {"0.1", "0.6"}, "kv > kvs unmöglich", "kv > kvs impossible"},
        {"V", "0.5", 1, {"0.1", "0.6"}, "", ""},  // mass flows are not held to kvs
        {"V", "0.5", 0, {"0.1", "0.2"}, "", ""},
        {"V", "0.5", 0, {"0.1", "0.5009"}, "", ""},  // within the allowance
        {"V", "0.5", 0, {}, "", ""},
    };
    for (Language l : {Language::German, Language::French})
        for (const Case& c : cases)
            EXPECT_EQ(ValveCheck(Screen(c.name, c.kvs, c.kind, c.limits), l), l == Language::German ? c.de : c.fr)
                << c.name << " " << c.kvs << " " << c.limits.size();
}

TEST(ValveOk, TakesTheScreenOverOnlyWhenAllChecksPass) {
    Project p;
    p.valve.fabrikat = "Alt";
    p.room[7].calcOk = kTrue;
    const PresettingValve before = p.valve;

    // The kvs text uses a comma, so the separator is passed in. The failed check leaves both the
    // valve and room 7's calcOk as they were.
    EXPECT_EQ(ValveOk(p, Screen("Neu", "0,8", 0, {"0.1", "0.9"}), Language::German, ','), "kv > kvs unmöglich");
    EXPECT_EQ(p.valve.fabrikat, before.fabrikat);
    EXPECT_EQ(p.room[7].calcOk, kTrue);

    // With kind 1, the limit 90 is above the kvs of 0.8 and still passes. Rows beyond the two
    // typed ones are stored with a limit of 0.
    EXPECT_EQ(ValveOk(p, Screen("Neu", "0,8", 1, {"0.1", "90"}), Language::German, ','), "");
    EXPECT_EQ(p.valve.fabrikat, "Neu");
    EXPECT_FLOAT_EQ(p.valve.kvs, 0.8f);
    EXPECT_EQ(p.valve.byMassFlow, 1);
    EXPECT_FLOAT_EQ(p.valve.step[0].upTo, 0.1f);
    EXPECT_EQ(p.valve.step[1].setting, "S2");
    EXPECT_EQ(p.valve.step[2].upTo, 0);
    EXPECT_EQ(p.room[7].calcOk, kFalse);
}

TEST(ValveRows, InsertAndDeleteMoveTheScreenRowsOnly) {
    PresettingValve v;
    v.fabrikat = "V";
    v.kvs = 1;
    // Fills every step, with limits 0.05, 0.10, and so on, and settings P1 upward.
    for (int i = 0; i < kValveSteps; ++i) v.step[i] = {0.05f * (i + 1), "P" + std::to_string(i + 1)};
    ValveEdit e = ValveEditOf(v);
    EXPECT_EQ(e.rows[0].limitText, "0.05");

    // Row buttons count from 1, so button 1 inserts a blank row at index 0 and pushes the last row
    // out.
    InsertValveRow(e, 1);
    EXPECT_TRUE(e.rows[0].limitText.empty());
    EXPECT_EQ(e.rows[0].limit, 0);
    EXPECT_EQ(e.rows[1].setting, "P1");
    EXPECT_EQ(e.rows[19].setting, "P19");  // P20 is lost
    EXPECT_EQ(v.step[0].setting, "P1");     // the table itself is untouched

    // Deleting at button 1 pulls the rows up and leaves a blank, zero-limit row at the end.
    DeleteValveRow(e, 1);
    EXPECT_EQ(e.rows[0].setting, "P1");
    EXPECT_EQ(e.rows[18].setting, "P19");
    EXPECT_TRUE(e.rows[19].setting.empty());
    EXPECT_EQ(e.rows[19].limit, 0);

    DeleteValveRow(e, 19);
    EXPECT_TRUE(e.rows[18].setting.empty());
    // Button numbers outside the allowed range change nothing.
    InsertValveRow(e, 0);   // no such button
    InsertValveRow(e, 20);  // no such button
    EXPECT_EQ(e.rows[0].setting, "P1");
}

TEST(ValveRows, ActivationShowsTheStoredTable) {
    PresettingValve v;
    v.fabrikat = "Ventil A";
    v.kvs = 0.86f;
    v.byMassFlow = -1;
    v.step[0] = {0.03f, "1"};
    const ValveEdit e = ValveEditOf(v);
    // kvs 0.86 is shown as "0.86", and the mass-flow flag -1 is shown as kind 1. Zero limits leave
    // their limit text empty.
    EXPECT_EQ(e.kvsText, "0.86");
    EXPECT_EQ(e.kind, 1);
    EXPECT_FLOAT_EQ(e.rows[0].limit, 0.03f);
    EXPECT_TRUE(e.rows[1].limitText.empty());
}
