/*
 * Collects the outlines of the House map as line segments and draws them on the raster. DrawStates
 * clears the raster, so it has to run before DrawDistricts and OutlineCities, which add to what is
 * there. A raster without pixels makes all three return before they touch the progress window.
 */
#include "mapdrawing.h"

#include "penrule.h"

namespace usmap {

void DrawStates(MapRaster &raster, const RegionTable &regions, int congress, const StateSelection &selection,
                Progress &progress) {
    if (!raster.hasPixels())
        return;
    raster.clear();
    progress.setCaption(QStringLiteral("Drawing States"));
    std::vector<QLineF> lines;
    for (int r = 1; r <= static_cast<int>(regions.size()); ++r) {
        const Region &g = regions[static_cast<size_t>(r - 1)];
        if (g.existsIn(congress) && selection.allowsRegion(r))
            for (size_t p = 1; p < g.points.size(); ++p)
                lines.emplace_back(g.points[p - 1], g.points[p]);
        // Counts skipped regions too, so the bar moves evenly. The last step is r = 56, about 31
        // percent.
        if (r % 8 == 0) {
            progress.setPercent(double(r) / maplimits::kRegions * 35.0);
            progress.setFigure(QString::number(r));
        }
    }
    raster.drawLines(lines, kOutline);
}

void DrawDistricts(MapRaster &raster, const std::vector<MapPoint> &districts, const StateSelection &selection,
                   Progress &progress) {
    if (!raster.hasPixels())
        return;
    progress.setCaption(QStringLiteral("Drawing Districts"));
    const int count = static_cast<int>(districts.size());
    std::vector<QLineF> lines;
    lines.reserve(districts.size());
    for (int i = 1; i <= count; ++i) {
        // The first record has no predecessor and is paired with itself, so at most it yields a
        // line of no length.
        const MapPoint &previous = districts[static_cast<size_t>(i > 1 ? i - 2 : 0)];
        const MapPoint &p = districts[static_cast<size_t>(i - 1)];
        if (penJoins(previous, p, PenGroups::PenUp) && selection.allowsState(p.group))
            lines.emplace_back(QPointF(previous.x, previous.y), QPointF(p.x, p.y));
        if (i % 500 == 0) {
            // The product is formed in floating point: record 500 of 2000 gives 35 + 13.75 =
            // 48.75.
            progress.setPercent(35.0 + 55.0 * i / count);
            progress.setFigure(QString::number(i));
        }
    }
    raster.drawLines(lines, kOutline);
}

void OutlineCities(MapRaster &raster, const std::vector<idmap::CityMark> &cities, int colourNumber,
                   const StateSelection &selection, Progress &progress) {
    if (selection.on || !raster.hasPixels())
        return;
    progress.setCaption(QStringLiteral("Outlining Cities"));
    const PackedColour colour = packedFromPalette(colourNumber);
    for (const idmap::CityMark &m : cities)
        raster.drawBox(m.x1, m.y1, m.x2, m.y2, colour);
}

} // namespace usmap
