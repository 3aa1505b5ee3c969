/*
 * Gathers what the map shows around the drawing for one queue position, in two phases.
 * loadRollCallHeader() checks the position against the queue, opens the roll-call file of that
 * Congress, translates the record's codes through three code lists and, in cross-tab mode, fetches
 * the partner's parameters, all into a HeaderResult. applyHeader() then copies the figures other
 * windows use into the shared variables. Since the loader assigns none of those itself, an
 * exception halfway leaves the previous roll call's figures in place.
 */
#include "header.h"

#include "browse/selectionqueue.h"
#include "codelist.h"
#include "issuefile.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "recordfile.h"
#include "textformat.h"

#include <QFileInfo>

namespace idmap {

namespace queue_messages {
const char kEmpty[] = "You must select at least one roll call to view.";
const char kOutOfRange[] = "You must select a roll call within the range of selected roll calls.";
const char kNoPartner[] = "You must have two roll calls in your selection queue to cross tab.";
} // namespace queue_messages

// Position 5 pairs with 4, but position 1 has nothing before it and pairs with 2. In a queue of
// one that lies past the end, so the caller has to check the result.
int partnerPosition(int position) { return position == 1 ? position + 1 : position - 1; }

namespace {
bool isFile(const QString &path) { return QFileInfo(path).isFile(); }

// The row of the roll-call table behind queue position p, as the queue defines it (a queued row
// the keyword filter dropped from the list is still the queue's).
int checkedRow(int p) {
    if (gSelCount < 1)
        throw QueueError(QString::fromLatin1(queue_messages::kEmpty));
    // QueuedRow() answers 0 for a position without a row; stopping here keeps 0 from being used as
    // an index of the roll-call table.
    const int row = QueuedRow(p);
    if (row == 0)
        throw QueueError(QString::fromLatin1(queue_messages::kOutOfRange));
    return row;
}

// A roll-call record in the older layout whichever layout the file has. The two issue codes of the
// newer layout travel beside it and mean something only when hasNew is set.
struct RecordRead {
    RollCallRec rec;
    bool hasNew = false;
    int16_t issue1 = 0, issue2 = 0;
};

// The file must have been opened with the record length that belongs to the same useNew, or the
// decoder would get slots of the wrong size.
RecordRead readRecord(const RecordFile &f, int r, bool useNew) {
    RecordRead out;
    if (useNew) {
        const RollCallRecNew n = f.read(r, records::decodeRollCallNew);
        out.rec = ConvertRollCallRecord(n);
        out.hasNew = true;
        out.issue1 = n.issueCode1;
        out.issue2 = n.issueCode2;
    } else {
        out.rec = f.read(r, records::decodeRollCall);
    }
    return out;
}

CutParams paramsOf(const RollCallRec &r) {
    CutParams p;
    p.spread1 = r.spread1;
    p.mid1 = r.mid1;
    p.spread2 = r.spread2;
    p.mid2 = r.mid2;
    return p;
}
} // namespace

HeaderResult loadRollCallHeader(int position) {
    HeaderResult h;
    h.position = position;
    h.queueLength = gSelCount;
    // Has to come before the queue and table arrays are indexed with the position, as it throws
    // for an empty queue or a position outside it.
    h.row = checkedRow(position);
    h.rollCall = gSelRollCalls[position];
    const RollCallRow &row = gRollCallTable[h.row];
    h.congress = row.congress;
    h.isHouse = gIsHouse;
    h.chamberLabel = (h.isHouse ? QStringLiteral("House #") : QStringLiteral("Senate #")) + QString::number(h.congress);

    // Taken once, so that the record length, the decoder and the choice of issue codes agree for
    // the roll call and its partner.
    const bool useNew = gUseNewData;
    const RecordFile rif(dataset::congressFile(h.congress, h.isHouse, QStringLiteral(".rif")),
                         RollCallRecordLength(useNew));
    const QString issPath = dataset::congressFile(h.congress, false, QStringLiteral(".iss"));
    // The House has no such file, so its presence counts for the Senate only.
    const bool hasIssueFile = !h.isHouse && isFile(issPath);

    h.textExists = isFile(dataset::rollCallFile(h.congress, h.rollCall, h.isHouse, QStringLiteral(".txt")));
    h.audioExists = isFile(dataset::rollCallFile(h.congress, h.rollCall, h.isHouse, QStringLiteral(".wav")));
    h.pictureExists = isFile(dataset::rollCallFile(h.congress, h.rollCall, h.isHouse, QStringLiteral(".bmp")));

    h.description = row.description;
    h.date = row.date;
    // Gives for example "House #103 Roll Call #12", the short date and "(2/5)" for the second of
    // five queued roll calls.
    h.title2 = h.chamberLabel + QStringLiteral(" Roll Call #") + QString::number(h.rollCall) + QStringLiteral("  ") +
               QString::fromLatin1(text::shortDate(row.date)) + QStringLiteral("  (") + QString::number(position) +
               QLatin1Char('/') + QString::number(h.queueLength) + QLatin1Char(')');

    // Records of the file are numbered by roll call, so the roll-call number is the record number.
    const RecordRead rr = readRecord(rif, h.rollCall, useNew);
    const RollCallRec &rec = rr.rec;

    // Issue codes: one from the older record, or two from the Senate's issue-code file or the
    // newer record (the newer record wins when both exist).
    auto codes = readNumericCodeList(dataset::mainFile(QStringLiteral("isscodes.dat")));
    h.twoIssueCodes = hasIssueFile || useNew;
    if (h.twoIssueCodes) {
        int c1 = 0, c2 = 0;
        // Read even when the newer record replaces the codes just below, so a short issue-code
        // file still raises DataError.
        if (hasIssueFile) {
            const SenateIssueCodes iss = readSenateIssueCodes(RecordFile(issPath, kIssueRecordLength), h.rollCall);
            c1 = iss.first;
            c2 = iss.second;
        }
        // Must follow the block above: the later assignment is what gives the newer record
        // precedence.
        if (rr.hasNew) {
            c1 = rr.issue1;
            c2 = rr.issue2;
        }
        // Both codes are looked up in one call, which puts the texts into v1 and v2; shown() then
        // gives the form for the window.
        CodeValue v1(c1), v2(c2);
        replaceTwo(codes, v1, v2);
        h.issue1 = v1.shown();
        h.issue2 = v2.shown();
    } else {
        CodeValue v(rec.issueCode);
        replaceOne(codes, v);
        h.issue = v.shown();
    }

    codes = readNumericCodeList(dataset::mainFile(QStringLiteral("clacodes.dat")));
    CodeValue clausen(rec.clausenCode);
    replaceOne(codes, clausen);
    h.clausen = clausen.shown();

    codes = readNumericCodeList(dataset::mainFile(QStringLiteral("pelcodes.dat")));
    CodeValue p1(rec.peltzman1), p2(rec.peltzman2);
    replaceTwo(codes, p1, p2);
    h.peltzman1 = p1.shown();
    h.peltzman2 = p2.shown();
    // The Peltzman list has to be the last one loaded into codes, since it is the one
    // applyHeader() stores as the shared code list.
    h.lastCodeList = std::move(codes);

    const QByteArray nl("\n");
    const QByteArray na("N/A");
    if (h.twoIssueCodes) {
        h.codesLabel = h.issue1 + ", " + h.issue2 + nl + h.clausen + nl + h.peltzman1;
        // Codes without a text show as "N/A" in the label but get no entry in the list, which may
        // therefore stay empty.
        if (h.issue1 != na) h.comboItems.push_back(h.issue1);
        if (h.issue2 != na) h.comboItems.push_back(h.issue2);
    } else {
        h.codesLabel = h.issue + nl + h.clausen + nl + h.peltzman1;
        // The list shows the single code's texts too, so it never keeps another roll call's.
        if (h.issue != na) h.comboItems.push_back(h.issue);
    }
    if (h.clausen != na) h.comboItems.push_back("Clausen: " + h.clausen);
    if (h.peltzman1 != na) h.comboItems.push_back("Peltzman: " + h.peltzman1);
    // The second Peltzman code extends the last line of the label and adds no list entry.
    if (h.peltzman2 != na)
        h.codesLabel += ", " + h.peltzman2;

    h.yeaCount = rec.yeaCount;
    h.nayCount = rec.nayCount;
    h.naCount = rec.naCount;
    h.params = paramsOf(rec);

    const dataset::CongressSize size = dataset::readCongressSize(h.congress, h.isHouse);
    h.legislatorCount = size.legislators;
    h.rollCallCount = size.rollCalls;

    h.crossTab = gCrossTabMode;
    if (h.crossTab) {
        // Only position 1 looks forward, so the test below catches a queue of one. It precedes
        // checkedRow() so that the user is told two roll calls are needed, not that the position
        // is out of range.
        h.partnerPosition = partnerPosition(position);
        if (h.partnerPosition > gSelCount)
            throw QueueError(QString::fromLatin1(queue_messages::kNoPartner));
        const int prow = checkedRow(h.partnerPosition);
        h.partnerRollCall = gSelRollCalls[h.partnerPosition];
        const int pc = gRollCallTable[prow].congress;
        RecordRead pr;
        // A partner from another Congress has its own roll-call file and sizes, in the same
        // chamber. Otherwise the file already open and the sizes already read serve again.
        if (pc != h.congress) {
            h.partnerOtherCongress = true;
            h.partnerCongress = pc;
            const dataset::CongressSize ps = dataset::readCongressSize(pc, h.isHouse);
            h.partnerLegislatorCount = ps.legislators;
            h.partnerRollCallCount = ps.rollCalls;
            const RecordFile prif(dataset::congressFile(pc, h.isHouse, QStringLiteral(".rif")),
                                  RollCallRecordLength(useNew));
            pr = readRecord(prif, h.partnerRollCall, useNew);
        } else {
            h.partnerCongress = h.congress;
            h.partnerLegislatorCount = h.legislatorCount;
            h.partnerRollCallCount = h.rollCallCount;
            pr = readRecord(rif, h.partnerRollCall, useNew);
        }
        h.partnerParams = paramsOf(pr.rec);
    }

    h.previousEnabled = position != 1;
    // Uses the queue length copied at the start, so the buttons match the "(2/5)" in the title.
    h.nextEnabled = position != h.queueLength;
    return h;
}

// To be called once loading has succeeded. The shared counters are 16-bit, so the counts are
// narrowed here and must stay within 32767.
void applyHeader(const HeaderResult &h) {
    gNewLine = QStringLiteral("\n");
    gCongress = static_cast<int16_t>(h.congress);
    gLegislatorCount = static_cast<int16_t>(h.legislatorCount);
    gRollCallCount = static_cast<int16_t>(h.rollCallCount);
    gYeaCount = static_cast<int16_t>(h.yeaCount);
    gNayCount = static_cast<int16_t>(h.nayCount);
    gNACount = static_cast<int16_t>(h.naCount);
    storeCodeList(h.lastCodeList);
}

QByteArray idMapCaption(const QByteArray &description) { return "Id Map - " + description; }

} // namespace idmap
