#pragma once
// Statistics of one roll call: how many legislators cast each of the ten vote codes and, per
// party of "party.dat", how many members it has and how many voted Yea (code 1) and Nay
// (code 6), with Democrats and Whigs split into North and South from the 26th Congress on.
// Also the texts of the window's panels, the report file and the lines of the printout.

#include "progress.h"
#include "records.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace idmap {

struct PartyCounts {
    int16_t code = 0;
    QByteArray name; // trimmed
    int members = 0;
    int yea = 0;
    int nay = 0;
};

struct SplitCounts {
    int members = 0;
    int yea = 0;
    int nay = 0;
};

constexpr int16_t kDemocratCode = 100;
constexpr int16_t kWhigCode = 29;

// South: state codes 40 to 49, 51, 53 and 54.
bool isSouthernState(int stateCode);

struct RollCallStatistics {
    int congress = 0;
    std::vector<PartyCounts> parties; // rows of "party.dat" in record order (at most 100)
    std::array<int, 10> codeCounts{};
    SplitCounts whigNorth, whigSouth, democratNorth, democratSouth;
    bool hasSplits() const { return congress > 25; }
};

// votes[k-1] is legislator k's vote byte. A byte that is not a digit is refused with a
// DataError naming the vote matrix, the legislator and the roll call: no partial figures.
RollCallStatistics computeStatistics(const std::vector<LegislatorRec> &legislators, const std::vector<char> &votes,
                                     const std::vector<PartyRec> &parties, int congress, int rollCall,
                                     const QString &votePath, Progress &progress);

// Reads the legislator file, the vote matrix and "party.dat" of the current Congress and counts
// roll call `rollCall`.
RollCallStatistics readStatistics(int congress, bool isHouse, int legislatorCount, int rollCallCount, int rollCall,
                                  bool useNewData, Progress &progress);

// Captions of the window's panels. Lines are separated by a carriage return as the window
// shows them; heightRows counts the 220-twip steps the party panels grow by.
struct StatisticsPanels {
    QByteArray members, party, yea, nay; // pnlNum, pnlParty, pnlYea, pnlNay
    QByteArray breakdown;                // pnlBreakdown
    int heightRows = 0;
};
StatisticsPanels statisticsPanels(const RollCallStatistics &s);

// Screen and report labels of the ten vote codes.
const char *screenCodeLabel(int code);
const char *reportCodeLabel(int code);

// The report file's bytes (lines end in CR LF). The header lines are the roll call's.
QByteArray statisticsReport(const RollCallStatistics &s, const QByteArray &dateLine, const QByteArray &description,
                            const QByteArray &congressLine);

// The printout, line by line: each printed line is a list of texts starting at character
// columns (from 1), in the font the line gives.
struct PrintPiece {
    int column = 1;
    QByteArray text;
};
struct PrintLine {
    int pointSize = 12;
    bool bold = false;
    bool underline = false;
    std::vector<PrintPiece> pieces; // empty: an empty line
};
std::vector<PrintLine> statisticsPrintout(const RollCallStatistics &s, const QByteArray &dateLine,
                                          const QByteArray &description, const QByteArray &congressLine);

} // namespace idmap
