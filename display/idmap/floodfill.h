#pragma once
// A border-bounded flood fill on a raster of 32-bit pixels (0xAARRGGBB; the alpha byte is not
// compared), as the self-drawn geographic map fills a district: every pixel 4-connected to the
// seed that does not have the border colour takes the fill colour. A seed outside the raster or
// on the border fills nothing. QImage::Format_RGB32 / ARGB32 bits can be passed directly.

#include <cstdint>

namespace idmap {

struct RasterView {
    uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // pixels per row
};

// Returns the number of pixels filled.
long floodFillToBorder(RasterView raster, int x, int y, uint32_t border, uint32_t fill);

} // namespace idmap
