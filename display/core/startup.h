#pragma once
// The start-up of the display program without its window: the screen check, the version text,
// the preference file, the Congresses present, the record generation and the directory
// prefixes. The main window runs these in its order; tests call them directly.
//
// The program reads everything relative to one folder, its data root: "" (the current
// directory) in a normal run. The program never changes its current directory; tests point the
// root at a folder of their own instead.

#include <QString>

namespace startup {

// Folder of "tallyscope.prf" and of "house/", "senate/", "main/", "maps/", "user/": "" = the
// current directory, otherwise a path ending in "/" is formed.
void setDataRoot(const QString &folder);
const QString &dataRoot();
// dataRoot() + "tallyscope.prf": where the start-up reads and the preference dialog saves.
QString prefsPath();
// The data root as a full path, as the messages name it ("Current directory: ...").
QString dataRootDisplayPath();

// A screen narrower than this many pixels is small.
constexpr int kSmallScreenWidth = 800;
bool IsSmallScreen(double screenWidthPixels);
// Sets gSmallScreen when the screen is small; never clears it.
void CheckScreenSize(double screenWidthPixels);

struct Version {
    int major = 0;
    int minor = 0;
    int revision = 0;
};
Version ProgramVersion();
// " v3.0.3": appended to the title panel and to the About box's title.
QString VersionSuffix();

// The texts the start-up shows.
QString MissingPrefsMessage(const QString &currentDirectory);
QString DamagedPrefsMessage(const QString &currentDirectory, const QString &why);
extern const char kNoHousesMessage[];
extern const char kNoSenatesMessage[];

struct Outcome {
    bool canRun = true;   // false: the preference file is missing or damaged; the program ends
    int houses = 0;       // gHouseCount
    int senates = 0;      // gSenateCount
};

// Steps after the window is shown, in this order: read record 1 of the preference file into
// gPrefs (missing or damaged: the message, canRun false, nothing else is set), gIdeoScale, the
// Congress scan of the House and Senate folders with its warnings, gUseNewData, the directory
// prefixes (root + "house/", ...). Messages go through ShowError.
Outcome LoadSharedState(const QString &root, bool useNewData);

} // namespace startup
