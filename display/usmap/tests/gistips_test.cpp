// The GIS map's tips: Inquire for one to four members, a party without a symbol, Vote
// Breakdown over a whole state's delegation, areas without members, the search under the
// pointer, and the rest detection of the tip timer.
#include "gisfixture.h"
#include "shapefixture.h"
#include "usmap/gistips.h"
#include "usmap/tiprest.h"

#include <gtest/gtest.h>

using namespace usmap;
using namespace gisfixture;

namespace {

constexpr auto Y = MapClass::Yea;
constexpr auto N = MapClass::Nay;
constexpr auto NV = MapClass::NotVoting;

// token.dat with a letter per record: record 2 "D", record 5 "W", record 3 "S", the rest "x".
std::vector<TokenRec> tokens() {
    std::vector<TokenRec> out(38);
    for (TokenRec &t : out)
        t.letter = "x";
    out[1].letter = "D";
    out[2].letter = "S";
    out[4].letter = "W";
    return out;
}

// Party 200 has symbol record 2, party 100 record 5 in Congress 20; party 2 has none.
std::optional<QString> inquire(int key, const std::vector<idmap::AreaLegislator> &rows, bool isHouse = true,
                               int congress = 20) {
    return inquireText(key, votes(rows, isHouse, congress), tokens());
}

} // namespace

TEST(GisTips, InquireNamesTheMembersWithTheirSymbols) {
    const auto a = member("ADAMS", 6, 5, Y, "CA", 200);
    const auto b = member("BAKER", 6, 5, N, "CA", 100);
    const auto c = member("CLARK", 6, 5, NV, "CA", 200);
    const auto d = member("DAVIS", 6, 5, Y, "CA", 100);
    const auto elsewhere = member("EVANS", 6, 4, Y, "CA", 200);
    const struct {
        std::vector<idmap::AreaLegislator> rows;
        const char *text;
    } cases[] = {
        {{elsewhere, a}, "ADAMS (D), CA"},
        {{a, elsewhere, b}, "ADAMS (D); BAKER (W), CA"},
        {{a, b, c}, "ADAMS (D); BAKER (W); CLARK (D), CA"},
        {{a, b, c, d}, "Multiple member district with more than 3 legislators."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(inquire(605, c.rows), QString::fromLatin1(c.text));
    }
    // The Senate: the state's members.
    EXPECT_EQ(inquire(6, {a, elsewhere}, false), QStringLiteral("ADAMS (D); EVANS (D), CA"));
}

TEST(GisTips, ThePartySymbolDependsOnCongressAndStateAndMayBeBlank) {
    // Party 2 has no symbol: a blank letter, no read of a record -999.
    EXPECT_EQ(inquire(605, {member("NOBODY", 6, 5, Y, "CA", 2)}), QStringLiteral("NOBODY ( ), CA"));
    EXPECT_EQ(symbolLetter(2, 46, 20, tokens()), ' ');
    // Party 100 after the 24th Congress: record 3 in a southern state (code 46), else 5.
    EXPECT_EQ(symbolLetter(100, 46, 104, tokens()), 'S');
    EXPECT_EQ(symbolLetter(100, 1, 104, tokens()), 'W');
    // A record the token file does not hold, or an empty letter: blank.
    EXPECT_EQ(symbolLetter(200, 46, 104, {}), ' ');
    std::vector<TokenRec> blank = tokens();
    blank[1].letter.clear();
    EXPECT_EQ(symbolLetter(200, 46, 104, blank), ' ');
}

TEST(GisTips, BreakdownCountsTheWholeStateDelegation) {
    // California: five members in four districts, Texas elsewhere.
    std::vector<idmap::AreaLegislator> rows{
        member("ONE", 6, 1, Y), member("TEXAN", 48, 1, N, "TX"), member("TWO", 6, 2, N),
        member("THREE", 6, 5, Y), member("FOUR", 6, 5, NV), member("FIVE", 6, 7, Y),
    };
    const GisVotes house = votes(rows, true);
    EXPECT_EQ(breakdownText(605, house), QStringLiteral("CA Votes (Y-N-N/A): 3-1-1"));
    // A district without a member of its own still shows its state.
    EXPECT_EQ(breakdownText(609, house), QStringLiteral("CA Votes (Y-N-N/A): 3-1-1"));
    EXPECT_EQ(breakdownText(4801, house), QStringLiteral("TX Votes (Y-N-N/A): 0-1-0"));
    EXPECT_EQ(breakdownText(6, votes(rows, false)), QStringLiteral("CA Votes (Y-N-N/A): 3-1-1"));

    // A delegation of more than 60 is counted whole.
    std::vector<idmap::AreaLegislator> big;
    for (int i = 0; i < 70; ++i)
        big.push_back(member("MEMBER", 36, i + 1, i < 45 ? Y : (i < 65 ? N : NV), "NY"));
    EXPECT_EQ(breakdownText(3612, votes(big, true)), QStringLiteral("NY Votes (Y-N-N/A): 45-20-5"));

    // Counted by vote, whatever the colours: all three colours equal.
    for (auto &r : rows)
        r.colour = 12;
    EXPECT_EQ(breakdownText(605, votes(rows, true)), QStringLiteral("CA Votes (Y-N-N/A): 3-1-1"));
}

TEST(GisTips, AnAreaWithoutMembersHidesTheTip) {
    const std::vector<idmap::AreaLegislator> rows{member("ONE", 6, 1, Y)};
    // The District of Columbia on the Senate map, a state without legislators, an empty House.
    EXPECT_FALSE(inquire(11, rows, false).has_value());
    EXPECT_FALSE(breakdownText(11, votes(rows, false)).has_value());
    EXPECT_FALSE(inquire(602, rows).has_value());
    EXPECT_FALSE(breakdownText(4801, votes(rows, true)).has_value());
    EXPECT_FALSE(inquire(605, {}).has_value());
    EXPECT_FALSE(breakdownText(605, votes({}, true)).has_value());
    // A member whose state is not in the state list sits in no area.
    idmap::AreaLegislator unlisted = member("NOWHERE", 6, 1, Y);
    unlisted.stateMapCode = 0;
    unlisted.stateLabel.clear();
    EXPECT_FALSE(inquire(1, {unlisted}).has_value());
    EXPECT_FALSE(inquire(601, {unlisted}).has_value());
}

TEST(GisTips, TheTipOfTheAreaUnderThePoint) {
    // "0101" (0,0)-(10,10) and "0102" (20,0)-(30,10) with a hole (23,3)-(27,7).
    fixture::TwoSquares squares;
    const auto layer = gis::Layer::open(squares.shp);
    ASSERT_TRUE(layer->valid()) << layer->error().toStdString();
    const GisVotes v = votes({member("ADAMS", 1, 1, Y, "AL"), member("BAKER", 1, 2, N, "AL", 100)}, true, 20);
    const QString key = QStringLiteral("DISTRICT");
    EXPECT_EQ(tipAt(*layer, key, {5, 5}, 1, TipKind::Inquire, v, tokens()), QStringLiteral("ADAMS (D), AL"));
    EXPECT_EQ(tipAt(*layer, key, {21, 9}, 1, TipKind::Inquire, v, tokens()), QStringLiteral("BAKER (W), AL"));
    EXPECT_EQ(tipAt(*layer, key, {21, 9}, 1, TipKind::Breakdown, v, tokens()),
              QStringLiteral("AL Votes (Y-N-N/A): 1-1-0"));
    // Outside every area, in the hole, or a field the layer lacks: no tip.
    EXPECT_FALSE(tipAt(*layer, key, {15, 5}, 1, TipKind::Inquire, v, tokens()).has_value());
    EXPECT_FALSE(tipAt(*layer, key, {25, 5}, 1, TipKind::Inquire, v, tokens()).has_value());
    EXPECT_FALSE(tipAt(*layer, QStringLiteral("STATE_FIPS"), {5, 5}, 1, TipKind::Inquire, v, tokens()).has_value());
}

TEST(GisTips, OnALayerOfPointsTheSearchGoesByDistance) {
    QTemporaryDir dir;
    const QString shp = dir.filePath(QStringLiteral("points.shp"));
    shapewriter::Feature p;
    p.parts = {{{10, 10}}};
    p.values = {QStringLiteral("06")};
    shapewriter::write(shp, shapewriter::kPoints, {QStringLiteral("STATE_FIPS")}, {p});
    const auto layer = gis::Layer::open(shp);
    ASSERT_TRUE(layer->valid()) << layer->error().toStdString();
    const GisVotes v = votes({member("ADAMS", 6, 0, Y)}, false, 20);
    EXPECT_EQ(findFeature(*layer, {12, 10}, 3).count(), 1);
    EXPECT_EQ(tipAt(*layer, QStringLiteral("STATE_FIPS"), {12, 10}, 3, TipKind::Inquire, v, tokens()),
              QStringLiteral("ADAMS (D), CA"));
    EXPECT_FALSE(tipAt(*layer, QStringLiteral("STATE_FIPS"), {12, 10}, 1, TipKind::Inquire, v, tokens()).has_value());
}

TEST(GisTipRest, AMovingPointerNeverGetsATip) {
    TipRest rest;
    EXPECT_EQ(rest.interval(), 0);
    const TipRest::Move first = rest.mouseMove(1, 1);
    EXPECT_FALSE(first.hideTip);
    EXPECT_TRUE(first.startTimer);
    EXPECT_EQ(rest.interval(), TipRest::kIntervalMs);
    EXPECT_EQ(TipRest::kIntervalMs, 100);
    for (int i = 2; i < 20; ++i) {
        const TipRest::Move m = rest.mouseMove(float(i), 1);
        EXPECT_TRUE(m.hideTip);    // the timer runs: a shown tip goes
        EXPECT_FALSE(m.startTimer); // and it is not started again
        EXPECT_EQ(rest.tick(), TipRest::Tick::Running);
    }
    EXPECT_TRUE(rest.running());
}

TEST(GisTipRest, AStillPointerGetsItsTipAtTheFirstTickAfterAStillTick) {
    TipRest rest;
    rest.mouseMove(5, 5);
    // Still since the move for the whole first tick: the tip now.
    EXPECT_EQ(rest.tick(), TipRest::Tick::Rested);
    EXPECT_FALSE(rest.running());
    EXPECT_EQ(rest.interval(), 0);
    EXPECT_EQ(rest.tick(), TipRest::Tick::Idle); // a tick already queued does nothing

    // Moved during the first tick: noted there, the tip at the second.
    rest.mouseMove(6, 5); // the tip stays: the timer was stopped; it starts
    rest.mouseMove(7, 5);
    EXPECT_EQ(rest.tick(), TipRest::Tick::Running);
    EXPECT_EQ(rest.tick(), TipRest::Tick::Rested);
    EXPECT_EQ(rest.x(), 7.0f);
    EXPECT_EQ(rest.y(), 5.0f);

    // Back where it was noted before the tick ends: still, as far as the timer can tell.
    rest.mouseMove(8, 8);
    rest.mouseMove(9, 9);
    rest.mouseMove(8, 8);
    EXPECT_EQ(rest.tick(), TipRest::Tick::Rested);
}

TEST(GisTipRest, AMoveWhileTheTimerRunsHidesTheTipTheFirstMoveAfterARestDoesNot) {
    TipRest rest;
    rest.mouseMove(1, 1);
    ASSERT_EQ(rest.tick(), TipRest::Tick::Rested); // a tip is shown
    const TipRest::Move leaving = rest.mouseMove(2, 2);
    EXPECT_FALSE(leaving.hideTip);
    EXPECT_TRUE(leaving.startTimer);
    const TipRest::Move next = rest.mouseMove(3, 3);
    EXPECT_TRUE(next.hideTip);
    EXPECT_FALSE(next.startTimer);
    // Only y changes: a move as well.
    EXPECT_EQ(rest.tick(), TipRest::Tick::Running);
    rest.mouseMove(3, 4);
    EXPECT_EQ(rest.tick(), TipRest::Tick::Running);
    EXPECT_EQ(rest.tick(), TipRest::Tick::Rested);
}

TEST(GisTipRest, TheTipsBoxStaysWholeOnTheMap) {
    // The map control at (10, 40), 300 x 200 pixels: right() 309, bottom() 239.
    const QRect map(10, 40, 300, 200);
    struct Case {
        const char *what;
        QPoint wanted;
        QSize box;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside: where it was wanted", {50, 60}, {100, 20}, {50, 60}},
        {"touching the right edge: unchanged", {210, 60}, {100, 20}, {210, 60}},
        {"past the right edge: moved left", {290, 60}, {100, 20}, {210, 60}},
        {"past the bottom edge: moved up", {50, 230}, {100, 20}, {50, 220}},
        {"past both: moved left and up", {305, 239}, {100, 20}, {210, 220}},
        {"wider than the map: at its left edge", {200, 60}, {400, 20}, {10, 60}},
        {"left of and above the map: onto it", {0, 0}, {100, 20}, {10, 40}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tipPosition(map, c.wanted, c.box), c.expected) << c.what;
}
