// The keyword test: the table of connectors, case, the seven texts.
#include "browse/keywordtest.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using C = Connector;

// The table of connectors, written out row by row: the expected result for every combination of
// h1, h2 and h3.
TEST(KeywordTest, TheSixteenConnectorCases) {
    // c2 joins the second keyword and c3 the third; with None that keyword's result is ignored.
    // After Or, an And or Not in c3 binds to the first keyword and not to the result so far: for
    // Or and And with only h2 true, (a && c) || b is true, where working from left to right would
    // give false.
    const struct {
        C c2, c3;
        bool (*rule)(bool, bool, bool);
    } table[] = {
        {C::None, C::None, [](bool a, bool, bool) { return a; }},
        {C::And, C::None, [](bool a, bool b, bool) { return a && b; }},
        {C::Or, C::None, [](bool a, bool b, bool) { return a || b; }},
        {C::Not, C::None, [](bool a, bool b, bool) { return a && !b; }},
        {C::None, C::And, [](bool a, bool, bool c) { return a && c; }},
        {C::None, C::Or, [](bool a, bool, bool c) { return a || c; }},
        {C::None, C::Not, [](bool a, bool, bool c) { return a && !c; }},
        {C::And, C::And, [](bool a, bool b, bool c) { return a && b && c; }},
        {C::And, C::Or, [](bool a, bool b, bool c) { return (a && b) || c; }},
        {C::And, C::Not, [](bool a, bool b, bool c) { return a && b && !c; }},
        {C::Or, C::And, [](bool a, bool b, bool c) { return (a && c) || b; }},
        {C::Or, C::Or, [](bool a, bool b, bool c) { return a || b || c; }},
        {C::Or, C::Not, [](bool a, bool b, bool c) { return (a && !c) || b; }},
        {C::Not, C::And, [](bool a, bool b, bool c) { return a && !b && c; }},
        {C::Not, C::Or, [](bool a, bool b, bool c) { return (a && !b) || c; }},
        {C::Not, C::Not, [](bool a, bool b, bool c) { return a && !b && !c; }},
    };
    for (const auto &row : table)
        for (int bits = 0; bits < 8; ++bits) {
            // Bit 0 is h1, bit 1 is h2 and bit 2 is h3, so 6 stands for h2 and h3 true with h1
            // false. The eight values cover all combinations.
            const bool h1 = bits & 1, h2 = bits & 2, h3 = bits & 4;
            EXPECT_EQ(KeywordTest(h1, h2, h3, row.c2, row.c3), row.rule(h1, h2, h3))
                << ConnectorText(row.c2).toStdString() << "/" << ConnectorText(row.c3).toStdString() << " h=" << h1
                << h2 << h3;
        }
}

// The result refers to its arguments without copying them. Temporaries may be passed only when the
// result is used up in the same full expression, as in the calls below.
RollCallTexts textsOf(const QByteArray &description, const RollCallInfoRec &e) { return RollCallTexts(description, e); }

// The fields carry the trailing blanks that pad them to their full width, which the test of a
// keyword across two fields needs.
RollCallInfoRec entry(const QByteArray &text) {
    RollCallInfoRec e;
    e.GField = "H.R. 12      ";
    e.JField = "J 100      ";
    e.Type = "PASSAGE";
    e.HField = "CR 1000 ";
    e.Legislator = QByteArray("SMITH").leftJustified(19, ' ');
    e.Text = text;
    return e;
}

TEST(KeywordTest, KeywordsAreUpperCasedAndComparedWithExactCase) {
    const KeywordQuery q = KeywordQuery::fromDialog("tax", "", "", "(none)", "(none)");
    EXPECT_EQ(q.keyword1, QByteArray("TAX"));
    EXPECT_TRUE(MatchKeywords(q, textsOf(QByteArray("A TAX BILL").leftJustified(60), entry(""))));
    // Only the keyword is changed to upper case. The texts are compared as they are, so "tax" and
    // "Tax" do not match TAX.
    EXPECT_FALSE(MatchKeywords(q, textsOf(QByteArray("A tax bill").leftJustified(60), entry("Tax relief"))));
    // A keyword is found inside a longer word, here TAX in TAXES, and in the long text when the
    // description is blank.
    EXPECT_TRUE(MatchKeywords(q, textsOf(QByteArray(60, ' '), entry("ON THE TAXES"))));
}

TEST(KeywordTest, EveryOneOfTheSevenTextsCountsButAKeywordDoesNotSpanTwoFields) {
    const RollCallInfoRec e = entry("LONG TEXT");
    const QByteArray d = QByteArray("DESCRIPTION").leftJustified(60);
    for (const char *word : {"DESCRIPTION", "H.R. 12", "J 100", "PASSAGE", "CR 1000", "SMITH", "LONG TEXT"})
        EXPECT_TRUE(FoundInAny(word, textsOf(d, e))) << word;
    // GField ends in "12" and six blanks and JField starts with "J", so this keyword would be
    // found if the fields were joined before the search.
    EXPECT_FALSE(FoundInAny("12      J", textsOf(d, e))); // end of GField + start of JField
    // The description keeps its 60 characters: trailing blanks are searchable.
    EXPECT_TRUE(FoundInAny("DESCRIPTION   ", textsOf(d, e)));
}

TEST(KeywordTest, EmptyKeywordIsFoundEverywhereAndUnusedKeywordsAreIgnored) {
    const QByteArray description = QByteArray("FARM BILL").leftJustified(60);
    const RollCallInfoRec e = entry("");
    const RollCallTexts t = textsOf(description, e); // views: the texts must outlive it
    EXPECT_TRUE(MatchKeywords(KeywordQuery::fromDialog("", "", "", "(none)", "(none)"), t));
    // Keyword 2 typed but its connector left at "(none)": no effect.
    EXPECT_TRUE(MatchKeywords(KeywordQuery::fromDialog("farm", "missing", "", "(none)", "(none)"), t));
    // With AND the second keyword counts, and its absence now rejects the roll call that the line
    // above accepted.
    EXPECT_FALSE(MatchKeywords(KeywordQuery::fromDialog("farm", "missing", "", "AND", "(none)"), t));
    EXPECT_TRUE(MatchKeywords(KeywordQuery::fromDialog("missing", "bill", "", "OR", "(none)"), t));
    // Both keywords are present, so NOT turns the second match into a rejection.
    EXPECT_FALSE(MatchKeywords(KeywordQuery::fromDialog("farm", "bill", "", "NOT", "(none)"), t));
}

} // namespace
