#include "descriptions.h"

#include "dataerror.h"
#include "dataset.h"
#include "recordfile.h"

#include <QtEndian>

namespace descriptions {
QString indexFile(int congress, bool isHouse) { return dataset::congressFile(congress, isHouse, QStringLiteral(".din")); }
QString dataFile(int congress, bool isHouse) { return dataset::congressFile(congress, isHouse, QStringLiteral(".dbn")); }
} // namespace descriptions

DescriptionFiles::DescriptionFiles(int congress, bool isHouse)
    : m_indexPath(descriptions::indexFile(congress, isHouse)), m_dataPath(descriptions::dataFile(congress, isHouse)) {
    m_index = readWholeFile(m_indexPath);
    m_data = readWholeFile(m_dataPath);
}

DescriptionFiles::DescriptionFiles(const QByteArray &index, const QByteArray &data, const QString &indexPath,
                                   const QString &dataPath)
    : m_index(index), m_data(data), m_indexPath(indexPath), m_dataPath(dataPath) {}

void DescriptionFiles::requireEntries(int count) const {
    if (count > indexCount())
        throw DataError(QStringLiteral("The description index \"%1\" holds %2 entries, fewer than the %3 roll calls of the Congress.")
                            .arg(m_indexPath)
                            .arg(indexCount())
                            .arg(count));
}

DescriptionFiles::View DescriptionFiles::view(int r) const {
    if (r < 1 || r > indexCount())
        throw DataError(QStringLiteral("The description index \"%1\" holds %2 entries; roll call %3 is not among them.")
                            .arg(m_indexPath)
                            .arg(indexCount())
                            .arg(r));
    const qint32 p = qFromLittleEndian<qint32>(m_index.constData() + static_cast<qsizetype>(r - 1) * 4);
    const qsizetype size = m_data.size();
    // p is 1-based; the fixed part and the length field must lie inside the data file.
    if (p < 1 || static_cast<qsizetype>(p) - 1 + descriptions::kHeaderBytes > size)
        throw DataError(QStringLiteral("The description of roll call %1 lies outside the file \"%2\" (position %3, %4 bytes).")
                            .arg(r)
                            .arg(m_dataPath)
                            .arg(p)
                            .arg(size));
    const qsizetype at = static_cast<qsizetype>(p) - 1;
    const qint16 length = qFromLittleEndian<qint16>(m_data.constData() + at + descriptions::kFixedBytes);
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
    rec.GField = QByteArray(v.fixed, 13);
    rec.JField = QByteArray(v.fixed + 13, 11);
    rec.Type = QByteArray(v.fixed + 24, 7);
    rec.HField = QByteArray(v.fixed + 31, 8);
    rec.Legislator = QByteArray(v.fixed + 39, 19);
    rec.Text = QByteArray(v.text, v.textLength);
    return rec;
}

RollCallInfoRec ReadRollCallInfo(int congress, bool isHouse, int rollCall) {
    return DescriptionFiles(congress, isHouse).entry(rollCall);
}
