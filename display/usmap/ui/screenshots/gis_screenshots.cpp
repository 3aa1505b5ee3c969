// Pictures of the GIS geographic map on the sample data set's own shape files, saved as PNGs for
// people to look at: a Senate roll call on which a state has one senator absent (its state
// hatched), a roll call of the 104th House with labels, and a map tip shown over a district.
// Each picture is also checked area by area against the vote matrix read here: an area of one
// member shows the colour of his vote at its label point.

#include "usmapshots.h"

#include "codepage.h"
#include "usmap/mapcontrolrenderers.h"
#include "usmap/packedcolour.h"

#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

using namespace usmapui;
using usmapshots::save;
namespace gis = usmap::gis;

namespace {
samplegen::Options sampleOptions() {
    samplegen::Options o;
    o.congresses = {104};
    return o;
}

// The colour index of a vote digit as the maps paint it.
int colourOfDigit(char d) {
    if (d >= '1' && d <= '3')
        return gPrefs.YeaColor;
    if (d >= '4' && d <= '6')
        return gPrefs.NayColor;
    return gPrefs.NAColor;
}

struct Member {
    int record = 0;
    int stateCode = 0;
    int district = 0;
    char vote = '0';
};

std::vector<Member> membersOf(int congress, bool isHouse, int rollCall) {
    const dataset::CongressSize size = dataset::readCongressSize(congress, isHouse);
    const auto legislators = dataset::readLegislators(congress, isHouse, size.legislators, gUseNewData);
    const QByteArray votes = testsupport::readFile(dataset::congressFile(congress, isHouse, QStringLiteral(".vot")));
    std::vector<Member> out;
    for (int k = 0; k < size.legislators; ++k)
        out.push_back({k + 1, legislators[size_t(k)].stateCode, legislators[size_t(k)].district,
                       votes.at(k * size.rollCalls + rollCall - 1)});
    return out;
}

// State code -> state map code, from "state list.dat".
std::map<int, int> mapCodes() {
    std::map<int, int> out;
    for (const usmap::StateListRec &r : usmap::readStateList())
        out.emplace(r.stateCode, r.mapCode);
    return out;
}

// The area key of each member: House district + 100 x map code, Senate the map code.
std::map<int, std::vector<Member>> areas(const std::vector<Member> &members, bool isHouse) {
    const std::map<int, int> codes = mapCodes();
    std::map<int, std::vector<Member>> out;
    for (const Member &m : members)
        if (codes.count(m.stateCode))
            out[isHouse ? m.district + 100 * codes.at(m.stateCode) : codes.at(m.stateCode)].push_back(m);
    return out;
}

// The first Senate roll call on which a state's one senator voted and the other did not.
std::pair<int, int> rollCallWithAnAbsentSenator(int congress) {
    const int rollCalls = dataset::readCongressSize(congress, false).rollCalls;
    for (int rc = 1; rc <= rollCalls; ++rc)
        for (const auto &[key, senators] : areas(membersOf(congress, false, rc), false)) {
            if (senators.size() != 2 || key == 11)
                continue;
            const bool v0 = senators[0].vote >= '1' && senators[0].vote <= '6';
            const bool v1 = senators[1].vote >= '1' && senators[1].vote <= '6';
            if (v0 != v1)
                return {rc, key};
        }
    return {0, 0};
}

// The colour at a pixel or, for an area a few pixels wide whose label point falls on its outline,
// next to it.
bool showsAround(const QImage &image, const QPoint &px, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = px + QPoint(dx, dy);
            if (image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == colour)
                return true;
        }
    return false;
}

// Areas of one member whose label point shows his vote's colour, and such areas in all.
std::pair<int, int> singleMemberAreas(const frmUSMap *w, int congress, bool isHouse, int rollCall) {
    const std::map<int, std::vector<Member>> byArea = areas(membersOf(congress, isHouse, rollCall), isHouse);
    const gis::Layer &layer = *w->gisLayer();
    const int field = layer.fieldIndex(isHouse ? QStringLiteral("DISTRICT") : QStringLiteral("STATE_FIPS"));
    const QImage &image = w->mapUS->control().image();
    int matching = 0, total = 0;
    for (int f = 0; f < layer.count(); ++f) {
        const auto it = byArea.find(layer.text(f, field).toInt());
        if (it == byArea.end() || it->second.size() != 1)
            continue;
        const gis::Point p = layer.labelPoint(f);
        const QPoint px = w->mapUS->control().fromMapPoint(p).toPoint();
        if (!image.rect().contains(px))
            continue;
        ++total;
        const QRgb expected = usmap::qRgbOf(usmap::packedFromPalette(colourOfDigit(it->second.front().vote))) & 0xFFFFFF;
        matching += showsAround(image, px, expected);
    }
    return {matching, total};
}
} // namespace

TEST(GisScreenshots, SenateWithAStateOfOneAbsentSenatorHatched) {
    Session s(sampleOptions(), false);
    gIsHouse = false;
    const auto [rollCall, key] = rollCallWithAnAbsentSenator(104);
    ASSERT_NE(rollCall, 0) << "no roll call of the sample's 104th Senate with a state half absent";
    s.queue(104, {rollCall});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->gisMode());
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    auto values = std::dynamic_pointer_cast<gis::ValueMapRenderer>(w->groupRenderer()->item(0));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->valueCount(), w->gisLayer()->count());
    const QString keyText = QString::number(key).rightJustified(2, QLatin1Char('0'));
    int hatched = 0;
    for (int i = 0; i < values->valueCount(); ++i)
        if (values->value(i) == keyText)
            hatched += values->symbol(i).style == gis::kHatchedFill;
    EXPECT_GE(hatched, 1) << keyText.toStdString();
    // Both senators of a state agree or split: plain fills; so the states whose two senators
    // voted alike show that colour at their label points.
    const std::map<int, std::vector<Member>> byState = areas(membersOf(104, false, rollCall), false);
    const gis::Layer &layer = *w->gisLayer();
    int alike = 0, alikeMatching = 0;
    for (int f = 0; f < layer.count(); ++f) {
        const int k = layer.text(f, layer.fieldIndex(QStringLiteral("STATE_FIPS"))).toInt();
        const auto it = byState.find(k);
        if (k == 11 || it == byState.end() || it->second.size() != 2)
            continue;
        const int c0 = colourOfDigit(it->second[0].vote), c1 = colourOfDigit(it->second[1].vote);
        if (c0 != c1)
            continue;
        ++alike;
        const QPoint px = w->mapUS->control().fromMapPoint(layer.labelPoint(f)).toPoint();
        alikeMatching += showsAround(w->mapUS->control().image(), px, usmap::qRgbOf(usmap::packedFromPalette(c0)) & 0xFFFFFF);
    }
    EXPECT_GT(alike, 20);
    EXPECT_EQ(alikeMatching, alike);
    save(w, "gis_senate104_absent_hatched.png");
}

TEST(GisScreenshots, House104WithLabelsAndATip) {
    Session s(sampleOptions(), false);
    gIsHouse = true;
    s.queue(104, {1, 2});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->gisMode());
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    EXPECT_EQ(w->gisLayer()->count(), 439); // 438 districts and the District of Columbia
    const auto [matching, total] = singleMemberAreas(w, 104, true, 1);
    EXPECT_GT(total, 400);
    EXPECT_EQ(matching, total);

    w->mnuLabels_Click();
    ASSERT_EQ(w->groupRenderer()->count(), 2);
    save(w, "gis_house104_labels.png");

    // Zoomed on the north-east, Inquire resting over a district there.
    w->mnuLargeZoomIn_Click();
    const gis::Rectangle full = w->mapUS->control().fullExtent();
    const gis::Rectangle northEast{full.left + full.width() * 0.72, full.top - full.height() * 0.05, full.right,
                                   full.top - full.height() * 0.45};
    w->mapUS->setExtent(northEast);
    w->LabelFeatures(QStringLiteral("DISTRICT"));
    w->mnuInquire_Click();
    const gis::Layer &layer = *w->gisLayer();
    const int field = layer.fieldIndex(QStringLiteral("DISTRICT"));
    int target = -1;
    for (int f = 0; f < layer.count() && target < 0; ++f)
        if (layer.text(f, field).startsWith(QStringLiteral("36")) && layer.bounds(f).width() > northEast.width() / 12)
            target = f;
    ASSERT_GE(target, 0);
    const QPointF at = w->mapUS->control().fromMapPoint(layer.labelPoint(target));
    w->mapUS_MouseMove(0, 0, at.x(), at.y() + 4);
    w->tmrToolTip_Timer();
    ASSERT_TRUE(w->picToolTip->isVisible());
    EXPECT_TRUE(w->lblToolTip->text().endsWith(QStringLiteral(", NY"))) << w->lblToolTip->text().toStdString();
    save(w, "gis_house104_tip.png");
}
