/*
 * Turns the outline text into closed rings of grid points. A "ring" line opens a ring and
 * announces its point count, and the number lines after it add points until that count is used up.
 * Malformed text throws std::runtime_error with the line number. stateOutlines() parses the
 * compiled-in text on its first call and returns the same vector from then on.
 */
#include "stateoutlines.h"

#include <QList>

#include <stdexcept>
#include <string>

namespace samplegen {

extern const char kStateOutlinesText[];

std::vector<OutlineRing> parseStateOutlines(const QByteArray &text) {
    std::vector<OutlineRing> out;
    const QList<QByteArray> lines = text.split('\n');
    size_t wanted = 0; // points still to read for the last ring
    int lineNumber = 0;
    auto fail = [&](const char *why) {
        throw std::runtime_error("state outlines, line " + std::to_string(lineNumber) + ": " + why);
    };
    for (const QByteArray &raw : lines) {
        ++lineNumber;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.first() == "ring") {
            if (wanted != 0)
                fail("a ring ends early");
            if (words.size() < 5)
                fail("a ring line needs FIPS code, postal code, point count and label");
            OutlineRing r;
            bool ok1 = false, ok2 = false;
            r.fips = words[1].toInt(&ok1);
            r.postal = words[2];
            const int count = words[3].toInt(&ok2);
            // Four is the least a closed ring can have: a triangle with its first point repeated.
            if (!ok1 || !ok2 || count < 4)
                fail("bad ring line");
            r.label = words.mid(4).join(' ');
            if (r.label == "-")
                r.label.clear();
            wanted = static_cast<size_t>(count);
            r.points.reserve(wanted);
            out.push_back(std::move(r));
            continue;
        }
        // The words are read as x y pairs, so "0 0 1" is refused here, before words[i + 1] could
        // run past the end.
        if (out.empty() || words.size() % 2 != 0)
            fail("points outside a ring, or an odd count of numbers");
        for (int i = 0; i < words.size(); i += 2) {
            bool okx = false, oky = false;
            const int x = words[i].toInt(&okx), y = words[i + 1].toInt(&oky);
            if (!okx || !oky || wanted == 0)
                fail("bad point, or more points than the ring's count");
            out.back().points.push_back({x, y});
            --wanted;
        }
        // The line just read added at least one pair, so front() and back() have a point to
        // return.
        if (wanted == 0 && out.back().points.front() != out.back().points.back())
            fail("a ring is not closed");
    }
    if (wanted != 0)
        fail("the last ring ends early");
    return out;
}

const std::vector<OutlineRing> &stateOutlines() {
    static const std::vector<OutlineRing> rings = parseStateOutlines(QByteArray(kStateOutlinesText));
    return rings;
}

} // namespace samplegen
