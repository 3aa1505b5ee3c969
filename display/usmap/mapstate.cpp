/*
 * Defines the variables shared between the geographic map and other windows, and puts them back to
 * their starting values for tests.
 */
#include "mapstate.h"

FixedTable<usmap::FillPoint, usmap::maplimits::kFillPoints> gFillPoints;
int16_t gFillPointCount = 0;

QString gImportTitle;
int gImportCount = 0;
std::vector<int16_t> gImportKey1;
std::vector<int16_t> gImportHouseKey2;
std::vector<int16_t> gImportSenateKey2;
std::vector<double> gImportValue;
std::vector<int> gImportClass;
FixedTable<usmap::ImportClassRow, usmap::kImportClassRows> gImportClasses;
int gImportClassCount = 0;
bool gImportActive = false;
bool gImportIsHouse = true;

usmap::MapVotes gMapVotes;

namespace usmap {

// A variable added above needs its line here too, or its value carries over from one test to the
// next. Counts and tables are reset together.
void ResetMapState() {
    gFillPoints.reset();
    gFillPointCount = 0;
    gImportTitle.clear();
    gImportCount = 0;
    gImportKey1.clear();
    gImportHouseKey2.clear();
    gImportSenateKey2.clear();
    gImportValue.clear();
    gImportClass.clear();
    gImportClasses.reset();
    gImportClassCount = 0;
    gImportActive = false;
    gImportIsHouse = true;
    gMapVotes = MapVotes();
}

} // namespace usmap
