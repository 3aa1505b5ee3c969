/*
 * Recounts the Yea and Nay votes of each Congress from its vote matrix and compares them with the
 * tallies stored in the roll-call records. buildTallyReport collects the whole text in memory and
 * turns a DataError of one Congress into a report line, then goes on with the next. RunTallyCheck
 * builds that text and writes it to the report file. ListTokens stands apart and merely decodes
 * the token file.
 */
#include "devchecks.h"

#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "recordfile.h"
#include "records.h"
#include "rollcallvotes.h"
#include "textformat.h"
#include "votematrix.h"

#include <QElapsedTimer>

#include <memory>

namespace devchecks {
namespace {
const char *chamberWord(bool isHouse) { return isHouse ? "House" : "Senate"; }

QByteArray notCheckedLine(bool isHouse, int congress, const QString &why) {
    return QByteArray("Not checked! ") + chamberWord(isHouse) + " #" + text::decimal(congress) + ": " + why.toUtf8();
}

struct Sizes {
    std::unique_ptr<RecordFile> file;
    QString missing; // why the size file cannot be read
};
} // namespace

QByteArray reportTitle(bool isHouse) {
    return QByteArray("List of Mismatches between RIF and LCR files in ") + (isHouse ? "Houses" : "Senates") + " 1-99";
}

QString reportPath(bool isHouse) {
    return isHouse ? gHouseDir + QStringLiteral("hmatch.txt") : gSenateDir + QStringLiteral("smatch.txt");
}

QByteArray mismatchLine(bool isHouse, int congress, int rollCall, int yeaTally, int nayTally, int yeaCount, int nayCount) {
    QByteArray out("Mismatch! ");
    out += chamberWord(isHouse);
    out += " #" + text::decimal(congress) + ", roll call #" + text::decimal(rollCall) + " has a vote tally of ";
    out += text::printListNumber(yeaTally) + '-' + text::printListNumber(nayTally) + " in its RIF file and ";
    out += text::printListNumber(yeaCount) + '-' + text::printListNumber(nayCount) + " tally in the LCR file.";
    return out;
}

QByteArray buildTallyReport(bool isHouse, TallyCheckSummary *summaryOut, const TallyCheckOptions &options) {
    QElapsedTimer timer;
    timer.start();
    // The default clock refers to the local timer, so it must not outlive this call.
    const std::function<int64_t()> clock = options.clockMs ? options.clockMs : [&timer]() -> int64_t { return timer.elapsed(); };
    const int64_t start = clock();

    TallyCheckSummary summary;
    const QByteArray title = reportTitle(isHouse);
    text::TextWriter w;
    // The underline is made as long as the title.
    w.line(title).line(QByteArray(title.size(), '-')).endLine();

    const QString sizePath = dataset::mainFile(isHouse ? QStringLiteral("houses.dat") : QStringLiteral("senates.dat"));
    Sizes sizes;
    // The size file is opened once for all Congresses. If that fails, the reason is kept and
    // repeated for each Congress in the range, so the report is still produced.
    try {
        sizes.file = std::make_unique<RecordFile>(sizePath, isHouse ? records::kHouseLength : records::kSenateLength);
    } catch (const DataError &e) {
        sizes.missing = e.message();
    }

    for (int n = options.firstCongress; n <= options.lastCongress; ++n) {
        if (!sizes.file) {
            w.line(notCheckedLine(isHouse, n, sizes.missing));
            ++summary.notChecked;
            continue;
        }
        // The sizes of Congress n stay local: an open display keeps its own.
        int legislators = 0;
        int rollCalls = 0;
        try {
            if (isHouse) {
                const HouseRec h = sizes.file->read(n, records::decodeHouse);
                legislators = h.legislators;
                rollCalls = h.rollCalls;
            } else {
                const SenateRec s = sizes.file->read(n, records::decodeSenate);
                legislators = s.legislators;
                rollCalls = s.rollCalls;
            }
            // Thrown inside the try, so it ends up as a "Not checked!" line. The text starts in
            // lower case because it follows a colon there.
            if (legislators < 0 || rollCalls < 0)
                throw DataError(QStringLiteral("record %1 of the file \"%2\" gives %3 legislators and %4 roll calls")
                                    .arg(n)
                                    .arg(sizePath)
                                    .arg(legislators)
                                    .arg(rollCalls));
            // Such a Congress counts neither as checked nor as not checked.
            if (rollCalls == 0)
                continue; // nothing to compare, and no file to open
            const std::vector<RollCallRec> rcs = dataset::readRollCalls(n, isHouse, rollCalls, gUseNewData);
            const VoteMatrix votes = dataset::openVoteMatrix(n, isHouse, legislators, rollCalls);
            // Legislator by legislator: each reads one row of the matrix.
            std::vector<int> yeas(static_cast<size_t>(rollCalls), 0), nays(static_cast<size_t>(rollCalls), 0);
            for (int k = 1; k <= legislators; ++k) {
                const QByteArray row = votes.legislatorVotes(k);
                for (int j = 0; j < rollCalls; ++j) {
                    // Other digits count for neither side. Index j is zero-based, so row[0] is the
                    // vote on roll call 1.
                    if (row[j] == '1')
                        ++yeas[static_cast<size_t>(j)];
                    else if (row[j] == '6')
                        ++nays[static_cast<size_t>(j)];
                }
            }
            // Reached after all rows were read. A damaged row throws before this, so a
            // half-counted Congress adds nothing to the checked figures and gives no mismatch
            // lines.
            ++summary.congressesChecked;
            for (int j = 1; j <= rollCalls; ++j) {
                const int yea = yeas[static_cast<size_t>(j - 1)];
                const int nay = nays[static_cast<size_t>(j - 1)];
                ++summary.rollCallsChecked;
                const RollCallRec &r = rcs[static_cast<size_t>(j - 1)];
                // One line per roll call, even when both tallies differ.
                if (r.yeaTally != yea || r.nayTally != nay) {
                    w.line(mismatchLine(isHouse, n, j, r.yeaTally, r.nayTally, yea, nay));
                    ++summary.mismatches;
                }
            }
        } catch (const DataError &e) {
            w.line(notCheckedLine(isHouse, n, e.message()));
            ++summary.notChecked;
        }
    }

    int64_t elapsedMs = clock() - start;
    // A clock passed in through the options may run backwards; the report then shows zero.
    if (elapsedMs < 0)
        elapsedMs = 0;
    // Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
    summary.seconds = (elapsedMs + 500) / 1000;
    w.endLine();
    w.line("Time elapsed: " + text::decimal(summary.seconds) + " seconds to match roll call vote tallies.");
    if (summaryOut)
        *summaryOut = summary;
    return w.bytes();
}

TallyCheckSummary RunTallyCheck(bool isHouse, const TallyCheckOptions &options) {
    TallyCheckSummary summary;
    const QByteArray report = buildTallyReport(isHouse, &summary, options);
    // The report is complete before the file is touched, so an exception while building it leaves
    // an earlier report as it was.
    rollcalloutput::writeWholeFile(reportPath(isHouse), report);
    return summary;
}

int ListTokens() {
    const RecordFile f(dataset::mainFile(QStringLiteral("token.dat")), records::kTokenLength);
    const int n = qMin(120, f.recordCount());
    // The decoded values are dropped; the loop matters because a record that cannot be read
    // throws. A file of 80 records returns 80, one of 500 returns 120.
    for (int i = 1; i <= n; ++i)
        (void)f.read(i, records::decodeToken);
    return n;
}

} // namespace devchecks
