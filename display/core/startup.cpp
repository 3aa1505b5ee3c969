/*
 * Prepares the shared globals the display program runs on and supplies the texts shown when that
 * fails. LoadSharedState is the main path: it reads the preferences, puts the root before the
 * folder prefixes, scans for Houses and Senates, then checks the data generation. A preference
 * file that is absent or unusable ends it early; too many Congresses, an empty chamber or older
 * data are shown as messages and the load goes on. The stored data root is separate from the root
 * LoadSharedState is given.
 */
#include "startup.h"

#include "congressscan.h"
#include "dataerror.h"
#include "generationcheck.h"
#include "globals.h"
#include "messages.h"
#include "prefs.h"

#include <QDir>
#include <QFileInfo>

namespace startup {
namespace {
QString gRoot;

// An empty root stays empty so that paths remain relative to the current directory; adding a slash
// would make them start at the top of the file system. "data" becomes "data/", and "data/" is
// kept.
QString folderOf(const QString &root) {
    if (root.isEmpty() || root.endsWith(QLatin1Char('/')))
        return root;
    return root + QLatin1Char('/');
}

// The warning when a chamber folder holds more Congresses than its table.
void warnBeyondLimit(int skipped, bool isHouse) {
    if (skipped > 0)
        ShowError(QStringLiteral("More than %1 %2 are present in the %3 subdirectory. Only the %1 with the lowest "
                                 "numbers can be searched; %4 were left out.")
                      .arg(limits::kCongresses)
                      .arg(isHouse ? QStringLiteral("Houses") : QStringLiteral("Senates"))
                      .arg(isHouse ? QStringLiteral("HOUSE") : QStringLiteral("SENATE"))
                      .arg(skipped));
}
} // namespace

void setDataRoot(const QString &folder) { gRoot = folderOf(folder); }
const QString &dataRoot() { return gRoot; }
QString prefsPath() { return gRoot + QString::fromLatin1(prefs::kFileName); }
QString dataRootDisplayPath() {
    return gRoot.isEmpty() ? QDir::currentPath() : QDir(gRoot).absolutePath();
}

// The limit itself is not small: 799.5 gives true, 800 gives false.
bool IsSmallScreen(double width) { return static_cast<float>(width) < kSmallScreenWidth; }

void CheckScreenSize(double width) {
    if (IsSmallScreen(width))
        gSmallScreen = true;
}

Version ProgramVersion() { return {TALLY_VERSION_MAJOR, TALLY_VERSION_MINOR, TALLY_VERSION_PATCH}; }

QString VersionSuffix() {
    const Version v = ProgramVersion();
    return QStringLiteral(" v%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

QString MissingPrefsMessage(const QString &dir) {
    return QStringLiteral("The 'tallyscope.prf' file is not in the Tallyscope program directory. Place it there. "
                          "Current directory: ") +
           dir;
}

QString DamagedPrefsMessage(const QString &dir, const QString &why) {
    return QStringLiteral("The 'tallyscope.prf' file in the Tallyscope program directory cannot be used (") +
           InnerText(why) +
           QStringLiteral("). Replace it with a good copy. Current directory: ") + dir;
}

const char kNoHousesMessage[] =
    "There are no Houses currently present in the HOUSE subdirectory. You will not be able to search through them.";
const char kNoSenatesMessage[] =
    "There are no Senates currently present in the SENATE subdirectory. You will not be able to search through them.";

// gRoot is neither read nor set here, so prefsPath() names the same file only if setDataRoot was
// given the same folder.
Outcome LoadSharedState(const QString &rootIn, bool useNewData) {
    Outcome out;
    const QString root = folderOf(rootIn);
    const QString shown = root.isEmpty() ? QDir::currentPath() : QDir(root).absolutePath();

    // The program cannot run without its preferences: there are no defaults in code.
    const QString prf = root + QString::fromLatin1(prefs::kFileName);
    if (!QFileInfo(prf).isFile()) {
        ShowError(MissingPrefsMessage(shown));
        out.canRun = false;
        return out;
    }
    try {
        // The assignment happens only when readFile returns, so a file it rejects leaves gPrefs
        // with its former value.
        gPrefs = prefs::readFile(prf);
    } catch (const DataError &e) {
        ShowError(DamagedPrefsMessage(shown, e.message()));
        out.canRun = false;
        return out;
    }

    gIdeoScale = 1.01773f;

    // The prefixes first: the scan reads the chamber folders through them.
    SetDirectoryPrefixes();
    // The root must be in front before the scans run, or they would look below the current
    // directory instead.
    gHouseDir.prepend(root);
    gSenateDir.prepend(root);
    gMainDir.prepend(root);
    gMapsDir.prepend(root);
    gUserDir.prepend(root);

    int skipped = 0;
    gHouseCount = static_cast<int16_t>(ScanHouses(&skipped));
    // Reported before the Senate scan, which is handed the same variable.
    warnBeyondLimit(skipped, true);
    gSenateCount = static_cast<int16_t>(ScanSenates(&skipped));
    warnBeyondLimit(skipped, false);
    // An empty chamber is no reason to stop: canRun stays true, and the other chamber can still be
    // searched.
    if (gHouseCount == 0)
        ShowError(QString::fromLatin1(kNoHousesMessage));
    if (gSenateCount == 0)
        ShowError(QString::fromLatin1(kNoSenatesMessage));
    out.houses = gHouseCount;
    out.senates = gSenateCount;

    gUseNewData = useNewData;
    // A data set of the older generation cannot be read; say so now, not at the first search.
    if (gUseNewData) {
        const QString older = generation::OlderGenerationMessageOfDataSet();
        if (!older.isEmpty())
            ShowError(older);
    }
    return out;
}

} // namespace startup
