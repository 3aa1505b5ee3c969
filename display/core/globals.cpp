/*
 * Defines the single copy of the variables that windows and libraries share, each with its
 * start-of-run value. Nothing ties a count to its table, so code that fills a table must set the
 * count beside it as well. The directory prefixes start empty; SetDirectoryPrefixes has to run
 * before a path is built from them, and ResetSharedState empties them again.
 */
#include "globals.h"

QString gHouseDir;
QString gSenateDir;
QString gMainDir;
QString gUserDir;
QString gMapsDir;

int16_t gCongress = 0;
bool gIsHouse = false;
int16_t gLegislatorCount = 0;
int16_t gRollCallCount = 0;

FixedTable<int16_t, limits::kCongresses> gHouseNumbers;
int16_t gHouseCount = 0;
FixedTable<int16_t, limits::kCongresses> gSenateNumbers;
int16_t gSenateCount = 0;

FixedTable<int16_t, limits::kCongresses> gSelCongresses;
int16_t gSelCongressCount = 0;
bool gCodeIsIssue = false;
bool gCodeIsClausen = false;
FixedTable<int16_t, limits::kSubjects> gSubjectCodes;
FixedTable<QByteArray, limits::kSubjects> gSubjectNames;
int16_t gSubjectCount = 0;
FixedTable<CodeLine, limits::kCodeLines> gCodeList;
int16_t gCodeCount = 0;
bool gCancelRequested = false;

FixedTable<RollCallRow, limits::kRollCallRows> gRollCallTable;
// Counts are 16-bit, so a table limit must not pass 32767; the largest now, kRollCallRows and
// kQueue, are 20000.
int16_t gRollCallTableCount = 0;
FixedTable<int16_t, limits::kQueue> gSelRollCalls;
FixedTable<int16_t, limits::kQueue> gSelRowIndex;
int16_t gSelCount = 0;
int16_t gCurSel = 0;
FixedTable<TrackedLegislator, limits::kTracked> gTrackedLegislators;
int16_t gTrackedCount = 0;

int16_t gYeaCount = 0;
int16_t gNayCount = 0;
int16_t gNACount = 0;
int16_t gMinority = 0;
int16_t gClassErrors = 0;
float gPRE = 0.0f;
bool gPREAvailable = false;
bool gCrossTabMode = false;
bool gErrorsOnly = false;
float gIdeoScale = 0.0f;
QString gNewLine;
FixedTable<PlottedLegislator, limits::kPlotted> gPlotted;
int16_t gPlottedCount = 0;
FixedTable<CrossTabEntry, limits::kPlotted> gCrossTabByLegislator;
bool gFindOnIdMap = false;
bool gIdMapLoaded = false;
bool gUSMapLoaded = false;
int16_t gMapPixelWidth = 0;
int16_t gMapPixelHeight = 0;

PrefsRecord gPrefs;
bool gSmallScreen = false;
bool gUseNewData = false;

// Each prefix ends in a slash, so a file name can be appended as it stands: gMainDir with "x.dat"
// gives "main/x.dat".
void SetDirectoryPrefixes() {
    gHouseDir = QStringLiteral("house/");
    gSenateDir = QStringLiteral("senate/");
    gMainDir = QStringLiteral("main/");
    gMapsDir = QStringLiteral("maps/");
    gUserDir = QStringLiteral("user/");
}

// Each variable is listed by hand, so one added above must be added here too, or its value carries
// over from one test to the next.
void ResetSharedState() {
    gHouseDir.clear(); gSenateDir.clear(); gMainDir.clear(); gUserDir.clear(); gMapsDir.clear();
    gCongress = 0; gIsHouse = false; gLegislatorCount = 0; gRollCallCount = 0;
    gHouseNumbers.reset(); gHouseCount = 0; gSenateNumbers.reset(); gSenateCount = 0;
    gSelCongresses.reset(); gSelCongressCount = 0; gCodeIsIssue = false; gCodeIsClausen = false;
    gSubjectCodes.reset(); gSubjectNames.reset(); gSubjectCount = 0;
    gCodeList.reset(); gCodeCount = 0; gCancelRequested = false;
    gRollCallTable.reset(); gRollCallTableCount = 0;
    gSelRollCalls.reset(); gSelRowIndex.reset(); gSelCount = 0; gCurSel = 0;
    gTrackedLegislators.reset(); gTrackedCount = 0;
    gYeaCount = 0; gNayCount = 0; gNACount = 0; gMinority = 0; gClassErrors = 0;
    gPRE = 0.0f; gPREAvailable = false; gCrossTabMode = false; gErrorsOnly = false;
    gIdeoScale = 0.0f; gNewLine.clear();
    gPlotted.reset(); gPlottedCount = 0; gCrossTabByLegislator.reset();
    gFindOnIdMap = false; gIdMapLoaded = false; gUSMapLoaded = false;
    gMapPixelWidth = 0; gMapPixelHeight = 0;
    // A new record brings back the member defaults, 'i' and 'u' among them, and 270 zero bytes in
    // raw, so bytes kept from a file are dropped too.
    gPrefs = PrefsRecord();
    gSmallScreen = false; gUseNewData = false;
}
