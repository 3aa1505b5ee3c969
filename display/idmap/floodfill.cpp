#include "floodfill.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace idmap {

long floodFillToBorder(RasterView r, int x, int y, uint32_t border, uint32_t fill) {
    constexpr uint32_t kRgb = 0x00FFFFFF;
    if (!r.pixels || x < 0 || y < 0 || x >= r.width || y >= r.height)
        return 0;
    auto at = [&r](int px, int py) -> uint32_t & { return r.pixels[static_cast<size_t>(py) * r.stride + px]; };
    auto open = [&](int px, int py) { return (at(px, py) & kRgb) != (border & kRgb); };
    if (!open(x, y))
        return 0;

    // Scan-line fill with a visited map, so that a fill colour equal to the area's own colour
    // (or to nothing special) cannot loop.
    std::vector<uint8_t> seen(static_cast<size_t>(r.width) * r.height, 0);
    auto visited = [&](int px, int py) -> uint8_t & { return seen[static_cast<size_t>(py) * r.width + px]; };
    std::vector<std::pair<int, int>> stack{{x, y}};
    long filled = 0;
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (visited(sx, sy) || !open(sx, sy))
            continue;
        int left = sx, right = sx;
        while (left > 0 && !visited(left - 1, sy) && open(left - 1, sy))
            --left;
        while (right + 1 < r.width && !visited(right + 1, sy) && open(right + 1, sy))
            ++right;
        for (int px = left; px <= right; ++px) {
            visited(px, sy) = 1;
            at(px, sy) = (at(px, sy) & ~kRgb) | (fill & kRgb);
            ++filled;
            for (int ny : {sy - 1, sy + 1})
                if (ny >= 0 && ny < r.height && !visited(px, ny) && open(px, ny))
                    stack.emplace_back(px, ny);
        }
    }
    return filled;
}

} // namespace idmap
