#pragma once
// Read-only access to a file of fixed-length records numbered from 1. Opening a file reads
// nothing but its size; a record is read when it is asked for, and requireRecords() reads the
// first records at once for the readers that go through them all. So a file far longer than its
// counts say costs no more than the records read. Nothing is ever created or written here.

#include "dataerror.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

class RecordFile {
public:
    // Throws DataError when the file is missing or cannot be opened.
    RecordFile(const QString &path, int recordLength);
    // The same over bytes already in memory; `path` only names them in messages.
    static RecordFile fromBytes(const QString &path, const QByteArray &data, int recordLength);

    const QString &path() const { return m_path; }
    int recordLength() const { return m_length; }
    // Whole records in the file (a short last record does not count).
    int recordCount() const;
    qint64 size() const { return m_size; }

    // Record n (from 1). Throws DataError naming the file and the record when n is not a whole
    // record of the file or it cannot be read.
    QByteArray record(int n) const;

    // Record n decoded with decode(slot); a field that does not fit becomes a DataError naming
    // the file and the record.
    template <class Decode>
    auto read(int n, Decode decode) const -> decltype(decode(QByteArray())) {
        const QByteArray slot = record(n);
        try {
            return decode(slot);
        } catch (const DataError &e) {
            throw DataError(recordError(n, e.message()));
        }
    }

    // Throws unless the file holds at least `count` records, naming the file, the first record
    // missing and, when given, where the count came from (`countsFrom`, e.g. record 103 of
    // "main/houses.dat"). Then reads records 1..count at once.
    void requireRecords(int count, const QString &countsFrom = QString()) const;

    QString recordError(int n, const QString &what) const;

private:
    RecordFile(const QString &path, const QByteArray &data, int recordLength);
    QByteArray readBytes(qint64 offset, qint64 length) const;

    QString m_path;
    int m_length;
    qint64 m_size = 0;
    std::shared_ptr<QFile> m_file; // null for bytes in memory
    mutable QByteArray m_first;    // records 1..m_firstCount, read at once (all of them in memory)
    mutable int m_firstCount = 0;
};

// Reads a whole file that must exist; throws DataError naming it otherwise.
QByteArray readWholeFile(const QString &path);
