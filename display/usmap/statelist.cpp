/*
 * Reads the state list into records and turns records back into 33-byte slots. decodeStateListRec
 * and encodeStateListRec walk the same fields in the same order and rely on the cursor for the
 * offsets, so a change to one needs the same change in the other.
 */
#include "statelist.h"

#include "bytecursor.h"
#include "dataset.h"
#include "recordfile.h"

namespace usmap {

StateListRec decodeStateListRec(const QByteArray &slot) {
    ByteReader in(slot);
    StateListRec r;
    r.name = in.bytes(15);
    r.abbrev = in.bytes(2);
    r.accession = in.i16();
    r.mapCode = in.i16();
    r.stateCode = in.i16();
    r.unused = in.i16();
    r.label = in.bytes(8);
    return r;
}

QByteArray encodeStateListRec(const StateListRec &r) {
    QByteArray slot(kStateListLength, '\0');
    ByteWriter out(slot);
    out.text(r.name, 15);
    out.text(r.abbrev, 2);
    out.i16(r.accession);
    out.i16(r.mapCode);
    out.i16(r.stateCode);
    out.i16(r.unused);
    out.text(r.label, 8);
    return slot;
}

std::vector<StateListRec> decodeStateList(const QString &path, const QByteArray &bytes) {
    const RecordFile f = RecordFile::fromBytes(path, bytes, kStateListLength);
    // A short file fails here, before a record is decoded; records after the 50th are left unread.
    f.requireRecords(kStateListRecords);
    std::vector<StateListRec> out;
    out.reserve(kStateListRecords);
    // Record numbers start at 1, so record n lands at index n - 1.
    for (int n = 1; n <= kStateListRecords; ++n)
        out.push_back(f.read(n, decodeStateListRec));
    return out;
}

std::vector<StateListRec> readStateList() {
    const QString path = dataset::mainFile(QStringLiteral("state list.dat"));
    return decodeStateList(path, readWholeFile(path));
}

} // namespace usmap
