// Who is drawn where, who is misclassified, and the cross-tab classes, on hand-made data.
#include "fixture.h"
#include "crosstab.h"
#include "dataerror.h"
#include "plot.h"
#include "plotclasses.h"

#include <gtest/gtest.h>

using namespace idmap;
using namespace idmaptest;

namespace {
ColourScheme distinctColours() { return {9, 12, 7, 10, 13, 14}; }

// Nine House legislators around a slanted cutting line: a = b = 0.5, c = d = 0. The Yea outcome
// lies at (-0.5, -0.16) and the Nay outcome at (0.5, 0.16) of classification space (x, 0.32y),
// so a legislator is nearer Nay exactly when x + 0.1024 y > 0. Measured in drawing
// coordinates (x, 0.64y) the test would be x + 0.4096 y > 0 instead, which legislator 5 fails.
struct NineLegislators {
    PlotData data;
    PlotSettings settings;
    NineLegislators() {
        const int state = 5, dem = 100, rep = 200;
        data.legislators = {
            legislator("ONE, A.", state, dem, -0.5f, 0.0f, 1),     // Yea, Yea side
            legislator("TWO, B.", state, dem, -0.3f, 0.5f, 2),     // Yea, Yea side
            legislator("THREE, C.", state, rep, 0.4f, -0.2f, 3),   // Nay, Nay side
            legislator("FOUR, D.", state, rep, 0.6f, 0.3f, 4),     // Nay, Nay side
            legislator("FIVE, E.", state, dem, -0.2f, 1.0f, 5),    // Yea: Yea side only in classification space
            legislator("SIX, F.", state, dem, 0.3f, 0.1f, 6),      // Yea on the Nay side: error
            legislator("SEVEN, G.", state, rep, -0.4f, -0.1f, 7),  // Nay on the Yea side: error
            legislator("EIGHT, H.", state, rep, 0.0f, 0.0f, 8),    // no coordinates
            legislator("NINE, I.", state, rep, 0.2f, 0.5f, 9),     // did not vote
        };
        data.votes = {'1', '2', '6', '4', '3', '1', '5', '1', '9'};
        for (int i = 1; i <= 10; ++i)
            data.states.push_back({"State", QByteArray("S") + QByteArray::number(i), 0});
        for (int i = 1; i <= 38; ++i)
            data.tokens.push_back({QByteArray(1, char('A' + (i - 1) % 26)), 0, "P"});
        settings.congress = 103;
        settings.isHouse = true;
        settings.params = {0.5f, 0.5f, 0.0f, 0.0f};
        settings.yeaCount = 5; // from the roll-call record: legislators 1, 2, 5, 6, 8
        settings.nayCount = 3; // 3, 4, 7
        settings.colours = distinctColours();
    }
};
} // namespace

TEST(Plot, ErrorsMinorityAndPreOfNineLegislators) {
    NineLegislators f;
    NullProgress progress;
    const PlotResult r = computePlot(f.data, f.settings, {}, progress);
    ASSERT_EQ(r.plotted.size(), 8u);
    ASSERT_EQ(r.notShown.size(), 1u);
    EXPECT_EQ(r.notShown[0].id, 8);
    EXPECT_EQ(r.notShown[0].name, QByteArray("EIGHT, H.   "));
    EXPECT_EQ(r.notShown[0].colour, 9);

    std::vector<int> errors;
    for (const PlotRow &p : r.plotted)
        if (p.error)
            errors.push_back(p.record);
    EXPECT_EQ(errors, (std::vector<int>{6, 7})); // not 5: classified in (x, s·y)
    EXPECT_EQ(r.rawErrors, 2);
    EXPECT_EQ(r.classErrors, 2);
    EXPECT_EQ(r.minority, 3);
    EXPECT_EQ(formatPRE(proportionalReduction(r.minority, r.classErrors)), QByteArray(".333"));

    // Rows: label, record, class, colour, drawing point, symbol.
    const PlotRow &five = r.plotted[4];
    EXPECT_EQ(five.label, QByteArray("FIVE, E., S5"));
    EXPECT_EQ(five.record, 5);
    EXPECT_EQ(five.cls, MapClass::Yea);
    EXPECT_EQ(five.colour, 9);
    EXPECT_NEAR(five.at.y, 0.64, 1e-6);
    EXPECT_EQ(five.letter, QByteArray("E")); // party 100 in state 5 from the 25th Congress on: record 5
    EXPECT_EQ(r.plotted[2].letter, QByteArray("B"));
    EXPECT_EQ(r.plotted[7].cls, MapClass::NotVoting);
    EXPECT_EQ(r.plotted[7].colour, 7);
}

TEST(Plot, DisplayFilters) {
    NineLegislators f;
    NullProgress progress;
    auto drawn = [&](DisplayFilter filter) {
        f.settings.filter = filter;
        std::vector<int> out;
        for (const PlotRow &p : computePlot(f.data, f.settings, {}, progress).plotted)
            if (p.drawn)
                out.push_back(p.record);
        return out;
    };
    EXPECT_EQ(drawn({true, false, false}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(drawn({false, true, false}), (std::vector<int>{9}));
    EXPECT_EQ(drawn({true, true, false}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9}));
    // Errors only: the misclassified, whatever the other two say.
    EXPECT_EQ(drawn({false, false, true}), (std::vector<int>{6, 7}));
    EXPECT_EQ(drawn({true, true, true}), (std::vector<int>{6, 7}));
}

TEST(Plot, EqualPreferenceColoursDoNotChangeTheResults) {
    // The preference dialog allows Yea = Nay = N/A; the counts must not follow the colours.
    NineLegislators f;
    f.settings.colours = {4, 4, 4, 4, 4, 4};
    f.settings.filter = {true, false, false};
    NullProgress progress;
    const PlotResult r = computePlot(f.data, f.settings, {}, progress);
    EXPECT_EQ(r.rawErrors, 2);
    int drawn = 0;
    for (const PlotRow &p : r.plotted)
        drawn += p.drawn ? 1 : 0;
    EXPECT_EQ(drawn, 7); // the not-voting legislator stays hidden
    EXPECT_EQ(r.plotted[7].cls, MapClass::NotVoting);

    publishPlot(r, "x.lcr");
    EXPECT_EQ(plottedClass(8, f.settings.colours), MapClass::NotVoting);
    EXPECT_EQ(plottedClass(1, f.settings.colours), MapClass::Yea);
    EXPECT_EQ(gClassErrors, 2);
    EXPECT_EQ(gMinority, 3);
    ResetSharedState();
    resetPlotClasses();
}

TEST(Plot, FoldAndNoLine) {
    NineLegislators f;
    NullProgress progress;
    // Every vote the other way round: 5 of the 7 voters plotted are errors, more than half of
    // the 8 recorded votes, so the count folds to 8 - 5 = 3.
    for (char &v : f.data.votes)
        v = v == '9' ? '9' : (v <= '3' ? '6' : '1');
    PlotResult r = computePlot(f.data, f.settings, {}, progress);
    EXPECT_EQ(r.rawErrors, 5);
    EXPECT_EQ(r.classErrors, 3);

    // Without a cutting line the whole minority counts as misclassified: PRE .0.
    f.settings.params = {0.0f, 0.0f, 0.1f, 0.1f};
    r = computePlot(f.data, f.settings, {}, progress);
    EXPECT_FALSE(r.line.hasLine);
    EXPECT_EQ(r.rawErrors, 0);
    EXPECT_EQ(r.classErrors, 3);
    EXPECT_EQ(formatPRE(proportionalReduction(r.minority, r.classErrors)), QByteArray(".0"));
}

TEST(Plot, UndefinedPartyStopsTheDrawingWithItsMessage) {
    NineLegislators f;
    f.data.legislators[3].partyCode = 309;
    NullProgress progress;
    try {
        computePlot(f.data, f.settings, {}, progress);
        FAIL() << "no error";
    } catch (const UndefinedPartyError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("An error has occurred while drawing the Ideological map. Legislator "
                                              "FOUR, D.     (4) is set as being in party 309 which is currently not "
                                              "defined in Tallyscope."));
    }
    // A legislator without coordinates is never drawn, so his party is not looked up.
    f.data.legislators[3].partyCode = 200;
    f.data.legislators[7].partyCode = 309;
    EXPECT_NO_THROW(computePlot(f.data, f.settings, {}, progress));
}

TEST(Plot, SymbolCaseAndProgress) {
    NineLegislators f;
    f.settings.tokenCase = 'l';
    testsupport::RecordingProgress progress;
    std::vector<LegislatorRec> many;
    std::vector<char> votes;
    for (int i = 0; i < 61; ++i) {
        many.push_back(legislator("X", 1, 200, 0.1f, 0.1f, i));
        votes.push_back('1');
    }
    f.data.legislators = many;
    f.data.votes = votes;
    const PlotResult r = computePlot(f.data, f.settings, {}, progress);
    EXPECT_EQ(r.plotted[0].letter, QByteArray("b"));
    EXPECT_EQ(progress.figures, (QStringList{"30", "60"}));
}

TEST(CrossTab, ClassesWithAPartnerInTheSameCongress) {
    const struct {
        char current, partner;
        MapClass expected;
    } cases[] = {
        {'1', '2', MapClass::Yea},    {'1', '6', MapClass::YeaNay}, {'6', '3', MapClass::NayYea},
        {'4', '5', MapClass::Nay},    {'2', '8', MapClass::NotVoting}, {'5', '7', MapClass::NotVoting},
        {'1', '0', MapClass::NotVoting},    {'9', '1', MapClass::NotVoting}, {'0', '4', MapClass::NotVoting},
        {'6', '9', MapClass::NotVoting},
    };
    PlotData d;
    PlotSettings st;
    st.congress = 103;
    st.crossTab = true;
    st.colours = distinctColours();
    st.params = {0.5f, 0.0f, 0.0f, 0.0f};
    for (int i = 1; i <= 10; ++i)
        d.states.push_back({"State", "ST", 0});
    d.tokens.resize(38);
    int id = 0;
    for (const auto &c : cases) {
        d.legislators.push_back(legislator("L", 1, 200, 0.1f, 0.1f, ++id));
        d.votes.push_back(c.current);
        d.partnerVotes.push_back(c.partner);
    }
    NullProgress progress;
    const PlotResult r = computePlot(d, st, {0.2f, 0.1f, 0.0f, 0.0f}, progress);
    ASSERT_EQ(r.crossTab.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(r.crossTab[i].cls, cases[i].expected) << cases[i].current << cases[i].partner;
        EXPECT_EQ(r.crossTab[i].colour, st.colours.colourOf(cases[i].expected));
        EXPECT_EQ(r.plotted[i].cls, cases[i].expected);
    }
    ASSERT_TRUE(r.partnerLine.has_value());
    EXPECT_TRUE(r.partnerLine->hasLine);
}

TEST(CrossTab, PartnerInAnotherCongressMatchedByIdentifierNotBySortedPosition) {
    Fixture fx;
    gIsHouse = true;
    fx.writeStates();
    fx.writeTokens();
    // Congress 102 (partner): records stored out of identifier order: ids 30, 10, 20.
    fx.write(gHouseDir + "102.lcr", testsupport::encodeAll(std::vector<LegislatorRec>{
                                        legislator("P30", 1, 200, 0.1f, 0.1f, 30),
                                        legislator("P10", 1, 200, 0.1f, 0.1f, 10),
                                        legislator("P20", 1, 200, 0.1f, 0.1f, 20)}));
    fx.writeVotes(gHouseDir + "102.vot", {"96", "91", "94"}); // roll call 2: '6', '1', '4'
    // Congress 103 (current): ids 10, 20, 30, 40.
    fx.write(gHouseDir + "103.lcr", testsupport::encodeAll(std::vector<LegislatorRec>{
                                        legislator("C10", 1, 200, 0.1f, 0.2f, 10),
                                        legislator("C20", 1, 200, 0.2f, 0.1f, 20),
                                        legislator("C30", 1, 200, -0.1f, 0.1f, 30),
                                        legislator("C40", 1, 200, 0.3f, -0.1f, 40)}));
    fx.writeVotes(gHouseDir + "103.vot", {"1", "6", "1", "1"});

    PlotRequest rq;
    rq.congress = 103;
    rq.isHouse = true;
    rq.legislatorCount = 4;
    rq.rollCallCount = 1;
    rq.rollCall = 1;
    rq.useNewData = false;
    rq.crossTab = true;
    rq.partnerOtherCongress = true;
    rq.partnerCongress = 102;
    rq.partnerLegislatorCount = 3;
    rq.partnerRollCallCount = 2;
    rq.partnerRollCall = 2;
    const PlotData data = readPlotData(rq);

    PlotSettings st;
    st.congress = 103;
    st.crossTab = true;
    st.colours = distinctColours();
    st.params = {0.5f, 0.0f, 0.0f, 0.0f};
    NullProgress progress;
    const PlotResult r = computePlot(data, st, {}, progress);
    ASSERT_EQ(r.crossTab.size(), 4u);
    EXPECT_EQ(r.crossTab[0].cls, MapClass::Yea);    // id 10 -> record 2, Yea
    EXPECT_EQ(r.crossTab[1].cls, MapClass::Nay);    // id 20 -> record 3 (stored last), Nay
    EXPECT_EQ(r.crossTab[2].cls, MapClass::YeaNay); // id 30 -> record 1, Nay
    EXPECT_EQ(r.crossTab[3].cls, MapClass::NoMatch);
    EXPECT_EQ(r.plotted[3].colour, 14);

    // The unmatched legislator's row is written too, so the cross-tab counts never pick up an
    // earlier drawing's figures for him.
    gCrossTabByLegislator[4] = {200, static_cast<int16_t>(st.colours.yea)};
    publishPlot(r, data.legislatorPath);
    const CrossTabCounts c = countCrossTab(200, 4, st.colours);
    EXPECT_EQ(c.yeaYea, 1);
    EXPECT_EQ(c.nayNay, 1);
    EXPECT_EQ(c.yeaNay, 1);
    EXPECT_EQ(c.nayYea, 0);
}

TEST(CrossTab, PartnerIndexKeepsRecordsWithIdentifiers) {
    const PartnerIndex idx({legislator("A", 1, 1, 0, 0, 500), legislator("B", 1, 1, 0, 0, 7),
                            legislator("C", 1, 1, 0, 0, 99), legislator("D", 1, 1, 0, 0, 7)});
    EXPECT_EQ(idx.recordOf(500), 1);
    EXPECT_EQ(idx.recordOf(99), 3);
    EXPECT_EQ(idx.recordOf(7), 2); // stored twice: the lower record
    EXPECT_FALSE(idx.recordOf(8).has_value());
    EXPECT_FALSE(PartnerIndex().recordOf(1).has_value());
}

TEST(Plot, ReaderNamesMissingAndShortFiles) {
    Fixture fx;
    fx.writeStates();
    fx.writeTokens();
    fx.write(gHouseDir + "103.lcr", testsupport::encodeAll(std::vector<LegislatorRec>{legislator("A", 1, 200, 0.1f, 0.1f)}));
    PlotRequest rq;
    rq.congress = 103;
    rq.legislatorCount = 1;
    rq.rollCallCount = 3;
    rq.rollCall = 2;
    rq.useNewData = false;
    try {
        readPlotData(rq);
        FAIL();
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains("103.vot")) << e.message().toStdString();
    }
    fx.writeVotes(gHouseDir + "103.vot", {"12"}); // one byte short
    EXPECT_THROW(readPlotData(rq), DataError);
    fx.writeVotes(gHouseDir + "103.vot", {"123"});
    EXPECT_EQ(readPlotData(rq).votes, (std::vector<char>{'2'}));
    rq.legislatorCount = 2; // the legislator file holds one record
    EXPECT_THROW(readPlotData(rq), DataError);
}

TEST(Plot, PublishRefusesMoreThanTheTableHolds) {
    Fixture fx;
    PlotResult r;
    r.plotted.resize(1001);
    EXPECT_THROW(publishPlot(r, "x"), DataError);
    EXPECT_EQ(gPlottedCount, 0);
}
