// The GIS map's colour rule: the pair rows in both chambers, areas of three and four members,
// no member, the Senate's "11", State Only with 0, 1 and 2 members, equal preference colours,
// key texts, and the value-map renderer over a layer.
#include "gisfixture.h"
#include "shapefixture.h"
#include "usmap/giscolour.h"
#include "usmap/stateselection.h"

#include <gtest/gtest.h>

namespace usmap::gis {
void PrintTo(const FillSymbol &s, std::ostream *os) {
    *os << "colour 0x" << std::hex << s.colour << std::dec << " style " << s.style << " outline " << s.outline;
}
} // namespace usmap::gis

using namespace usmap;
using namespace gisfixture;

namespace {

constexpr auto Y = MapClass::Yea;
constexpr auto N = MapClass::Nay;
constexpr auto NV = MapClass::NotVoting;

// A new fill symbol after the rule: solid light grey with an outline unless the rule says.
gis::FillSymbol filled(const AreaFill &f) {
    gis::FillSymbol s;
    f.applyTo(s);
    return s;
}

gis::FillSymbol symbol(PackedColour colour, int style = gis::kSolidFill, bool outline = true) {
    gis::FillSymbol s;
    s.colour = colour;
    s.style = style;
    s.outline = outline;
    return s;
}

const gis::FillSymbol kUntouched = gis::FillSymbol();
const gis::FillSymbol kNoFill = symbol(gis::FillSymbol().colour, gis::kNoFill, false);

// Members of California (map code 6): on the House map district 5 ("0605"), on the Senate map
// the state ("06").
GisVotes area(const std::vector<MapClass> &classes, bool isHouse) {
    std::vector<idmap::AreaLegislator> rows;
    rows.push_back(member("OTHER", 48, 1, N, "TX")); // another state, never a member
    for (size_t i = 0; i < classes.size(); ++i)
        rows.push_back(member("MEMBER", 6, 5, classes[i]));
    return votes(rows, isHouse);
}

} // namespace

TEST(GisColourRule, EachPairInBothChambers) {
    const struct {
        std::vector<MapClass> pair;
        gis::FillSymbol house, senate;
    } cases[] = {
        {{Y, Y}, symbol(kYea), symbol(kYea)},
        {{Y, N}, symbol(kSplit), symbol(kSplit)},
        {{N, Y}, symbol(kSplit), symbol(kSplit)},
        {{N, N}, symbol(kNay), symbol(kNay)},
        {{Y, NV}, symbol(kYea), symbol(kYea, gis::kHatchedFill)},
        {{NV, Y}, symbol(kYea), symbol(kYea, gis::kHatchedFill)},
        {{N, NV}, symbol(kNay), symbol(kNay, gis::kHatchedFill)},
        {{NV, N}, symbol(kNay), symbol(kNay, gis::kHatchedFill)},
        {{NV, NV}, symbol(kNotVoting), symbol(kNotVoting)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{int(c.pair[0]), int(c.pair[1])}));
        EXPECT_EQ(filled(areaFill("0605", area(c.pair, true), colours())), c.house);
        EXPECT_EQ(filled(areaFill("06", area(c.pair, false), colours())), c.senate);
    }
}

TEST(GisColourRule, MoreThanTwoMembersTakeTheFirstTwoWhoVoted) {
    const struct {
        std::vector<MapClass> members;
        bool isHouse;
        gis::FillSymbol expected;
    } cases[] = {
        // Three senators, the first not voting: the other two decide.
        {{NV, Y, N}, false, symbol(kSplit)},
        {{NV, Y, Y}, false, symbol(kYea)},
        {{NV, N, N}, false, symbol(kNay)},
        // One voter among three: completed with a non-voter.
        {{NV, NV, Y}, false, symbol(kYea, gis::kHatchedFill)},
        {{NV, N, NV}, true, symbol(kNay)},
        {{NV, NV, NV}, false, symbol(kNotVoting)},
        // The third voter is never read.
        {{Y, Y, N}, false, symbol(kYea)},
        // No fixed table of members: eleven, the voters seventh and eleventh.
        {{NV, NV, NV, NV, NV, NV, N, NV, NV, NV, Y}, true, symbol(kSplit)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto &c = cases[i];
        EXPECT_EQ(filled(areaFill(c.isHouse ? "0605" : "06", area(c.members, c.isHouse), colours())), c.expected);
    }
}

TEST(GisColourRule, NoMemberOneMemberAndTheSenateMapsDistrictOfColumbia) {
    EXPECT_EQ(filled(areaFill("0605", area({}, true), colours())), kNoFill);
    EXPECT_EQ(filled(areaFill("06", area({}, false), colours())), kNoFill);
    EXPECT_EQ(filled(areaFill("0605", area({NV}, true), colours())), symbol(kNotVoting));
    EXPECT_EQ(filled(areaFill("06", area({N}, false), colours())), symbol(kNay));
    // A district of the state without a member of its own.
    EXPECT_EQ(filled(areaFill("0606", area({Y, Y}, true), colours())), kNoFill);

    // "11" is never coloured on the Senate map, whatever its members: the symbol stays new.
    std::vector<idmap::AreaLegislator> dc{member("DC ONE", 11, 0, Y, "DC"), member("DC TWO", 11, 0, Y, "DC")};
    EXPECT_EQ(filled(areaFill("11", votes(dc, false), colours())), kUntouched);
    EXPECT_EQ(areaFill("11", votes(dc, false), colours()), AreaFill());
    // On the House map the code is only a key like any other: "1100" is coloured.
    EXPECT_EQ(filled(areaFill("1100", votes(dc, true), colours())), symbol(kYea));
}

TEST(GisColourRule, StateOnlyWithNoneOneAndTwoMembers) {
    QStringList asked;
    const FillAllowed allowed = [&](const QString &key) {
        asked << key;
        return true;
    };
    const FillAllowed refused = [&](const QString &key) {
        asked << key;
        return false;
    };
    const struct {
        std::vector<MapClass> members;
        gis::FillSymbol whenAllowed, whenRefused;
    } cases[] = {
        {{}, kNoFill, kNoFill},
        {{N}, symbol(kNay), kNoFill},
        {{Y, N}, symbol(kSplit), symbol(kNotChosenColour, gis::kNoFill, false)},
        {{Y, NV, Y}, symbol(kYea), symbol(kNotChosenColour, gis::kNoFill, false)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const GisVotes v = area(cases[i].members, true);
        EXPECT_EQ(filled(areaFill("0605", v, colours(), allowed)), cases[i].whenAllowed);
        EXPECT_EQ(filled(areaFill("0605", v, colours(), refused)), cases[i].whenRefused);
    }
    // The predicate is asked with the key text as the layer holds it.
    EXPECT_TRUE(asked.contains(QStringLiteral("0605")));
    EXPECT_EQ(kNotChosenColour, 0x00FF00u);
}

TEST(GisColourRule, StateOnlyThroughTheChoosersSelection) {
    // New York (36) chosen: its districts are coloured, California's are not.
    StateSelection chosen;
    chosen.on = true;
    chosen.mapCodes = {36};
    const FillAllowed allow = [&](const QString &key) { return AllowFill(chosen, key, true); };
    const GisVotes v = votes({member("NEW YORKER", 36, 12, N, "NY"), member("CALIFORNIAN", 6, 12, Y)}, true);
    EXPECT_EQ(filled(areaFill("3612", v, colours(), allow)), symbol(kNay));
    EXPECT_EQ(filled(areaFill("0612", v, colours(), allow)), kNoFill);
    // Nothing chosen: every area unfilled.
    chosen.mapCodes.clear();
    EXPECT_EQ(filled(areaFill("3612", v, colours(), allow)), kNoFill);
}

TEST(GisColourRule, EqualPreferenceColoursStillGiveTheSplitColour) {
    // Yea and Nay both light red: a Yea and a Nay member are still a split, a Yea and a
    // non-voter still hatched, because the rule reads the vote, not the colour.
    const GisColours same{12, 12, 12, 2}; // split green, packed 0x008000
    std::vector<idmap::AreaLegislator> rows{member("YEA", 6, 5, Y), member("NAY", 6, 5, N)};
    for (auto &r : rows)
        r.colour = 12;
    EXPECT_EQ(filled(areaFill("06", votes(rows, false), same)), symbol(0x008000));
    rows[1].cls = NV;
    EXPECT_EQ(filled(areaFill("06", votes(rows, false), same)), symbol(0x0000FF, gis::kHatchedFill));
    rows[0].cls = NV;
    EXPECT_EQ(filled(areaFill("06", votes(rows, false), same)), symbol(0x0000FF));
}

TEST(GisColourRule, KeyTextsBecomeNumbersBeforeComparing) {
    const struct {
        const char *text;
        std::optional<int> key;
    } keys[] = {
        {"0605", 605}, {"06", 6}, {"6", 6}, {"0", 0}, {" 0605 ", 605}, {"3612", 3612},
        {"", std::nullopt}, {"x1", std::nullopt}, {"1x", std::nullopt}, {"-6", std::nullopt},
        {"+6", std::nullopt}, {"6 5", std::nullopt}, {"1234567890", std::nullopt},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(areaKey(QString::fromLatin1(k.text)), k.key);
    }
    // "0605" and "605" are the same area; a key that is no number matches nobody.
    const GisVotes v = area({Y}, true);
    EXPECT_EQ(filled(areaFill("0605", v, colours())), symbol(kYea));
    EXPECT_EQ(filled(areaFill("605", v, colours())), symbol(kYea));
    EXPECT_EQ(filled(areaFill("06", area({N, N}, false), colours())), symbol(kNay));
    EXPECT_EQ(filled(areaFill("", v, colours())), kNoFill);
    EXPECT_EQ(filled(areaFill("x1", v, colours())), kNoFill);
}

TEST(GisColourRule, TheValueMapRendererGivesEachRecordOfTheLayerItsFill) {
    // Squares "0101" and "0102": one Yea member in 0101, none in 0102.
    fixture::TwoSquares squares;
    const auto layer = gis::Layer::open(squares.shp);
    ASSERT_TRUE(layer->valid()) << layer->error().toStdString();
    const GisVotes v = votes({member("ONE", 1, 1, Y, "AL"), member("ELSEWHERE", 2, 1, N, "AK")}, true);
    const auto values = voteRenderer(*layer, QStringLiteral("DISTRICT"), v, colours());
    EXPECT_EQ(values->field(), QStringLiteral("DISTRICT"));
    ASSERT_EQ(values->valueCount(), 2);
    EXPECT_EQ(values->value(0), QStringLiteral("0101"));
    EXPECT_EQ(values->value(1), QStringLiteral("0102"));
    EXPECT_EQ(values->symbol(0), symbol(kYea));
    EXPECT_EQ(values->symbol(1), kNoFill);

    const auto refused = voteRenderer(*layer, QStringLiteral("DISTRICT"), v, colours(), [](const QString &) { return false; });
    EXPECT_EQ(refused->symbol(0), kNoFill);

    try {
        voteRenderer(*layer, QStringLiteral("STATE_FIPS"), v, colours());
        ADD_FAILURE() << "a layer without the key field was coloured";
    } catch (const DataError &e) {
        EXPECT_EQ(e.message(), "The shape file \"" + squares.shp + "\" has no field \"STATE_FIPS\".");
    }
}
