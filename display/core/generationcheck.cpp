/*
 * Judges from file sizes alone whether a data set is of the older record generation, and words the
 * message for the user. An empty string means there is nothing to say, which covers a fitting set
 * as well as missing files or an unreadable size record. The number tables and their counts must
 * be filled before the whole data set is asked about.
 */
#include "generationcheck.h"

#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "records.h"

#include <QFileInfo>

namespace generation {
namespace {
// Whole records of `length` holding at least `count` of them.
bool holds(qint64 bytes, int length, int count) { return bytes % length == 0 && bytes / length >= count; }
} // namespace

QString OlderGenerationMessage(int congress, bool isHouse) {
    dataset::CongressSize size;
    try {
        size = dataset::readCongressSize(congress, isHouse);
    } catch (const DataError &) {
        return QString();
    }
    const QString lcr = dataset::congressFile(congress, isHouse, QStringLiteral(".lcr"));
    const QString rif = dataset::congressFile(congress, isHouse, QStringLiteral(".rif"));
    const QFileInfo lcrInfo(lcr), rifInfo(rif);
    // With no roll calls, a file of any size would hold enough records and prove nothing.
    if (!lcrInfo.isFile() || !rifInfo.isFile() || size.rollCalls < 1)
        return QString();
    const int newLcr = LegislatorRecordLength(1), oldLcr = LegislatorRecordLength(0);
    const int newRif = RollCallRecordLength(1), oldRif = RollCallRecordLength(0);
    // The newer layout is tried first because a size can suit both: with lengths of 10 and 12
    // bytes, say, 60 bytes divide evenly by either. The products are 64-bit so that large counts
    // cannot overflow.
    if (lcrInfo.size() >= qint64(size.legislators) * newLcr && rifInfo.size() >= qint64(size.rollCalls) * newRif)
        return QString(); // fits the generation read
    // Both files must fit the older lengths; one alone is no proof.
    if (!holds(lcrInfo.size(), oldLcr, size.legislators) || !holds(rifInfo.size(), oldRif, size.rollCalls))
        return QString();
    return QStringLiteral("The data set is of the older record generation: \"%1\" holds %2 legislator records of %3 bytes "
                          "and \"%4\" %5 roll-call records of %6 bytes. Tallyscope reads data sets of the newer "
                          "generation (legislator records of %7 bytes, roll-call records of %8 bytes); start it in a "
                          "folder that holds one.")
        .arg(lcr)
        .arg(lcrInfo.size() / oldLcr)
        .arg(oldLcr)
        .arg(rif)
        .arg(rifInfo.size() / oldRif)
        .arg(oldRif)
        .arg(newLcr)
        .arg(newRif);
}

QString OlderGenerationMessageOfDataSet() {
    // Row 1 is the first row in use, and is read only when the count says it is filled. The Senate
    // is asked only if the House gives no message.
    if (gHouseCount >= 1) {
        const QString m = OlderGenerationMessage(gHouseNumbers[1], true);
        if (!m.isEmpty())
            return m;
    }
    if (gSenateCount >= 1)
        return OlderGenerationMessage(gSenateNumbers[1], false);
    return QString();
}

} // namespace generation
