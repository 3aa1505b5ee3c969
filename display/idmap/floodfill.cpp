#include "floodfill.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace idmap {

namespace {
// Pixels already filled by this call, one bit each. The buffer is kept between calls (a map
// redraw fills hundreds of areas) and only the rows a fill touched are cleared again.
class VisitedBits {
public:
    VisitedBits(int width, int height) : m_words((width + 63) / 64) {
        const size_t need = static_cast<size_t>(m_words) * static_cast<size_t>(height);
        if (buffer().size() < need)
            buffer().assign(need, 0);
    }
    ~VisitedBits() {
        if (m_top <= m_bottom)
            std::fill(buffer().begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(m_top) * m_words),
                      buffer().begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(m_bottom + 1) * m_words), 0);
    }
    bool test(int x, int y) const {
        return (buffer()[static_cast<size_t>(y) * m_words + static_cast<size_t>(x >> 6)] >> (x & 63)) & 1u;
    }
    void set(int x, int y) {
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y);
        buffer()[static_cast<size_t>(y) * m_words + static_cast<size_t>(x >> 6)] |= uint64_t(1) << (x & 63);
    }

private:
    static std::vector<uint64_t> &buffer() {
        thread_local std::vector<uint64_t> bits;
        return bits;
    }
    int m_words;
    int m_top = 1 << 30;
    int m_bottom = -1;
};
} // namespace

long floodFillToBorder(RasterView r, int x, int y, uint32_t border, uint32_t fill) {
    constexpr uint32_t kRgb = 0x00FFFFFF;
    if (!r.pixels || x < 0 || y < 0 || x >= r.width || y >= r.height)
        return 0;
    auto at = [&r](int px, int py) -> uint32_t & { return r.pixels[static_cast<size_t>(py) * r.stride + px]; };
    auto open = [&](int px, int py) { return (at(px, py) & kRgb) != (border & kRgb); };
    if (!open(x, y))
        return 0;

    // Scan-line fill. Filled pixels are remembered, so that a fill colour equal to the area's
    // own colour (or to nothing special) cannot loop; one seed is pushed per run of open pixels
    // in the rows above and below a filled span.
    VisitedBits seen(r.width, r.height);
    auto free = [&](int px, int py) { return !seen.test(px, py) && open(px, py); };
    std::vector<std::pair<int, int>> stack{{x, y}};
    long filled = 0;
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!free(sx, sy))
            continue;
        int left = sx, right = sx;
        while (left > 0 && free(left - 1, sy))
            --left;
        while (right + 1 < r.width && free(right + 1, sy))
            ++right;
        for (int px = left; px <= right; ++px) {
            seen.set(px, sy);
            at(px, sy) = (at(px, sy) & ~kRgb) | (fill & kRgb);
        }
        filled += right - left + 1;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= r.height)
                continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool f = free(px, ny);
                if (f && !inRun)
                    stack.emplace_back(px, ny);
                inRun = f;
            }
        }
    }
    return filled;
}

} // namespace idmap
