/*
 * Builds the text listing of the roll call at queue position gCurSel, or passes the save on to the
 * map's picture export. SaveDisplay chooses between the two; for text, buildListing gathers the
 * whole listing in memory before the file is written, so an error while building comes before the
 * target is touched. columnTitles and legislatorLine use the same tab stops and must be changed
 * together.
 */
#include "listing.h"

#include "dataerror.h"
#include "globals.h"
#include "rollcallvotes.h"
#include "shownrollcall.h"
#include "textformat.h"

namespace listing {

int pictureKind(const QString &fileName) {
    // No dot is looked for: "map.BMP" and "mapbmp" both count as bitmaps.
    const QString last = fileName.right(3);
    if (last.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        return kBitmap;
    if (last.compare(QLatin1String("wmf"), Qt::CaseInsensitive) == 0)
        return kMetafile;
    return -1;
}

QByteArray columnTitles() {
    text::TextWriter w;
    w.put("H#").tab(5).put("ID1#").tab(12).put("ID2#").tab(18).put("SC").tab(22).put("CD").tab(26).put("STATE");
    w.tab(42).put("PARTY").tab(49).put("NAME").tab(62).put("XCOORD").tab(70).put("YCOORD").tab(78).put("VOTE");
    return w.bytes();
}

QByteArray legislatorLine(int congress, const LegislatorRec &l, const QByteArray &stateName, char vote) {
    text::TextWriter w;
    w.put(text::decimal(congress)).tab(5).put(text::decimal(l.id)).tab(12).put(text::decimal(l.id2));
    w.tab(18).put(text::decimal(l.stateCode)).tab(22).put(text::decimal(l.district)).tab(26).put(stateName);
    w.tab(42).put(text::decimal(l.partyCode)).tab(49).put(l.name);
    w.tab(62).put(text::coordinate(l.coord1)).tab(70).put(text::coordinate(l.coord2));
    w.tab(78).put(QByteArray(1, vote));
    return w.bytes();
}

QByteArray buildListing(int congress, int legislatorCount, Progress &progress) {
    if (!shown::at(gCurSel))
        rollcalloutput::checkedRow(gCurSel);
    const text::HeaderLines header = text::rollCallHeaderForPosition(gCurSel, congress, gIsHouse);
    const int rollCall = shown::rollCallAt(gCurSel);
    const CongressVotes data(congress, legislatorCount);

    QByteArray out;
    // Room for six lines of 64 bytes and 84 bytes per legislator: 440 legislators give 384 + 36960
    // = 37344. It only saves reallocations; longer lines still fit.
    out.reserve(64 * 6 + static_cast<qsizetype>(legislatorCount) * 84);
    for (const QByteArray &line : {header.dateLine, header.description, header.congress, QByteArray(), columnTitles()})
        out += line + text::kCrLf;
    // Legislators are numbered from 1, and the loop ends at the count the loaded data reports, not
    // at the argument.
    for (int k = 1; k <= data.count(); ++k) {
        out += legislatorLine(congress, data.legislator(k), data.stateName(k), data.vote(k, rollCall));
        out += text::kCrLf;
        rollcalloutput::legislatorDone(progress, k, data.count());
    }
    return out;
}

} // namespace listing

void SaveDisplay(const QString &fileName, int congress, int legislatorCount, bool pictureFlag, Progress &progress,
                 PictureExport *picture) {
    const int kind = listing::pictureKind(fileName);
    // kMetafile is 0, so the test must be >= 0. With the flag set, "votes.txt" gives -1 and still
    // gets the text listing.
    if (pictureFlag && kind >= 0) {
        if (!picture)
            throw DataError(QStringLiteral("the geographic map, which makes the picture, is not available"));
        picture->exportPicture(kind, fileName, 1.0);
        return;
    }
    progress.setCaption(QStringLiteral("Saving, please wait..."));
    const QByteArray bytes = listing::buildListing(congress, legislatorCount, progress);
    rollcalloutput::writeWholeFile(fileName, bytes);
}
