#pragma once
// Legislator ratings over queued roll calls. Each rating line keeps the roll call it was made
// for (Congress, number, tallies, description) beside its positive vote, so the list window may
// change its queue and table while the rating window is open. A run rates every legislator of
// the Congresses it is given: the share, in percent, of his Yea and Nay votes on the lines of
// his own Congress that agree with the lines' positive votes.
//
//     ratings::Setup s{true, {103}, ratings::linesFromQueue(), gUseNewData};
//     const ratings::Run run = ratings::Compute(s, progress); // DataError naming the file
//     for (const ratings::Legislator &l : run.legislators) ... ratings::resultLine(l) ...
//
// A run reads only: it sets none of the shared Congress values (gCongress, gLegislatorCount,
// gRollCallCount), and a failing run yields nothing.

#include "progress.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace ratings {

// The most legislators of one Congress a run rates (the ratings table's size).
constexpr int kRatingsPerCongress = 2200;

struct Line {
    bool positiveYea = true; // the positive vote: "Yea" or "Nay"
    int congress = 0;        // cell 6 of the row the line was made from
    int rollCall = 0;        // cell 1
    int yea = 0;             // cell 4
    int nay = 0;             // cell 5
    QByteArray description;  // cell 2, as held in the table
};

QByteArray voteText(bool yea); // "Yea" / "Nay"
// The list's text: the positive vote, a tab, the Yea tally, "-", the Nay tally, a tab and the
// description.
QByteArray lineText(const Line &line);
// One line per queue position 1..gSelCount, positive vote "Yea".
std::vector<Line> linesFromQueue();
inline void flip(Line &line) { line.positiveYea = !line.positiveYea; }

struct Setup {
    bool isHouse = true;
    std::vector<int> congresses; // the chosen Congresses, in the order chosen
    std::vector<Line> lines;
    bool useNewData = true;
};

struct Legislator {
    QByteArray name;     // blanks removed
    float rating = 0;    // 0..100 when rated
    bool rated = false;  // false: no counted vote ("n/a")
};

// The rating text: "##0.00" (half away from zero), or "n/a" when not rated.
QByteArray formatRating(float value);
QByteArray ratingText(const Legislator &l);
// The result line: the name padded with blanks to 16, a tab and the rating text.
QByteArray resultLine(const Legislator &l);

struct Figures {
    float highest = 0;  // starts at 0; only a strictly higher rating replaces it
    float lowest = 100; // starts at 100; only a strictly lower rating replaces it
    QByteArray highestName, lowestName;
    float sum = 0; // in single precision, each addition rounded
    int rated = 0, unrated = 0, legislators = 0;
    int atHighest = 0, atLowest = 0; // rated legislators of the whole run at the highest / lowest
    bool anyRated() const { return rated > 0; }
    float average() const { return rated > 0 ? sum / static_cast<float>(rated) : 0.0f; }
};

// The three label captions of the results window, lines separated by a carriage return.
// With no rated legislator the average, the highest and the lowest read "n/a".
QByteArray infoCaption(const Figures &f);  // highest name + " ", lowest name + " ", average
QByteArray nums1Caption(const Figures &f); // count at the highest, count at the lowest
QByteArray nums2Caption(const Figures &f); // highest, lowest

struct Run {
    Setup setup; // what the run used: its lines with their settings, its Congresses
    std::vector<Legislator> legislators; // Congress after Congress, record order within one
    Figures figures;
    int lastCongress = 0; // the report's Congress line
};

// The estimated time for N lines and L legislators: m = secs / 60 cut, s = secs rounded
// (half to even) mod 60, corrected by the minutes (+2, 0, -5, -10, -15), shown as m:ss with
// the total carried, so a correction never shows a negative or a 60th second.
struct EstimatedTime {
    long long minutes = 0;
    int seconds = 0;
};
EstimatedTime estimatedTime(long long lines, long long legislators);
// " (ETC - 1:57)"
QString etcText(const EstimatedTime &t);

// The rating run. Progress: the caption "Calculating, please wait..." with the estimated time,
// then every 15 legislators of a Congress its percentage and the legislator number. Reads the
// Congress sizes, each legislator file and vote matrix; a missing or short file, a roll call
// beyond its Congress's count or a Congress beyond the ratings table gives DataError naming
// the file.
Run Compute(const Setup &setup, Progress &progress);

} // namespace ratings
