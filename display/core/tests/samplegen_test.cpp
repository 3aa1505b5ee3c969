// The sample data set: the same options write the same bytes, and its votes follow the cutting
// lines stored in its roll calls, as the ideological map draws them.

#include "dataset.h"
#include "globals.h"
#include "partysymbols.h"
#include "testsupport.h"
#include "votematrix.h"

#include <gtest/gtest.h>

#include <QDirIterator>

namespace {
// Keys are paths relative to the root, so sets in different folders compare equal when names and
// contents match. The map sorts them, which makes the iterator's order irrelevant.
std::map<QString, QByteArray> allFiles(const QString &root) {
    std::map<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out[p.mid(root.size())] = testsupport::readFile(p);
    }
    return out;
}
} // namespace

TEST(SampleData, SameOptionsSameBytes) {
    testsupport::TestDataSet a, b;
    const auto fa = allFiles(a.root()), fb = allFiles(b.root());
    // Two empty maps would also be equal, so a minimum number of files is required first.
    ASSERT_GT(fa.size(), 20u);
    EXPECT_EQ(fa, fb);
}

TEST(SampleData, PreferenceColoursTellTheMapsDrawingsApart) {
    const PrefsRecord p = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    // Every class of the maps has a colour of its own, and the cross-tab partner's cutting line
    // (no-match colour) is not the black of the line of the roll call shown, nor the background.
    const std::vector<int> classes{p.YeaColor, p.NayColor, p.NAColor, p.YeaNayColor, p.NayYeaColor, p.NoMatchColor};
    // Compares each pair once, 15 for the six classes, and each class with the background.
    for (size_t i = 0; i < classes.size(); ++i) {
        for (size_t j = i + 1; j < classes.size(); ++j)
            EXPECT_NE(classes[i], classes[j]) << i << " " << j;
        EXPECT_NE(classes[i], p.BackColor) << i;
    }
    EXPECT_NE(p.NoMatchColor, 0);
}

// Writes 103 once after another Congress and once alone. The files must match, so nothing from
// generating one Congress, such as random state, may carry over into the next.
TEST(SampleData, ACongressDoesNotDependOnTheOthersWritten) {
    samplegen::Options one = samplegen::smallOptions();
    one.congresses = {103};
    testsupport::TestDataSet a, b(one);
    const auto fa = allFiles(a.root()), fb = allFiles(b.root());
    // These files belong to a single Congress. at() throws when a name is absent, so a file that
    // was not written fails the test.
    for (const char *f : {"/house/103.lcr", "/house/103.rif", "/house/103.vot", "/senate/103s.vot"})
        EXPECT_EQ(fa.at(f), fb.at(f)) << f;
}

TEST(SampleData, VotesFollowTheCuttingLinesAndPartiesHaveSymbols) {
    testsupport::TestDataSet ds(samplegen::Options{}); // real sizes
    ds.applyPrefixes();
    for (bool house : {true, false}) {
        // Weight of the second dimension. It scales y coordinates before distances are taken, for
        // legislators and outcome points alike, and differs between the chambers.
        const double s = house ? 0.32 : 0.33;
        for (int congress : {1, 80, 103}) {
            const auto size = dataset::readCongressSize(congress, house);
            const auto legislators = dataset::readLegislators(congress, house, size.legislators, true);
            const auto rollCalls = dataset::readRollCalls(congress, house, size.rollCalls, true);
            VoteMatrix votes(dataset::congressFile(congress, house, ".vot"), size.legislators, size.rollCalls);
            long errors = 0, voters = 0, noLine = 0;
            for (int r = 1; r <= size.rollCalls; ++r) {
                const RollCallRec &rc = rollCalls[static_cast<size_t>(r - 1)];
                // Both spreads zero means the Yea and Nay points coincide, so there is no line to
                // test against. These roll calls are counted and limited below.
                if (rc.spread1 == 0 && rc.spread2 == 0) {
                    ++noLine;
                    continue;
                }
                // The Yea point is the midpoint minus the spread and the Nay point the midpoint
                // plus it. With spread1 0.1, mid1 -0.2 and the second dimension at zero, they lie
                // at x = -0.3 and -0.1.
                const double a = rc.spread1, b = rc.spread2, c = rc.mid1, d = rc.mid2;
                int yea = 0, nay = 0;
                for (int k = 1; k <= size.legislators; ++k) {
                    const LegislatorRec &l = legislators[static_cast<size_t>(k - 1)];
                    const votes::VoteClass v = votes::classify(votes.vote(k, r));
                    if (v == votes::VoteClass::Yea)
                        ++yea;
                    if (v == votes::VoteClass::Nay)
                        ++nay;
                    // Legislators at exactly 0, 0 have no position and are left out of the error
                    // rate, though their votes were already counted in yea and nay above.
                    if ((l.coord1 == 0 && l.coord2 == 0) || v == votes::VoteClass::NotVoting)
                        continue;
                    const double x = l.coord1, y = s * l.coord2;
                    const double dYea = std::pow(x - (c - a), 2) + std::pow(y - s * (d - b), 2);
                    const double dNay = std::pow(x - (c + a), 2) + std::pow(y - s * (d + b), 2);
                    ++voters;
                    // A vote is an error when the other outcome is strictly nearer; squared
                    // distances are enough for that, and a tie counts as correct. In the example
                    // above, a legislator at x = -0.25 has 0.0025 to Yea and 0.0225 to Nay, so a
                    // Nay vote is an error.
                    if ((v == votes::VoteClass::Yea && dYea > dNay) || (v == votes::VoteClass::Nay && dYea < dNay))
                        ++errors;
                }
                EXPECT_GT(yea, 0);
                EXPECT_GT(nay, 0);
            }
            // Converted to double first, since dividing the two integers would give 0.
            const double rate = double(errors) / double(voters);
            std::printf("%s %d: %.1f%% of votes on the wrong side of the line, %ld roll calls without a line\n",
                        house ? "House" : "Senate", congress, 100 * rate, noLine);
            EXPECT_LT(rate, 0.12);
            // Integer division plus one allows up to a fifth: for 1000 roll calls the limit is
            // 201, so 200 still pass.
            EXPECT_LT(noLine, size.rollCalls / 5 + 1);
            bool someoneUnscaled = false;
            for (const LegislatorRec &l : legislators) {
                // Each legislator's party must have a symbol in that Congress; the lookup also
                // takes the state and the Congress number.
                EXPECT_NE(TokenIndexForParty(l.partyCode, l.stateCode, congress), kNoPartySymbol) << l.partyCode;
                someoneUnscaled = someoneUnscaled || (l.coord1 == 0 && l.coord2 == 0);
            }
            // An unscaled legislator is required of the House sets; the Senate sets may have none.
            if (house) {
                EXPECT_TRUE(someoneUnscaled);
            }
        }
    }
    const auto modern = dataset::readCongressSize(103, true);
    EXPECT_NEAR(modern.legislators, 440, 5);
    EXPECT_EQ(modern.rollCalls, 1000);
    EXPECT_EQ(dataset::readCongressSize(103, false).legislators, 100);
    EXPECT_EQ(dataset::readCongressSize(103, false).rollCalls, 600);
}

// Recounts the votes from the matrix and compares them with the tallies stored in the roll calls.
// The generator is expected to plant exactly three disagreements in the House of Congress 1 and
// none in 103.
TEST(SampleData, SomeRecordedTalliesDisagreeBelowCongress100) {
    testsupport::TestDataSet ds;
    ds.applyPrefixes();
    for (int congress : {1, 103}) {
        const auto size = dataset::readCongressSize(congress, true);
        const auto rollCalls = dataset::readRollCalls(congress, true, size.rollCalls, true);
        VoteMatrix votes(dataset::congressFile(congress, true, ".vot"), size.legislators, size.rollCalls);
        int mismatches = 0;
        for (int r = 1; r <= size.rollCalls; ++r) {
            int ones = 0, sixes = 0;
            for (int k = 1; k <= size.legislators; ++k) {
                // The comparison yields 0 or 1, so this counts exact matches; other vote codes are
                // in neither sum.
                ones += votes.vote(k, r) == '1';
                sixes += votes.vote(k, r) == '6';
            }
            // A roll call counts once even if both of its tallies are off.
            mismatches += rollCalls[static_cast<size_t>(r - 1)].yeaTally != ones ||
                          rollCalls[static_cast<size_t>(r - 1)].nayTally != sixes;
        }
        EXPECT_EQ(mismatches, congress < 100 ? 3 : 0) << congress;
    }
}
