// Pictures of what State Only, the city insets, the import and the colour key add to the
// geographic map, on the sample data set, saved as PNGs for people to look at: the chooser, a
// State Only map of the 102nd House, that House's city insets, the House with the sample's import
// example and its colour key. Each picture is checked too: the chosen states alone are painted,
// every inset district with a fill point shows its member's colour, every district of the
// example shows the colour of its class.

#include "usmapshots.h"

#include "usmap/cityinsets.h"
#include "usmap/ui/frmCities.h"
#include "usmap/ui/frmColorKey.h"
#include "usmap/ui/frmImport.h"
#include "usmap/ui/frmState.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace usmapui;
using usmapshots::contestedRollCall;
using usmapshots::save;

namespace {

// The first member (in record order) of each own seed of the House shown.
std::map<std::pair<int, int>, const usmap::MapMember *> seedMembers(const frmUSMap *w) {
    std::map<std::pair<int, int>, const usmap::MapMember *> first;
    for (const usmap::MapMember &m : w->votes().members)
        for (const QPoint &p : usmap::ownSeeds(m.seeds))
            first.emplace(std::pair<int, int>{p.x(), p.y()}, &m);
    return first;
}

struct Cleanup {
    ~Cleanup() {
        frmState::Unload();
        UnloadForm<frmCities>();
        UnloadForm<frmColorKey>();
        UnloadForm<frmImport>();
        settle();
    }
};
} // namespace

TEST(ExtrasScreenshots, SampleHouse102) {
    samplegen::Options o;
    o.congresses = {102};
    Session s(o, false);
    Cleanup cleanup;
    s.queue(102, {contestedRollCall(102)});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    ASSERT_FALSE(w->gisMode());
    w->show();

    // The chooser by accession, with three states of the South chosen.
    const QStringList chosen{QStringLiteral("ARKANSAS"), QStringLiteral("TEXAS"), QStringLiteral("LOUISIANA")};
    whenShown<frmState>([&](frmState *c) {
        c->optUnion->click();
        for (int i = 0; i < c->lstState->count(); ++i)
            c->lstState->item(i)->setSelected(chosen.contains(c->lstState->item(i)->text().trimmed()));
        c->lstState->scrollToItem(c->lstState->selectedItems().value(0));
        uitest::saveScreenshot(c, "extras_chooser.png");
        c->btnOK->click();
    });
    w->mnuState_Click();
    ASSERT_TRUE(w->mnuState->isChecked());
    EXPECT_EQ(w->stateSelection().stateCodes, (std::vector<int16_t>{45, 42, 49})); // as listed, by accession
    const auto first = seedMembers(w);
    int inside = 0, outside = 0;
    for (const auto &[p, m] : first) {
        const QRgb shown = colourAt(w, p.first, p.second);
        if (shown == 0x1000000u)
            continue;
        const bool wanted = m->stateCode == 42 || m->stateCode == 49 || m->stateCode == 45;
        (wanted ? inside : outside) += shown == (wanted ? paintedColour(m->colour) : 0xFFFFFFu);
    }
    EXPECT_GT(inside, 30);  // Texas alone has 27 districts
    EXPECT_GT(outside, 350);
    EXPECT_EQ(inside + outside, int(first.size()));
    save(w, "extras_stateonly102.png");
    w->mnuState_Click();
    ASSERT_FALSE(w->mnuState->isChecked());

    // The city insets: every district with a fill point on the surface shows its member's colour.
    w->mnuCities_Click();
    ASSERT_TRUE(FormLoaded<frmCities>());
    frmCities *cities = Form<frmCities>();
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    int filled = 0, onSurface = 0;
    for (int k = 1; k <= gFillPointCount; ++k) {
        const usmap::FillPoint &f = gFillPoints[k];
        const QPoint offset = usmap::insetOffset(f.inset).value_or(QPoint());
        const long shown = cities->raster().pixelAt(f.x - offset.x(), f.y - offset.y());
        if (shown < 0 || f.inset == 0)
            continue;
        ++onSurface;
        filled += shown == long(usmap::packedFromPalette(f.colour));
    }
    EXPECT_GT(onSurface, 40);
    EXPECT_EQ(filled, onSurface);
    save(cities, "extras_insets102.png");
    cities->close();

    // The sample's import example in eight classes, and its colour key.
    s.geographic.showImport();
    ASSERT_TRUE(FormLoaded<frmImport>());
    frmImport *imp = Form<frmImport>();
    ASSERT_TRUE(imp->readFile(s.data->path(QStringLiteral("import/house102.hqd"))))
        << s.sink.texts().join("|").toStdString();
    save(imp, "extras_import.png");
    imp->Toolbar_ButtonClick(QStringLiteral("Start"));
    ASSERT_EQ(Form<frmUSMap>(), w);
    ASSERT_TRUE(gImportActive);
    ASSERT_EQ(gImportClassCount, 8);
    // Each district of the example shows the colour of its class at its member's first seed.
    int classed = 0, seeds = 0;
    for (const usmap::MapMember &m : w->votes().members) {
        const auto own = usmap::ownSeeds(m.seeds);
        if (own.empty() || first.at({own.front().x(), own.front().y()}) != &m)
            continue;
        for (int j = 0; j < gImportCount; ++j) {
            if (gImportKey1[size_t(j)] != m.stateCode || gImportHouseKey2[size_t(j)] != m.district)
                continue;
            const QRgb shown = colourAt(w, own.front().x(), own.front().y());
            if (shown == 0x1000000u || shown == paintedColour(14))
                break; // off the surface, or under a city box
            ++seeds;
            classed += shown == (usmap::qRgbOf(gImportClasses[gImportClass[size_t(j)]].colour) & 0xFFFFFF);
            break;
        }
    }
    EXPECT_GT(seeds, 350);
    EXPECT_EQ(classed, seeds);
    w->mnuKey_Click();
    ASSERT_TRUE(FormLoaded<frmColorKey>());
    save(w, "extras_import102.png");
    save(Form<frmColorKey>(), "extras_colorkey.png");
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}
