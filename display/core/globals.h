#pragma once
// State that crosses windows, for the whole run. Plain variables: windows and libraries read and
// assign them directly. Tables are fixed-size (the program's limits); each writer keeps the
// count variable beside its table. Nothing here is ever saved; gPrefs is the only record that
// reaches a file (see prefs.h).

#include "cell.h"
#include "fixedtable.h"
#include "prefs.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Limits of the program.
namespace limits {
constexpr int kCongresses = 250;
constexpr int kRollCallRows = 20000;
constexpr int kQueue = 20000;
constexpr int kPlotted = 1000;
constexpr int kTracked = 2200;
constexpr int kCodeLines = 200;
constexpr int kSubjects = 100;
} // namespace limits

// One found roll call (a row of gRollCallTable).
struct RollCallRow {
    int16_t rollCall = 0;   // 1 roll-call number
    QByteArray description; // 2 the 60-character description as read
    Cell date;              // 3 date (tag 7) or empty
    int16_t yea = 0;        // 4 recorded Yea tally
    int16_t nay = 0;        // 5 recorded Nay tally
    int16_t congress = 0;   // 6 Congress number
};

// A line of the current code file.
struct CodeLine {
    QByteArray text; // 1 the text
    QByteArray code; // 2 the code: the first three characters of the line, as text
};

struct TrackedLegislator {
    QByteArray name; // 1
    int32_t id = 0;  // 2 legislator identifier
    int16_t congress = 0; // 3
    int16_t record = 0;   // the legislator's record number in the Congress's legislator file
};

struct PlottedLegislator {
    QByteArray label;   // 1 trimmed name, ", ", state abbreviation
    int record = 0;     // 2 record number in the legislator file
    int colour = 0;     // 3 colour number (palette index)
    int16_t stateCode = 0; // 4 written by the geographic map only
    int16_t district = 0;  // 5 written by the geographic map only
};

struct CrossTabEntry {
    int16_t party = 0;  // 1 party code
    int16_t colour = 0; // 2 cross-tab colour number
};

// Directory prefixes, relative to the current directory.
extern QString gHouseDir;
extern QString gSenateDir;
extern QString gMainDir;
extern QString gUserDir;
extern QString gMapsDir;

// Current Congress and its sizes.
extern int16_t gCongress;
extern bool gIsHouse;
extern int16_t gLegislatorCount;
extern int16_t gRollCallCount;

// Congresses present, ascending.
extern FixedTable<int16_t, limits::kCongresses> gHouseNumbers;
extern int16_t gHouseCount;
extern FixedTable<int16_t, limits::kCongresses> gSenateNumbers;
extern int16_t gSenateCount;

// Search set-up.
extern FixedTable<int16_t, limits::kCongresses> gSelCongresses;
extern int16_t gSelCongressCount;
extern bool gCodeIsIssue;
extern bool gCodeIsClausen;
extern FixedTable<int16_t, limits::kSubjects> gSubjectCodes;
extern FixedTable<QByteArray, limits::kSubjects> gSubjectNames;
extern int16_t gSubjectCount;
extern FixedTable<CodeLine, limits::kCodeLines> gCodeList;
extern int16_t gCodeCount;
extern bool gCancelRequested;

// Found roll calls and the selection queue. gSelCount is the queue's length (the line count of
// the list window's lstSelected), kept here so that libraries need no widget to read it.
extern FixedTable<RollCallRow, limits::kRollCallRows> gRollCallTable;
extern int16_t gRollCallTableCount;
extern FixedTable<int16_t, limits::kQueue> gSelRollCalls;
extern FixedTable<int16_t, limits::kQueue> gSelRowIndex;
extern int16_t gSelCount;
extern int16_t gCurSel;
extern FixedTable<TrackedLegislator, limits::kTracked> gTrackedLegislators;
extern int16_t gTrackedCount;

// The current roll call on the maps.
extern int16_t gYeaCount;
extern int16_t gNayCount;
extern int16_t gNACount;
extern int16_t gMinority;
extern int16_t gClassErrors;
extern float gPRE;
extern bool gPREAvailable; // false in cross-tabulation mode: every display shows "n/a"
extern bool gCrossTabMode;
extern bool gErrorsOnly;
extern float gIdeoScale;
extern QString gNewLine;
extern FixedTable<PlottedLegislator, limits::kPlotted> gPlotted;
extern int16_t gPlottedCount;
extern FixedTable<CrossTabEntry, limits::kPlotted> gCrossTabByLegislator;
extern bool gFindOnIdMap;
extern bool gIdMapLoaded;
extern bool gUSMapLoaded;
extern int16_t gMapPixelWidth;
extern int16_t gMapPixelHeight;

// Preferences and screen.
extern PrefsRecord gPrefs;
extern bool gSmallScreen;
extern bool gUseNewData;

// Every variable back to its start-of-run value (tests).
void ResetSharedState();
// The directory prefixes the start-up sets.
void SetDirectoryPrefixes();
