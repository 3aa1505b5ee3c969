/*
 * Translates records between raw slots and structs. The decoders and encoders walk a slot from
 * front to back with a ByteReader or ByteWriter, so the order of the statements is the stored
 * layout, and a field changed in a decoder must change in the matching encoder. The two
 * generations of legislators and roll calls share head and tail templates for the parts they have
 * in common. The Convert functions reduce a newer record to the older struct, so that later code
 * can work with one layout.
 */
#include "records.h"

#include "bytecursor.h"

// Texts compare as raw bytes, so trailing blanks count. Floats compare by value: 0.0 equals -0.0,
// and a record holding a NaN coordinate is not equal even to itself.
bool LegislatorRec::operator==(const LegislatorRec &o) const {
    return name == o.name && stateCode == o.stateCode && district == o.district && partyCode == o.partyCode &&
           coord1 == o.coord1 && coord2 == o.coord2 && id == o.id && id2 == o.id2 && extra == o.extra;
}
// Also compares the two last elements of extra and the tail, which ConvertLegislatorRecord drops;
// records that differ here can be equal once converted.
bool LegislatorRecNew::operator==(const LegislatorRecNew &o) const {
    return name == o.name && stateCode == o.stateCode && district == o.district && partyCode == o.partyCode &&
           coord1 == o.coord1 && coord2 == o.coord2 && id == o.id && id2 == o.id2 && extra == o.extra &&
           tail == o.tail;
}
bool RollCallRec::operator==(const RollCallRec &o) const {
    return issueCode == o.issueCode && clausenCode == o.clausenCode && peltzman1 == o.peltzman1 &&
           peltzman2 == o.peltzman2 && description == o.description && date == o.date && yeaTally == o.yeaTally &&
           nayTally == o.nayTally && yeaCount == o.yeaCount && nayCount == o.nayCount && naCount == o.naCount &&
           spread1 == o.spread1 && mid1 == o.mid1 && spread2 == o.spread2 && mid2 == o.mid2;
}
bool RollCallRecNew::operator==(const RollCallRecNew &o) const {
    return issueCode1 == o.issueCode1 && issueCode2 == o.issueCode2 && clausenCode == o.clausenCode &&
           peltzman1 == o.peltzman1 && peltzman2 == o.peltzman2 && description == o.description && date == o.date &&
           yeaTally == o.yeaTally && nayTally == o.nayTally && yeaCount == o.yeaCount && nayCount == o.nayCount &&
           naCount == o.naCount && spread1 == o.spread1 && mid1 == o.mid1 && spread2 == o.spread2 &&
           mid2 == o.mid2 && moreIntegers == o.moreIntegers && tail == o.tail;
}
bool StateRec::operator==(const StateRec &o) const {
    return name == o.name && abbrev == o.abbrev && value == o.value;
}
bool PartyRec::operator==(const PartyRec &o) const { return code == o.code && name == o.name; }
bool TokenRec::operator==(const TokenRec &o) const {
    return letter == o.letter && value == o.value && name == o.name;
}
bool HouseRec::operator==(const HouseRec &o) const {
    return legislators == o.legislators && rollCalls == o.rollCalls && mapRecords == o.mapRecords;
}
bool SenateRec::operator==(const SenateRec &o) const {
    return legislators == o.legislators && rollCalls == o.rollCalls;
}

namespace records {

namespace {
// The first 32 bytes are the same in both generations: 12 for the name, three 2-byte codes, two
// floats, a 4-byte id and a 2-byte id2. The callers continue with extra at offset 32.
template <class Rec>
void readLegislatorHead(ByteReader &in, Rec &r) {
    r.name = in.bytes(12);
    r.stateCode = in.i16();
    r.district = in.i16();
    r.partyCode = in.i16();
    r.coord1 = in.f32();
    r.coord2 = in.f32();
    r.id = in.i32();
    r.id2 = in.i16();
}
// Must keep the order and the widths of readLegislatorHead, or the fields would come back from
// other offsets.
template <class Rec>
void writeLegislatorHead(ByteWriter &out, const Rec &r) {
    out.text(r.name, 12);
    out.i16(r.stateCode);
    out.i16(r.district);
    out.i16(r.partyCode);
    out.f32(r.coord1);
    out.f32(r.coord2);
    out.i32(r.id);
    out.i16(r.id2);
}
// The fields after the date follow its value directly; their place depends on the date's tag.
template <class Rec>
void readRollCallTail(ByteReader &in, Rec &r) {
    r.date = Cell::read(in);
    r.yeaTally = in.i16();
    r.nayTally = in.i16();
    r.yeaCount = in.i16();
    r.nayCount = in.i16();
    r.naCount = in.i16();
    r.spread1 = in.f32();
    r.mid1 = in.f32();
    r.spread2 = in.f32();
    r.mid2 = in.f32();
}
// Counterpart of readRollCallTail: the date goes first, because where it ends decides where the
// tallies begin.
template <class Rec>
void writeRollCallTail(ByteWriter &out, const Rec &r) {
    r.date.write(out);
    out.i16(r.yeaTally);
    out.i16(r.nayTally);
    out.i16(r.yeaCount);
    out.i16(r.nayCount);
    out.i16(r.naCount);
    out.f32(r.spread1);
    out.f32(r.mid1);
    out.f32(r.spread2);
    out.f32(r.mid2);
}
QByteArray slot(int length) { return QByteArray(length, '\0'); }
} // namespace

// The head's 32 bytes and nine 2-byte values make up the 50 of the slot.
LegislatorRec decodeLegislator(const QByteArray &s) {
    ByteReader in(s);
    LegislatorRec r;
    readLegislatorHead(in, r);
    for (auto &v : r.extra)
        v = in.i16();
    return r;
}

// Here 32 bytes of head, eleven 2-byte values and two 4-byte ones make 62.
LegislatorRecNew decodeLegislatorNew(const QByteArray &s) {
    ByteReader in(s);
    LegislatorRecNew r;
    readLegislatorHead(in, r);
    for (auto &v : r.extra)
        v = in.i16();
    // The reader gives signed values; the cast keeps the bit pattern, so a stored -1 becomes
    // 4294967295.
    for (auto &v : r.tail)
        v = static_cast<uint32_t>(in.i32());
    return r;
}

// The codes and the description fill bytes 0 to 67, so the date starts at 68. The fields after it
// take 26 bytes, which leaves the date at most 16 of the 110.
RollCallRec decodeRollCall(const QByteArray &s) {
    ByteReader in(s);
    RollCallRec r;
    r.issueCode = in.i16();
    r.clausenCode = in.i16();
    r.peltzman1 = in.i16();
    r.peltzman2 = in.i16();
    r.description = in.bytes(60);
    readRollCallTail(in, r);
    return r;
}

// The second issue code moves everything after it by 2 bytes: the description starts at 10 and the
// date at 70.
RollCallRecNew decodeRollCallNew(const QByteArray &s) {
    ByteReader in(s);
    RollCallRecNew r;
    r.issueCode1 = in.i16();
    r.issueCode2 = in.i16();
    r.clausenCode = in.i16();
    r.peltzman1 = in.i16();
    r.peltzman2 = in.i16();
    r.description = in.bytes(60);
    readRollCallTail(in, r);
    // These integers and the tail come right after mid2, so their offsets shift with the size of
    // the date as well.
    for (auto &v : r.moreIntegers)
        v = in.i16();
    for (auto &v : r.tail)
        v = static_cast<uint32_t>(in.i32());
    return r;
}

StateRec decodeState(const QByteArray &s) {
    ByteReader in(s);
    StateRec r;
    r.name = in.bytes(15);
    r.abbrev = in.bytes(2);
    r.value = in.i16();
    return r;
}

PartyRec decodeParty(const QByteArray &s) {
    ByteReader in(s);
    PartyRec r;
    r.code = in.i16();
    r.name = in.bytes(31);
    return r;
}

// The one-byte letter puts value at the odd offset 1; read field by field, it needs no alignment.
TokenRec decodeToken(const QByteArray &s) {
    ByteReader in(s);
    TokenRec r;
    r.letter = in.bytes(1);
    r.value = in.i16();
    r.name = in.bytes(30);
    return r;
}

// Two counts and three map record counts, 2 bytes each, fill the 10 bytes.
HouseRec decodeHouse(const QByteArray &s) {
    ByteReader in(s);
    HouseRec r;
    r.legislators = in.i16();
    r.rollCalls = in.i16();
    for (auto &v : r.mapRecords)
        v = in.i16();
    return r;
}

SenateRec decodeSenate(const QByteArray &s) {
    ByteReader in(s);
    SenateRec r;
    r.legislators = in.i16();
    r.rollCalls = in.i16();
    return r;
}

// The writer fills s in place, so s is returned after the last field has been written.
QByteArray encode(const LegislatorRec &r) {
    QByteArray s = slot(kLegislatorLength);
    ByteWriter out(s);
    writeLegislatorHead(out, r);
    for (auto v : r.extra)
        out.i16(v);
    return s;
}

QByteArray encode(const LegislatorRecNew &r) {
    QByteArray s = slot(kLegislatorNewLength);
    ByteWriter out(s);
    writeLegislatorHead(out, r);
    for (auto v : r.extra)
        out.i16(v);
    // Reverses the cast in decodeLegislatorNew: 4294967295 goes out as -1, the same four bytes.
    for (auto v : r.tail)
        out.i32(static_cast<int32_t>(v));
    return s;
}

QByteArray encode(const RollCallRec &r) {
    QByteArray s = slot(kRollCallLength);
    ByteWriter out(s);
    out.i16(r.issueCode);
    out.i16(r.clausenCode);
    out.i16(r.peltzman1);
    out.i16(r.peltzman2);
    out.text(r.description, 60);
    writeRollCallTail(out, r);
    s.truncate(qMax<qsizetype>(kRollCallLength, out.position()));
    return s;
}

// Follows decodeRollCallNew field by field, with both issue codes first and the extra integers and
// tail straight after the shared part.
QByteArray encode(const RollCallRecNew &r) {
    QByteArray s = slot(kRollCallNewLength);
    ByteWriter out(s);
    out.i16(r.issueCode1);
    out.i16(r.issueCode2);
    out.i16(r.clausenCode);
    out.i16(r.peltzman1);
    out.i16(r.peltzman2);
    out.text(r.description, 60);
    writeRollCallTail(out, r);
    for (auto v : r.moreIntegers)
        out.i16(v);
    for (auto v : r.tail)
        out.i32(static_cast<int32_t>(v));
    return s;
}

QByteArray encode(const StateRec &r) {
    QByteArray s = slot(kStateLength);
    ByteWriter out(s);
    out.text(r.name, 15);
    out.text(r.abbrev, 2);
    out.i16(r.value);
    return s;
}

// The code comes before the name here, whereas a state's value follows its texts.
QByteArray encode(const PartyRec &r) {
    QByteArray s = slot(kPartyLength);
    ByteWriter out(s);
    out.i16(r.code);
    out.text(r.name, 31);
    return s;
}

QByteArray encode(const TokenRec &r) {
    QByteArray s = slot(kTokenLength);
    ByteWriter out(s);
    out.text(r.letter, 1);
    out.i16(r.value);
    out.text(r.name, 30);
    return s;
}

QByteArray encode(const HouseRec &r) {
    QByteArray s = slot(kHouseLength);
    ByteWriter out(s);
    out.i16(r.legislators);
    out.i16(r.rollCalls);
    for (auto v : r.mapRecords)
        out.i16(v);
    return s;
}

QByteArray encode(const SenateRec &r) {
    QByteArray s = slot(kSenateLength);
    ByteWriter out(s);
    out.i16(r.legislators);
    out.i16(r.rollCalls);
    return s;
}

} // namespace records

// The length must fit the generation of the file: record 2 starts at byte 50 in the older layout
// and at 62 in the newer, so a wrong flag misplaces every record after the first.
int32_t LegislatorRecordLength(int useNewData) {
    return useNewData != 0 ? records::kLegislatorNewLength : records::kLegislatorLength;
}

int32_t RollCallRecordLength(int useNewData) {
    return useNewData != 0 ? records::kRollCallNewLength : records::kRollCallLength;
}

// A one-way reduction: extra[9], extra[10] and the tail have no place in the older struct and are
// lost.
LegislatorRec ConvertLegislatorRecord(const LegislatorRecNew &n) {
    LegislatorRec r;
    r.name = n.name;
    r.stateCode = n.stateCode;
    r.district = n.district;
    r.partyCode = n.partyCode;
    r.coord1 = n.coord1;
    r.coord2 = n.coord2;
    r.id = n.id;
    r.id2 = n.id2;
    // The bound is the older array's 9 elements; running to the newer one's 11 would write past
    // the end of r.extra.
    for (size_t i = 0; i < r.extra.size(); ++i)
        r.extra[i] = n.extra[i];
    return r;
}

// issueCode1 becomes the single issue code; issueCode2, moreIntegers and the tail are dropped. The
// other fields keep their values.
RollCallRec ConvertRollCallRecord(const RollCallRecNew &n) {
    RollCallRec r;
    r.issueCode = n.issueCode1;
    r.clausenCode = n.clausenCode;
    r.peltzman1 = n.peltzman1;
    r.peltzman2 = n.peltzman2;
    r.description = n.description;
    r.date = n.date;
    r.yeaTally = n.yeaTally;
    r.nayTally = n.nayTally;
    r.yeaCount = n.yeaCount;
    r.nayCount = n.nayCount;
    r.naCount = n.naCount;
    r.spread1 = n.spread1;
    r.mid1 = n.mid1;
    r.spread2 = n.spread2;
    r.mid2 = n.mid2;
    return r;
}
