/*
 * Colours the map in two passes over the members. The first counts Yea and Nay by state and the
 * second paints areas on the raster. The tallies must be complete before painting starts, because
 * the colour of a shared area depends on its state's whole count. Fills go through FillAreaAt,
 * which leaves out states not selected. The fill points are coloured in a local copy and reach the
 * global table only through publishFillPoints.
 */
#include "mapfill.h"

#include "dataerror.h"
#include "globals.h"

namespace usmap {

RampColours InitRampColors() {
    return {packRgb(0, 0, 128), packRgb(85, 0, 170), packRgb(128, 0, 128), packRgb(170, 0, 85), packRgb(128, 0, 0)};
}

void FillAreaAt(MapRaster &raster, QPoint seed, PackedColour colour, int stateCode, const StateSelection &selection) {
    if (!selection.allowsState(stateCode))
        return;
    raster.fillAt(seed.x(), seed.y(), colour);
}

void fillOwnArea(MapRaster &raster, QPoint seed, PackedColour colour, int stateCode, const StateSelection &selection) {
    if (raster.pixelAt(seed.x(), seed.y()) == static_cast<long>(kBackground))
        FillAreaAt(raster, seed, colour, stateCode, selection);
}

std::vector<QPoint> ownSeeds(const Seeds &s) {
    std::vector<QPoint> out;
    if (s.areaCount >= 1)
        out.push_back(s.at[0]);
    if (s.areaCount >= 2)
        out.push_back(s.at[1]);
    // Exactly 3, not "3 or more": an area count of 4 yields just the first two seeds.
    if (s.areaCount == 3)
        out.push_back(s.at[2]);
    return out;
}

namespace {
// A delegation's shared area, painted by the tests in their order, each over the one before.
void fillSharedArea(MapRaster &raster, const MapMember &m, const StateTallies &t, const RampColours &ramp,
                    const StateSelection &selection) {
    // The caller has checked that the state code is 1 to 85, since it indexes the tallies here.
    const int s = m.stateCode;
    const int total = t.yeas[static_cast<size_t>(s)] + t.nays[static_cast<size_t>(s)];
    // The Yea share in eighths: 3 Yea and 5 Nay give 3.0 and so ramp[2]; 5 and 3 give 5.0 and
    // ramp[3]. Without votes it is 0.0, which avoids a division by zero.
    const double ratio = total < 1 ? 0.0 : double(t.yeas[static_cast<size_t>(s)]) / double(total) * 8.0;
    const QPoint seed = m.seeds.at[0];
    if (seed.x() == 0 || seed.y() == 0)
        return;
    // Unlike an own fill, this paints over whatever colour the seed has, so the later tests can
    // replace the earlier paint.
    const auto paint = [&](PackedColour c) {
        if (raster.pixelAt(seed.x(), seed.y()) != -1)
            FillAreaAt(raster, seed, c, s, selection);
    };
    if (ratio == 0.0)
        paint(ramp[0]);
    // Must follow the test above: without votes the ratio is also 0.0, and the member's colour has
    // to cover ramp[0].
    if (total == 0)
        paint(packedFromPalette(m.colour));
    if (ratio > 0.0 && ratio < 3.0)
        paint(ramp[1]);
    if (ratio >= 3.0 && ratio < 5.0)
        paint(ramp[2]);
    if (ratio >= 5.0 && ratio < 8.0)
        paint(ramp[3]);
    if (ratio == 8.0)
        paint(ramp[4]);
}

// The last coloured member of a state and district wins; one with colour 0 leaves the row as it
// was.
void colourFillPoints(std::vector<FillPoint> &rows, const MapMember &m) {
    if (m.colour == 0) // 0 is "no colour" in the table
        return;
    for (FillPoint &f : rows)
        if (f.stateCode == m.stateCode && f.district == m.district)
            f.colour = static_cast<int16_t>(m.colour);
}
} // namespace

FillResult FillAreas(MapRaster &raster, const MapVotes &votes, const std::vector<MapPoint> &fillPoints,
                     const StateSelection &selection, Progress &progress) {
    progress.setCaption(QStringLiteral("Filling Districts"));
    FillResult out;
    out.fillPoints.reserve(fillPoints.size());
    // In a ".ctr" record group, spare and sequence hold state code, district and inset; the final
    // 0 means no colour yet.
    for (const MapPoint &p : fillPoints)
        out.fillPoints.push_back({p.group, p.spare, p.sequence, p.x, p.y, 0});

    // Tally pass: the members with coordinates, by vote class.
    for (const MapMember &m : votes.members) {
        if (!m.hasCoordinates)
            continue;
        if (m.stateCode < 1 || m.stateCode > maplimits::kLastStateCode)
            throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: its state code %3 is outside 1 to "
                                           "%4.")
                                .arg(m.record)
                                .arg(votes.legislatorPath)
                                .arg(m.stateCode)
                                .arg(maplimits::kLastStateCode));
        if (m.cls == idmap::MapClass::Yea)
            ++out.tallies.yeas[static_cast<size_t>(m.stateCode)];
        else if (m.cls == idmap::MapClass::Nay)
            ++out.tallies.nays[static_cast<size_t>(m.stateCode)];
        colourFillPoints(out.fillPoints, m);
    }

    // Paint pass, every member in record order.
    const RampColours ramp = InitRampColors();
    const int count = static_cast<int>(votes.members.size());
    for (int k = 1; k <= count; ++k) {
        const MapMember &m = votes.members[static_cast<size_t>(k - 1)];
        // Members with coordinates coloured their points in the tally pass, so these come later
        // and override them in the same district.
        if (!m.hasCoordinates)
            colourFillPoints(out.fillPoints, m);
        if (m.seeds.areaCount == 0) {
            // Members without coordinates skipped the range check of the tally pass, so the code
            // is tested again before it indexes the tallies.
            if (!votes.crossTab && m.stateCode >= 1 && m.stateCode <= maplimits::kLastStateCode)
                fillSharedArea(raster, m, out.tallies, ramp, selection);
        } else {
            const PackedColour colour = packedFromPalette(m.colour);
            for (const QPoint &seed : ownSeeds(m.seeds))
                fillOwnArea(raster, seed, colour, m.stateCode, selection);
        }
        // With 435 members, k = 60 shows about 91.4 percent; fewer than 60 members give no update.
        if (k % 60 == 0) {
            progress.setPercent(90.0 + 10.0 * k / count);
            progress.setFigure(QString::number(k));
        }
    }
    return out;
}

void publishFillPoints(const std::vector<FillPoint> &rows) {
    if (static_cast<int>(rows.size()) > maplimits::kFillPoints)
        throw DataError(QStringLiteral("The map takes at most %1 fill points; %2 were given.")
                            .arg(maplimits::kFillPoints)
                            .arg(rows.size()));
    // The table counts from 1, so rows[0] goes to entry 1. Entries past the new count keep their
    // old contents, so gFillPointCount sets the end.
    for (size_t i = 0; i < rows.size(); ++i)
        gFillPoints[static_cast<int>(i) + 1] = rows[i];
    gFillPointCount = static_cast<int16_t>(rows.size());
}

} // namespace usmap
