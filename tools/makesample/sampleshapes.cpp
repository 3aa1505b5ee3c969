/*
 * Writes the two polygon layers and encodes the state list. Both layers follow the same path:
 * collect areas with a numeric key and closed rings, sort them by key, turn the keys into
 * zero-padded text and pass the features to shapewriter. States come straight from the outlines
 * and districts from a CongressMap; the District of Columbia is in neither kStates nor a
 * CongressMap, so each layer adds it separately.
 */
#include "sampleshapes.h"

#include "samplemaps.h"
#include "samplestates.h"
#include "shapewriter.h"

#include "bytecursor.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace samplegen {

namespace {

constexpr int kDistrictOfColumbiaFips = 11;

using Ring = std::vector<std::pair<double, double>>;

// Outline rings already repeat their first point at the end, so they are copied as they are; the
// overload for geo::Polygon has to close its ring.
Ring ringOf(const std::vector<GridPoint> &closed) {
    Ring r;
    for (const GridPoint &p : closed)
        r.push_back({double(p.x), double(p.y)});
    return r;
}

Ring ringOf(const geo::Polygon &open) {
    Ring r;
    for (const geo::Pt &p : open)
        r.push_back({p.x, p.y});
    if (!r.empty())
        r.push_back(r.front());
    return r;
}

std::vector<std::vector<GridPoint>> districtOfColumbia() {
    std::vector<std::vector<GridPoint>> out;
    for (const OutlineRing &r : stateOutlines())
        if (r.fips == kDistrictOfColumbiaFips)
            out.push_back(r.points);
    return out;
}

// The padding fills the text fields of the layers: key 1 becomes "01" in STATE_FIPS, and 101
// becomes "0101" in DISTRICT.
QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }
QString fourDigits(int n) { return QString::number(n).rightJustified(4, QLatin1Char('0')); }

} // namespace

QByteArray stateLabel(const char *postal) {
    struct Label {
        const char *postal, *label;
    };
    static const Label labels[] = {
        {"AL", "Ala."},   {"AK", "Alaska"}, {"AZ", "Ariz."},   {"AR", "Ark."},   {"CA", "Calif."},  {"CO", "Colo."},
        {"CT", "Conn."},  {"DE", "Del."},   {"FL", "Fla."},    {"GA", "Ga."},    {"HI", "Hawaii"},  {"ID", "Idaho"},
        {"IL", "Ill."},   {"IN", "Ind."},   {"IA", "Iowa"},    {"KS", "Kans."},  {"KY", "Ky."},     {"LA", "La."},
        {"ME", "Maine"},  {"MD", "Md."},    {"MA", "Mass."},   {"MI", "Mich."},  {"MN", "Minn."},   {"MS", "Miss."},
        {"MO", "Mo."},    {"MT", "Mont."},  {"NE", "Nebr."},   {"NV", "Nev."},   {"NH", "N.H."},    {"NJ", "N.J."},
        {"NM", "N. Mex."}, {"NY", "N.Y."},  {"NC", "N.C."},    {"ND", "N. Dak."}, {"OH", "Ohio"},   {"OK", "Okla."},
        {"OR", "Oreg."},  {"PA", "Pa."},    {"RI", "R.I."},    {"SC", "S.C."},   {"SD", "S. Dak."}, {"TN", "Tenn."},
        {"TX", "Tex."},   {"UT", "Utah"},   {"VT", "Vt."},     {"VA", "Va."},    {"WA", "Wash."},   {"WV", "W. Va."},
        {"WI", "Wis."},   {"WY", "Wyo."},
    };
    for (const Label &l : labels)
        if (std::strcmp(l.postal, postal) == 0)
            return l.label;
    // A state in kStates without a row here stops the run instead of leaving a blank label.
    throw std::logic_error(std::string("no label for the state ") + postal);
}

QByteArray displayName(const QByteArray &upperName) {
    QByteArray out;
    for (const QByteArray &word : upperName.split(' ')) {
        if (!out.isEmpty())
            out += ' ';
        // The first letter stays as given, so the input has to be in capitals: "DISTRICT OF
        // COLUMBIA" becomes "District of Columbia".
        out += word == "OF" ? QByteArray("of") : word.left(1) + word.mid(1).toLower();
    }
    return out;
}

QByteArray stateListBytes() {
    std::vector<const State *> byName;
    for (const State &s : kStates)
        byName.push_back(&s);
    // Sorts pointers, so kStates itself keeps its order by state code. The names are compared in
    // the form in which they are written.
    std::stable_sort(byName.begin(), byName.end(),
                     [](const State *a, const State *b) { return displayName(a->name) < displayName(b->name); });
    QByteArray out;
    for (const State *s : byName) {
        // The record of the state list (33 bytes): name 15, postal 2, accession, state map
        // code, state code, an integer nobody reads, label 8.
        QByteArray rec(33, '\0');
        ByteWriter w(rec);
        // The widths add up to 15 + 2 + 4 x 2 + 8 = 33; a changed width needs a changed buffer
        // size as well.
        w.text(displayName(s->name), 15);
        w.text(s->abbrev, 2);
        w.i16(static_cast<int16_t>(accessionOrder(*s)));
        w.i16(static_cast<int16_t>(s->fips));
        w.i16(static_cast<int16_t>(s->code));
        w.i16(0);
        w.text(stateLabel(s->abbrev), 8);
        out += rec;
    }
    return out;
}

void writeShapeFiles(const QString &mapsDir) {
    // States and the District of Columbia, by FIPS code.
    struct Area {
        // The FIPS code in the states layer, FIPS code x 100 + district in the other; unique
        // within a layer.
        int key;
        std::vector<Ring> rings;
        QString name;
    };
    std::vector<Area> states;
    for (const State &s : kStates) {
        Area a{s.fips, {}, QString::fromLatin1(displayName(s.name))};
        for (const auto &r : stateRings(s.code))
            a.rings.push_back(ringOf(r));
        states.push_back(std::move(a));
    }
    {
        Area dc{kDistrictOfColumbiaFips, {}, QStringLiteral("District of Columbia")};
        for (const auto &r : districtOfColumbia())
            dc.rings.push_back(ringOf(r));
        states.push_back(std::move(dc));
    }
    std::sort(states.begin(), states.end(), [](const Area &a, const Area &b) { return a.key < b.key; });
    std::vector<shapewriter::Feature> features;
    for (const Area &a : states)
        features.push_back({a.rings, {twoDigits(a.key), a.name}});
    shapewriter::write(mapsDir + QStringLiteral("/states.shp"), shapewriter::kPolygons,
                       {{QStringLiteral("STATE_FIPS"), 2}, {QStringLiteral("STATE_NAME"), 25}}, features,
                       shapewriter::kWindows1252);

    // The districts of the 104th House, by key.
    const CongressMap house(kShapeHouse);
    std::vector<Area> districts;
    for (const auto &[code, district] : house.seats()) {
        const State *s = stateByCode(code);
        // The two low digits hold the district, which therefore has to stay below 100: California
        // (6) with district 12 gives 612, written as "0612", and Alaska's lone seat gives 200.
        Area a{s->fips * 100 + district, {}, {}};
        // Each seat has an area of its own here, since only the 1st House has shared ones.
        for (const geo::Polygon &piece : house.area(code, district).pieces)
            a.rings.push_back(ringOf(piece));
        districts.push_back(std::move(a));
    }
    {
        Area dc{kDistrictOfColumbiaFips * 100, {}, {}};
        for (const auto &r : districtOfColumbia())
            dc.rings.push_back(ringOf(r));
        districts.push_back(std::move(dc));
    }
    std::sort(districts.begin(), districts.end(), [](const Area &a, const Area &b) { return a.key < b.key; });
    // The first layer has been handed to write() by now, so the vector can be filled again, with
    // one attribute a feature instead of two.
    features.clear();
    for (const Area &a : districts)
        features.push_back({a.rings, {fourDigits(a.key)}});
    shapewriter::write(mapsDir + QStringLiteral("/cd104.shp"), shapewriter::kPolygons,
                       {{QStringLiteral("DISTRICT"), 4}}, features, shapewriter::kWindows1252);
}

} // namespace samplegen
