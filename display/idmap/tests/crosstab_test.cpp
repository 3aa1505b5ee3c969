// The cross-tab window's figures: parties in order of their first legislator, counts by class,
// Yule's Q and chi-square with their formats, against a golden listing written by hand.
#include "fixture.h"
#include "crosstab.h"
#include "plot.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace idmap;
using namespace idmaptest;

namespace {
QByteArray golden(const char *name) {
    return testsupport::readFile(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/golden/" + name);
}
} // namespace

TEST(CrossTabFigures, EdgeCases) {
    // No Yea-Yea and no Nay-Nay: Q = -1.
    CrossTabFigures f = crossTabFigures({0, 0, 2, 1});
    ASSERT_TRUE(f.yulesQ.has_value());
    EXPECT_DOUBLE_EQ(*f.yulesQ, -1.0);
    // Only Yea-Yea: Q not available, chi-square 0.
    f = crossTabFigures({5, 0, 0, 0});
    EXPECT_FALSE(f.yulesQ.has_value());
    EXPECT_EQ(f.chiSquare, 0.0f);
    EXPECT_EQ(f.statsLine, QByteArray("Yule's Q: n/a  Chi-square: 0.0"));
    // Nobody voted on both.
    f = crossTabFigures({0, 0, 0, 0});
    EXPECT_EQ(f.statsLine, QByteArray("Yule's Q: n/a  Chi-square: 0.0"));
    EXPECT_EQ(f.yeaYea, QByteArray("Yea-Yea: 0"));
    // Worked by hand: A = B = 3, N = 6, every expected count 1.5, each term 0.25 / 1.5.
    f = crossTabFigures({2, 2, 1, 1});
    EXPECT_NEAR(*f.yulesQ, 3.0 / 5.0, 1e-12);
    EXPECT_NEAR(f.chiSquare, 4 * (0.25 / 1.5), 1e-6);
    EXPECT_EQ(f.statsLine, QByteArray("Yule's Q: 0.6  Chi-square: 0.6667"));
}

TEST(CrossTabFigures, LargePartiesDoNotOverflow) {
    // 400 x 300 is beyond 16 bits; the Part's arithmetic would wrap.
    const CrossTabFigures f = crossTabFigures({400, 300, 100, 50});
    EXPECT_NEAR(*f.yulesQ, (120000.0 - 5000.0) / (120000.0 + 5000.0), 1e-12);
    EXPECT_EQ(f.statsLine.left(16), QByteArray("Yule's Q: 0.92  "));
    EXPECT_GT(f.chiSquare, 0.0f);
}

TEST(CrossTabParties, OrderOfFirstLegislatorAndDuplicates) {
    const std::vector<PartyRec> parties{{100, "Democrat   "}, {200, "Republican"}, {200, "Republican (2)"}, {328, "Ind"}};
    const std::vector<LegislatorRec> legislators{
        legislator("A", 1, 200, 0, 0), legislator("B", 1, 555, 0, 0), legislator("C", 1, 100, 0, 0),
        legislator("D", 1, 200, 0, 0), legislator("E", 1, 200, 0, 0), legislator("F", 1, 100, 0, 0)};
    const auto listed = listParties(parties, legislators);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].name, QByteArray("Republican"));
    EXPECT_EQ(listed[1].name, QByteArray("Democrat"));
    EXPECT_EQ(listed[2].name, QByteArray("Republican (2)")); // the second row with code 200
    EXPECT_EQ(listed[2].code, 200);
}

TEST(CrossTabFigures, FixturePairMatchesTheGoldenListing) {
    Fixture fx;
    // (party, vote on the roll call shown, vote on its partner); parties listed by first legislator.
    const struct {
        int party;
        char current, partner;
    } rows[] = {
        {200, '1', '6'}, {200, '2', '4'}, {200, '6', '1'}, // Republican: YN 2, NY 1
        {100, '1', '1'}, {100, '3', '2'}, {100, '1', '1'}, // Democrat: YY 3
        {100, '6', '6'}, {100, '4', '5'},                  //           NN 2
        {100, '1', '6'}, {100, '6', '1'}, {100, '9', '1'}, //           YN 1, NY 1, not voting
        {328, '1', '1'}, {328, '1', '3'}, {328, '1', '0'}, // Independent: YY 2; a partner "0" is no vote
        {500, '9', '9'}, {500, '1', '8'},                  // Union: nobody on both
    };
    PlotData d;
    PlotSettings st;
    st.congress = 103;
    st.crossTab = true;
    st.colours = {9, 12, 7, 10, 13, 14};
    st.params = {0.5f, 0.0f, 0.0f, 0.0f};
    d.states.push_back({"S", "S1", 0});
    d.tokens.resize(38);
    for (const auto &r : rows) {
        d.legislators.push_back(legislator("L", 1, r.party, 0.1f, 0.1f));
        d.votes.push_back(r.current);
        d.partnerVotes.push_back(r.partner);
    }
    NullProgress progress;
    publishPlot(computePlot(d, st, {}, progress), "fixture");

    const std::vector<PartyRec> parties{{100, "Democrat"}, {200, "Republican"}, {328, "Independent"}, {500, "Union"}};
    QByteArray listing;
    for (const ListedParty &p : listParties(parties, d.legislators)) {
        const CrossTabFigures f = crossTabFigures(countCrossTab(p.code, static_cast<int>(d.legislators.size()), st.colours));
        listing += p.name + "\n" + f.statsLine + "\n" + f.yeaYea + "\n" + f.nayYea + "\n" + f.yeaNay + "\n" + f.nayNay + "\n";
    }
    // Independent counts 2 Yea-Yea: the partner "0" (no member then) is not voting.
    const QByteArray expected = golden("crosstab_pair.txt");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(listing, expected);
}

TEST(CrossTabFigures, EqualColoursDoNotMergeTheClasses) {
    Fixture fx;
    const ColourScheme same{3, 3, 3, 3, 3, 3};
    setCrossTabRow(1, 100, MapClass::Yea, 3);
    setCrossTabRow(2, 100, MapClass::YeaNay, 3);
    setCrossTabRow(3, 100, MapClass::NotVoting, 3);
    setCrossTabRow(4, 100, MapClass::NoMatch, 3);
    const CrossTabCounts c = countCrossTab(100, 4, same);
    EXPECT_EQ(c.yeaYea, 1);
    EXPECT_EQ(c.yeaNay, 1);
    EXPECT_EQ(c.nayNay + c.nayYea, 0);
    // A row written by a map that keeps colours only is counted by its colour.
    gCrossTabByLegislator[5] = {100, 12};
    const CrossTabCounts d = countCrossTab(100, 5, {9, 12, 7, 10, 13, 14});
    EXPECT_EQ(d.nayNay, 1);
}
