// The GIS map's legislator table read from a hand-made data set: the rows with their classes,
// colours and state-list fields, the area index, the members without coordinates, what is
// published (and what is left alone), and the files refused with a message naming them.
#include "gisfixture.h"
#include "handmap.h"

#include <gtest/gtest.h>

using namespace usmap;
using namespace gisfixture;

namespace {

// Runs f and gives back the text of the DataError it throws, so a test can compare whole messages.
// A load that succeeds yields "(no error)", which shows up as a plain mismatch; an exception of
// another type passes through and fails the test.
QString messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const DataError &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// Senate 104, roll calls 1 and 2: two senators of state 1 (map code 6, "01"), two of state 2
// (map code 7), the second without coordinates, one of state 3, which the state list does not
// hold. House 104: 40 members of state 1, districts 1..40, the last 35 without coordinates.
// House 105 claims 1001 members. The queue: Senate 104 #2, House 104 #1, House 105 #1.
class GisData : public ::testing::Test {
protected:
    void SetUp() override {
        set.applyPrefixes();
        // These are globals shared by the whole test program, so each test resets them before it
        // loads. The emptied table also lets a test tell whether a failed load has filled it.
        gUseNewData = false;
        idmap::areaLegislators().clear();
        // Each entry is a Congress with its legislators and roll calls. The 5 x 2 given here is
        // what the length of the Senate vote file is checked against.
        write("main/senates.dat", testsupport::congressSizes(false, {{104, {5, 2}}}));
        write("main/houses.dat", testsupport::congressSizes(true, {{104, {40, 1}}, {105, {1001, 1}}}));
        write("main/state.dat", testsupport::encodeAll(handmap::states()));
        std::vector<StateListRec> list = stateList();
        // Index 2 is the record with state code 3. No other record uses 77, so the codes stay
        // distinct and only the lookup for EVANS finds nothing.
        list[2].stateCode = 77; // no record for state 3
        write("main/state list.dat", stateListBytes(list));

        using handmap::Member;
        std::vector<LegislatorRec> senators;
        // After the name come the state code and the district; the last three values are whether
        // the member has coordinates, the id and the party. The blanks around ADAMS are there to
        // be trimmed by the load.
        for (const Member &m : std::vector<Member>{{"  ADAMS, A. ", 1, 0, '?', {}, true, 11, 200},
                                                   {"BAKER, B.", 1, 0, '?', {}, true, 12, 100},
                                                   {"CLARK, C.", 2, 0, '?', {}, true, 13, 200},
                                                   {"DAVIS, D.", 2, 0, '?', {}, false, 14, 100},
                                                   {"EVANS, E.", 3, 0, '?', {}, true, 15, 200}})
            senators.push_back(handmap::legislator(m));
        write("senate/104s.lcr", testsupport::encodeAll(senators));
        // Rows: senator; columns: roll calls 1, 2.
        write("senate/104s.vot", "11" "45" "19" "20" "06");

        std::vector<LegislatorRec> members;
        QByteArray votes;
        // Odd districts vote '1' (Yea), even ones '5' (Nay). With a single roll call the vote file
        // holds one character per member, 40 bytes in all.
        for (int d = 1; d <= 40; ++d) {
            members.push_back(handmap::legislator({"MEMBER", 1, d, '?', {}, d <= 5, d, 200}));
            votes += d % 2 ? '1' : '5';
        }
        write("house/104.lcr", testsupport::encodeAll(members));
        write("house/104.vot", votes);

        // The order matters: the tests pick a row by its position, counted from 1. Only the
        // Congress and roll call are set here; the chamber is the second argument of loadGisVotes.
        for (const auto &[congress, rollCall] : std::vector<std::pair<int, int>>{{104, 2}, {104, 1}, {105, 1}}) {
            RollCallRow row;
            row.rollCall = static_cast<int16_t>(rollCall);
            row.congress = static_cast<int16_t>(congress);
            testsupport::appendToQueue(row);
        }
    }
    void write(const QString &relative, const QByteArray &bytes) { testsupport::writeFile(set.path(relative), bytes); }

    handmap::SharedState state;
    testsupport::HandDataSet set;
};

} // namespace

TEST_F(GisData, SenatorsWithTheirVotesAndTheirStatesFromTheStateList) {
    // Position 1 is roll call 2, so the second character of each senator's pair counts: 1, 5, 9,
    // 0, 6 give Yea, Nay, not voting, not voting, Nay. Reading the first column would turn BAKER's
    // 4 and CLARK's 1 into other results.
    const GisVotes v = loadGisVotes(1, false, colours());
    EXPECT_EQ(v.congress, 104);
    EXPECT_EQ(v.rollCall, 2);
    EXPECT_FALSE(v.isHouse());
    EXPECT_EQ(v.legislatorCount, 5);
    EXPECT_EQ(v.rollCallCount, 2);
    const struct {
        const char *name;
        int party, stateCode, mapCode;
        const char *abbrev, *label;
        MapClass cls;
        int colour;
    } rows[] = {
        {"ADAMS, A.", 200, 1, 6, "01", "LABEL 1 ", MapClass::Yea, 12},
        {"BAKER, B.", 100, 1, 6, "01", "LABEL 1 ", MapClass::Nay, 9},
        {"CLARK, C.", 200, 2, 7, "02", "LABEL 2 ", MapClass::NotVoting, 7},
        {"DAVIS, D.", 100, 2, 7, "02", "LABEL 2 ", MapClass::NotVoting, 7},
        {"EVANS, E.", 200, 3, 0, "", "", MapClass::Nay, 9},
    };
    ASSERT_EQ(v.rows().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const idmap::AreaLegislator &a = v.rows()[i];
        EXPECT_EQ(a.name, rows[i].name);
        EXPECT_EQ(a.party, rows[i].party);
        EXPECT_EQ(a.district, 0);
        EXPECT_EQ(a.stateCode, rows[i].stateCode);
        EXPECT_EQ(a.stateMapCode, rows[i].mapCode);
        EXPECT_EQ(a.stateLabel, rows[i].abbrev);
        EXPECT_EQ(a.stateListField, rows[i].label);
        EXPECT_EQ(a.cls, rows[i].cls);
        EXPECT_EQ(a.colour, rows[i].colour);
    }
    // The index holds positions in rows(), counted from 0, not member ids. A Senate area's key is
    // the bare map code, so membersOf and delegationOf agree for state 7.
    EXPECT_EQ(v.membersOf(6), (std::vector<int>{0, 1}));
    EXPECT_EQ(v.membersOf(7), (std::vector<int>{2, 3}));
    EXPECT_EQ(v.delegationOf(7), (std::vector<int>{2, 3}));
    EXPECT_TRUE(v.membersOf(0).empty()); // the senator of a state outside the list sits nowhere
    EXPECT_TRUE(v.membersOf(8).empty());
    // Counts members with coordinates, whether or not they sit in an area: EVANS is included
    // although no area holds him, and only DAVIS is left out.
    EXPECT_EQ(v.plottedCount, 4);
    ASSERT_EQ(v.notShown.size(), 1u);
    EXPECT_EQ(v.notShown[0].id, 14);
    // The name in this list keeps its padding to 12 characters, unlike the trimmed name in rows().
    EXPECT_EQ(v.notShown[0].name, "DAVIS, D.   ");
    EXPECT_EQ(v.notShown[0].cls, MapClass::NotVoting);
}

TEST_F(GisData, HouseAreasAndEveryMemberWithoutCoordinates) {
    const GisVotes v = loadGisVotes(2, true, colours());
    ASSERT_EQ(v.rows().size(), 40u);
    EXPECT_EQ(v.plottedCount, 5);
    // More than 30 without coordinates: every one listed, in record order.
    ASSERT_EQ(v.notShown.size(), 35u);
    // Ids equal district numbers here, so 6 and 40 are the first and last of the 35 members above
    // district 5.
    EXPECT_EQ(v.notShown.front().id, 6);
    EXPECT_EQ(v.notShown.back().id, 40);
    // District d of map code 6: key 600 + d.
    EXPECT_EQ(v.membersOf(605), std::vector<int>{4});
    // 6 x 100 + 40 = 640, and district 40 is the fortieth record, hence index 39.
    EXPECT_EQ(v.membersOf(640), std::vector<int>{39});
    EXPECT_TRUE(v.membersOf(641).empty());
    // A bare 6 is no House area of this state, since its keys run from 601 to 640; the whole state
    // is reached through delegationOf, which takes the map code.
    EXPECT_TRUE(v.membersOf(6).empty());
    EXPECT_EQ(v.delegationOf(6).size(), 40u);
    EXPECT_EQ(v.stateOfArea(640), 6);
    // Row 4 is district 5, odd and so a Yea; row 5 is district 6, a Nay.
    EXPECT_EQ(v.rows()[4].cls, MapClass::Yea);
    EXPECT_EQ(v.rows()[5].cls, MapClass::Nay);
}

TEST_F(GisData, PublishingFillsTheFindWindowsTableAndLeavesTheIdeologicalMapsRows) {
    // Marker values set before the load. The count of 2 differs from the 4 this roll call would
    // give, so overwriting it would show, while Congress 80 has to be replaced by 104.
    gPlottedCount = 2;
    gPlotted[1].label = "DRAWN BY THE IDEOLOGICAL MAP";
    gCongress = 80;
    const GisVotes v = loadGisVotes(1, false, colours());
    publishGisVotes(v);
    ASSERT_EQ(idmap::areaLegislators().size(), 5u);
    EXPECT_EQ(idmap::areaLegislators()[4].name, "EVANS, E.");
    EXPECT_EQ(idmap::areaLegislators()[1].cls, MapClass::Nay);
    EXPECT_EQ(gCongress, 104);
    EXPECT_EQ(gLegislatorCount, 5);
    EXPECT_EQ(gRollCallCount, 2);
    EXPECT_EQ(gPlottedCount, 2);
    EXPECT_EQ(gPlotted[1].label, "DRAWN BY THE IDEOLOGICAL MAP");
}

TEST_F(GisData, MissingShortAndOversizedFilesAreNamed) {
    // 1001 is one above the limit. SetUp writes no member or vote file for House 105, so this
    // message also shows that the size is checked before those are opened.
    EXPECT_EQ(messageOf([] { loadGisVotes(3, true, colours()); }),
              "Record 105 of the file \"" + set.path("main/houses.dat") +
                  "\" gives 1001 members; the geographic map shows at most 1000.");

    // 49 x 33 + 10 = 1627 bytes: 49 whole records and the first 10 bytes of the fiftieth. The
    // partial record must be reported, not read.
    write("main/state list.dat", stateListBytes().left(49 * kStateListLength + 10));
    EXPECT_EQ(messageOf([] { loadGisVotes(1, false, colours()); }),
              "The file \"" + set.path("main/state list.dat") +
                  "\" holds 49 records of 33 bytes, fewer than the 50 it should: record 50 is cut short.");
    QFile::remove(set.path("main/state list.dat"));
    EXPECT_EQ(messageOf([] { loadGisVotes(1, false, colours()); }),
              "The file \"" + set.path("main/state list.dat") + "\" is missing.");
    // Restores a whole list, so that the failures below can only come from the file each step
    // damages.
    write("main/state list.dat", stateListBytes());

    // One character short: 9 bytes where 5 x 2 = 10 are due.
    write("senate/104s.vot", "11" "45" "19" "20" "0");
    EXPECT_EQ(messageOf([] { loadGisVotes(1, false, colours()); }),
              "The vote file \"" + set.path("senate/104s.vot") +
                  "\" holds 9 bytes, not the 5 legislators x 2 roll calls = 10 that record 104 of \"" +
                  set.path("main/senates.dat") + "\" gives.");
    QFile::remove(set.path("senate/104s.vot"));
    EXPECT_EQ(messageOf([] { loadGisVotes(1, false, colours()); }),
              "The file \"" + set.path("senate/104s.vot") + "\" is missing.");

    // Keeps the first 39 of the 40 records SetUp wrote, a clean cut at a record boundary, so the
    // message speaks of a missing record and not of one cut short.
    const QByteArray legislators = testsupport::readFile(set.path("house/104.lcr"));
    write("house/104.lcr", legislators.left(39 * records::kLegislatorLength));
    EXPECT_EQ(messageOf([] { loadGisVotes(2, true, colours()); }),
              "The file \"" + set.path("house/104.lcr") + "\" holds 39 records of 50 bytes, fewer than the 40 that record 104 of \"" +
                  set.path("main/houses.dat") + "\" gives: record 40 is missing.");
    QFile::remove(set.path("house/104.lcr"));
    EXPECT_EQ(messageOf([] { loadGisVotes(2, true, colours()); }),
              "The file \"" + set.path("house/104.lcr") + "\" is missing.");
    // None of the failed loads above left rows in the shared table that SetUp emptied.
    EXPECT_TRUE(idmap::areaLegislators().empty());
}

// Calls the computing step directly on data built in memory, so the limit is shown to hold there
// too, without a sizes file. The path is only text for the message; no such file is created.
TEST(GisVotesLimits, MoreThanAThousandSenatorsAreRefusedNamingTheFile) {
    std::vector<handmap::Member> many(1001, handmap::Member{"MANY, M.", 1, 0, '1', {}});
    MapVoteData d = handmap::voteData(many);
    // The chamber is set by hand because the message words itself after it.
    d.isHouse = false;
    d.legislatorPath = QStringLiteral("senate/1s.lcr");
    EXPECT_EQ(messageOf([&] { computeGisVotes(d, stateList(), colours()); }),
              "The geographic map shows at most 1000 members of a Senate; the file \"senate/1s.lcr\" is to hold 1001.");
}
