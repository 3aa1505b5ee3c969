/*
 * Loads the index and data file of a Congress into memory and cuts single roll-call entries out of
 * them. The constructor reads the index first, because its positions decide how much of the data
 * file is needed. Later calls work on memory alone: view does all the checking and returns
 * pointers, and entry copies the texts from that view. A bad position does not stop the loading;
 * it is reported when its roll call is asked for.
 */
#include "descriptions.h"

#include "dataerror.h"
#include "dataset.h"
#include "recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace descriptions {
QString indexFile(int congress, bool isHouse) { return dataset::congressFile(congress, isHouse, QStringLiteral(".din")); }
QString dataFile(int congress, bool isHouse) { return dataset::congressFile(congress, isHouse, QStringLiteral(".dbn")); }
} // namespace descriptions

namespace {
// The roll-call numbers are 16-bit: no index entry beyond this one is ever asked for.
constexpr qint64 kMaxEntries = 32767;

QByteArray readPrefix(QFile &f, const QString &path, qint64 length) {
    // A read that comes up short is an error even when the device reports none, for instance when
    // the file shrank after its size was taken. A length of 0 gives an empty array.
    QByteArray out = f.read(length);
    if (f.error() != QFileDevice::NoError || out.size() != length)
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, f.errorString()));
    return out;
}

void openForReading(QFile &f, const QString &path) {
    // Tested apart from opening so that a missing file gets its own message; a directory counts as
    // missing too.
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("The file \"%1\" is missing.").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, f.errorString()));
}
} // namespace

DescriptionFiles::DescriptionFiles(int congress, bool isHouse)
    : m_indexPath(descriptions::indexFile(congress, isHouse)), m_dataPath(descriptions::dataFile(congress, isHouse)) {
    QFile index(m_indexPath), data(m_dataPath);
    openForReading(index, m_indexPath);
    openForReading(data, m_dataPath);
    // At most 32767 x 4 = 131068 bytes, however large the index is.
    m_index = readPrefix(index, m_indexPath, qMin(index.size(), kMaxEntries * descriptions::kIndexRecordLength));
    m_dataSize = data.size();
    // The furthest byte an entry of the index can use: its fixed part, the length field and the
    // longest text a 16-bit length allows.
    qint64 reach = 0;
    for (int r = 1; r <= indexCount(); ++r) {
        const qint64 p = qFromLittleEndian<qint32>(m_index.constData() + static_cast<qsizetype>(r - 1) * 4);
        // Unusable positions are passed over, so they cannot enlarge the read. The test matches
        // the one in view: any position view accepts therefore has its length field inside m_data.
        if (p >= 1 && p - 1 + descriptions::kHeaderBytes <= m_dataSize)
            reach = qMax(reach, p - 1 + descriptions::kHeaderBytes + 32767);
    }
    // An entry at p = 101 needs up to 100 + 60 + 32767 = 32927 bytes, or the whole file if that is
    // shorter. Without a usable entry nothing is read.
    m_data = readPrefix(data, m_dataPath, qMin(reach, m_dataSize));
}

DescriptionFiles::DescriptionFiles(const QByteArray &index, const QByteArray &data, const QString &indexPath,
                                   const QString &dataPath)
    : m_index(index), m_data(data), m_dataSize(data.size()), m_indexPath(indexPath), m_dataPath(dataPath) {}

// Lets a caller check once, before going through a Congress, that each roll call has an index
// entry. Surplus entries are accepted.
void DescriptionFiles::requireEntries(int count, const QString &countsFrom) const {
    if (count > indexCount())
        throw DataError(QStringLiteral("The description index \"%1\" holds %2 entries, fewer than the %3 roll calls %4.")
                            .arg(m_indexPath)
                            .arg(indexCount())
                            .arg(count)
                            .arg(countsFrom.isEmpty() ? QStringLiteral("of the Congress")
                                                      : QStringLiteral("that %1 gives").arg(countsFrom)));
}

DescriptionFiles::View DescriptionFiles::view(int r) const {
    if (r < 1 || r > indexCount())
        throw DataError(QStringLiteral("The description index \"%1\" holds %2 entries; roll call %3 is not among them.")
                            .arg(m_indexPath)
                            .arg(indexCount())
                            .arg(r));
    const qint32 p = qFromLittleEndian<qint32>(m_index.constData() + static_cast<qsizetype>(r - 1) * 4);
    // p is 1-based; the fixed part and the length field must lie inside the data file. A position
    // outside it is damage of the index, which holds it.
    if (p < 1 || static_cast<qint64>(p) - 1 + descriptions::kHeaderBytes > m_dataSize)
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: it places the description of roll call %1 "
                                       "at byte %3, outside the %4 bytes of \"%5\".")
                            .arg(r)
                            .arg(m_indexPath)
                            .arg(p)
                            .arg(m_dataSize)
                            .arg(m_dataPath));
    const qsizetype size = m_data.size();
    const qsizetype at = static_cast<qsizetype>(p) - 1;
    // For p = 1 the length is in bytes 58 and 59 and the text starts at byte 60, so a text of 12
    // bytes needs a file of at least 72.
    const qint16 length = qFromLittleEndian<qint16>(m_data.constData() + at + descriptions::kFixedBytes);
    // m_data ends either at the end of the file or beyond the longest text of any usable entry, so
    // running past it means running past the file.
    if (length < 0 || at + descriptions::kHeaderBytes + length > size)
        throw DataError(QStringLiteral("The description of roll call %1 in the file \"%2\" is damaged: its text of %3 bytes runs past the end of the file.")
                            .arg(r)
                            .arg(m_dataPath)
                            .arg(length));
    return View{m_data.constData() + at, m_data.constData() + at + descriptions::kHeaderBytes, length};
}

RollCallInfoRec DescriptionFiles::entry(int r) const {
    const View v = view(r);
    RollCallInfoRec rec;
    // The offsets are running sums of the widths: 13, 24, 31, 39, and 39 + 19 = 58. Each
    // QByteArray copies its bytes, so the record outlives this object.
    rec.GField = QByteArray(v.fixed, 13);
    rec.JField = QByteArray(v.fixed + 13, 11);
    rec.Type = QByteArray(v.fixed + 24, 7);
    rec.HField = QByteArray(v.fixed + 31, 8);
    rec.Legislator = QByteArray(v.fixed + 39, 19);
    rec.Text = QByteArray(v.text, v.textLength);
    return rec;
}

RollCallInfoRec ReadRollCallInfo(int congress, bool isHouse, int rollCall) {
    // Reads both files again at each call and drops them afterwards; for many roll calls, keep one
    // DescriptionFiles instead.
    return DescriptionFiles(congress, isHouse).entry(rollCall);
}
