/*
 * Turns longitude and latitude into points of the flat map and gives the direction of north there.
 * Three conics, each built once on first use, serve the 48 states, Alaska and Hawaii;
 * projectLonLat picks one by position and then moves the result by that conic's shift. northAt
 * moves the apex by the same shift, so the point it is given must lie in the shifted plane.
 */
#include "mapprojection.h"

#include <cmath>

namespace samplegen {

namespace {

// Spherical Albers equal-area conic.
class Albers {
public:
    Albers(double phi1, double phi2, double lat0, double lon0, double radius) : m_lon0(lon0), m_radius(radius) {
        const double rad = M_PI / 180;
        m_n = (std::sin(phi1 * rad) + std::sin(phi2 * rad)) / 2;
        m_c = std::pow(std::cos(phi1 * rad), 2) + 2 * m_n * std::sin(phi1 * rad);
        // The radius of the reference latitude. Measured from it, (lon0, lat0) lands on (0, 0), so
        // 96 W 37.5 N ends at the mainland shift, (67, -134).
        m_rho0 = radius * std::sqrt(m_c - 2 * m_n * std::sin(lat0 * rad)) / m_n;
    }
    MapPoint operator()(double lon, double lat) const {
        const double rad = M_PI / 180;
        double dl = lon - m_lon0;
        // Brought into -180 to 180 so that theta takes the short way round: longitude 100 is 196
        // from -96 and becomes -164.
        while (dl > 180)
            dl -= 360;
        while (dl < -180)
            dl += 360;
        const double rho = m_radius * std::sqrt(m_c - 2 * m_n * std::sin(lat * rad)) / m_n;
        const double theta = m_n * dl * rad;
        return {rho * std::sin(theta), m_rho0 - rho * std::cos(theta)};
    }

    // The apex of the cone, where the meridians meet, before the shift.
    MapPoint apex() const { return {0, m_rho0}; }

private:
    double m_lon0, m_radius, m_n = 0, m_c = 0, m_rho0 = 0;
};

const Albers &mainland() {
    static const Albers a(29.5, 45.5, 37.5, -96, kUnitsPerEarthRadius);
    return a;
}
const Albers &alaska() {
    static const Albers a(55, 65, 50, -154, kUnitsPerEarthRadius * 0.35);
    return a;
}
const Albers &hawaii() {
    static const Albers a(8, 18, 20, -157, kUnitsPerEarthRadius * 1.6);
    return a;
}
constexpr MapPoint kMainlandShift{67, -134}, kAlaskaShift{-1808, -1598}, kHawaiiShift{-978, -1391};

MapPoint shifted(MapPoint p, MapPoint by) { return {p.x + by.x, p.y + by.y}; }

} // namespace

MapPoint projectLonLat(double lon, double lat) {
    if (lon < -140 && lat > 50)
        return shifted(alaska()(lon, lat), kAlaskaShift);
    if (lon < -150 && lat < 25)
        return shifted(hawaii()(lon, lat), kHawaiiShift);
    return shifted(mainland()(lon, lat), kMainlandShift);
}

MapPoint northAt(int fips, MapPoint p) {
    const MapPoint apex = fips == 2    ? shifted(alaska().apex(), kAlaskaShift)
                          : fips == 15 ? shifted(hawaii().apex(), kHawaiiShift)
                                       : shifted(mainland().apex(), kMainlandShift);
    const double dx = apex.x - p.x, dy = apex.y - p.y, len = std::hypot(dx, dy);
    // At the apex the distance is 0 and gives no direction, so straight up is returned instead of
    // dividing by 0.
    return len > 0 ? MapPoint{dx / len, dy / len} : MapPoint{0, 1};
}

} // namespace samplegen
