#include "recordfile.h"

#include <QFile>
#include <QFileInfo>

QByteArray readWholeFile(const QString &path) {
    QFile f(path);
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("The file \"%1\" is missing.").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, f.errorString()));
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, f.errorString()));
    return data;
}

RecordFile::RecordFile(const QString &path, int recordLength)
    : m_path(path), m_length(recordLength > 0 ? recordLength : 1), m_data(readWholeFile(path)) {}

RecordFile::RecordFile(const QString &path, const QByteArray &data, int recordLength)
    : m_path(path), m_length(recordLength > 0 ? recordLength : 1), m_data(data) {}

RecordFile RecordFile::fromBytes(const QString &path, const QByteArray &data, int recordLength) {
    return RecordFile(path, data, recordLength);
}

QByteArray RecordFile::record(int n) const {
    if (n < 1 || n > recordCount())
        throw DataError(QStringLiteral("The file \"%1\" holds %2 records of %3 bytes; record %4 is not among them.")
                            .arg(m_path)
                            .arg(recordCount())
                            .arg(m_length)
                            .arg(n));
    return m_data.mid(static_cast<qsizetype>(n - 1) * m_length, m_length);
}

void RecordFile::requireRecords(int count) const {
    if (count > recordCount())
        throw DataError(QStringLiteral("The file \"%1\" holds %2 records of %3 bytes, fewer than the %4 expected.")
                            .arg(m_path)
                            .arg(recordCount())
                            .arg(m_length)
                            .arg(count));
}

QString RecordFile::recordError(int n, const QString &what) const {
    return QStringLiteral("Record %1 of the file \"%2\" is damaged: %3.").arg(n).arg(m_path, what);
}
