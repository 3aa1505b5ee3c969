#pragma once
// The outlines of the self-drawn House map on its raster: the regions that exist in the
// Congress, the district lines of its ".cds" file and the boxes of the cities with an inset.
// The wait window's captions and figures come through Progress: 0 to 35 over the regions,
// 35 to 90 over the district lines (the fills take 90 to 100).
//
//     raster.setView(usmap::SetupMapScale(congress, width, height));
//     usmap::DrawStates(raster, regions, congress, selection, progress);
//     usmap::DrawDistricts(raster, files.districts, selection, progress);
//     ... usmap::FillAreas (mapfill.h) ...
//     usmap::OutlineCities(raster, files.cities, 14, selection, progress);
//
// Nothing is drawn on a raster without pixels.

#include "idmap/findtarget.h"
#include "mapfiles.h"
#include "mapraster.h"
#include "progress.h"
#include "stateselection.h"

#include <vector>

namespace usmap {

// Clears the raster and outlines every region whose first year is at most 2n + 1788 (and,
// in State Only mode, that is chosen). Caption "Drawing States"; every 8th region r the
// percentage r / 63 x 35 and the figure r.
void DrawStates(MapRaster &raster, const RegionTable &regions, int congress, const StateSelection &selection,
                Progress &progress);

// The district lines by the pen rule; in State Only mode only segments whose record's group is
// a chosen state code. Caption "Drawing Districts"; every 500th record i the percentage
// 35 + 55 x i / count and the figure i.
void DrawDistricts(MapRaster &raster, const std::vector<MapPoint> &districts, const StateSelection &selection,
                   Progress &progress);

// The boxes of the Congress's cities in palette colour `colourNumber`, interiors left as they
// are; none in State Only mode. Caption "Outlining Cities".
void OutlineCities(MapRaster &raster, const std::vector<idmap::CityMark> &cities, int colourNumber,
                   const StateSelection &selection, Progress &progress);

} // namespace usmap
