#pragma once
// Colours of the geographic map as packed RGB numbers, red in the low byte (0x00BBGGRR): the
// ramp colours of the self-drawn map, the colour classes of imported data and the fill symbols
// of the map control are computed and compared in this form; QColor only paints.

#include <QColor>

#include <cstdint>

namespace usmap {

using PackedColour = uint32_t;

// The palette colour `index` (0..15, a preference colour) as a packed number; black outside.
PackedColour packedFromPalette(int index);

inline PackedColour packRgb(int red, int green, int blue) {
    return static_cast<PackedColour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
inline int redOf(PackedColour c) { return static_cast<int>(c & 0xFF); }
inline int greenOf(PackedColour c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int blueOf(PackedColour c) { return static_cast<int>((c >> 16) & 0xFF); }
inline QColor toQColor(PackedColour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

} // namespace usmap
