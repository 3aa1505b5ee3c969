#pragma once
// The city insets of the self-drawn House maps: a framed box per large city, its districts'
// outlines from the Congress's ".cit" file and each district filled with the colour its member
// got on the main map (gFillPoints, rebuilt by every vote fill). Drawn on a MapRaster of their
// own, light grey and outlined in dark red, in the inset coordinate system: 10 - 248f to
// 10 + 373f across and 240f to -240f down with f = 2^1.2 in single precision (about -559.75 to
// 866.93 and 551.38 to -551.38).
//
//     usmap::MapRaster raster;
//     usmap::prepareInsetRaster(raster, width, height);
//     const usmap::InsetDrawing d = usmap::DrawCityInsets(raster, shownCongress, wait);
//     for (const usmap::InsetCaption &c : d.captions) place c.text at ConvertCityPoint(view, c.at)
//     if (!d.error.isEmpty()) ShowError(d.error);   // what was drawn stays
//
// A point (x, y) of inset g is drawn at (x - dx[g], y - dy[g]); inset 0 has no offset. An inset
// number outside 0 to 14, or a point that leaves the 16-bit range when moved, ends the drawing
// with "An error (...) has occurred while drawing cities.", as does a missing ".cit" file; a
// file shorter than its count in "houses.dat" draws the records it holds.

#include "mapfiles.h"
#include "mapraster.h"
#include "mapstate.h"
#include "progress.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace usmap {

constexpr PackedColour kInsetBackground = 0xC0C0C0; // light grey
constexpr PackedColour kInsetDrawing = 0x000040;    // dark red: frames, outlines, border of the fills
constexpr float kInsetExponent = 1.2f;
constexpr float kInsetCentreX = 10.0f;
constexpr float kInsetCentreY = 0.0f;

struct Inset {
    int number = 0;          // 1..14, as in ".cit" groups and fill points
    int16_t dx = 0, dy = 0;  // the offset subtracted from its points
    QPoint corner1, corner2; // the frame, before the offset
    const char *label = "";  // the caption label's name ("" for none)
    const char *caption = "";
    QPointF labelAt;         // top-left corner of the caption, inset coordinates
    bool drawnIn(int congress) const;
};

// Insets 1..14 in drawing order.
const std::array<Inset, maplimits::kLastInset> &insetTable();
// Those drawn for a Congress, in order.
std::vector<int> insetsDrawnIn(int congress);
// The offset of inset g (0..14; inset 0 is (0, 0)). nullopt outside.
std::optional<QPoint> insetOffset(int g);

// The inset coordinate system on a surface of that many pixels (units per pixel from them).
MapView SetupCityScale(int pixelWidth, int pixelHeight);
// The pixel of a point of the inset coordinate system, signed: a point left of or above the
// window lies off it, never mirrored into it. nullopt when the surface has no pixels.
std::optional<QPointF> ConvertCityPoint(const MapView &view, float x, float y);
// What the window's test label shows for a press at a pixel: x and y in inset coordinates,
// single precision, separated by one blank.
QString pressText(const MapView &view, QPointF pixel);

// The inset colours, the view of that size and a cleared surface.
void prepareInsetRaster(MapRaster &raster, int pixelWidth, int pixelHeight);

struct InsetCaption {
    int inset = 0;
    QString label;   // "lblBoston", ...
    QString text;    // "Boston", ...
    QPointF at;      // inset coordinates
};

struct InsetDrawing {
    std::vector<int> insets;            // the frames drawn, in order
    std::vector<InsetCaption> captions; // the captions to show (all but these stay hidden)
    int lines = 0;                      // outline segments drawn
    int filled = 0;                     // fill points whose district was filled
    QStringList warnings;               // a short ".cit": its missing records are left out
    QString error;                      // non-empty: the drawing ended there (ShowError text)
};

// The ".cit" records of a Congress as "houses.dat" counts them.
struct InsetOutline {
    std::vector<MapPoint> points;
    int count = 0;        // the record count of "houses.dat"
    QString path;
    bool missing = false; // the file is missing while its count is not 0
    QString warning;      // fewer records than the count
};
InsetOutline readInsetOutline(int congress, const HouseRec &house);

// Clears the raster, draws the frames and captions of the Congress's insets, the outline (pen
// rule without groups, each point moved by its own inset's offset), then fills every fill point
// whose moved seed lies on the surface and off the drawing colour with its palette colour.
// Captions "Drawing city districts..." (every 150th record: record / count x 100 percent and
// the figure) and "Filling city districts..." (every 10th point).
InsetDrawing drawInsets(MapRaster &raster, int congress, const InsetOutline &outline,
                        const std::vector<FillPoint> &fillPoints, Progress &progress);
// "houses.dat" record `congress`, its ".cit" file and gFillPoints rows 1..gFillPointCount.
InsetDrawing DrawCityInsets(MapRaster &raster, int congress, Progress &progress);

} // namespace usmap
