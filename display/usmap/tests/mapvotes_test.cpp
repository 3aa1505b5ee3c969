// The votes of the roll call on the self-drawn map: classes and colours of every digit, the
// members without coordinates, cross-tab classes in one Congress and across two, the partner
// positions, the limits, and what the load leaves in the shared tables.
#include "handmap.h"
#include "idmap/header.h"
#include "oledate.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace usmap;
using namespace handmap;
using idmap::MapClass;

namespace {

// Queue errors have a type of their own, so both are caught here and the tests can compare texts
// without caring which kind was thrown. A normal return gives "(no error)".
QString messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const DataError &e) {
        return e.message();
    } catch (const idmap::QueueError &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(MapVotes, EveryDigitGetsItsClassAndColour) {
    // 1 to 3 are Yea and 4 to 6 Nay. The rest, 0 and characters that are no digits included, falls
    // to not voting and is not an error.
    const struct {
        char digit;
        MapClass cls;
        int colour;
    } cases[] = {
        {'1', MapClass::Yea, 4},       {'2', MapClass::Yea, 4},       {'3', MapClass::Yea, 4},
        {'4', MapClass::Nay, 1},       {'5', MapClass::Nay, 1},       {'6', MapClass::Nay, 1},
        {'0', MapClass::NotVoting, 8}, {'7', MapClass::NotVoting, 8}, {'8', MapClass::NotVoting, 8},
        {'9', MapClass::NotVoting, 8}, {'x', MapClass::NotVoting, 8}, {' ', MapClass::NotVoting, 8},
    };
    // One member for each case in the same order, so the index of a case is also that of its
    // member.
    std::vector<Member> members;
    for (const auto &c : cases)
        members.push_back({"VOTER, V.", 1, 1, c.digit, seeds(1, kS1D1)});
    const MapVotes v = mapVotes(members);
    ASSERT_EQ(v.members.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].digit);
        EXPECT_EQ(v.members[i].cls, cases[i].cls);
        EXPECT_EQ(v.members[i].colour, cases[i].colour);
        // The same index fits plotted only because these members all have coordinates; one without
        // them would shift the entries behind him.
        EXPECT_EQ(v.plotted[i].colour, cases[i].colour);
    }
    EXPECT_TRUE(v.notShown.empty());
    EXPECT_TRUE(v.crossTabRows.empty());
}

TEST(MapVotes, MembersWithoutCoordinatesAreListedWithTheirNamesAsStored) {
    // BAKER is the one created without coordinates. The others differ in their seeds, to show that
    // these do not decide who is plotted.
    MapVoteData d = voteData({
        {"ADAMS, A.", 1, 3, '1', seeds(1, kS1D1), true, 11},
        {"BAKER, B.", 2, 1, '5', seeds(1, kS2D1), false, 22},
        {"CLARK", 2, 2, '9', seeds(2, kS2D2, kS2D1), true, 33},
        {"DAVIS, D.", 3, 1, '2', seeds(0, kS2D1), true, 44},
    });
    d.legislators[2].coord1 = 0.0f; // one coordinate 0: still on the map
    NullProgress none;
    const MapVotes v = computeMapVotes(d, colours(), none);
    // The entries close up over the missing member while record keeps the number in the legislator
    // file, counted from 1: plotted[1] is record 3. Use record, not the index, to get back to the
    // member.
    ASSERT_EQ(v.plotted.size(), 3u);
    // The label is the name without its trailing blanks plus the abbreviation of the state; the
    // list of members not shown keeps the stored width instead.
    EXPECT_EQ(v.plotted[0].label, "ADAMS, A., S1");
    EXPECT_EQ(v.plotted[0].record, 1);
    EXPECT_EQ(v.plotted[0].stateCode, 1);
    EXPECT_EQ(v.plotted[0].district, 3);
    EXPECT_EQ(v.plotted[1].label, "CLARK, S2");
    EXPECT_EQ(v.plotted[1].record, 3);
    // His area count is 0, and he is plotted all the same: coordinates decide, not the number of
    // areas.
    EXPECT_EQ(v.plotted[2].label, "DAVIS, D., S3");
    ASSERT_EQ(v.notShown.size(), 1u);
    EXPECT_EQ(v.notShown[0].id, 22);
    EXPECT_EQ(v.notShown[0].colour, 1);
    EXPECT_EQ(v.notShown[0].name, "BAKER, B.   "); // 12 characters, untrimmed
    // The list of members holds everyone, so index 1 is still BAKER although he is missing from
    // plotted.
    EXPECT_FALSE(v.members[1].hasCoordinates);
    EXPECT_EQ(v.members[2].seeds.areaCount, 2);
    EXPECT_EQ(v.members[2].seeds.at[1], kS2D1);
}

TEST(MapVotes, CrossTabInOneCongress) {
    // The current vote comes first, in the pair as in the name of the class: a 4 now and a 1 at
    // the partner is NayYea. If either side is not a Yea or Nay, the class is not voting, whatever
    // the other side says: 1 with 7 as well as 0 with 1.
    const struct {
        char current, partner;
        MapClass cls;
        int colour;
    } cases[] = {
        {'4', '1', MapClass::NayYea, 5},    {'1', '5', MapClass::YeaNay, 2},    {'1', '1', MapClass::Yea, 4},
        {'4', '6', MapClass::Nay, 1},       {'1', '7', MapClass::NotVoting, 8}, {'4', '9', MapClass::NotVoting, 8},
        // A partner "0": no member at the partner roll call, so not voting on it.
        {'1', '0', MapClass::NotVoting, 8}, {'5', '0', MapClass::NotVoting, 8}, {'0', '1', MapClass::NotVoting, 8},
    };
    std::vector<Member> members;
    for (const auto &c : cases)
        members.push_back({"VOTER, V.", 1, 1, c.current, seeds(1, kS1D1), true, 0, 200});
    MapVoteData d = voteData(members);
    d.crossTab = true;
    // Partner votes are matched to members by index, so there has to be one for each member in the
    // same order.
    for (const auto &c : cases)
        d.partnerVotes.push_back(c.partner);
    NullProgress none;
    const MapVotes v = computeMapVotes(d, colours(), none);
    ASSERT_EQ(v.crossTabRows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.members[i].cls, cases[i].cls);
        // Rows count the record from 1, hence index + 1; the party is taken over from the member.
        EXPECT_EQ(v.crossTabRows[i].record, static_cast<int>(i) + 1);
        EXPECT_EQ(v.crossTabRows[i].party, 200);
        EXPECT_EQ(v.crossTabRows[i].colour, cases[i].colour);
    }
}

TEST(MapVotes, LimitsAreRefusedNamingFileAndRecord) {
    // One more than the limit of 1000.
    std::vector<Member> many(1001, Member{"MANY, M.", 1, 1, '1', seeds(1, kS1D1)});
    EXPECT_EQ(messageOf([&] { mapVotes(many); }),
              "The geographic map shows at most 1000 members of a House; the file \"house/1.lcr\" is to hold 1001.");
    EXPECT_EQ(messageOf([] { mapVotes({{"A", 1, 1, '1', seeds(1, kS1D1)}, {"B", 86, 1, '1', seeds(1, kS1D1)}}); }),
              "Record 2 of the file \"house/1.lcr\" is damaged: its state code 86 is outside 1 to 85.");
    // This member has no coordinates and would not be plotted, but his state code is checked all
    // the same.
    EXPECT_EQ(messageOf([] { mapVotes({{"A", 0, 1, '1', seeds(1, kS1D1), false}}); }),
              "Record 1 of the file \"house/1.lcr\" is damaged: its state code 0 is outside 1 to 85.");
    // A second check after the range: 4 lies within 1 to 85, but the state table has only 3
    // records, so there is no abbreviation to look up.
    EXPECT_EQ(messageOf([] { mapVotes({{"A", 4, 1, '1', seeds(1, kS1D1)}}); }),
              "Record 1 of the file \"house/1.lcr\" gives the state code 4, which is not a record of the file "
              "\"main/state.dat\" (3 records).");
    MapVoteData shortVotes = voteData({{"A", 1, 1, '1', seeds(1, kS1D1)}, {"B", 1, 1, '1', seeds(1, kS1D1)}});
    // Leaves one vote for two members. Votes and members are paired by index, so unequal counts
    // are refused.
    shortVotes.votes.pop_back();
    NullProgress none;
    EXPECT_EQ(messageOf([&] { computeMapVotes(shortVotes, colours(), none); }),
              "The votes of 1 members were read for the 2 records of \"house/1.lcr\".");
}

namespace {

// Two Houses on disk. House 1: members with identifiers 10, 20, 30, 40 and three roll calls.
// House 2's file is not in identifier order (30, 10, 20), with two roll calls. House 3 claims
// 1001 members. The queue: (1, #1), (2, #2), (1, #2), (1, #3), (1, #1).
class LoadedHouses : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefixes come first, as the loader finds the files by them. The legislator files
        // below are written as LegislatorRec, and gUseNewData is off to match.
        set.applyPrefixes();
        gUseNewData = false;
        // The place of a House in the file is the number of its Congress, so the three records
        // below have to stay in this order.
        auto hr = [](int legislators, int rollCalls) {
            HouseRec h;
            h.legislators = static_cast<int16_t>(legislators);
            h.rollCalls = static_cast<int16_t>(rollCalls);
            return records::encode(h);
        };
        // House 3 gets no files of its own: its 1001 members are refused from this record alone.
        write("main/houses.dat", hr(4, 3) + hr(3, 2) + hr(1001, 1));
        write("main/state.dat", testsupport::encodeAll(states()));
        // The question marks are fillers, as the votes of these Houses come from the .vot files.
        // CLARK is without coordinates here, but not in House 2.
        const std::vector<Member> one = {
            {"ADAMS, A.", 1, 1, '?', seeds(1, kS1D1), true, 10, 100},
            {"BAKER, B.", 1, 2, '?', seeds(1, kS1D2), true, 20, 200},
            {"CLARK, C.", 2, 1, '?', seeds(1, kS2D1), false, 30, 100},
            {"DAVIS, D.", 2, 2, '?', seeds(1, kS2D2), true, 40, 200},
        };
        std::vector<LegislatorRec> l1;
        for (const Member &m : one)
            l1.push_back(legislator(m));
        write("house/1.lcr", testsupport::encodeAll(l1));
        // Rows: member; columns: roll calls 1, 2, 3.
        write("house/1.vot", "141" "416" "115" "690");
        std::vector<LegislatorRec> l2;
        for (const Member &m : std::vector<Member>{{"CLARK, C.", 2, 1, '?', seeds(1, kS2D1), true, 30},
                                                   {"ADAMS, A.", 1, 1, '?', seeds(1, kS1D1), true, 10},
                                                   {"BAKER, B.", 1, 2, '?', seeds(1, kS1D2), true, 20}})
            l2.push_back(legislator(m));
        write("house/2.lcr", testsupport::encodeAll(l2));
        // The rows follow the order of this file: the first belongs to identifier 30, the second
        // to 10, the third to 20.
        write("house/2.vot", "14" "41" "07");
        // The order of this list gives the queue positions from 1 on: position 4 is roll call 3 of
        // Congress 1. Congress 1, roll call 1 stands in the queue twice.
        for (const auto &[congress, rollCall] :
             std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {1, 2}, {1, 3}, {1, 1}}) {
            RollCallRow row;
            row.rollCall = static_cast<int16_t>(rollCall);
            row.congress = static_cast<int16_t>(congress);
            row.description = "ROLL CALL " + QByteArray::number(rollCall);
            row.date = Cell::date(oledate::fromDate(QDate(1790, 3, 1)));
            testsupport::appendToQueue(row);
        }
    }
    void write(const QString &relative, const QByteArray &bytes) { testsupport::writeFile(set.path(relative), bytes); }

    SharedState state;
    testsupport::HandDataSet set;
};

} // namespace

TEST_F(LoadedHouses, PartnerOfPosition1IsPosition2AndOf5Is4) {
    gCrossTabMode = true;
    // Positions 1 and 2 belong to different Congresses, so the request also carries the House
    // record of the partner, the one with 3 legislators.
    const MapVoteRequest first = mapVoteRequest(1);
    EXPECT_TRUE(first.crossTab);
    EXPECT_EQ(first.partnerPosition, 2);
    EXPECT_EQ(first.partnerRollCall, 2);
    EXPECT_EQ(first.partnerCongress, 2);
    EXPECT_TRUE(first.partnerOtherCongress());
    EXPECT_EQ(first.partnerHouse.legislators, 3);
    const MapVoteRequest fifth = mapVoteRequest(5);
    EXPECT_EQ(fifth.partnerPosition, 4);
    // Position 4 holds roll call 3 of Congress 1, the same Congress as position 5.
    EXPECT_EQ(fifth.partnerRollCall, 3);
    EXPECT_FALSE(fifth.partnerOtherCongress());

    // A single roll call queued: the plain votes.
    gSelCount = 1;
    // The mode is still switched on, but with one entry there is no partner, so the request falls
    // back to a plain map.
    EXPECT_FALSE(mapVoteRequest(1).crossTab);
}

TEST_F(LoadedHouses, CrossTabAcrossTwoCongressesFindsPartnersByIdentifier) {
    gCrossTabMode = true;
    testsupport::RecordingProgress progress;
    // The current votes are column 1 of House 1, the partner votes column 2 of House 2. Matching
    // by row instead of identifier would give ADAMS the 4 of the first row and make him YeaNay;
    // his own row is the second, with a 1.
    const MapVotes v = LoadRollCallVotes(1, colours(), progress);
    // 10: Yea, partner (record 2 there) Yea. 20: Nay, partner (record 3) "7". 30: Yea, partner
    // (record 1) Nay. 40: not in House 2.
    ASSERT_EQ(v.members.size(), 4u);
    EXPECT_EQ(v.members[0].cls, MapClass::Yea);
    EXPECT_EQ(v.members[1].cls, MapClass::NotVoting);
    EXPECT_EQ(v.members[2].cls, MapClass::YeaNay);
    // A missing identifier has a class of its own. It differs from a partner vote of 0, which
    // counts as not voting.
    EXPECT_EQ(v.members[3].cls, MapClass::NoMatch);
    ASSERT_EQ(v.crossTabRows.size(), 4u);
    EXPECT_EQ(v.crossTabRows[3].party, 200);
    EXPECT_EQ(v.crossTabRows[3].colour, 3); // no match
    // CLARK has no coordinates but still gets his class, his row and a colour; he only moves from
    // the map to this list.
    EXPECT_EQ(v.notShown.size(), 1u);
    EXPECT_EQ(v.notShown[0].colour, 2); // his cross-tab colour
    EXPECT_EQ(progress.captions, QStringList{"Cross Tabbing Different Congresses"});
    EXPECT_EQ(progress.percents, std::vector<double>{0.0});

    // Loading returns a value; this step copies it to the shared tables that the checks below
    // read.
    publishMapVotes(v);
    EXPECT_EQ(gCongress, 1);
    EXPECT_EQ(gLegislatorCount, 4);
    EXPECT_EQ(gRollCallCount, 3);
    EXPECT_EQ(gPlottedCount, 3);
    // The shared tables count from 1. DAVIS is the third member plotted and the fourth in the
    // file, so entry 3 carries record 4.
    EXPECT_EQ(gPlotted[3].label, "DAVIS, D., S2");
    EXPECT_EQ(gPlotted[3].record, 4);
    EXPECT_EQ(gPlotted[3].colour, 3);
    EXPECT_EQ(gPlotted[3].stateCode, 2);
    EXPECT_EQ(gPlotted[3].district, 2);
    // This table goes by record and not by plotted number: entry 3 is CLARK, who is not on the
    // map, and entry 4 is DAVIS.
    EXPECT_EQ(gCrossTabByLegislator[3].party, 100);
    EXPECT_EQ(gCrossTabByLegislator[3].colour, 2);
    EXPECT_EQ(gCrossTabByLegislator[4].colour, 3);
    // The class is found back from the published row and the palette: colour 2 leads to YeaNay.
    EXPECT_EQ(idmap::crossTabRowClass(3, colours()), MapClass::YeaNay);
    EXPECT_EQ(gMapVotes.members.size(), 4u);
    EXPECT_EQ(gMapVotes.congress, 1);
}

TEST_F(LoadedHouses, CrossTabInTheSameCongressAndPlainVotes) {
    gCrossTabMode = true;
    testsupport::RecordingProgress progress;
    // Position 5 (#1) with position 4 (#3): 1/1, 4/6, 1/5, 6/0.
    const MapVotes v = LoadRollCallVotes(5, colours(), progress);
    EXPECT_EQ(v.members[0].cls, MapClass::Yea);
    EXPECT_EQ(v.members[1].cls, MapClass::Nay);
    EXPECT_EQ(v.members[2].cls, MapClass::YeaNay);
    EXPECT_EQ(v.members[3].cls, MapClass::NotVoting); // no member at the partner roll call
    // The caption belongs to the comparison of two Congresses; within one Congress nothing is
    // reported.
    EXPECT_TRUE(progress.captions.isEmpty());

    gCrossTabMode = false;
    // With the mode off, position 3 is loaded alone, from column 2 of the vote file.
    const MapVotes plain = LoadRollCallVotes(3, colours(), progress); // #2: 4, 1, 1, 9
    EXPECT_EQ(plain.rollCall, 2);
    EXPECT_EQ(plain.members[0].cls, MapClass::Nay);
    EXPECT_EQ(plain.members[3].cls, MapClass::NotVoting);
    EXPECT_TRUE(plain.crossTabRows.empty());
}

TEST_F(LoadedHouses, BadQueuesAndFilesAreRefusedBeforeAnythingIsWritten) {
    // Positions run from 1 to the number of queued roll calls, here 5, so 0 and 6 are the nearest
    // ones outside.
    EXPECT_EQ(messageOf([] { mapVoteRequest(0); }), "You must select a roll call within the range of selected roll calls.");
    EXPECT_EQ(messageOf([] { mapVoteRequest(6); }), "You must select a roll call within the range of selected roll calls.");
    RollCallRow big;
    big.rollCall = 1;
    big.congress = 3;
    testsupport::appendToQueue(big);
    // The same position 6 is valid now that a sixth entry is queued, and the check goes on to the
    // House it names. The count is refused with the request, before a legislator file is opened.
    EXPECT_EQ(messageOf([] { mapVoteRequest(6); }), "Record 3 of the file \"" + set.path("main/houses.dat") +
                                                         "\" gives 1001 members; the geographic map shows at most 1000.");
    // The row of the last member is left out. The size has to be exactly members times roll calls,
    // since the place of each vote is computed from both.
    write("house/1.vot", "141416115");
    EXPECT_EQ(messageOf([] {
                  NullProgress p;
                  LoadRollCallVotes(1, colours(), p);
              }),
              "The vote file \"" + set.path("house/1.vot") +
                  "\" holds 9 bytes, not the 4 legislators x 3 roll calls = 12 that record 1 of \"" +
                  set.path("main/houses.dat") + "\" gives.");
    // The refused load has left nothing plotted.
    EXPECT_EQ(gPlottedCount, 0);
    gSelCount = 0;
    // An empty queue is reported as such; position 1 does not get the message about the range.
    EXPECT_EQ(messageOf([] { mapVoteRequest(1); }), "You must select at least one roll call to view.");
}
