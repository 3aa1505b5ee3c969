#pragma once
// The texts of the GIS map's tips for the area under a resting pointer: who represents it with
// their party letters (Inquire), or how the state's whole delegation voted (Vote Breakdown),
// and the search under the pointer that finds the area. The texts come from the rows and the
// chamber of the roll call last coloured, never from what another window left in the shared
// counts.
//
//     const auto text = usmap::tipAt(*layer, "DISTRICT", control.toMapPoint(x, y), control.toMapDistance(7),
//                                    usmap::TipKind::Inquire, votes, tokens);
//     if (text) show it; else hide the tip;
//
// No text (std::nullopt) means the tip is hidden: nothing under the pointer, a key that is not a
// number, or an area without members (the District of Columbia on the Senate map).

#include "gisvotes.h"
#include "mapcontrolgeometry.h"
#include "maplayer.h"
#include "records.h"

#include <QString>

#include <optional>
#include <vector>

namespace usmap {

enum class TipKind { Inquire, Breakdown };

// The letter of a party's symbol: the first character of its "token.dat" record; a blank for a
// party without a symbol or a record the file does not hold.
char symbolLetter(int party, int stateCode, int congress, const std::vector<TokenRec> &tokens);

// "NAME (D), CA"; two and three members joined by "; " with the abbreviation once at the end;
// more than three: "Multiple member district with more than 3 legislators.".
std::optional<QString> inquireText(int key, const GisVotes &votes, const std::vector<TokenRec> &tokens);

// "CA Votes (Y-N-N/A): 30-20-2": the state of the area (a House key / 100), every member of its
// delegation counted by vote class.
std::optional<QString> breakdownText(int key, const GisVotes &votes);

// The records under a map point: the polygons containing it, or on a layer of points or lines
// the features within `distance` map units.
gis::Recordset findFeature(const gis::Layer &layer, const gis::Point &point, double distance);

// The tip for the first area found under the point (its `keyField` as the key).
std::optional<QString> tipAt(const gis::Layer &layer, const QString &keyField, const gis::Point &point,
                             double distance, TipKind kind, const GisVotes &votes,
                             const std::vector<TokenRec> &tokens);

} // namespace usmap
