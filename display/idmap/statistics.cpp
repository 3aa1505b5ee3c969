/*
 * Counts the votes of one roll call by vote code and by party, then lays the same figures out as
 * panel captions, a text report and a printout. readStatistics loads the data and hands it to
 * computeStatistics, whose result the three layout functions only read. The report and the
 * printout share the logical lines built by partyLines and codeLines, and differ in the tab
 * columns and in how write and print carry out the tabs.
 */
#include "statistics.h"

#include "bytecursor.h"
#include "dataerror.h"
#include "dataset.h"
#include "textformat.h"
#include "votematrix.h"

namespace idmap {

// Codes 50 and 52 lie inside the span but are not South. The callers count whatever fails this
// test as North.
bool isSouthernState(int c) { return (c >= 40 && c <= 49) || c == 51 || c == 53 || c == 54; }

namespace {
// Whoever is passed in counts as a member, so yea and nay together can be less than members: votes
// 1, 6 and 9 give 3 members, 1 yea and 1 nay.
void count(SplitCounts &s, int vote) {
    ++s.members;
    if (vote == 1)
        ++s.yea;
    else if (vote == 6)
        ++s.nay;
}
} // namespace

RollCallStatistics computeStatistics(const std::vector<LegislatorRec> &legislators, const std::vector<char> &votes,
                                     const std::vector<PartyRec> &parties, int congress, int rollCall,
                                     const QString &votePath, Progress &progress) {
    RollCallStatistics s;
    s.congress = congress;
    s.parties.reserve(parties.size());
    for (const PartyRec &p : parties)
        s.parties.push_back({p.code, trimmedText(p.name), 0, 0, 0});

    const int n = static_cast<int>(legislators.size());
    for (int k = 1; k <= n; ++k) {
        const LegislatorRec &l = legislators[static_cast<size_t>(k - 1)];
        // A vote list shorter than the legislator list yields a zero byte, which is no digit and
        // so ends in the error below instead of a read past the end.
        const char byte = k <= static_cast<int>(votes.size()) ? votes[static_cast<size_t>(k - 1)] : '\0';
        const int vote = votes::digitValue(byte);
        if (vote < 0)
            throw DataError(QStringLiteral("The vote of legislator %1 on roll call %2 in the file \"%3\" is not a "
                                           "digit (byte %4).")
                                .arg(k)
                                .arg(rollCall)
                                .arg(votePath)
                                .arg(static_cast<int>(static_cast<unsigned char>(byte))));
        // Must follow the check above, since the digit is used directly as an index into the ten
        // counters.
        ++s.codeCounts[static_cast<size_t>(vote)];
        // The loop does not stop at the first match: two party rows with the same code both count
        // the legislator. One whose party has no row appears in the code counts only.
        for (PartyCounts &p : s.parties) {
            if (p.code != l.partyCode)
                continue;
            ++p.members;
            if (vote == 1)
                ++p.yea;
            else if (vote == 6)
                ++p.nay;
        }
        // The halves go by the legislator's own party code and do not depend on that party having
        // a row in the party list.
        if (s.hasSplits()) {
            const bool south = isSouthernState(l.stateCode);
            if (l.partyCode == kDemocratCode)
                count(south ? s.democratSouth : s.democratNorth, vote);
            else if (l.partyCode == kWhigCode)
                count(south ? s.whigSouth : s.whigNorth, vote);
        }
        // Reports on every 40th legislator: with 100 of them, 40 and 80 percent. The final call
        // reaches 100 only when the total is a multiple of 40.
        if (k % 40 == 0) {
            progress.setPercent(double(k) / double(n) * 100.0);
            progress.setFigure(QString::number(k));
        }
    }
    return s;
}

RollCallStatistics readStatistics(int congress, bool isHouse, int legislatorCount, int rollCallCount, int rollCall,
                                  bool useNewData, Progress &progress) {
    const auto legislators = dataset::readLegislators(congress, isHouse, legislatorCount, useNewData);
    // Needed only to name the file in an error message; the votes themselves come from the matrix
    // opened next.
    const QString votePath = dataset::congressFile(congress, isHouse, QStringLiteral(".vot"));
    const std::vector<char> votes =
        dataset::openVoteMatrix(congress, isHouse, legislatorCount, rollCallCount).rollCallVotes(rollCall);
    const auto parties = dataset::readParties(100);
    return computeStatistics(legislators, votes, parties, congress, rollCall, votePath, progress);
}

StatisticsPanels statisticsPanels(const RollCallStatistics &s) {
    StatisticsPanels out;
    QByteArray sep(" ");
    // Adds two lines to each of the four captions at once, because the panels stand side by side
    // and their lines must stay level.
    auto split = [&out](const SplitCounts &north, const SplitCounts &south, const char *northName,
                        const char *southName) {
        out.members += "\r" + text::decimal(north.members) + "\r" + text::decimal(south.members);
        out.party += QByteArray("\r     ") + northName + "\r     " + southName;
        out.yea += "\r" + text::decimal(north.yea) + "\r" + text::decimal(south.yea);
        out.nay += "\r" + text::decimal(north.nay) + "\r" + text::decimal(south.nay);
        out.heightRows += 2;
    };
    for (const PartyCounts &p : s.parties) {
        // Skipped before sep changes, so the single leading space goes to the first party that is
        // really listed.
        if (p.members <= 0)
            continue;
        out.members += sep + text::decimal(p.members);
        out.party += sep + p.name;
        out.yea += sep + text::decimal(p.yea);
        out.nay += sep + text::decimal(p.nay);
        sep = "\r  ";
        // One step per listed party plus two for a split one: Democrats and Republicans after the
        // 25th Congress give 1 + 2 + 1 = 4.
        out.heightRows += 1;
        if (s.hasSplits() && p.code == kWhigCode)
            split(s.whigNorth, s.whigSouth, "Northern Whig", "Southern Whig");
        if (s.hasSplits() && p.code == kDemocratCode)
            split(s.democratNorth, s.democratSouth, "Northern Democrat", "Southern Democrat");
    }
    for (int c = 0; c < 10; ++c) {
        if (c > 0)
            out.breakdown += sep;
        // Uses the separator the party loop left behind, a carriage return and two spaces once a
        // party has been listed.
        out.breakdown += text::decimal(s.codeCounts[static_cast<size_t>(c)]);
    }
    return out;
}

const char *screenCodeLabel(int code) {
    static const char *const labels[10] = {"Not Mem:", "Yes:",     "Pair Yes:", "Ann. Yes:", "Ann. No:",
                                           "Pair No:", "No:",      "[blank]:",  "Present:",  "Not Vote:"};
    return code >= 0 && code < 10 ? labels[code] : "";
}

const char *reportCodeLabel(int code) { return code == 9 ? "Not Voting:" : screenCodeLabel(code); }

namespace {
// One logical line of the report: texts and Tab(n) columns.
struct Item {
    // Zero marks a text item. When the tab is positive, both write and print ignore the text.
    int tab = 0; // > 0: a tab to this column
    QByteArray text;
};
using Logical = std::vector<Item>;

// The columns a, b and c are where the name, the yea count and the nay count start; the member
// count stands at the line's beginning.
Logical partyLine(int members, const QByteArray &name, int yea, int nay, int a, int b, int c) {
    return {{0, text::decimal(members)}, {a, {}}, {0, name}, {b, {}}, {0, text::printListNumber(yea)},
            {c, {}},                     {0, text::printListNumber(nay)}};
}

// The columns are parameters because the report and the printout use different ones. The two
// halves follow their party's line directly, even when one of them has no members.
std::vector<Logical> partyLines(const RollCallStatistics &s, int a, int b, int c) {
    std::vector<Logical> out;
    for (const PartyCounts &p : s.parties) {
        if (p.members <= 0)
            continue;
        out.push_back(partyLine(p.members, p.name, p.yea, p.nay, a, b, c));
        if (s.hasSplits() && p.code == kWhigCode) {
            out.push_back(partyLine(s.whigNorth.members, "Northern Whig", s.whigNorth.yea, s.whigNorth.nay, a, b, c));
            out.push_back(partyLine(s.whigSouth.members, "Southern Whig", s.whigSouth.yea, s.whigSouth.nay, a, b, c));
        }
        if (s.hasSplits() && p.code == kDemocratCode) {
            out.push_back(partyLine(s.democratNorth.members, "Northern Democrat", s.democratNorth.yea,
                                    s.democratNorth.nay, a, b, c));
            out.push_back(partyLine(s.democratSouth.members, "Southern Democrat", s.democratSouth.yea,
                                    s.democratSouth.nay, a, b, c));
        }
    }
    return out;
}

std::vector<Logical> codeLines(const RollCallStatistics &s) {
    std::vector<Logical> out;
    // Column 15 clears the longest label, "Not Voting:", which ends in column 11, so no figure is
    // pushed to a second line.
    for (int code = 0; code < 10; ++code)
        out.push_back({{0, reportCodeLabel(code)}, {15, {}},
                       {0, text::printListNumber(s.codeCounts[static_cast<size_t>(code)])}});
    return out;
}

void write(text::TextWriter &w, const Logical &line) {
    for (const Item &i : line) {
        if (i.tab > 0)
            w.tab(i.tab);
        else
            w.put(i.text);
    }
    w.endLine();
}

// A logical line as printed lines: a tab to a column the line has passed continues on the
// next printed line, as in the file.
void print(std::vector<PrintLine> &out, const Logical &line, int size) {
    PrintLine cur;
    cur.pointSize = size;
    // The next free column, counted from 1 as in PrintPiece.
    int col = 1;
    int pieceColumn = 1;
    for (const Item &i : line) {
        if (i.tab > 0) {
            // Strictly greater, as a text may end right before the tab column. With a name
            // starting in column 6 and the next tab at 35, 29 characters leave col at 35 and stay
            // on the line, while 30 make it 36 and the yea count moves to the next line.
            if (col > i.tab) {
                out.push_back(cur);
                // Only the pieces are cleared, so the continuation line keeps the point size.
                cur.pieces.clear();
            }
            col = i.tab;
            pieceColumn = col;
        } else {
            if (!i.text.isEmpty())
                cur.pieces.push_back({pieceColumn, i.text});
            col += static_cast<int>(i.text.size());
            pieceColumn = col;
        }
    }
    // Pushed even without pieces, so each logical line yields at least one printed line.
    out.push_back(cur);
}

PrintLine textLine(const QByteArray &t, int size, bool bold = false, bool underline = false) {
    PrintLine l;
    l.pointSize = size;
    l.bold = bold;
    l.underline = underline;
    // An empty text leaves pieces empty, which makes a blank line that still carries its point
    // size. The printout below uses this for its spacing.
    if (!t.isEmpty())
        l.pieces.push_back({1, t});
    return l;
}
} // namespace

QByteArray statisticsReport(const RollCallStatistics &s, const QByteArray &dateLine, const QByteArray &description,
                            const QByteArray &congressLine) {
    text::TextWriter w;
    w.line("Tallyscope for Windows Roll Call Statistics");
    w.line(QByteArray(41, '-'));
    w.line(dateLine);
    w.line(description);
    w.line(congressLine);
    w.endLine().endLine();
    w.line("Party Statistics").line("----------------").endLine();
    // The logical lines carry no line ends of their own; write closes each one.
    for (const Logical &l : partyLines(s, 5, 30, 35))
        write(w, l);
    w.endLine().endLine();
    w.line("Voting Statistics").line("-----------------").endLine();
    for (const Logical &l : codeLines(s))
        write(w, l);
    return w.bytes();
}

std::vector<PrintLine> statisticsPrintout(const RollCallStatistics &s, const QByteArray &dateLine,
                                          const QByteArray &description, const QByteArray &congressLine) {
    std::vector<PrintLine> out;
    out.push_back(textLine("Tallyscope for Windows Roll Call Statistics", 16, true, true));
    out.push_back(textLine(dateLine, 14));
    out.push_back(textLine(description, 14));
    out.push_back(textLine(congressLine, 14));
    out.push_back(textLine({}, 14));
    out.push_back(textLine({}, 14));
    out.push_back(textLine("Party Statistics", 12, false, true));
    out.push_back(textLine({}, 12));
    // Name, yea and nay columns lie further right than in the report's 5, 30 and 35, so a longer
    // name fits before print has to break the line.
    for (const Logical &l : partyLines(s, 6, 35, 40))
        print(out, l, 12);
    out.push_back(textLine({}, 12));
    out.push_back(textLine({}, 12));
    out.push_back(textLine("Voting Statistics", 12, false, true));
    out.push_back(textLine({}, 12));
    for (const Logical &l : codeLines(s))
        print(out, l, 12);
    return out;
}

} // namespace idmap
