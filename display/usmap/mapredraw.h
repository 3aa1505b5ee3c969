#pragma once
// One redraw of the self-drawn House map with the votes the window loaded: outlines, vote
// fills, city boxes in palette colour 14, with the wait window's figures running 0 to 100.
//
//     const usmap::RegionTable regions = usmap::readRegions();
//     const usmap::CongressMap files = usmap::readCongressMap(votes.congress, votes.house);
//     raster.setView(usmap::SetupMapScale(votes.congress, width, height));
//     const usmap::FillResult f = usmap::RedrawMap(raster, regions, files, votes, selection, wait);
//     usmap::publishFillPoints(f.fillPoints);
//
// Zooming keeps its own view: set it with viewAround() and call RedrawMap again. While imported
// data are shown, RedrawImportMap paints them instead of the votes (gFillPoints stays as the
// last vote fill left it, for the city insets).

#include "importfill.h"
#include "mapdrawing.h"
#include "mapfill.h"

namespace usmap {

// DrawStates, DrawDistricts, FillAreas and OutlineCities(14), in this order.
FillResult RedrawMap(MapRaster &raster, const RegionTable &regions, const CongressMap &files, const MapVotes &votes,
                     const StateSelection &selection, Progress &progress);

// DrawStates, DrawDistricts, FillImportAreas and OutlineCities(14).
ImportFillResult RedrawImportMap(MapRaster &raster, const RegionTable &regions, const CongressMap &files,
                                 const MapVotes &votes, const ImportMarks &marks, const StateSelection &selection,
                                 const idmap::ColourScheme &colours, Progress &progress);

} // namespace usmap
