#pragma once
// The map control's one drawing routine, shared by the screen's back buffer, bitmap and
// metafile export, printing and the shape flash: map units to device units, features outside
// the view skipped, the rest clipped to a little more than the device (so that a close zoom
// never sends coordinates beyond 16 bits to a metafile), then handed to a MapPainter.

#include "mapcontrolgeometry.h"
#include "mapcontrolsymbols.h"
#include "mappainter.h"

#include <memory>
#include <vector>

namespace usmap::gis {

class Layer;

// Paints one feature with the symbol: a polygon filled and outlined, a line in the symbol's
// colour, a point as a small square.
void drawFeature(const Layer &layer, int feature, const FillSymbol &symbol, MapPainter &painter, const ViewTransform &view);

// The background, then the layers from the last to the first (layer 0 on top), each drawn by
// its renderer or, without one, with its own symbol.
void drawLayers(const std::vector<std::shared_ptr<Layer>> &layers, PackedColour background, MapPainter &painter,
                const ViewTransform &view);

// A ring clipped to a rectangle (Sutherland-Hodgman; with the odd-even rule the clipped rings
// cover exactly the part of the feature inside the rectangle).
QPolygonF clipRing(const QPolygonF &ring, const QRectF &clip);

} // namespace usmap::gis
