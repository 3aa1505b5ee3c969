/*
 * Turns coordinates and cut parameters into points, distances and a line segment, and vote counts
 * into error figures and their text. Distances are taken between points of classification space,
 * while cuttingSegment() answers in drawing coordinates, so results of the two must not be mixed.
 * The functions keep no state; the caller has to pass the same weight s throughout one drawing.
 */
#include "geometry.h"

#include <QByteArray>

#include <cmath>

namespace idmap {

float dim2Weight(bool isHouse) { return isHouse ? 0.32f : 0.33f; }

Point drawingPoint(float x, float y, float s) { return {double(x), 2.0 * double(s) * double(y)}; }

Point classificationPoint(float x, float y, float s) { return {double(x), double(s) * double(y)}; }

Point yeaOutcome(const CutParams &p, float s) {
    return {double(p.mid1) - double(p.spread1), double(s) * (double(p.mid2) - double(p.spread2))};
}

Point nayOutcome(const CutParams &p, float s) {
    return {double(p.mid1) + double(p.spread1), double(s) * (double(p.mid2) + double(p.spread2))};
}

SquaredDistances squaredDistances(float x, float y, const CutParams &p, float s) {
    const Point q = classificationPoint(x, y, s);
    const Point yea = yeaOutcome(p, s);
    const Point nay = nayOutcome(p, s);
    SquaredDistances d;
    d.yea = (q.x - yea.x) * (q.x - yea.x) + (q.y - yea.y) * (q.y - yea.y);
    d.nay = (q.x - nay.x) * (q.x - nay.x) + (q.y - nay.y) * (q.y - nay.y);
    return d;
}

Segment cuttingSegment(const CutParams &p, float s) {
    const double a = p.spread1, b = p.spread2, c = p.mid1, d = p.mid2, w = s;
    const double mx = c, my = 2.0 * w * d;
    const double dx = w * b, dy = -2.0 * a;
    // Zero only when both spreads are 0: the two outcome points then coincide, the line has no
    // direction, and the divisions by the length below would have no meaning.
    const double len2 = dx * dx + dy * dy;
    Segment seg;
    if (len2 == 0.0)
        return seg;
    // Foot of the perpendicular from the centre of the map onto the line.
    const double t = -(mx * dx + my * dy) / len2;
    const double px = mx + t * dx, py = my + t * dy;
    // Puts each end 1.1 from the foot whatever the length of (dx, dy). With a = 0.5, b = 0, c =
    // 0.2 the foot is (0.2, 0) and the ends are (0.2, -1.1) and (0.2, 1.1).
    const double k = 1.1 / std::sqrt(len2);
    seg.hasLine = true;
    seg.x1 = px + k * dx;
    seg.y1 = py + k * dy;
    seg.x2 = px - k * dx;
    seg.y2 = py - k * dy;
    return seg;
}

bool isClassificationError(MapClass c, const SquaredDistances &d) {
    return (c == MapClass::Yea && d.yea > d.nay) || (c == MapClass::Nay && d.yea < d.nay);
}

int foldErrors(int errors, int yeaCount, int nayCount) {
    // 60 errors in 100 votes fold to 40; exactly half, 50, stays 50.
    return 2 * errors > yeaCount + nayCount ? yeaCount + nayCount - errors : errors;
}

int minorityOf(int yeaCount, int nayCount) { return yeaCount < nayCount ? yeaCount : nayCount; }

float proportionalReduction(int minority, int errors) {
    if (minority == 0)
        return 0.0f;
    return static_cast<float>(double(minority - errors) / double(minority));
}

namespace {
// The value rounded to `maxDecimals`, written with at least one decimal and trailing zeros
// dropped; `leadingZero` keeps the "0" before the point of a value below 1 in magnitude.
QByteArray formatDecimals(double value, int maxDecimals, bool leadingZero) {
    const double scale = std::pow(10.0, maxDecimals);
    // Rounding before the split lets a carry reach the integer part: 0.9996 at three decimals
    // becomes 1000 and is written as 1.0.
    double scaled = std::round(std::fabs(value) * scale);
    // A value that rounds to 0, such as -0.0004 at three decimals, gets no minus sign.
    const bool negative = value < 0 && scaled != 0.0;
    const long long whole = static_cast<long long>(scaled / scale);
    long long frac = static_cast<long long>(scaled - double(whole) * scale + 0.5);
    // Padding restores the zeros behind the point: 0.05 gives 50, then 050, and 05 once the
    // trailing zero is dropped.
    QByteArray digits = QByteArray::number(frac).rightJustified(maxDecimals, '0');
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    QByteArray out;
    if (negative)
        out += '-';
    if (whole != 0 || leadingZero)
        out += QByteArray::number(whole);
    out += '.';
    out += digits;
    return out;
}
} // namespace

QByteArray formatPRE(double value) { return formatDecimals(value, 3, false); }

QByteArray formatStatistic(double value) { return formatDecimals(value, 4, true); }

} // namespace idmap
