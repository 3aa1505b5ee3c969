/*
 * Puts test data on disk and points process-wide state at it. A data set's constructor makes its
 * temporary folder, but code that reads through the shared directory prefixes finds it only after
 * applyPrefixes(). Those prefixes, the roll-call queue and the file size limit belong to the whole
 * process, so two tests cannot use them independently at the same time.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace testsupport {

TestDataSet::TestDataSet(const samplegen::Options &options) : m_options(options) {
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    m_root = m_dir.path();
    m_summary = samplegen::writeDataSet(m_root, options);
}

void TestDataSet::applyPrefixes() const {
    pointPrefixesAt(m_root);
    gUseNewData = m_options.newGeneration;
}

void pointPrefixesAt(const QString &root) {
    gHouseDir = root + QStringLiteral("/house/");
    gSenateDir = root + QStringLiteral("/senate/");
    gMainDir = root + QStringLiteral("/main/");
    gMapsDir = root + QStringLiteral("/maps/");
    gUserDir = root + QStringLiteral("/user/");
}

HandDataSet::HandDataSet() {
    if (!dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    root = dir.path();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// A file that cannot be opened and an empty file both give an empty array, so check existence
// separately where the difference matters.
QByteArray readFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    m_oldCurrent = old.rlim_cur;
    m_oldMaximum = old.rlim_max;
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; keeping the hard limit lets an unprivileged process raise
    // the soft one again in the destructor.
    rlimit lim = old;
    lim.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit old{};
    old.rlim_cur = static_cast<rlim_t>(m_oldCurrent);
    old.rlim_max = static_cast<rlim_t>(m_oldMaximum);
    // The limit goes back before the signal handler, so SIGXFSZ stays ignored for as long as the
    // small limit applies.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, m_oldHandler);
}

QByteArray congressSizes(bool isHouse, const std::map<int, std::pair<int, int>> &sizes) {
    // The map is sorted, so its last key is the highest Congress: {3: (10, 4)} gives two zero
    // records, then 10 and 4.
    const int top = sizes.empty() ? 0 : sizes.rbegin()->first;
    QByteArray out;
    for (int c = 1; c <= top; ++c) {
        const auto it = sizes.find(c);
        const int legislators = it == sizes.end() ? 0 : it->second.first;
        const int rollCalls = it == sizes.end() ? 0 : it->second.second;
        if (isHouse) {
            HouseRec h;
            h.legislators = static_cast<int16_t>(legislators);
            h.rollCalls = static_cast<int16_t>(rollCalls);
            out += records::encode(h);
        } else {
            SenateRec s;
            s.legislators = static_cast<int16_t>(legislators);
            s.rollCalls = static_cast<int16_t>(rollCalls);
            out += records::encode(s);
        }
    }
    return out;
}

void appendToQueue(const RollCallRow &row) {
    // Positions start at 1: with two rows in the table, the new one becomes row 3 and both counts
    // become 3.
    const int k = gRollCallTableCount + 1;
    gRollCallTable[k] = row;
    gSelRollCalls[k] = row.rollCall;
    gSelRowIndex[k] = static_cast<int16_t>(k);
    gRollCallTableCount = static_cast<int16_t>(k);
    gSelCount = static_cast<int16_t>(k);
}

} // namespace testsupport
