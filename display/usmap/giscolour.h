#pragma once
// How the GIS map fills an area for the roll call shown, from the area's key value, its
// members' votes, the chamber and the State Only choice, and the value-map renderer that
// carries it for every area of a layer.
//
//     const usmap::AreaFill f = usmap::areaFill("0605", votes, colours, allow);
//     f.applyTo(renderer->symbol(i));
//     auto values = usmap::voteRenderer(*layer, "DISTRICT", votes, colours, allow); // steps 8-9
//
// The rule goes by the members' vote classes; the preference colours only paint, so a Yea and
// a Nay member still give the split colour when the Yea and Nay colours are equal.

#include "gisvotes.h"
#include "maplayer.h"
#include "mapcontrolrenderers.h"
#include "packedcolour.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace usmap {

// State Only: may the area of this key text be coloured (the state chooser's AllowFill over its
// selection)? Not given: every area may.
using FillAllowed = std::function<bool(const QString &key)>;

// What the rule sets on a new fill symbol; what it leaves unset keeps the symbol's default.
struct AreaFill {
    std::optional<PackedColour> colour;
    std::optional<int> style;  // gis::kNoFill or gis::kHatchedFill
    bool outlineOff = false;   // the symbol's switch off

    void applyTo(gis::FillSymbol &symbol) const;
    bool operator==(const AreaFill &o) const {
        return colour == o.colour && style == o.style && outlineOff == o.outlineOff;
    }
};

// The colour State Only gives an area of two or more members that is not chosen (no fill).
constexpr PackedColour kNotChosenColour = 65280;

// The rule for one area:
// - Senate "11": nothing set. A key that is not a number: no fill, switch off.
// - No member: no fill, switch off. One member: his colour, or no fill when State Only does not
//   allow the area.
// - Two or more not allowed: colour 65280, no fill, switch off. Otherwise the pair (both of
//   exactly two; of more, the first two who voted, completed with the first who did not):
//   Yea+Yea Yea, Nay+Nay Nay, Yea+Nay split (YNSenColor), Yea or Nay with a non-voter that
//   colour (hatched on the Senate map), two non-voters the not-voting colour.
AreaFill areaFill(const QString &key, const GisVotes &votes, const GisColours &colours, const FillAllowed &allow = {});

// A value-map renderer on `keyField` with one value per record of the layer, in record order
// (duplicates kept), each with the symbol of areaFill.
std::shared_ptr<gis::ValueMapRenderer> voteRenderer(const gis::Layer &layer, const QString &keyField,
                                                    const GisVotes &votes, const GisColours &colours,
                                                    const FillAllowed &allow = {});

} // namespace usmap
