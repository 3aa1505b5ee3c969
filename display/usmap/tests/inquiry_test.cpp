// The inquiry tip of the self-drawn map: the nearest first seed within 500 map units, its
// texts, the four vote-breakdown texts and the imported value.
#include "handmap.h"

#include "usmap/inquiry.h"

#include <gtest/gtest.h>

using namespace handmap;

namespace {
usmap::MapMember member(const char *name, int x, int y, int areaCount = 1) {
    usmap::MapMember m;
    m.name = QByteArray(name).leftJustified(12, ' ');
    m.seeds.areaCount = static_cast<int16_t>(areaCount);
    m.seeds.at[0] = QPoint(x, y);
    return m;
}
} // namespace

TEST(Inquiry, NearestFirstSeedWithinFiveHundred) {
    const std::vector<usmap::MapMember> members{
        member("FAR", 1000, 1000),   // 0
        member("NEAR", 300, 400),    // 1: 500 from the origin exactly
        member("TWIN", 300, 400),    // 2: as near as NEAR, found later
        member("CLOSE", 100, -100),  // 3
    };
    struct Case {
        double x, y;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 3},          // CLOSE is 141 away
        {300, 400, 1},      // NEAR and TWIN both at 0: the first wins
        {1000, 1499.9, 0},  // just inside the reach
        {1000, 1500, -1},   // exactly 500: not nearer than 500
        {-2000, 3000, -1},  // nobody within reach: the tip keeps its text
    };
    for (const Case &c : cases)
        EXPECT_EQ(usmap::nearestMember(members, c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(Inquiry, AMemberWithoutSeedIsNeverTheNearest) {
    // His seed (0, 0) would be nearest to a pointer at the map's origin.
    const std::vector<usmap::MapMember> members{member("NOSEED", 0, 0), member("SEATED", 200, 150)};
    EXPECT_EQ(usmap::nearestMember(members, 1, 1), 1);
    EXPECT_EQ(usmap::nearestMember({member("NOSEED", 0, 0)}, 0, 0), -1);
}

TEST(Inquiry, NameAndStateTrimmed) {
    StateRec ny;
    ny.name = QByteArray("NEW YORK").leftJustified(15, ' ');
    ny.abbrev = "NY";
    EXPECT_EQ(usmap::inquireText(member("SMITH, J.", 1, 1), ny), QByteArray("SMITH, J., NEW YORK"));
}

TEST(Inquiry, TheFourBreakdownTexts) {
    usmap::StateTallies t;
    const int ny = 13, de = 11;
    t.yeas[ny] = 12;
    t.nays[ny] = 5;
    EXPECT_EQ(usmap::breakdownText(t, ny, "NY", 1), QByteArray("NY: 12-5"));
    EXPECT_EQ(usmap::breakdownText(t, ny, "NY", 0), QByteArray("NY (MM District): 12-5"));
    EXPECT_EQ(usmap::breakdownText(t, de, "DE", 1), QByteArray("State Delegation Abstained"));
    EXPECT_EQ(usmap::breakdownText(t, de, "DE", 0), QByteArray("District Delegation Abstained"));
    t.nays[de] = 1; // one vote is enough for counts
    EXPECT_EQ(usmap::breakdownText(t, de, "DE", 2), QByteArray("DE: 0-1"));
}

TEST(Inquiry, ImportedValueOfTheFirstMatchingLineWhileShown) {
    SharedState state;
    gImportCount = 3;
    gImportKey1 = {12, 12, 12};
    gImportHouseKey2 = {2, 3, 3};
    gImportValue = {1.0, 45.5, 99.0};
    EXPECT_FALSE(usmap::importValueText(12, 3).has_value()); // not shown
    gImportActive = true;
    EXPECT_EQ(usmap::importValueText(12, 3).value_or(""), QByteArray("Value: 45.5"));
    EXPECT_EQ(usmap::importValueText(12, 2).value_or(""), QByteArray("Value: 1"));
    EXPECT_FALSE(usmap::importValueText(12, 4).has_value());
}
