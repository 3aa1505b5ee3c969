/*
 * Converts a palette index to the map's packed form, moving red to the low byte.
 */
#include "packedcolour.h"

#include "core/prefs.h"

namespace usmap {

PackedColour packedFromPalette(int index) {
    const uint32_t rgb = palette::rgb(index); // 0xRRGGBB
    return packRgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                   static_cast<int>(rgb & 0xFF));
}

} // namespace usmap
