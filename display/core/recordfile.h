#pragma once
// Read-only access to a file of fixed-length records numbered from 1. The whole file is read
// when it is opened (the data set's files are small); nothing is ever created or written here.

#include "dataerror.h"

#include <QByteArray>
#include <QString>

class RecordFile {
public:
    // Throws DataError when the file is missing or cannot be read.
    RecordFile(const QString &path, int recordLength);
    // The same over bytes already in memory; `path` only names them in messages.
    static RecordFile fromBytes(const QString &path, const QByteArray &data, int recordLength);

    const QString &path() const { return m_path; }
    int recordLength() const { return m_length; }
    // Whole records in the file (a short last record does not count).
    int recordCount() const { return static_cast<int>(m_data.size() / m_length); }

    // Record n (from 1). Throws DataError naming the file and the record when n is not a whole
    // record of the file.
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

    // Throws unless the file holds at least `count` records.
    void requireRecords(int count) const;

    QString recordError(int n, const QString &what) const;

private:
    RecordFile(const QString &path, const QByteArray &data, int recordLength);
    QString m_path;
    int m_length;
    QByteArray m_data;
};

// Reads a whole file that must exist; throws DataError naming it otherwise.
QByteArray readWholeFile(const QString &path);
