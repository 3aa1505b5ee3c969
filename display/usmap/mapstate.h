#pragma once
// State of the geographic map that other windows read: the fill points of the city insets
// with their members' colours (rebuilt by every vote fill), the import tables (written by the
// import window, painted by the self-drawn map), and the votes the map loaded last (redraws that
// keep the votes, and the map's companions, read these rather than gPlotted, which the
// ideological map rewrites for its own roll call).

#include "fixedtable.h"
#include "mapfiles.h"
#include "mapvotes.h"
#include "packedcolour.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace usmap {

// A row of gFillPoints: the five fields of a ".ctr" record and the palette number of the
// district's member on the roll call shown (0 = none).
struct FillPoint {
    int16_t stateCode = 0; // column 0
    int16_t district = 0;  // 1
    int16_t inset = 0;     // 2: 0..14
    int16_t x = 0;         // 3
    int16_t y = 0;         // 4
    int16_t colour = 0;    // 5
    bool operator==(const FillPoint &o) const {
        return stateCode == o.stateCode && district == o.district && inset == o.inset && x == o.x && y == o.y &&
               colour == o.colour;
    }
};

// A row of gImportClasses: the colour of class c and its lower break; row N + 1 holds the
// top of the range in `lowerBreak`.
struct ImportClassRow {
    PackedColour colour = 0;
    double lowerBreak = 0.0;
};
constexpr int kImportClassRows = 58;

} // namespace usmap

extern FixedTable<usmap::FillPoint, usmap::maplimits::kFillPoints> gFillPoints; // rows 1..500
extern int16_t gFillPointCount;

// The committed import set (importclasses.h writes it whole at Start). Row j (1..gImportCount)
// of each array is element j - 1.
extern QString gImportTitle;
extern int gImportCount;
extern std::vector<int16_t> gImportKey1;       // state code
extern std::vector<int16_t> gImportHouseKey2;  // district (a House set)
extern std::vector<int16_t> gImportSenateKey2; // senator's identifier or 0 (a Senate set)
extern std::vector<double> gImportValue;
extern std::vector<int> gImportClass;          // class 1..N; 0 until classified
extern FixedTable<usmap::ImportClassRow, usmap::kImportClassRows> gImportClasses;
extern int gImportClassCount; // N: rows 1..N of gImportClasses are classes, row N + 1 the top
extern bool gImportActive;
extern bool gImportIsHouse; // the chamber the set was read for: only a House set is painted

// The votes of the roll call the geographic map shows.
extern usmap::MapVotes gMapVotes;

namespace usmap {
// Every variable of this header back to its start-of-run value (tests).
void ResetMapState();
} // namespace usmap
