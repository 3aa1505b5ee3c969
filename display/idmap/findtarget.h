#pragma once
// What the find window needs to locate a legislator on either geographic map: the attribute
// search of the GIS map ("STATE_FIPS = '06'", "DISTRICT = '0605'"), the conversion of a fill
// point to pixels of the self-drawn map, the city marks of "city.dat", and the table of the
// GIS map's legislators.

#include "mapclass.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace idmap {

struct GisQuery {
    QString layer;      // "STATES" or "cd104"
    QString expression; // field, " = '", value, "'"
};
// Senate: the state's map code, two digits.
GisQuery senateQuery(int stateMapCode);
// House: district + 100 x state map code, four digits.
GisQuery houseQuery(int stateMapCode, int district);

// A legislator of the GIS map, one row per legislator record of the Congress in record order.
struct AreaLegislator {
    QByteArray name;
    int16_t party = 0;
    int16_t district = 0;
    int16_t stateCode = 0;
    int16_t stateMapCode = 0; // the GIS state code
    QByteArray stateLabel;     // the postal abbreviation
    QByteArray stateListField; // the state's 8-character label of the state list
    int colour = 0;            // the palette number of cls
    MapClass cls = MapClass::NotVoting; // counts and fills go by the vote: two preference colours may be equal
};
// Filled by the geographic map's GIS drawing, read by the find window.
std::vector<AreaLegislator> &areaLegislators();

// The GIS search for legislator record `record` (from 1): Senate by the first row with his
// state, House by the first row with his state and district. nullopt when no row matches.
std::optional<GisQuery> gisQueryFor(const std::vector<AreaLegislator> &rows, bool isHouse, int16_t stateCode,
                                    int16_t district);

// Map coordinates of the self-drawn map to its pixels, from the map's scale and pixel size;
// signed, so a point left of or above the map gets a negative pixel; nullopt for a map that has
// no size yet.
struct Pixel {
    int x = 0;
    int y = 0;
};
std::optional<Pixel> mapToScreen(double x, double y, double scaleLeft, double scaleTop, double scaleWidth,
                                 double scaleHeight, int pixelWidth, int pixelHeight);

struct CityMark {
    int congress = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The marks of `congress` in "city.dat" (six numbers an entry, ascending by Congress; reading
// stops at the first entry of a later Congress). Throws DataError naming the file when it is
// missing or an entry is not six numbers.
std::vector<CityMark> readCityMarks(const QString &path, int congress);
// The same over the file's bytes; `path` names it in messages.
std::vector<CityMark> parseCityMarks(const QByteArray &bytes, const QString &path, int congress);

} // namespace idmap
