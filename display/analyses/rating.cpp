/*
 * Rates legislators by how often their Yea and Nay votes agree with the positive votes set on
 * queued roll calls, and formats the results as text. The queue is first copied into lines;
 * Compute then counts votes against those lines, Congress by Congress, and the caption functions
 * read the finished figures. Compute takes its lines from the Setup, not from the live queue, and
 * fills a local Run, so a DataError leaves the caller without partial results.
 */
#include "rating.h"

#include "reportlines.h"

#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "votematrix.h"

#include <cmath>

namespace ratings {

QByteArray voteText(bool yea) { return yea ? QByteArrayLiteral("Yea") : QByteArrayLiteral("Nay"); }

QByteArray lineText(const Line &l) {
    return voteText(l.positiveYea) + '\t' + QByteArray::number(l.yea) + '-' + QByteArray::number(l.nay) + '\t' +
           l.description;
}

std::vector<Line> linesFromQueue() {
    std::vector<Line> lines;
    // The count is held at 0 or above before the cast, since a negative one would become an
    // enormous size_t.
    lines.reserve(static_cast<size_t>(qMax<int>(0, gSelCount)));
    for (int p = 1; p <= gSelCount; ++p) {
        // Queue positions count from 1 and lead to the table row through gSelRowIndex; the row's
        // values are copied, so later changes to the table do not reach the line.
        const RollCallRow &row = gRollCallTable[gSelRowIndex[p]];
        Line l;
        l.congress = row.congress;
        l.rollCall = gSelRollCalls[p];
        l.yea = row.yea;
        l.nay = row.nay;
        l.description = row.description;
        lines.push_back(std::move(l));
    }
    return lines;
}

QByteArray formatRating(float value) {
    // At least one integer digit and two decimals; a half rounds away from zero.
    const double v = static_cast<double>(value);
    // Working in whole hundredths keeps the two parts consistent: 66.666 gives 6667 and "66.67",
    // while 5.05 gives 505 and, with the padding below, "5.05". The sign is left out when the
    // value rounds to zero, so -0.004 reads "0.00".
    const long long hundredths = std::llround(std::fabs(v) * 100.0);
    QByteArray out = v < 0 && hundredths != 0 ? QByteArray("-") : QByteArray();
    out += QByteArray::number(hundredths / 100);
    out += '.';
    out += QByteArray::number(hundredths % 100).rightJustified(2, '0');
    return out;
}

QByteArray ratingText(const Legislator &l) { return l.rated ? formatRating(l.rating) : QByteArrayLiteral("n/a"); }

QByteArray resultLine(const Legislator &l) { return l.name.leftJustified(16, ' ') + '\t' + ratingText(l); }

QByteArray infoCaption(const Figures &f) {
    return f.highestName + " \r" + f.lowestName + " \r" + (f.anyRated() ? formatRating(f.average()) : QByteArray("n/a"));
}

QByteArray nums1Caption(const Figures &f) { return QByteArray::number(f.atHighest) + '\r' + QByteArray::number(f.atLowest); }

QByteArray nums2Caption(const Figures &f) {
    if (!f.anyRated())
        return "n/a\rn/a";
    return formatRating(f.highest) + '\r' + formatRating(f.lowest);
}

EstimatedTime estimatedTime(long long lines, long long legislators) {
    const double secs = static_cast<double>(lines) * static_cast<double>(legislators) * 0.00134;
    const long long m = static_cast<long long>(secs / 60.0);
    long long s = static_cast<long long>(std::nearbyint(secs)) % 60; // a half to the even number
    // The corrections can push the seconds below 0 or past 59, which the total below evens out.
    // 200 lines by 455 legislators take 121.94 s: m is 2, s is 2 - 5 = -3, the total 117, shown as
    // 1:57. At 58.96 s, 59 + 2 = 61 becomes 1:01.
    if (m == 0)
        s += 2;
    else if (m == 2)
        s -= 5;
    else if (m == 3)
        s -= 10;
    else if (m >= 4)
        s -= 15;
    const long long total = m * 60 + s; // never negative: m of 1 or more has 60 seconds to spare
    EstimatedTime t;
    t.minutes = total / 60;
    t.seconds = static_cast<int>(total % 60);
    return t;
}

QString etcText(const EstimatedTime &t) {
    return QStringLiteral(" (ETC - %1:%2)").arg(t.minutes).arg(t.seconds, 2, 10, QLatin1Char('0'));
}

namespace {
// Two parallel lists, one entry per line of the Congress being rated. The vote is held as 1 or 0
// so that it can be added straight to the agreement count.
struct CongressLines {
    std::vector<int> rollCalls;
    std::vector<char> yea; // positive vote of each
};
} // namespace

Run Compute(const Setup &setup, Progress &progress) {
    Run run;
    run.setup = setup;
    const QString sizesFile = dataset::mainFile(setup.isHouse ? QStringLiteral("houses.dat") : QStringLiteral("senates.dat"));

    std::vector<dataset::CongressSize> sizes;
    long long legislatorsInRun = 0;
    // All sizes are read and checked before any votes are counted: the time estimate needs the
    // total, and a Congress that is too large stops the run early. Entry i of sizes belongs to
    // entry i of setup.congresses.
    for (int c : setup.congresses) {
        const dataset::CongressSize size = dataset::readCongressSize(c, setup.isHouse);
        if (size.legislators > kRatingsPerCongress)
            throw DataError(QStringLiteral("Record %1 of the file \"%2\" gives %3 legislators; at most %4 of one Congress can be rated.")
                                .arg(c)
                                .arg(sizesFile)
                                .arg(size.legislators)
                                .arg(kRatingsPerCongress));
        sizes.push_back(size);
        legislatorsInRun += size.legislators;
    }
    const long long lineCount = static_cast<long long>(setup.lines.size());
    progress.setCaption(QStringLiteral("Calculating, please wait...") + etcText(estimatedTime(lineCount, legislatorsInRun)));

    Figures &f = run.figures;
    f.legislators = static_cast<int>(legislatorsInRun);
    run.legislators.reserve(static_cast<size_t>(legislatorsInRun));

    for (size_t ci = 0; ci < setup.congresses.size(); ++ci) {
        const int congress = setup.congresses[ci];
        const dataset::CongressSize &size = sizes[ci];
        const QString voteFile = dataset::congressFile(congress, setup.isHouse, QStringLiteral(".vot"));

        // The lines of this Congress, in line order; a roll call counts only for its own Congress.
        CongressLines mine;
        for (const Line &l : setup.lines) {
            // Lines of other Congresses are passed over before the range check, so a bad roll call
            // number matters only when its own Congress is in the run.
            if (l.congress != congress)
                continue;
            // The number is used below as an index into the vote matrix, so it has to lie within
            // 1..rollCalls.
            if (l.rollCall < 1 || l.rollCall > size.rollCalls)
                throw DataError(QStringLiteral("Roll call %1 is not one of the %2 roll calls of the vote file \"%3\".")
                                    .arg(l.rollCall)
                                    .arg(size.rollCalls)
                                    .arg(voteFile));
            mine.rollCalls.push_back(l.rollCall);
            mine.yea.push_back(l.positiveYea ? 1 : 0);
        }

        const std::vector<LegislatorRec> legislators =
            dataset::readLegislators(congress, setup.isHouse, size.legislators, setup.useNewData);
        const VoteMatrix matrix = dataset::openVoteMatrix(congress, setup.isHouse, size.legislators, size.rollCalls);
        const size_t n = mine.rollCalls.size();
        // Legislators count from 1 in the matrix but from 0 in the record vector, hence k - 1
        // below. A Congress without lines still gets its legislators listed, all unrated.
        for (int k = 1; k <= size.legislators; ++k) {
            int yea = 0, nay = 0, agree = 0;
            for (size_t r = 0; r < n; ++r) {
                // A vote agrees when it matches the line's positive vote; not voting counts
                // neither for nor against. Yea, Nay and Yea on lines set to Yea, Yea and Nay give
                // 1 agreement in 3 votes, a rating of 33.33.
                switch (votes::classify(matrix.vote(k, mine.rollCalls[r]))) {
                case votes::VoteClass::Yea:
                    ++yea;
                    agree += mine.yea[r];
                    break;
                case votes::VoteClass::Nay:
                    ++nay;
                    agree += 1 - mine.yea[r];
                    break;
                case votes::VoteClass::NotVoting:
                    break;
                }
            }
            Legislator l;
            l.name = report::trimBlanks(legislators[static_cast<size_t>(k - 1)].name);
            // Without a counted vote there is nothing to divide by; the legislator stays unrated
            // and out of the sum, the highest and the lowest.
            if (yea + nay == 0) {
                ++f.unrated;
            } else {
                l.rated = true;
                l.rating = static_cast<float>(static_cast<double>(agree) / static_cast<double>(yea + nay) * 100.0);
                // Strict comparisons keep the first name met when later legislators tie with it.
                if (l.rating < f.lowest) {
                    f.lowest = l.rating;
                    f.lowestName = l.name;
                }
                if (l.rating > f.highest) {
                    f.highest = l.rating;
                    f.highestName = l.name;
                }
                ++f.rated;
                f.sum = f.sum + l.rating;
            }
            // The move empties l, so the names and figures above have to be taken from it first.
            run.legislators.push_back(std::move(l));
            // The last report can fall short of 100 percent: with 440 legislators it comes at 435,
            // about 98.9.
            if (k % 15 == 0) {
                progress.setPercent(static_cast<double>(k) / size.legislators * 100.0);
                progress.setFigure(QString::number(k));
            }
        }
        run.lastCongress = congress;
    }

    // A second pass, because the extremes are known only after the last Congress. Comparing floats
    // for equality works here, since highest and lowest are either copies of these stored ratings
    // or their exact starting values 0 and 100.
    for (const Legislator &l : run.legislators) {
        if (!l.rated)
            continue;
        if (l.rating == f.highest)
            ++f.atHighest;
        if (l.rating == f.lowest)
            ++f.atLowest;
    }
    return run;
}

} // namespace ratings
