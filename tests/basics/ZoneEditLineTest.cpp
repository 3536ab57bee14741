#include <gtest/gtest.h>

#include "BasicsFixture.h"
#include "basics/ZoneEditLine.h"

namespace qem {
namespace {

using test::FillZone;
using test::SoundProject;

// How Fal was left, and whether the edit line then moves on when the zone
// name is entered.
TEST(ZoneEditLineTest, LeavingFalAdvancesOnlyAfterAPlainKeyWithoutAClick) {
    struct Case {
        const char* how;
        int row;
        bool filled;
        bool clicked;    // a mouse press on R1 before
        bool modifier;   // the last key in Fal had Shift (Shift+Tab)
        bool upArrow;
        bool toZoneName;
        int rowAfter;
    };
    const Case cases[] = {
        {"Tab", 2, true, false, false, false, true, 3},
        {"Shift+Tab", 2, true, false, true, false, false, 2},
        {"Up in Fal", 2, true, false, false, true, false, 2},
        {"click into R1", 2, true, true, false, false, false, 2},
        {"zone without R2", 2, false, false, false, false, true, 2},
        {"last row", kMaxZone, true, false, false, false, false, kMaxZone},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        auto p = SoundProject();
        if (k.filled) FillZone(*p, k.row, "Z", 10, 20);
        ZoneEditLine e;
        e.c = k.row;
        if (k.clicked) ZoneFieldPressed(e, ZoneField::R1);
        ZoneFieldPressed(e, ZoneField::Fal);  // the press that enters Fal sets no mark
        ZoneKeyPressed(e, ZoneField::Fal, k.modifier, k.upArrow);
        EXPECT_EQ(ZoneFieldLeft(e, *p, ZoneField::Fal), k.toZoneName);
        EXPECT_FALSE(e.keyMark);
        ZoneNameEntered(e);
        EXPECT_EQ(e.c, k.rowAfter);
        EXPECT_FALSE(e.pendingAdvance);
    }
}

TEST(ZoneEditLineTest, TheMarksLastUntilTheirFieldsAreLeft) {
    auto p = SoundProject();
    ZoneEditLine e;
    e.c = 1;
    ZoneMousePressed(e);
    ZoneKeyPressed(e, ZoneField::R1, true, false);  // keys elsewhere set no key mark
    EXPECT_FALSE(e.keyMark);
    ZoneFieldLeft(e, *p, ZoneField::Fal);
    EXPECT_TRUE(e.mouseMark);  // leaving Fal keeps the click
    ZoneFieldLeft(e, *p, ZoneField::Ru_al);
    EXPECT_FALSE(e.mouseMark);

    ZoneKeyPressed(e, ZoneField::Zon, true, false);
    ZoneMousePressed(e);
    ZoneFieldLeft(e, *p, ZoneField::Zon);
    EXPECT_FALSE(e.keyMark);
    EXPECT_FALSE(e.mouseMark);
    // A plain key after a shifted one clears the mark again.
    ZoneKeyPressed(e, ZoneField::Fal, true, false);
    ZoneKeyPressed(e, ZoneField::Fal, false, false);
    EXPECT_FALSE(e.keyMark);
}

}  // namespace
}  // namespace qem
