/*
 * Searches the roll-call files of the requested Congresses and publishes the matches. Run checks
 * the size of each file set, reads record after record, applies the test of the chosen way and
 * collects rows in a Result of its own. Commit copies that Result into the shared table and
 * counts, so it belongs after a Run that ended without an exception. The message functions only
 * build text for the user.
 */
#include "rollcallsearch.h"

#include "codepage.h"
#include "dataset.h"
#include "descriptions.h"
#include "recordfile.h"
#include "selectionqueue.h"

#include <memory>

namespace search {

// Cuts blanks only, not tabs or other white space; a text of nothing but blanks becomes empty.
QByteArray TrimRight(const QByteArray &text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return text.left(n);
}

RollCallRow RowFromRecord(int rollCall, const RollCallRec &rec, int congress) {
    RollCallRow row;
    row.rollCall = static_cast<int16_t>(rollCall);
    row.description = TrimRight(rec.description);
    row.date = rec.date;
    row.yea = rec.yeaTally;
    row.nay = rec.nayTally;
    row.congress = static_cast<int16_t>(congress);
    return row;
}

// One matching code is enough, and an empty code list matches nothing. Ways without a code scheme
// also give false, so Run handles All and Keyword before it gets here.
bool CodeMatches(Way way, const RollCallRec &older, const RollCallRecNew *newer, const std::vector<int16_t> &codes) {
    for (int16_t c : codes) {
        switch (way) {
        case Way::Issue:
            // With a newer record both of its issue codes are compared and older.issueCode is not
            // consulted. The other schemes read the converted record in either case.
            if (newer ? (newer->issueCode1 == c || newer->issueCode2 == c) : older.issueCode == c)
                return true;
            break;
        case Way::Clausen:
            if (older.clausenCode == c)
                return true;
            break;
        case Way::Peltzman:
            if (older.peltzman1 == c || older.peltzman2 == c)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

Result Run(const Request &req, Progress &progress) {
    Result result;
    for (int congress : req.congresses) {
        const dataset::CongressSize size = dataset::readCongressSize(congress, req.isHouse);
        result.congress = congress;
        result.legislatorCount = size.legislators;
        result.rollCallCount = size.rollCalls;

        RecordFile rif(dataset::congressFile(congress, req.isHouse, QStringLiteral(".rif")),
                       RollCallRecordLength(req.useNewData));
        // Checked before the loop, so a file set that does not fit its stated size is reported
        // before any of this Congress's records are read.
        rif.requireRecords(size.rollCalls, dataset::sizeRecordName(congress, req.isHouse));
        // The description files are opened for a keyword search only; the other ways never touch
        // this pointer.
        std::unique_ptr<DescriptionFiles> pair;
        if (req.way == Way::Keyword) {
            pair = std::make_unique<DescriptionFiles>(congress, req.isHouse);
            pair->requireEntries(size.rollCalls, dataset::sizeRecordName(congress, req.isHouse));
        }
        progress.setFigure(QString::number(congress));

        for (int j = 1; j <= size.rollCalls; ++j) {
            RollCallRec rec;
            RollCallRecNew newer;
            // The newer record is kept beside its converted form because CodeMatches needs the
            // second issue code, while the rest of the loop works on one common record type.
            if (req.useNewData) {
                newer = rif.read(j, records::decodeRollCallNew);
                rec = ConvertRollCallRecord(newer);
            } else {
                rec = rif.read(j, records::decodeRollCall);
            }
            bool match = false;
            switch (req.way) {
            case Way::All: match = true; break;
            case Way::Keyword:
                progress.yield();
                match = MatchKeywords(req.keywords, RollCallTexts(rec.description, pair->view(j)));
                break;
            default:
                match = CodeMatches(req.way, rec, req.useNewData ? &newer : nullptr, req.subjectCodes);
                break;
            }
            if (match) {
                // The limit is tested only when a further match turns up, so exactly kRollCallRows
                // matches do not set the full flag. Returning here leaves the remaining Congresses
                // unread, and result.congress is the one in which the search stopped.
                if (static_cast<int>(result.rows.size()) >= limits::kRollCallRows) {
                    result.full = true;
                    return result;
                }
                result.rows.push_back(RowFromRecord(j, rec, congress));
            }
            // The division cannot meet a zero, since the loop body does not run for a Congress
            // without roll calls. At j = 20 of 400 the bar shows 5 percent.
            if (j % 20 == 0)
                progress.setPercent(static_cast<double>(j) / size.rollCalls * 100.0);
        }
        progress.setPercent(100.0);
    }
    return result;
}

QString SummaryText(bool isHouse, int count) {
    return (isHouse ? QStringLiteral("House(s) searched: ") : QStringLiteral("Senate(s) searched: ")) +
           QString::number(count);
}

// The first keyword gets its line even when it is empty, while an empty second or third one is
// left out. A typed keyword is listed even if its connector is "(none)".
QString FailureMessage(bool keywordSearch, const KeywordQuery &k, const std::vector<QByteArray> &names,
                       const QString &summary) {
    const QChar cr(13);
    QString m = QStringLiteral("Failed search: No matches found for") + cr + cr;
    if (keywordSearch) {
        m += codepage::toUnicode(k.keyword1);
        if (!k.keyword2.isEmpty())
            m += cr + codepage::toUnicode(k.keyword2);
        if (!k.keyword3.isEmpty())
            m += cr + codepage::toUnicode(k.keyword3);
        m += cr;
        m += cr;
    } else {
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            m += codepage::toUnicode(*it) + cr;
        m += cr;
    }
    return m + summary;
}

QString FullMessage() {
    // Both %1 markers are filled by the single arg call, which replaces every occurrence of the
    // lowest-numbered marker.
    return QStringLiteral("The search found more than %1 roll calls; only the first %1 are listed.").arg(limits::kRollCallRows);
}

// The shared arrays count from 1 while the vectors count from 0, hence the + 1 and the increment
// before use. Table rows beyond the new count keep their old content, so readers must respect the
// count.
void Commit(const Request &req, const Result &result) {
    for (size_t i = 0; i < result.rows.size(); ++i)
        gRollCallTable[static_cast<int>(i) + 1] = result.rows[i];
    gRollCallTableCount = static_cast<int16_t>(result.rows.size());
    gQueuedRowsEnd = gRollCallTableCount; // no queued row stands behind a new result
    if (result.congress != 0) {
        gCongress = static_cast<int16_t>(result.congress);
        gLegislatorCount = static_cast<int16_t>(result.legislatorCount);
        gRollCallCount = static_cast<int16_t>(result.rollCallCount);
    }
    gSelCongressCount = 0;
    for (int c : req.congresses)
        gSelCongresses[++gSelCongressCount] = static_cast<int16_t>(c);
    gIsHouse = req.isHouse;
}

} // namespace search
