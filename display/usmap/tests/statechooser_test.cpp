// The state chooser's lists in both sorts, the match of a region to its state, the selections
// chosen rows make and AllowFill on GIS keys.
#include "chooserfixture.h"
#include "dataerror.h"
#include "handmap.h"
#include "usmap/statechooser.h"

#include <gtest/gtest.h>

using namespace usmap;
using namespace chooserfixture;

namespace {

// Copies the names in row order and untrimmed, so a comparison with the result checks the padding
// as well as the order.
std::vector<QByteArray> names(const std::vector<ChooserRow> &rows) {
    std::vector<QByteArray> out;
    for (const ChooserRow &r : rows)
        out.push_back(r.name);
    return out;
}

// The result follows the order of the wanted names, not that of the rows. Names are compared
// trimmed, so "KANSAS" finds a region name padded with blanks. A name with no row adds nothing and
// raises no error, and one carried by two rows adds both.
std::vector<ChooserRow> pick(const std::vector<ChooserRow> &rows, std::initializer_list<const char *> wanted) {
    std::vector<ChooserRow> out;
    for (const char *w : wanted)
        for (const ChooserRow &r : rows)
            if (trimmedText(r.name) == w)
                out.push_back(r);
    return out;
}

} // namespace

// Index 31 is the 32nd record, counting from zero. Names and labels come back padded to their
// field width: "New York" is 8 letters and 7 blanks, which fills the 15 bytes before the
// abbreviation at offset 15.
TEST(StateList, ReadsItsFiftyRecordsAndRefusesAShortFile) {
    const std::vector<StateListRec> list = decodeStateList("main/state list.dat", stateListBytes());
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list[31].name, "New York       ");
    EXPECT_EQ(list[31].abbrev, "NY");
    EXPECT_EQ(list[31].accession, 11);
    EXPECT_EQ(list[31].mapCode, 36);
    EXPECT_EQ(list[31].stateCode, 13);
    EXPECT_EQ(list[31].label, "NY      ");
    // The record's fields at their offsets.
    const QByteArray slot = encodeStateListRec(list[31]);
    // This has to stop the test when it fails, because the lines below index into the bytes.
    ASSERT_EQ(slot.size(), kStateListLength);
    EXPECT_EQ(slot.mid(15, 2), "NY");
    // The cast keeps a byte above 127 from comparing as negative where char is signed. The three
    // numbers start two bytes apart, and each is small enough to be seen whole in its first byte.
    EXPECT_EQ(static_cast<uint8_t>(slot[17]), 11);
    EXPECT_EQ(static_cast<uint8_t>(slot[19]), 36);
    EXPECT_EQ(static_cast<uint8_t>(slot[21]), 13);
    EXPECT_EQ(slot.mid(25, 8), "NY      ");

    try {
        // Cuts the data 10 bytes into the fiftieth record, so the decoder meets 49 whole records
        // and a partial one.
        decodeStateList("main/state list.dat", stateListBytes().left(49 * kStateListLength + 10));
        // Reached when nothing was thrown. FAIL returns from the test, so the handler below runs
        // just for a real DataError.
        FAIL() << "a file of 49 records was read";
    } catch (const DataError &e) {
        // The message has to name the file as the caller passed it and give the number 50.
        EXPECT_TRUE(e.message().contains("main/state list.dat")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("50")) << e.message().toStdString();
    }
}

TEST(StateChooser, DateOfAccessionSortsByNumber) {
    const StateChooserList list = StateChooserList::forStates(stateList());
    EXPECT_EQ(list.mode(), ChooserMode::States);
    const std::vector<QByteArray> byAccession = names(list.rows(ChooserSort::Accession));
    // The expected names carry no padding: forStates has already cut the blanks that the decoded
    // records still hold.
    const std::vector<QByteArray> expected = {
        "Delaware",     "Pennsylvania", "New Jersey", "Georgia",      "Connecticut",  "Massachusetts", "Maryland",
        "South Carolina", "New Hampshire", "Virginia", "New York",     "North Carolina", "Rhode Island", "Vermont",
        "Kentucky",     "Tennessee",    "Ohio",       "Louisiana",    "Indiana",      "Mississippi",   "Illinois",
        "Alabama",      "Maine",        "Missouri",   "Arkansas",     "Michigan",     "Florida",       "Texas",
        "Iowa",         "Wisconsin",    "California", "Minnesota",    "Oregon",       "Kansas",        "West Virginia",
        "Nevada",       "Nebraska",     "Colorado",   "North Dakota", "South Dakota", "Montana",       "Washington",
        "Idaho",        "Wyoming",      "Utah",       "Oklahoma",     "New Mexico",   "Arizona",       "Alaska",
        "Hawaii"};
    EXPECT_EQ(byAccession, expected);
    EXPECT_EQ(byAccession.front(), "Delaware");
    EXPECT_EQ(byAccession[9], "Virginia"); // as text, "10" would put it second
    EXPECT_EQ(byAccession.back(), "Hawaii");
}

TEST(StateChooser, EqualAccessionNumbersKeepFileOrder) {
    const StateChooserList list = StateChooserList::forStates(
        stateList({{"Bravo", "BB", 2, 1, 1}, {"Alpha", "AA", 2, 2, 2}, {"Charlie", "CC", 1, 3, 3}, {"Delta", "DD", 2, 4, 4}}));
    // Charlie has number 1 and leads. The other three share number 2 and stay as given, Bravo
    // before Alpha, which a tie broken by name would turn round.
    EXPECT_EQ(names(list.rows(ChooserSort::Accession)), (std::vector<QByteArray>{"Charlie", "Bravo", "Alpha", "Delta"}));
    EXPECT_EQ(names(list.rows(ChooserSort::Alphabetical)), (std::vector<QByteArray>{"Alpha", "Bravo", "Charlie", "Delta"}));
}

TEST(StateChooser, StatesAreListedTrimmedAlphabeticallyWithTheirOwnRecords) {
    const std::vector<ChooserRow> rows = StateChooserList::forStates(stateList()).rows(ChooserSort::Alphabetical);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front().name, "Alabama");
    EXPECT_EQ(rows.back().name, "Wyoming");
    EXPECT_EQ(rows.front().text(), QStringLiteral("Alabama"));
    // Each row keeps the record it came from, with its map code.
    const std::vector<ChooserRow> ny = pick(rows, {"New York"});
    ASSERT_EQ(ny.size(), 1u);
    // The source number counts records from 1, so New York at index 31 gives 32. It stays with the
    // row through the sort, whatever place the row lands in.
    EXPECT_EQ(ny[0].source, 32);
    EXPECT_EQ(ny[0].mapCode, 36);
    EXPECT_EQ(ny[0].accession, 11);
}

TEST(StateChooser, RegionsKeepTheirNamesAsStoredAndFileOrderForAccession) {
    const RegionTable regions = handmap::regions({{"VIRGINIA", 1789, {}}, {"ALABAMA", 1819, {}}, {"KANSAS", 1861, {}}});
    const StateChooserList list = StateChooserList::forRegions(regions);
    EXPECT_EQ(list.mode(), ChooserMode::Regions);
    const std::vector<ChooserRow> fileOrder = list.rows(ChooserSort::Accession);
    // Three regions are named by hand, yet the list has 63 rows.
    ASSERT_EQ(fileOrder.size(), 63u);
    EXPECT_EQ(fileOrder[0].name, QByteArray("VIRGINIA").leftJustified(22, ' ')); // blanks kept
    EXPECT_EQ(fileOrder[1].name, QByteArray("ALABAMA").leftJustified(22, ' '));
    EXPECT_EQ(fileOrder[2].source, 3);
    const std::vector<ChooserRow> alpha = list.rows(ChooserSort::Alphabetical);
    EXPECT_EQ(trimmedText(alpha[0].name), "ALABAMA");
    // ALABAMA was given second and keeps source 2 although it now stands first, so a chosen row
    // still leads back to its region.
    EXPECT_EQ(alpha[0].source, 2);
    EXPECT_EQ(trimmedText(alpha.back().name), "VIRGINIA");
    EXPECT_EQ(alpha.back().source, 1);
}

TEST(StateChooser, ARegionMatchesItsOwnStateNotTheFirstItContains) {
    const std::vector<StateRec> states = stateDat();
    // The expected state is a number counted from 1, with 0 for no match.
    struct Case {
        const char *region;
        int state;
    };
    const std::vector<Case> cases = {
        {"WEST VIRGINIA", 56},          // not Virginia (40), an earlier record it contains
        {"ARKANSAS", 42},               // not Kansas (32)
        {"KANSAS", 32},
        {"VIRGINIA", 40},
        {"INDIANA TERRITORY", 22},      // the longest name it contains
        {"  west virginia         ", 56}, // trimmed, upper-cased
        {"DAKOTA TERRITORY", 0},        // no state: the blank records match nothing
        {"                      ", 0},  // a blank region
        {"GUAM", 85},                   // records up to the file's count
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.region);
        EXPECT_EQ(matchRegionToState(c.region, states), c.state);
    }
    // The longer contained name wins over an earlier shorter one; the first of equal lengths.
    std::vector<StateRec> overlapping = stateDat();
    // Indexes 9, 10 and 11 answer as states 10, 11 and 12. The names are padded to 15, so the
    // match has to trim them: "ALPHA" with ten blanks behind it occurs in neither region below.
    overlapping[9].name = QByteArray("ALPHA").leftJustified(15, ' ');
    overlapping[10].name = QByteArray("ALPHA BETA").leftJustified(15, ' ');
    overlapping[11].name = QByteArray("GAMMA").leftJustified(15, ' ');
    // Both ALPHA (state 10, 5 letters) and ALPHA BETA (state 11, 10 letters) occur in this region,
    // and the longer one wins.
    EXPECT_EQ(matchRegionToState("ALPHA BETA TERRITORY", overlapping), 11);
    // ALPHA and GAMMA are equally long, so the order of the records decides, not the order of the
    // words in the region: state 10 comes before state 12.
    EXPECT_EQ(matchRegionToState("GAMMA ALPHA", overlapping), 10);
}

TEST(StateChooser, ChosenRegionsFlagTheirOwnRowsAndGiveTheirStateCodes) {
    const RegionTable regions = handmap::regions({{"VIRGINIA", 1789, {}},
                                                  {"WEST VIRGINIA", 1863, {}},
                                                  {"KANSAS", 1861, {}},
                                                  {"ARKANSAS", 1836, {}},
                                                  {"INDIANA TERRITORY", 1800, {}},
                                                  {"DAKOTA TERRITORY", 1861, {}}});
    const StateChooserList list = StateChooserList::forRegions(regions);
    // The same choice has to give the same selection in both sorts, which holds if the flags
    // follow a row's source number and not its place in the list.
    for (ChooserSort sort : {ChooserSort::Alphabetical, ChooserSort::Accession}) {
        SCOPED_TRACE(sort == ChooserSort::Alphabetical ? "alphabetical" : "file order");
        const std::vector<ChooserRow> rows = list.rows(sort);
        const StateSelection s =
            regionSelection(pick(rows, {"WEST VIRGINIA", "DAKOTA TERRITORY", "ARKANSAS", "INDIANA TERRITORY"}), stateDat());
        EXPECT_TRUE(s.on);
        // The codes stand in the order the rows were picked, not in the order of the table.
        EXPECT_EQ(s.stateCodes, (std::vector<int16_t>{56, 42, 22})); // Dakota names no state: nothing
        for (int r = 1; r <= maplimits::kRegions; ++r) {
            SCOPED_TRACE(r);
            // Region 6, DAKOTA TERRITORY, was picked too but stays unflagged, because it matched
            // no state.
            EXPECT_EQ(s.regionChosen(r), r == 2 || r == 4 || r == 5);
        }
        EXPECT_TRUE(s.allowsState(56));
        EXPECT_FALSE(s.allowsState(40)); // Virginia itself was not chosen
        // Map codes belong to a selection made by gisSelection; one made from regions leaves them
        // empty.
        EXPECT_TRUE(s.mapCodes.empty());
    }
    // Against "state.dat" as the data set holds it.
    handmap::SharedState state;
    testsupport::HandDataSet set;
    set.applyPrefixes();
    // The file has to be in place before the StateTable below is used.
    testsupport::writeFile(set.path("main/state.dat"), testsupport::encodeAll(stateDat()));
    const StateSelection read = regionSelection(pick(list.rows(ChooserSort::Accession), {"WEST VIRGINIA", "KANSAS"}),
                                                dataset::StateTable());
    EXPECT_EQ(read.stateCodes, (std::vector<int16_t>{56, 32}));
    EXPECT_TRUE(read.regionChosen(2));
    EXPECT_TRUE(read.regionChosen(3));

    // Nothing chosen: State Only on with nothing drawn.
    const StateSelection none = regionSelection({}, stateDat());
    // An empty choice still switches the selection on, so it refuses regions and states instead of
    // letting all of them through.
    EXPECT_TRUE(none.on);
    EXPECT_FALSE(none.allowsRegion(1));
    EXPECT_FALSE(none.allowsState(56));
}

TEST(StateChooser, AllowFillTakesTheStateMapCodeOfAGisKey) {
    const std::vector<ChooserRow> rows = StateChooserList::forStates(stateList()).rows(ChooserSort::Accession);
    const StateSelection s = gisSelection(pick(rows, {"New York", "Delaware"}));
    EXPECT_TRUE(s.on);
    // Pick order again: New York's 36 comes first although Delaware leads the accession list.
    EXPECT_EQ(s.mapCodes, (std::vector<int16_t>{36, 10}));
    // isHouse tells how the key is read. A House key is the map code times 100 plus the district,
    // so "3699" divided by 100 gives 36; a Senate key is compared as it stands. Keys that are not
    // whole numbers are refused.
    struct Case {
        const char *key;
        bool isHouse;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"3612", true, true},   // New York's 12th district
        {"3600", true, true},
        {"3699", true, true},   // rounded down, never up to 37
        {"0612", true, false},  // California
        {"1001", true, true},   // Delaware at large
        {"0036", true, false},  // 0, not 36
        {"36", false, true},    // the Senate key is the map code itself
        {"06", false, false},
        {"10", false, true},
        {"", false, false},
        {"NY", false, false},
        {"36.5", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(AllowFill(s, c.key, c.isHouse), c.allowed);
        // The free function and the method have to agree on each key.
        EXPECT_EQ(s.allowsArea(c.key, c.isHouse), c.allowed);
    }
    // Off: every area; nothing chosen: none.
    StateSelection off = s;
    // The copy keeps map codes 36 and 10, so letting California's "0612" through shows that the
    // switch overrides the codes.
    off.on = false;
    EXPECT_TRUE(off.allowsArea("0612", true));
    EXPECT_FALSE(gisSelection({}).allowsArea("3612", true));
}
