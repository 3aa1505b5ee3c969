/*
 * Builds the paths of the data set's files and decodes their records into vectors. A caller first
 * takes the counts of a Congress from its size record and hands them to the list readers, which
 * require that many records before they decode one. Paths are put together from the shared
 * prefixes at each call, so a changed prefix counts from the next read on. A StateTable is the
 * exception: it keeps the path and the records it was built with.
 */
#include "dataset.h"

#include "globals.h"
#include "recordfile.h"

namespace dataset {
namespace {
// Records 1..count of a file that must hold them, each made by record(k).
template <class Record>
auto firstRecords(const RecordFile &f, int count, const QString &countsFrom, Record record)
    -> std::vector<decltype(record(1))> {
    // Checked before the reserve below, so a count the file cannot meet is refused before memory
    // is set aside for it.
    f.requireRecords(count, countsFrom);
    std::vector<decltype(record(1))> out;
    // A negative count cast to size_t would become an enormous reservation; here it reserves
    // nothing and the loop does not run.
    out.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int k = 1; k <= count; ++k)
        out.push_back(record(k));
    // Record 1 sits at index 0, so callers find record k at k - 1.
    return out;
}
// Roll call r of either generation, in the older layout.
RollCallRec readRollCallRecord(const RecordFile &f, int r, bool useNewData) {
    // Callers get one layout whichever generation is stored. What the older layout has no field
    // for is lost here, which is why readRollCallsNew decodes without this step.
    return useNewData ? ConvertRollCallRecord(f.read(r, records::decodeRollCallNew)) : f.read(r, records::decodeRollCall);
}
// Record numbers are 16-bit codes (state codes, symbol indexes): no more are ever read.
constexpr int kMaxCodedRecords = 32767;
} // namespace

QString sizeRecordName(int congress, bool isHouse) {
    return QStringLiteral("record %1 of \"%2\"").arg(congress).arg(mainFile(isHouse ? QStringLiteral("houses.dat") : QStringLiteral("senates.dat")));
}

QString congressFile(int congress, bool isHouse, const QString &ext) {
    // The prefix is joined as it stands and must bring its own trailing separator; an empty one
    // gives a path relative to the working directory.
    return isHouse ? gHouseDir + QString::number(congress) + ext
                   : gSenateDir + QString::number(congress) + QLatin1Char('s') + ext;
}

QString rollCallFile(int congress, int rollCall, bool isHouse, const QString &ext) {
    const QString stem = QString::number(congress) + QLatin1Char('_') + QString::number(rollCall);
    return isHouse ? gHouseDir + stem + ext : gSenateDir + stem + QLatin1Char('s') + ext;
}

QString mainFile(const QString &name) { return gMainDir + name; }

HouseRec readHouseRec(int congress) {
    RecordFile f(mainFile(QStringLiteral("houses.dat")), records::kHouseLength);
    // The Congress number is itself the record number: Congress 103 is record 103, with no lookup
    // between.
    return f.read(congress, records::decodeHouse);
}

CongressSize readCongressSize(int congress, bool isHouse) {
    CongressSize size;
    QString path;
    if (isHouse) {
        const HouseRec h = readHouseRec(congress);
        size = {h.legislators, h.rollCalls};
        path = mainFile(QStringLiteral("houses.dat"));
    } else {
        RecordFile f(mainFile(QStringLiteral("senates.dat")), records::kSenateLength);
        const SenateRec s = f.read(congress, records::decodeSenate);
        size = {s.legislators, s.rollCalls};
        path = f.path();
    }
    // The counts later serve as loop bounds and vector sizes, so a negative one must stop here.
    // Zero passes: a Congress without roll calls is valid.
    if (size.legislators < 0 || size.rollCalls < 0)
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: it gives %3 legislators and %4 roll calls.")
                            .arg(congress)
                            .arg(path)
                            .arg(size.legislators)
                            .arg(size.rollCalls));
    return size;
}

std::vector<LegislatorRec> readLegislators(int congress, bool isHouse, int count, bool useNewData) {
    // useNewData picks the record length here and the decoder below; the two must agree, or
    // records would be cut at the wrong bytes.
    const RecordFile f(congressFile(congress, isHouse, QStringLiteral(".lcr")), LegislatorRecordLength(useNewData));
    return firstRecords(f, count, sizeRecordName(congress, isHouse), [&](int k) {
        return useNewData ? ConvertLegislatorRecord(f.read(k, records::decodeLegislatorNew))
                          : f.read(k, records::decodeLegislator);
    });
}

std::vector<RollCallRec> readRollCalls(int congress, bool isHouse, int count, bool useNewData) {
    const RecordFile f(congressFile(congress, isHouse, QStringLiteral(".rif")), RollCallRecordLength(useNewData));
    return firstRecords(f, count, sizeRecordName(congress, isHouse),
                        [&](int r) { return readRollCallRecord(f, r, useNewData); });
}

std::vector<RollCallRecNew> readRollCallsNew(int congress, bool isHouse, int count) {
    const RecordFile f(congressFile(congress, isHouse, QStringLiteral(".rif")), records::kRollCallNewLength);
    return firstRecords(f, count, sizeRecordName(congress, isHouse),
                        [&](int r) { return f.read(r, records::decodeRollCallNew); });
}

// Reads a single record without consulting the size record, so the roll call number is not
// compared with the count given there.
RollCallRec readRollCall(int congress, bool isHouse, int rollCall, bool useNewData) {
    const RecordFile f(congressFile(congress, isHouse, QStringLiteral(".rif")), RollCallRecordLength(useNewData));
    return readRollCallRecord(f, rollCall, useNewData);
}

StateTable::StateTable() : m_path(mainFile(QStringLiteral("state.dat"))) {
    RecordFile f(m_path, records::kStateLength);
    // The number of states comes from the file itself. In a file of 40000 records, those after
    // 32767 are left out, since no 16-bit code could name them.
    const int n = qMin(f.recordCount(), kMaxCodedRecords);
    f.requireRecords(n);
    m_states.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i)
        m_states.push_back(f.read(i, records::decodeState));
}

// The reference points into m_states, which is filled in the constructor and not changed
// afterwards, so it stays valid as long as the table does.
const StateRec &StateTable::state(int code) const {
    if (!has(code))
        throw DataError(QStringLiteral("The state code %1 is not a record of the file \"%2\" (%3 records).")
                            .arg(code)
                            .arg(m_path)
                            .arg(count()));
    return m_states[static_cast<size_t>(code - 1)];
}

const StateRec &StateTable::stateOf(const LegislatorRec &l, const QString &legislatorFile, int record) const {
    // Tested here although state() tests again, because the two errors blame different files: this
    // one names the legislator record that holds the bad code.
    if (!has(l.stateCode))
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: its state code %3 is not a record of \"%4\" (%5 records).")
                            .arg(record)
                            .arg(legislatorFile)
                            .arg(l.stateCode)
                            .arg(m_path)
                            .arg(count()));
    return state(l.stateCode);
}

VoteMatrix openVoteMatrix(int congress, bool isHouse, int legislators, int rollCalls) {
    return VoteMatrix(congressFile(congress, isHouse, QStringLiteral(".vot")), legislators, rollCalls,
                      sizeRecordName(congress, isHouse));
}

std::vector<PartyRec> readParties(int count) {
    RecordFile f(mainFile(QStringLiteral("party.dat")), records::kPartyLength);
    // With the default count, a file of fewer than 100 parties is an error, whereas readTokens
    // accepts as many records as its file holds.
    f.requireRecords(count);
    std::vector<PartyRec> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(f.read(i, records::decodeParty));
    return out;
}

std::vector<TokenRec> readTokens() {
    RecordFile f(mainFile(QStringLiteral("token.dat")), records::kTokenLength);
    const int n = qMin(f.recordCount(), kMaxCodedRecords);
    f.requireRecords(n);
    std::vector<TokenRec> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(f.read(i, records::decodeToken));
    return out;
}

} // namespace dataset
