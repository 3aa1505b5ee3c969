/*
 * Reads and writes numbers and fixed texts at a moving position in a byte array held by reference,
 * so the array must outlive the cursor. Floats pass through the integer of their size and i64
 * through two i32 calls, which leaves the byte order to i16 and i32 alone. The reader checks the
 * length with need() before it touches the data, while the writer lets room() grow the array.
 */
#include "bytecursor.h"

#include <cstring>

// A field may end exactly at the end of the record: at position 6 of 8 bytes, two bytes pass and
// four throw.
void ByteReader::need(int n) const {
    if (m_pos < 0 || n < 0 || m_pos + n > m_data.size())
        throw DataError(QStringLiteral("a field at byte %1 runs past the end of the record (%2 bytes)")
                            .arg(m_pos)
                            .arg(m_data.size()));
}

int16_t ByteReader::i16() {
    need(2);
    // Unsigned bytes keep a value from 0x80 up from spreading its sign over the other byte: FE FF
    // gives 0xFFFE, which is -2.
    const auto *p = reinterpret_cast<const unsigned char *>(m_data.constData() + m_pos);
    m_pos += 2;
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

int32_t ByteReader::i32() {
    need(4);
    const auto *p = reinterpret_cast<const unsigned char *>(m_data.constData() + m_pos);
    m_pos += 4;
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}

int64_t ByteReader::i64() {
    // Low half first; the two calls must stay separate statements, since each moves the position.
    const uint32_t lo = static_cast<uint32_t>(i32());
    const uint32_t hi = static_cast<uint32_t>(i32());
    return static_cast<int64_t>((uint64_t(hi) << 32) | lo);
}

uint8_t ByteReader::u8() {
    need(1);
    return static_cast<uint8_t>(m_data[m_pos++]);
}

float ByteReader::f32() {
    const uint32_t bits = static_cast<uint32_t>(i32());
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double ByteReader::f64() {
    const uint64_t bits = static_cast<uint64_t>(i64());
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

QByteArray ByteReader::bytes(int n) {
    need(n);
    QByteArray out = m_data.mid(m_pos, n);
    m_pos += n;
    return out;
}

// Zero bytes also fill a gap left by seek(): writing 2 bytes at position 10 of a 4-byte array
// appends 8.
void ByteWriter::room(int n) {
    if (m_pos + n > m_data.size())
        m_data.append(QByteArray(m_pos + n - m_data.size(), '\0'));
}

void ByteWriter::i16(int16_t v) {
    room(2);
    m_data[m_pos] = static_cast<char>(v & 0xFF);
    m_data[m_pos + 1] = static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
    m_pos += 2;
}

void ByteWriter::i32(int32_t v) {
    room(4);
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        m_data[m_pos + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    m_pos += 4;
}

void ByteWriter::i64(int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    i32(static_cast<int32_t>(u & 0xFFFFFFFFu));
    i32(static_cast<int32_t>(u >> 32));
}

void ByteWriter::u8(uint8_t v) {
    room(1);
    m_data[m_pos++] = static_cast<char>(v);
}

void ByteWriter::f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    i32(static_cast<int32_t>(bits));
}

void ByteWriter::f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    i64(static_cast<int64_t>(bits));
}

void ByteWriter::text(const QByteArray &s, int n) {
    QByteArray fixed = s.left(n);
    if (fixed.size() < n)
        fixed.append(QByteArray(n - fixed.size(), ' '));
    bytes(fixed);
}

void ByteWriter::bytes(const QByteArray &s) {
    room(static_cast<int>(s.size()));
    std::memcpy(m_data.data() + m_pos, s.constData(), static_cast<size_t>(s.size()));
    m_pos += static_cast<int>(s.size());
}

// A text of nothing but blanks and NULs comes back empty; those between other characters stay.
QByteArray trimmedText(const QByteArray &fixed) {
    qsizetype b = 0, e = fixed.size();
    while (b < e && (fixed[b] == ' ' || fixed[b] == '\0'))
        ++b;
    while (e > b && (fixed[e - 1] == ' ' || fixed[e - 1] == '\0'))
        --e;
    return fixed.mid(b, e - b);
}
