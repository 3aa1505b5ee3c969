/*
 * Reads fixed-length records either from an open file or from bytes in memory, and turns failures
 * into DataError. record() checks the number, then answers from the block m_first when the record
 * lies in it and otherwise reads that one record through readBytes. requireRecords() fills the
 * block, so calling it before a pass over many records replaces many small reads with one.
 */
#include "recordfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>

#include <unistd.h>

QByteArray readWholeFile(const QString &path) {
    QFile f(path);
    // isFile() is also false for a directory, which is therefore reported as missing.
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("The file \"%1\" is missing.").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, f.errorString()));
    QByteArray data = f.readAll();
    // readAll() has no failure result of its own, so the error state is what tells a failed read
    // from an empty file.
    if (f.error() != QFileDevice::NoError)
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, f.errorString()));
    return data;
}

// A record length below 1 is stored as 1, which keeps the division in recordCount() defined.
RecordFile::RecordFile(const QString &path, int recordLength)
    : m_path(path), m_length(recordLength > 0 ? recordLength : 1) {
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("The file \"%1\" is missing.").arg(path));
    // Copies of a RecordFile share this open file; reads give pread their own offset, so the
    // copies do not disturb each other's position.
    m_file = std::make_shared<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, m_file->errorString()));
    m_size = m_file->size();
}

// Every whole record counts as already read, so record() answers from m_first and never reaches
// for the null m_file.
RecordFile::RecordFile(const QString &path, const QByteArray &data, int recordLength)
    : m_path(path), m_length(recordLength > 0 ? recordLength : 1), m_size(data.size()), m_first(data) {
    m_firstCount = recordCount();
}

RecordFile RecordFile::fromBytes(const QString &path, const QByteArray &data, int recordLength) {
    return RecordFile(path, data, recordLength);
}

int RecordFile::recordCount() const {
    const qint64 n = m_size / m_length;
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

QByteArray RecordFile::readBytes(qint64 offset, qint64 length) const {
    QByteArray out(static_cast<qsizetype>(length), '\0');
    qint64 done = 0;
    while (done < length) {
        // pread may deliver fewer bytes than asked for, so the loop goes on from what is done. An
        // interrupted call is repeated; 0 means the file ended early and is an error too.
        const ssize_t n = ::pread(m_file->handle(), out.data() + done, static_cast<size_t>(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2")
                                .arg(m_path, n < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                                   : QStringLiteral("it ends at byte %1").arg(offset + done)));
        done += n;
    }
    return out;
}

QByteArray RecordFile::record(int n) const {
    if (n < 1 || n > recordCount())
        throw DataError(QStringLiteral("The file \"%1\" holds %2 records of %3 bytes; record %4 is not among them.")
                            .arg(m_path)
                            .arg(recordCount())
                            .arg(m_length)
                            .arg(n));
    // Widened before multiplying, so that offsets beyond 2 GB do not overflow an int. Record 3 of
    // 110 bytes starts at byte 220.
    const qint64 at = static_cast<qint64>(n - 1) * m_length;
    if (n <= m_firstCount)
        return m_first.mid(static_cast<qsizetype>(at), m_length);
    return readBytes(at, m_length);
}

void RecordFile::requireRecords(int count, const QString &countsFrom) const {
    const int have = recordCount();
    if (count > have) {
        const QString records = have == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(have);
        // For 1000 bytes in records of 110, have is 9 and rest is 10, so record 10 is "cut short";
        // with 990 bytes rest is 0 and it is "missing".
        const qint64 rest = m_size - static_cast<qint64>(have) * m_length;
        throw DataError(QStringLiteral("The file \"%1\" holds %2 of %3 bytes, fewer than the %4 %5: record %6 is %7.")
                            .arg(m_path, records)
                            .arg(m_length)
                            .arg(count)
                            .arg(countsFrom.isEmpty() ? QStringLiteral("it should") : QStringLiteral("that %1 gives").arg(countsFrom))
                            .arg(have + 1)
                            .arg(rest > 0 ? QStringLiteral("cut short") : QStringLiteral("missing")));
    }
    // Skipped when the block already reaches far enough. If readBytes throws, the old block and
    // its count both stay as they were.
    if (count > m_firstCount && m_file) {
        m_first = readBytes(0, static_cast<qint64>(count) * m_length);
        m_firstCount = count;
    }
}

QString RecordFile::recordError(int n, const QString &what) const {
    return QStringLiteral("Record %1 of the file \"%2\" is damaged: %3.").arg(n).arg(m_path, what);
}
