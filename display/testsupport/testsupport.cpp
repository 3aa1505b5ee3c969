#include "testsupport.h"

#include "globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace testsupport {

TestDataSet::TestDataSet(const samplegen::Options &options) : m_options(options) {
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    m_root = m_dir.path();
    m_summary = samplegen::writeDataSet(m_root, options);
}

void TestDataSet::applyPrefixes() const {
    gHouseDir = m_root + QStringLiteral("/house/");
    gSenateDir = m_root + QStringLiteral("/senate/");
    gMainDir = m_root + QStringLiteral("/main/");
    gMapsDir = m_root + QStringLiteral("/maps/");
    gUserDir = m_root + QStringLiteral("/user/");
    gUseNewData = m_options.newGeneration;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

QByteArray readFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace testsupport
