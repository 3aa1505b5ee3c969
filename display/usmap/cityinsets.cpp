/*
 * Draws the city boxes of one Congress on a raster in three passes: frames, then district
 * outlines, then fills. The order matters because the lines are the border of the fills, and a
 * seed that lands on a line is skipped. Frames, outline records and fill points are shifted by the
 * offset of their inset, so they meet in the same place. DrawCityInsets gathers the inputs from
 * the data files and the global fill table, while drawInsets works on what it is handed and
 * returns failures as text.
 */
#include "cityinsets.h"

#include "cell.h"
#include "dataerror.h"
#include "dataset.h"
#include "messages.h"
#include "penrule.h"
#include "recordfile.h"

#include <QFileInfo>

#include <limits>

namespace usmap {

// The lower bounds are strict, so inset 1 is first drawn for Congress 4. Inset 5 has one early
// Congress besides its later range, and inset 8 leaves out 73. An unknown number draws nothing.
bool Inset::drawnIn(int c) const {
    switch (number) {
    case 1: return c > 3;
    case 2: return true;
    case 3: return c > 2;
    case 4: return c > 22;
    case 5: return c == 40 || c > 91;
    case 6: return c > 53;
    case 7: return c > 57;
    case 8: return c > 57 && c != 73;
    case 9: return c > 63;
    case 10: return c > 63;
    case 11: return c > 72;
    case 12: return c > 77;
    case 13: return c > 92;
    case 14: return c > 5;
    default: return false;
    }
}

// Row g - 1 holds inset g, which insetOffset relies on, so the rows must stay in number order
// without gaps. Frame corners are stored before the shift, caption positions after it. Rows 5 and
// 13 have a frame but no caption.
const std::array<Inset, maplimits::kLastInset> &insetTable() {
    static const std::array<Inset, maplimits::kLastInset> table = {{
        {1, -849, -645, {-847, -178}, {-577, -468}, "lblBoston", "Boston", {75, 506}},
        {2, -496, -650, {-882, -183}, {-502, -473}, "lblNYC", "New York City", {-312, 506}},
        {3, -230, -280, {-799, -173}, {-532, -473}, "lblPhiladelphia", "Philadelphia", {-520, 145}},
        {4, -780, -280, {-817, -173}, {-572, -473}, "lblBaltimore", "Baltimore", {24, 145}},
        {5, -570, -280, {-872, -173}, {-582, -473}, "", "", {}},
        {6, -250, 80, {-812, -173}, {-552, -473}, "lblChicago", "Chicago", {-525, -215}},
        {7, -1136, -640, {-857, -173}, {-527, -473}, "lblPittsburgh", "Pittsburgh", {357, 506}},
        {8, -1429, -640, {-812, -173}, {-562, -473}, "lblLouis", "St. Louis", {670, 506}},
        {9, -580, 80, {-882, -173}, {-507, -473}, "lblDetroit", "Detroit", {-200, -215}},
        {10, -1098, -290, {-882, -183}, {-507, -473}, "lblCleveland", "Cleveland", {310, 145}},
        {11, -950, 80, {-882, -173}, {-507, -473}, "lblLA", "Los Angeles", {156, -215}},
        {12, -1435, -280, {-837, -173}, {-583, -473}, "lblSF", "San Francisco", {640, 145}},
        {13, -1325, 31, {-882, -223}, {-507, -468}, "", "", {}},
        {14, -244, -640, {-797, -173}, {-637, -473}, "lblManhattan", "Manhattan", {-542, 506}},
    }};
    return table;
}

std::vector<int> insetsDrawnIn(int congress) {
    std::vector<int> out;
    for (const Inset &i : insetTable())
        if (i.drawnIn(congress))
            out.push_back(i.number);
    return out;
}

std::optional<QPoint> insetOffset(int g) {
    if (g == 0)
        return QPoint(0, 0);
    if (g < 1 || g > maplimits::kLastInset)
        return std::nullopt;
    const Inset &i = insetTable()[static_cast<size_t>(g - 1)];
    return QPoint(i.dx, i.dy);
}

MapView SetupCityScale(int pixelWidth, int pixelHeight) {
    // The same frame as the main map's around (10, 0) at exponent 1.2, in single precision.
    return viewAround(kInsetCentreX, kInsetCentreY, kInsetExponent, pixelWidth, pixelHeight);
}

std::optional<QPointF> ConvertCityPoint(const MapView &view, float x, float y) { return MapPointToPixel(view, x, y); }

QString pressText(const MapView &view, QPointF pixel) {
    const QPointF p = pixelToMapPoint(view, pixel);
    return QString::fromLatin1(Cell::single(static_cast<float>(p.x())).toText() + ' ' +
                               Cell::single(static_cast<float>(p.y())).toText());
}

// Must run before drawInsets, which clears the raster but sets neither its view nor its colours,
// and takes the colour of its lines from the border colour found there.
void prepareInsetRaster(MapRaster &raster, int pixelWidth, int pixelHeight) {
    raster.setColours({kInsetBackground, kInsetDrawing});
    raster.setView(SetupCityScale(pixelWidth, pixelHeight));
    raster.clear();
}

InsetOutline readInsetOutline(int congress, const HouseRec &house) {
    InsetOutline out;
    out.count = mapFileCounts(house, congress).insetOutline;
    out.path = dataset::congressFile(congress, true, QStringLiteral(".cit"));
    // A count of 0 returns before the file is looked for, so a Congress without inset records
    // needs no file and is not reported as missing one.
    if (out.count == 0)
        return out;
    if (!QFileInfo::exists(out.path)) {
        out.missing = true;
        return out;
    }
    PointFile f = decodePointFile(out.path, readWholeFile(out.path), out.count, PointFileKind::Insets);
    out.points = std::move(f.points);
    out.warning = f.warning;
    return out;
}

namespace {
constexpr const char *kActivity = "drawing cities";

// A point of inset g moved by its offset, or why it cannot be.
struct Moved {
    QPoint at;
    QString error;
};

// The subtraction is done in int, so a result outside 16 bits is detected instead of wrapping.
// With the offset (-849, -645) of inset 1, the point (-1000, -800) becomes (-151, -155). In inset
// 8 an x of 32000 becomes 33429, above 32767, and gives an error. An empty error string marks
// success.
Moved moved(int x, int y, int g, const QString &whose) {
    const auto offset = insetOffset(g);
    if (!offset)
        return {{}, QStringLiteral("%1 names the inset %2, outside 0 to %3").arg(whose).arg(g).arg(maplimits::kLastInset)};
    const int mx = x - offset->x();
    const int my = y - offset->y();
    constexpr int lo = std::numeric_limits<int16_t>::min(), hi = std::numeric_limits<int16_t>::max();
    if (mx < lo || mx > hi || my < lo || my > hi)
        return {{}, QStringLiteral("%1: its point (%2, %3) moved into inset %4 leaves the 16-bit coordinates")
                        .arg(whose)
                        .arg(x)
                        .arg(y)
                        .arg(g)};
    return {QPoint(mx, my), {}};
}

QString recordName(int n, const QString &path) { return QStringLiteral("record %1 of the file \"%2\"").arg(n).arg(path); }
} // namespace

InsetDrawing drawInsets(MapRaster &raster, int congress, const InsetOutline &outline,
                        const std::vector<FillPoint> &fillPoints, Progress &progress) {
    InsetDrawing d;
    raster.clear();
    const PackedColour drawing = raster.colours().border;

    for (const Inset &i : insetTable()) {
        if (!i.drawnIn(congress))
            continue;
        d.insets.push_back(i.number);
        // Boston's frame runs from (-847 + 849, -178 + 645) = (2, 467) to (-577 + 849, -468 + 645)
        // = (272, 177). Its caption at (75, 506) is above that without any shift.
        raster.drawBox(i.corner1.x() - i.dx, i.corner1.y() - i.dy, i.corner2.x() - i.dx, i.corner2.y() - i.dy, drawing);
        if (*i.label)
            d.captions.push_back({i.number, QString::fromLatin1(i.label), QString::fromLatin1(i.caption), i.labelAt});
    }

    // Tested after the frames, so a missing file still leaves the boxes and their captions in the
    // result.
    if (outline.missing) {
        d.error = ErrorWhile(QStringLiteral("the file \"%1\" is missing").arg(outline.path), kActivity);
        return d;
    }
    if (!outline.warning.isEmpty())
        d.warnings << outline.warning;

    // The outline: each record moved by its own inset's offset, joined by the pen rule without
    // groups. A bad record ends the drawing; the segments before it are drawn.
    progress.setCaption(QStringLiteral("Drawing city districts..."));
    std::vector<MapPoint> points;
    points.reserve(outline.points.size());
    for (size_t i = 0; i < outline.points.size() && d.error.isEmpty(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const MapPoint &p = outline.points[i];
        const Moved m = moved(p.x, p.y, p.group, recordName(n, outline.path));
        if (!m.error.isEmpty()) {
            d.error = ErrorWhile(m.error, kActivity);
            break;
        }
        MapPoint q = p;
        q.x = static_cast<int16_t>(m.at.x());
        q.y = static_cast<int16_t>(m.at.y());
        points.push_back(q);
        // With 600 records expected, record 150 reports 25 percent. The divisor is the expected
        // count, so a short file ends below 100; the test for 0 prevents a division by zero.
        if (n % 150 == 0 && outline.count > 0) {
            progress.setPercent(100.0 * n / outline.count);
            progress.setFigure(QString::number(n));
        }
    }
    std::vector<QLineF> lines;
    for (const PenSegment &s : penSegments(points, PenGroups::Ignored))
        lines.emplace_back(s.from, s.to);
    raster.drawLines(lines, drawing);
    d.lines = static_cast<int>(lines.size());
    // No fills after a broken outline: where lines are absent, a colour could spread beyond its
    // district.
    if (!d.error.isEmpty())
        return d;

    progress.setCaption(QStringLiteral("Filling city districts..."));
    const int count = static_cast<int>(fillPoints.size());
    for (int k = 1; k <= count; ++k) {
        const FillPoint &f = fillPoints[static_cast<size_t>(k - 1)];
        if (k % 10 == 0) {
            progress.setPercent(100.0 * k / count);
            progress.setFigure(QString::number(k));
        }
        const Moved m = moved(f.x, f.y, f.inset,
                              QStringLiteral("fill point %1 (state %2, district %3)").arg(k).arg(f.stateCode).arg(f.district));
        // A bad inset number or an overflowing shift ends the filling, unlike a seed off the
        // surface, which is only skipped below. Districts filled earlier stay in the raster and in
        // d.filled.
        if (!m.error.isEmpty()) {
            d.error = ErrorWhile(m.error, kActivity);
            return d;
        }
        // pixelAt gives -1 for a seed off the surface. A seed on a line pixel lies inside no
        // district and is skipped too, so d.filled can be lower than the number of fill points.
        const long here = raster.pixelAt(m.at.x(), m.at.y());
        if (here != -1 && here != static_cast<long>(drawing)) {
            raster.fillAt(m.at.x(), m.at.y(), packedFromPalette(f.colour));
            ++d.filled;
        }
    }
    return d;
}

InsetDrawing DrawCityInsets(MapRaster &raster, int congress, Progress &progress) {
    std::vector<FillPoint> fills;
    // A negative count cast to size_t would ask for an enormous reservation, hence the clamp to 0.
    fills.reserve(static_cast<size_t>(qMax<int>(gFillPointCount, 0)));
    for (int k = 1; k <= gFillPointCount; ++k)
        fills.push_back(gFillPoints[k]);
    InsetOutline outline;
    try {
        outline = readInsetOutline(congress, dataset::readHouseRec(congress));
    } catch (const DataError &e) {
        // drawInsets, which otherwise clears the raster, is not reached on this path; without this
        // call an earlier drawing would stay visible.
        raster.clear();
        InsetDrawing d;
        d.error = ErrorWhile(e.message(), kActivity);
        return d;
    }
    return drawInsets(raster, congress, outline, fills, progress);
}

} // namespace usmap
