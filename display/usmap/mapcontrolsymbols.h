#pragma once
// How the map control paints a feature: the fill symbol of a layer or of a value of a value-map
// renderer, and the text symbol of a label renderer.

#include "packedcolour.h"

#include <QString>

namespace usmap::gis {

// Fill styles the callers set; every other style fills solid.
enum FillStyle {
    kSolidFill = 0,
    kNoFill = 1,
    kHatchedFill = 7, // crossed diagonal lines in the colour, the background showing between them
};

struct FillSymbol {
    PackedColour colour = 0xC0C0C0; // light grey until set
    int style = kSolidFill;
    bool outline = true;             // a one-pixel border in outlineColour
    PackedColour outlineColour = 0x000000;

    bool filled() const { return style != kNoFill; }
    bool hatched() const { return style == kHatchedFill; }
    bool operator==(const FillSymbol &o) const {
        return colour == o.colour && style == o.style && outline == o.outline && outlineColour == o.outlineColour;
    }
    bool operator!=(const FillSymbol &o) const { return !(*this == o); }
};

struct TextSymbol {
    double height = 0;                  // in map units: labels keep their size on the ground
    QString font = QStringLiteral("Arial");
    bool bold = false;
    PackedColour colour = 0x000000;
};

} // namespace usmap::gis
