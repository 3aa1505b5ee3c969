/*
 * Runs the drawing steps of a full redraw on one raster, either with vote colours or with imported
 * classes. Outlines come before the fills because the fills stop at them, and the city boxes come
 * last so that no fill paints over them. The raster is not cleared here; the caller does that.
 */
#include "mapredraw.h"

namespace usmap {

FillResult RedrawMap(MapRaster &raster, const RegionTable &regions, const CongressMap &files, const MapVotes &votes,
                     const StateSelection &selection, Progress &progress) {
    DrawStates(raster, regions, votes.congress, selection, progress);
    DrawDistricts(raster, files.districts, selection, progress);
    FillResult f = FillAreas(raster, votes, files.fillPoints, selection, progress);
    OutlineCities(raster, files.cities, 14, selection, progress);
    return f;
}

ImportFillResult RedrawImportMap(MapRaster &raster, const RegionTable &regions, const CongressMap &files,
                                 const MapVotes &votes, const ImportMarks &marks, const StateSelection &selection,
                                 const idmap::ColourScheme &colours, Progress &progress) {
    DrawStates(raster, regions, votes.congress, selection, progress);
    DrawDistricts(raster, files.districts, selection, progress);
    // FillImportAreas is not given the progress object, so the caption is set for it here.
    progress.setCaption(QStringLiteral("Filling Districts"));
    ImportFillResult r = FillImportAreas(raster, votes, marks, selection, colours);
    OutlineCities(raster, files.cities, 14, selection, progress);
    return r;
}

} // namespace usmap
