/*
 * Builds tagged values, turns them into numbers or text, and moves them to and from records
 * through ByteReader and ByteWriter. Apart from text, each value that carries data is held as a
 * double in m_number, and m_tag decides how it is shown, stored and compared. The layouts in
 * valueSize(), read() and write() must agree, so a new tag has to be added to all three.
 */
#include "cell.h"

#include "bytecursor.h"
#include "oledate.h"

Cell Cell::integer(int16_t v) { Cell c; c.m_tag = Tag::Integer; c.m_number = v; return c; }
Cell Cell::longValue(int32_t v) { Cell c; c.m_tag = Tag::Long; c.m_number = v; return c; }
Cell Cell::single(float v) { Cell c; c.m_tag = Tag::Single; c.m_number = v; return c; }
Cell Cell::doubleValue(double v) { Cell c; c.m_tag = Tag::Double; c.m_number = v; return c; }
// The scaled integer is kept beside the double because storing and comparing need it exact: 12345
// stands for 1.2345.
Cell Cell::currency(int64_t v) { Cell c; c.m_tag = Tag::Currency; c.m_currency = v; c.m_number = v / 10000.0; return c; }
Cell Cell::date(double serial) { Cell c; c.m_tag = Tag::Date; c.m_number = serial; return c; }
Cell Cell::text(const QByteArray &ansi) { Cell c; c.m_tag = Tag::Text; c.m_text = ansi; return c; }
Cell Cell::boolean(bool v) { Cell c; c.m_tag = Tag::Boolean; c.m_number = v ? -1 : 0; return c; }
Cell Cell::byte(uint8_t v) { Cell c; c.m_tag = Tag::Byte; c.m_number = v; return c; }
Cell Cell::null() { Cell c; c.m_tag = Tag::Null; return c; }

// A date is not counted as a number here, although number() returns its serial.
bool Cell::isNumber() const {
    switch (m_tag) {
    case Tag::Integer: case Tag::Long: case Tag::Single: case Tag::Double:
    case Tag::Currency: case Tag::Boolean: case Tag::Byte:
        return true;
    default:
        return false;
    }
}

double Cell::number() const {
    return m_tag == Tag::Text || m_tag == Tag::Empty || m_tag == Tag::Null ? 0.0 : m_number;
}

QByteArray Cell::toText() const {
    switch (m_tag) {
    case Tag::Empty: case Tag::Null: return QByteArray();
    case Tag::Text: return m_text;
    case Tag::Date: return oledate::formatShort(m_number);
    case Tag::Boolean: return m_number != 0 ? "True" : "False";
    // Seven digits suit a float: 0.1 prints as "0.1" and not with the digits the wider double
    // would show.
    case Tag::Single: return QByteArray::number(static_cast<float>(m_number), 'g', 7);
    case Tag::Double: case Tag::Currency: return QByteArray::number(m_number, 'g', 15);
    default: return QByteArray::number(static_cast<qlonglong>(m_number));
    }
}

int Cell::valueSize(uint16_t tag, int textLength) {
    switch (tag) {
    case 0: case 1: return 0;
    case 2: return 2;
    case 3: return 4;
    case 4: return 4;
    case 5: case 6: case 7: return 8;
    // The 2 is the length field in front of the text, so "abc" takes 5 bytes here and 7 in
    // storedSize().
    case 8: return 2 + textLength;
    case 11: return 2;
    case 17: return 1;
    default: return -1;
    }
}

Cell Cell::read(ByteReader &in) {
    // Kept from before the tag is read, so that errors name the start of the value.
    const int at = in.position();
    const uint16_t tag = static_cast<uint16_t>(in.i16());
    switch (tag) {
    case 0: return Cell();
    case 1: return null();
    case 2: return integer(in.i16());
    case 3: return longValue(in.i32());
    case 4: return single(in.f32());
    case 5: return doubleValue(in.f64());
    case 6: return currency(in.i64());
    case 7: return date(in.f64());
    case 8: {
        // The length is unsigned: a stored 0x9C40 means 40000 bytes, not a negative count.
        const int n = static_cast<uint16_t>(in.i16());
        // Checked ahead of bytes(), whose own error would not say that a tagged text was being
        // read.
        if (in.position() + n > in.size())
            throw DataError(QStringLiteral("the text of %1 bytes in the tagged value at byte %2 runs past the end of the record")
                                .arg(n).arg(at));
        return text(in.bytes(n));
    }
    // Any nonzero value reads as true and is written back as -1.
    case 11: return boolean(in.i16() != 0);
    case 17: return byte(in.u8());
    default:
        throw DataError(QStringLiteral("unknown tagged value type %1 at byte %2").arg(tag).arg(at));
    }
}

int Cell::storedSize() const {
    return 2 + valueSize(static_cast<uint16_t>(m_tag), static_cast<int>(m_text.size()));
}

void Cell::write(ByteWriter &out) const {
    out.i16(static_cast<int16_t>(m_tag));
    switch (m_tag) {
    case Tag::Empty: case Tag::Null: break;
    case Tag::Integer: out.i16(static_cast<int16_t>(m_number)); break;
    case Tag::Long: out.i32(static_cast<int32_t>(m_number)); break;
    case Tag::Single: out.f32(static_cast<float>(m_number)); break;
    case Tag::Double: case Tag::Date: out.f64(m_number); break;
    case Tag::Currency: out.i64(m_currency); break;
    case Tag::Text: out.i16(static_cast<int16_t>(m_text.size())); out.bytes(m_text); break;
    case Tag::Boolean: out.i16(m_number != 0 ? -1 : 0); break;
    case Tag::Byte: out.u8(static_cast<uint8_t>(m_number)); break;
    }
}

bool Cell::operator==(const Cell &o) const {
    // Type counts as well as value: an Integer 5 and a Long 5 differ.
    if (m_tag != o.m_tag)
        return false;
    if (m_tag == Tag::Text)
        return m_text == o.m_text;
    if (m_tag == Tag::Currency)
        return m_currency == o.m_currency;
    // NaN is unequal to itself, so the second test lets two NaN values of one type match.
    return m_number == o.m_number || (m_number != m_number && o.m_number != o.m_number);
}
