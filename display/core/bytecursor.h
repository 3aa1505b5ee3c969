#pragma once
// Little-endian field access inside one record slot. Reading past the slot throws a DataError
// with a short description; the record readers add the file name and record number.

#include "dataerror.h"

#include <QByteArray>

#include <cstdint>

class ByteReader {
public:
    explicit ByteReader(const QByteArray &slot, int offset = 0) : m_data(slot), m_pos(offset) {}

    int16_t i16();
    int32_t i32();
    int64_t i64();
    uint8_t u8();
    float f32();
    double f64();
    QByteArray bytes(int n); // fixed text of n bytes, kept raw

    int position() const { return m_pos; }
    void seek(int offset) { m_pos = offset; }
    int size() const { return static_cast<int>(m_data.size()); }

private:
    void need(int n) const;
    const QByteArray &m_data;
    int m_pos;
};

class ByteWriter {
public:
    explicit ByteWriter(QByteArray &slot, int offset = 0) : m_data(slot), m_pos(offset) {}

    void i16(int16_t v);
    void i32(int32_t v);
    void i64(int64_t v);
    void u8(uint8_t v);
    void f32(float v);
    void f64(double v);
    // Fixed text of n bytes: cut to n, padded on the right with blanks.
    void text(const QByteArray &s, int n);
    void bytes(const QByteArray &s);

    int position() const { return m_pos; }
    void seek(int offset) { m_pos = offset; }

private:
    void room(int n);
    QByteArray &m_data;
    int m_pos;
};

// Blanks (and NULs, which some writers pad with) trimmed off both ends, as readers use a fixed text.
QByteArray trimmedText(const QByteArray &fixed);
