#pragma once
// SaveDisplay: the fixed-column text listing of the roll call being shown (every legislator of
// the Congress with his identifiers, state, party, name, coordinates and vote digit), or, in its
// picture mode, the geographic map's picture. The Save commands of both map windows call it:
//
//     WaitProgress wait;
//     try {
//         SaveDisplay(name, gCongress, gLegislatorCount, false, wait);
//         HideWait();
//         ShowSavedMessage(name);
//     } catch (const DataError &e) {
//         HideWait();
//         ShowError(ErrorWhile(e.message(), QStringLiteral("saving")));
//     }
//
// (core/ui/outputcommands.h does exactly this.) The listing is written whole or not at all:
// when anything fails no file is created and an older file of that name is left as it was.

#include "progress.h"
#include "records.h"

#include <QByteArray>
#include <QString>

// The geographic map's export of its current view, as the picture mode reaches it.
class PictureExport {
public:
    virtual ~PictureExport() = default;
    // kind 1: bitmap, 0: Windows metafile; scale 1.0. Throws on failure.
    virtual void exportPicture(int kind, const QString &fileName, double scale) = 0;
};

namespace listing {
constexpr int kBitmap = 1;
constexpr int kMetafile = 0;
// The picture kind of a name whose last three characters are "bmp" or "wmf" (in any case);
// -1 for every other name.
int pictureKind(const QString &fileName);

// Column titles: "H#" at 1, "ID1#" at 5, "ID2#" at 12, "SC" at 18, "CD" at 22, "STATE" at 26,
// "PARTY" at 42, "NAME" at 49, "XCOORD" at 62, "YCOORD" at 70, "VOTE" at 78.
QByteArray columnTitles();
// One legislator's line at those columns (no line end). An identifier too long for its column
// moves the next field to its column on a new line (the Tab rule): the result then holds a
// CR LF inside.
QByteArray legislatorLine(int congress, const LegislatorRec &legislator, const QByteArray &stateName, char vote);

// The whole listing of queue position gCurSel: the three header lines, an empty line, the
// column titles and one line per legislator 1..legislatorCount, each line ending in CR LF.
// Progress every 20 legislators (percent and count); it does not yield. Throws DataError.
QByteArray buildListing(int congress, int legislatorCount, Progress &progress);
} // namespace listing

// Picture mode (pictureFlag and a bmp/wmf name): hands the name to `picture` and returns
// (nothing is shown or written here). Otherwise writes the listing to the file, replacing it.
// Throws DataError naming the file on any failure; the caller reports it and, after a return,
// hides the wait window and shows the saved message.
void SaveDisplay(const QString &fileName, int congress, int legislatorCount, bool pictureFlag, Progress &progress,
                 PictureExport *picture = nullptr);
