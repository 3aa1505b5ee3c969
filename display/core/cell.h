#pragma once
// A tagged value: a number, a text, a date or nothing, keeping the type it was given. In record
// files it is stored as a 2-byte type tag (the OLE Automation variant numbers) and a value whose
// size depends on the tag.

#include <QByteArray>

#include <cstdint>

class ByteReader;
class ByteWriter;

class Cell {
public:
    enum class Tag : uint16_t {
        Empty = 0,
        Null = 1,
        Integer = 2,
        Long = 3,
        Single = 4,
        Double = 5,
        Currency = 6,
        Date = 7,
        Text = 8,
        Boolean = 11,
        Byte = 17,
    };

    // Bytes a tagged value is counted as in a record length.
    static constexpr int kSlotBytes = 16;

    Cell() = default;
    static Cell integer(int16_t v);
    static Cell longValue(int32_t v);
    static Cell single(float v);
    static Cell doubleValue(double v);
    static Cell currency(int64_t scaledBy10000);
    static Cell date(double serial);
    static Cell text(const QByteArray &ansi);
    static Cell boolean(bool v);
    static Cell byte(uint8_t v);
    static Cell null();

    Tag tag() const { return m_tag; }
    bool isEmpty() const { return m_tag == Tag::Empty; }
    bool isDate() const { return m_tag == Tag::Date; }
    bool isText() const { return m_tag == Tag::Text; }
    bool isNumber() const;

    double number() const;              // numeric value (date serial, truth -1/0); 0 for text and empty
    const QByteArray &textValue() const { return m_text; }
    QByteArray toText() const;          // decimal text of a number, the date as "m/d/yyyy", the text itself

    // Reads tag and value at the reader's position; an unknown tag throws DataError.
    static Cell read(ByteReader &in);
    // Bytes the value occupies after the tag, -1 for an unknown tag.
    static int valueSize(uint16_t tag, int textLength = 0);
    void write(ByteWriter &out) const;
    int storedSize() const; // tag and value bytes

    bool operator==(const Cell &o) const;
    bool operator!=(const Cell &o) const { return !(*this == o); }

private:
    Tag m_tag = Tag::Empty;
    double m_number = 0.0;
    int64_t m_currency = 0;
    QByteArray m_text;
};
