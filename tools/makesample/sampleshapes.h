#pragma once
// The files of the sample's GIS maps (the Senate, and Houses from the 103rd on), in the plane of
// the self-drawn maps ("map.dat"), from the same outlines and district split:
//   maps/states.shp|.shx|.dbf  the 50 states and the District of Columbia, each with all its
//                              rings; "STATE_FIPS" (text of 2: the state map code, the FIPS
//                              code), "STATE_NAME" (text of 25: "New Hampshire")
//   maps/cd104.shp|.shx|.dbf   the districts of the 104th House: each state split into its
//                              seats, one area a district; "DISTRICT" (text of 4: state map
//                              code x 100 + the district of the legislator records, 0 for a lone
//                              seat), the District of Columbia one area "1100" without a member.
//                              The seats do not change from the 81st Congress on, so the layer
//                              fits the 103rd to 105th Houses alike.
//   main/state list.dat        the 50 states in alphabetical order (33-byte records): name,
//                              postal abbreviation, place in the order of admission, state map
//                              code, state code of the legislator records, a spare 0, label
// Shape files hold outer rings clockwise; the attribute tables are Windows-1252 text.

#include <QByteArray>
#include <QString>

namespace samplegen {

constexpr int kShapeHouse = 104; // the House whose districts cd104 holds

// The state's label of "state list.dat" (8 characters at most): "Calif.", "N. Mex.".
QByteArray stateLabel(const char *postal);
// A state's name as the GIS maps show it: "NEW HAMPSHIRE" becomes "New Hampshire".
QByteArray displayName(const QByteArray &upperName);

QByteArray stateListBytes();

// Writes both layers into `mapsDir` (created already). Throws std::runtime_error naming the
// file that cannot be written.
void writeShapeFiles(const QString &mapsDir);

} // namespace samplegen
