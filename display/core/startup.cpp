#include "startup.h"

#include "congressscan.h"
#include "dataerror.h"
#include "globals.h"
#include "messages.h"
#include "prefs.h"

#include <QDir>
#include <QFileInfo>

namespace startup {
namespace {
QString gRoot;

QString folderOf(const QString &root) {
    if (root.isEmpty() || root.endsWith(QLatin1Char('/')))
        return root;
    return root + QLatin1Char('/');
}

template <class Table>
int fillCongressTable(Table &table, const QString &dir, bool isHouse, const char *what) {
    const CongressScan scan = scanCongresses(dir, isHouse, Table::capacity);
    int n = 0;
    for (int number : scan.numbers)
        table[++n] = static_cast<int16_t>(number);
    if (scan.skippedBeyondLimit > 0)
        ShowError(QStringLiteral("More than %1 %2 are present in the %3 subdirectory. Only the %1 with the lowest "
                                 "numbers can be searched; %4 were left out.")
                      .arg(Table::capacity)
                      .arg(QLatin1String(what))
                      .arg(isHouse ? QStringLiteral("HOUSE") : QStringLiteral("SENATE"))
                      .arg(scan.skippedBeyondLimit));
    return n;
}
} // namespace

void setDataRoot(const QString &folder) { gRoot = folderOf(folder); }
const QString &dataRoot() { return gRoot; }
QString prefsPath() { return gRoot + QString::fromLatin1(prefs::kFileName); }
QString dataRootDisplayPath() {
    return gRoot.isEmpty() ? QDir::currentPath() : QDir(gRoot).absolutePath();
}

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
    return QStringLiteral("The 'tallyscope.prf' file in the Tallyscope program directory cannot be used (") + why +
           QStringLiteral("). Replace it with a good copy. Current directory: ") + dir;
}

const char kNoHousesMessage[] =
    "There are no Houses currently present in the HOUSE subdirectory. You will not be able to search through them.";
const char kNoSenatesMessage[] =
    "There are no Senates currently present in the SENATE subdirectory. You will not be able to search through them.";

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
        gPrefs = prefs::readFile(prf);
    } catch (const DataError &e) {
        ShowError(DamagedPrefsMessage(shown, e.message()));
        out.canRun = false;
        return out;
    }

    gIdeoScale = 1.01773f;

    gHouseCount = static_cast<int16_t>(fillCongressTable(gHouseNumbers, root + QStringLiteral("house/"), true, "Houses"));
    gSenateCount =
        static_cast<int16_t>(fillCongressTable(gSenateNumbers, root + QStringLiteral("senate/"), false, "Senates"));
    if (gHouseCount == 0)
        ShowError(QString::fromLatin1(kNoHousesMessage));
    if (gSenateCount == 0)
        ShowError(QString::fromLatin1(kNoSenatesMessage));
    out.houses = gHouseCount;
    out.senates = gSenateCount;

    gUseNewData = useNewData;

    SetDirectoryPrefixes();
    gHouseDir.prepend(root);
    gSenateDir.prepend(root);
    gMainDir.prepend(root);
    gMapsDir.prepend(root);
    gUserDir.prepend(root);
    return out;
}

} // namespace startup
