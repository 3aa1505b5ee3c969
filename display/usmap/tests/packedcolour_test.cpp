#include "usmap/packedcolour.h"

#include <gtest/gtest.h>

// The packed form keeps red in the low byte, as the map's colour numbers do.
TEST(PackedColour, PaletteIndexesBecomeRedInTheLowByte) {
    const struct {
        int index;
        usmap::PackedColour packed;
    } cases[] = {
        {0, 0x000000},  // Black
        {1, 0x800000},  // Blue (dark): blue in the high byte
        {4, 0x000080},  // Red (dark)
        {12, 0x0000FF}, // Bright red
        {14, 0x00FFFF}, // Bright yellow
        {15, 0xFFFFFF}, // Bright white
        {16, 0x000000}, // outside the palette: black
        {-1, 0x000000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(usmap::packedFromPalette(c.index), c.packed);
    }
    EXPECT_EQ(usmap::toQColor(0x0000FF), QColor(255, 0, 0));
}
