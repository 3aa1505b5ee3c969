// Pictures of the ideological map on the sample data set, saved as PNGs for people to look at:
// a House roll call, a cross-tab pair, a legislator found and circled, and the statistics,
// cross-tab and find windows. The map of the roll call is also checked against its cutting
// line: the Yea colour lies on the side of the Yea outcome point, the Nay colour on the other.

#include "../tests/idmapfixture.h"

#include "idmap/ui/idmapcanvas.h"

#include "geometry.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace idmapui;

namespace {
// The window shown and on top, then saved.
void save(QWidget *w, const char *name) {
    w->show();
    w->raise();
    uitest::saveScreenshot(w, name);
}

samplegen::Options house103() {
    samplegen::Options o;
    o.congresses = {103};
    return o;
}

// Pixels of a colour on each side of the cutting line: (on the Yea side, on the Nay side).
std::pair<long, long> sides(const IdMapCanvas *map, const idmap::CutParams &p, QRgb colour) {
    const float s = idmap::dim2Weight(true);
    const idmap::Point yea = idmap::yeaOutcome(p, s), nay = idmap::nayOutcome(p, s);
    const QImage &img = map->image();
    long onYea = 0, onNay = 0;
    for (int py = 0; py < img.height(); ++py) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(py));
        for (int px = 0; px < img.width(); ++px) {
            if ((line[px] & 0xFFFFFF) != (colour & 0xFFFFFF))
                continue;
            const idmap::Point u = map->toUser(QPointF(px + 0.5, py + 0.5));
            // Classification space: (x, s·y) with y = drawing y / 2s.
            const double cx = u.x, cy = u.y / 2.0;
            const double dy = (cx - yea.x) * (cx - yea.x) + (cy - yea.y) * (cy - yea.y);
            const double dn = (cx - nay.x) * (cx - nay.x) + (cy - nay.y) * (cy - nay.y);
            (dy < dn ? onYea : onNay) += 1;
        }
    }
    return {onYea, onNay};
}
} // namespace

TEST(IdMapScreenshots, HouseRollCallCrossTabAndFind) {
    Session s(house103());
    // A roll call with a cutting line and a sizeable minority.
    const auto records = dataset::readRollCalls(103, true, dataset::readCongressSize(103, true).rollCalls, gUseNewData);
    std::vector<int> chosen;
    for (size_t r = 0; r < records.size() && chosen.size() < 2; ++r) {
        const RollCallRec &rc = records[r];
        const int minority = std::min(rc.yeaCount, rc.nayCount);
        if ((rc.spread1 != 0.0f || rc.spread2 != 0.0f) && minority * 4 > rc.yeaCount + rc.nayCount)
            chosen.push_back(static_cast<int>(r) + 1);
    }
    ASSERT_EQ(chosen.size(), 2u);
    s.queue(103, chosen);
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    w->mnuKey_Click();
    save(w, "idmap_house_rollcall.png");

    const auto yea = sides(w->picId, w->header().params, palette::rgb(gPrefs.YeaColor));
    const auto nay = sides(w->picId, w->header().params, palette::rgb(gPrefs.NayColor));
    ASSERT_GT(yea.first + yea.second, 0);
    ASSERT_GT(nay.first + nay.second, 0);
    EXPECT_GT(yea.first, 4 * yea.second) << "Yea pixels " << yea.first << " / " << yea.second;
    EXPECT_GT(nay.second, 4 * nay.first) << "Nay pixels " << nay.first << " / " << nay.second;

    // A legislator found on the map.
    w->mnuFind_Click();
    frmFind *f = Form<frmFind>();
    int row = 0;
    while (row < gPlottedCount && idmap::plottedClass(row + 1, idmap::ColourScheme::fromPrefs(gPrefs)) == idmap::MapClass::NotVoting)
        ++row;
    f->lstFind->setCurrentRow(row);
    f->lstFind_Click();
    save(f, "idmap_find_window.png");
    f->btnStart_Click();
    save(w, "idmap_found_legislator.png");
    f->btnDone_Click();

    ASSERT_TRUE(frmStatistics::Open());
    save(Form<frmStatistics>(), "idmap_statistics.png");
    UnloadForm<frmStatistics>();

    // The two queued roll calls cross-tabulated.
    closeAll();
    gCrossTabMode = true;
    w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuKey_Click();
    save(w, "idmap_crosstab_pair.png");
    // Both cutting lines, each in its own colour: the roll call's in black, its partner's in the
    // no-match colour (no legislator is unmatched in a pair of one Congress).
    ASSERT_NE(gPrefs.NoMatchColor, 0);
    const auto pixelsOf = [&](QRgb colour) { // the lines are smoothed: pixels near the colour
        long n = 0;
        const QImage &img = w->picId->image();
        for (int py = 0; py < img.height(); ++py)
            for (int px = 0; px < img.width(); ++px) {
                const QRgb p = img.pixel(px, py);
                n += std::abs(qRed(p) - qRed(colour)) <= 60 && std::abs(qGreen(p) - qGreen(colour)) <= 60 &&
                     std::abs(qBlue(p) - qBlue(colour)) <= 60;
            }
        return n;
    };
    EXPECT_GT(pixelsOf(palette::rgb(0)), w->picId->width() / 3);
    EXPECT_GT(pixelsOf(palette::rgb(gPrefs.NoMatchColor)), w->picId->width() / 3);
    w->mnuCrossStat_Click();
    frmCrossTab *c = Form<frmCrossTab>();
    ASSERT_GT(c->lstParty->count(), 0);
    c->lstParty->setCurrentRow(0);
    c->lstParty_Click();
    save(c, "idmap_crosstab_window.png");
    UnloadForm<frmCrossTab>();
}
