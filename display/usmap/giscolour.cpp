/*
 * Turns an area's key text and the votes of its members into a fill, and builds a renderer with
 * one such fill per record of a layer. voteRenderer reads the key field of each record and hands
 * the text to areaFill, which finds the members through the index in GisVotes and, for two or
 * more, reduces them to a pair of vote classes for pairFill. The outcome is an AreaFill whose
 * unset parts leave the symbol as it was. Nothing is kept between calls.
 */
#include "giscolour.h"

#include "dataerror.h"

namespace usmap {

void AreaFill::applyTo(gis::FillSymbol &symbol) const {
    if (colour)
        symbol.colour = *colour;
    if (style)
        symbol.style = *style;
    if (outlineOff)
        symbol.outline = false;
}

namespace {
using idmap::MapClass;

AreaFill noFill() { return {std::nullopt, gis::kNoFill, true}; }
AreaFill paint(int paletteColour) { return {packedFromPalette(paletteColour), std::nullopt, false}; }

bool voted(MapClass c) { return c == MapClass::Yea || c == MapClass::Nay; }

// The fill of a pair of votes; the GIS map's members are Yea, Nay or not voting.
AreaFill pairFill(MapClass a, MapClass b, bool isHouse, const GisColours &colours) {
    if (voted(a) && voted(b))
        return paint(a == b ? colours.colourOf(a) : colours.split);
    if (!voted(a) && !voted(b))
        return paint(colours.notVoting);
    // Exactly one of the two voted when control gets here, so his colour is used whichever place
    // he holds in the pair.
    AreaFill f = paint(colours.colourOf(voted(a) ? a : b));
    if (!isHouse)
        f.style = gis::kHatchedFill;
    return f;
}
} // namespace

AreaFill areaFill(const QString &keyText, const GisVotes &votes, const GisColours &colours, const FillAllowed &allow) {
    const std::optional<int> key = areaKey(keyText);
    if (!key)
        return noFill();
    // The District of Columbia has no senators.
    if (!votes.isHouse() && *key == 11)
        return {};
    const std::vector<int> &members = votes.membersOf(*key);
    // An empty function has to be tested before the call, because calling an empty std::function
    // throws.
    const bool allowed = !allow || allow(keyText);
    const auto &rows = votes.rows();
    if (members.empty())
        return noFill();
    if (members.size() == 1)
        return allowed ? paint(rows[size_t(members[0])].colour) : noFill();
    if (!allowed)
        return {kNotChosenColour, gis::kNoFill, true};

    std::vector<MapClass> pair;
    if (members.size() == 2) {
        pair = {rows[size_t(members[0])].cls, rows[size_t(members[1])].cls};
    } else {
        // Voters are taken first, in record order, and non-voters only if room is left. Nay, not
        // voting, Yea gives Nay and Yea, so the split colour. With three or more members the two
        // passes together fill the pair, so pair[0] and pair[1] exist below.
        for (int m : members)
            if (pair.size() < 2 && voted(rows[size_t(m)].cls))
                pair.push_back(rows[size_t(m)].cls);
        for (int m : members)
            if (pair.size() < 2 && !voted(rows[size_t(m)].cls))
                pair.push_back(rows[size_t(m)].cls);
    }
    return pairFill(pair[0], pair[1], votes.isHouse(), colours);
}

std::shared_ptr<gis::ValueMapRenderer> voteRenderer(const gis::Layer &layer, const QString &keyField,
                                                    const GisVotes &votes, const GisColours &colours,
                                                    const FillAllowed &allow) {
    const int field = layer.fieldIndex(keyField);
    if (field < 0)
        throw DataError(QStringLiteral("The shape file \"%1\" has no field \"%2\".").arg(layer.file(), keyField));
    auto values = std::make_shared<gis::ValueMapRenderer>();
    values->setField(keyField);
    values->setValueCount(layer.count());
    for (int i = 0; i < layer.count(); ++i) {
        const QString &text = layer.text(i, field);
        values->setValue(i, text);
        areaFill(text, votes, colours, allow).applyTo(values->symbol(i));
    }
    return values;
}

} // namespace usmap
