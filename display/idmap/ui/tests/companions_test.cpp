// The find, statistics and cross-tab windows on the sample data set; the find window's
// geographic branches against test doubles of the geographic map's surface and GIS search.
#include "geodoubles.h"
#include "idmapfixture.h"

#include "idmap/ui/idmapcanvas.h"

#include "bytecursor.h"
#include "crosstab.h"
#include "findtarget.h"
#include "statistics.h"
#include "textformat.h"

#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using namespace idmapui;

namespace {
int firstRowOf(idmap::MapClass wanted, bool equal = true) {
    const auto colours = idmap::ColourScheme::fromPrefs(gPrefs);
    for (int n = 1; n <= gPlottedCount; ++n)
        if ((idmap::plottedClass(n, colours) == wanted) == equal)
            return n;
    return 0;
}

// The find window opened by the geographic map's Find command.
frmFind *findFromGeographicMap(bool gisMode) {
    gFindOnIdMap = false;
    const bool fresh = !FormLoaded<frmFind>();
    frmFind *f = Form<frmFind>();
    f->PassVar(gisMode);
    if (fresh)
        f->Form_Load();
    else
        f->rebuildList();
    return f;
}
} // namespace

namespace {
// The find window of the map of House 103's roll call 5, or nullptr when the map does not load.
frmFind *openFind(Session &s, frmIdeological *&w) {
    s.queue(103, {5});
    w = s.start();
    if (!w)
        return nullptr;
    w->mnuFind_Click();
    return Form<frmFind>();
}
} // namespace

TEST(FindWindow, CirclesTheLegislatorOnTheIdeologicalMap) {
    Session s;
    frmIdeological *w = nullptr;
    frmFind *f = openFind(s, w);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lstFind->count(), gPlottedCount);
    EXPECT_EQ(f->lstFind->item(0)->text(), QString::fromLatin1(gPlotted[1].label));
    EXPECT_FALSE(f->lblFirst->isVisibleTo(f));
    EXPECT_EQ(f->lblLegis->text(), QStringLiteral("(none)"));

    f->btnStart_Click();
    EXPECT_EQ(s.sink.texts().value(0), QStringLiteral("You must select at least one legislator to find."));

    // A click only shows the legislator; Start circles him.
    const int voter = firstRowOf(idmap::MapClass::NotVoting, false);
    ASSERT_GT(voter, 0);
    f->lstFind->setCurrentRow(voter - 1);
    f->lstFind_Click();
    EXPECT_EQ(f->lblLegis->text(), QString::fromLatin1(gPlotted[voter].label));
    const QImage before = w->picId->image();
    f->btnStart_Click();
    EXPECT_NE(w->picId->image(), before);

    // A legislator shown in the not-voting colour is not circled.
    const int absent = firstRowOf(idmap::MapClass::NotVoting);
    ASSERT_GT(absent, 0);
    f->lstFind->setCurrentRow(absent - 1);
    const QImage circled = w->picId->image();
    f->lstFind_DblClick();
    EXPECT_EQ(w->picId->image(), circled);
    EXPECT_EQ(s.sink.messages.size(), 1u);
}

TEST(FindWindow, StartCirclesTheListedLegislatorAfterASearchMovedTheCongress) {
    Session s;
    frmIdeological *w = nullptr;
    frmFind *f = openFind(s, w);
    ASSERT_NE(f, nullptr);
    const int voter = firstRowOf(idmap::MapClass::NotVoting, false);
    ASSERT_GT(voter, 0);
    f->lstFind->setCurrentRow(voter - 1);
    const QImage plain = w->picId->image();
    f->btnStart_Click();
    const QImage circled = w->picId->image();
    ASSERT_NE(circled, plain);

    // A search of the 1st House moves the shared Congress; the map and the list still show the
    // 103rd, and Start circles the same legislator there.
    w->mnuRedraw_Click();
    ASSERT_EQ(w->picId->image(), plain);
    gCongress = 1;
    f->lstFind->setCurrentRow(voter - 1);
    f->btnStart_Click();
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    EXPECT_EQ(w->picId->image(), circled);
}

namespace {
// What the geographic map leaves in the shared table when it draws another roll call (its First,
// Last or Jump move only itself): five rows of other legislators, all not voting.
void anotherMapDrew() {
    const int na = gPrefs.NAColor;
    gPlottedCount = 5;
    for (int row = 1; row <= 5; ++row) {
        gPlotted[row].label = "OTHER, " + QByteArray::number(row) + ", NY";
        gPlotted[row].record = 400 + row;
        gPlotted[row].colour = static_cast<int16_t>(na);
        idmap::setPlottedClass(row, 400 + row, na, idmap::MapClass::NotVoting);
    }
}
} // namespace

TEST(FindWindow, ListsAndCirclesTheIdeologicalMapsDrawingAfterTheOtherMapDrewAnother) {
    Session s;
    frmIdeological *w = nullptr;
    frmFind *f = openFind(s, w);
    ASSERT_NE(f, nullptr);
    const std::vector<idmap::PlotRow> rows = w->plot().plotted; // a copy: every redraw makes new rows
    auto voter = std::find_if(rows.begin() + 5, rows.end(),
                              [](const idmap::PlotRow &r) { return r.cls != idmap::MapClass::NotVoting; });
    ASSERT_NE(voter, rows.end());
    const int line = static_cast<int>(voter - rows.begin());
    f->lstFind->setCurrentRow(line);
    const QImage plain = w->picId->image();
    f->btnStart_Click();
    const QImage circled = w->picId->image();
    ASSERT_NE(circled, plain);
    w->mnuRedraw_Click();
    f->close();

    // Find opened after the other map drew lists this map's legislators ...
    anotherMapDrew();
    w->mnuFind_Click();
    f = Form<frmFind>();
    ASSERT_EQ(f->lstFind->count(), static_cast<int>(rows.size()));
    EXPECT_EQ(f->lstFind->item(line)->text(), QString::fromLatin1(voter->label));
    f->lstFind->setCurrentRow(line);
    f->lstFind_Click();
    EXPECT_EQ(f->lblLegis->text(), QString::fromLatin1(voter->label));
    EXPECT_EQ(f->lblLegis->palette().color(QPalette::WindowText), QColor::fromRgb(palette::rgb(voter->colour)));

    // ... and Start circles the legislator listed, also when the other map draws again meanwhile.
    anotherMapDrew();
    f->btnStart_Click();
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    EXPECT_EQ(w->picId->image(), circled);
}

TEST(FindWindow, ListIsRebuiltWhenTheMapShowsAnotherRollCall) {
    Session s;
    s.queue(103, {5});
    s.queue(1, {3});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuFind_Click();
    frmFind *f = Form<frmFind>();
    const int first = f->lstFind->count();
    w->mnuNext_Click(); // Congress 1: other legislators
    EXPECT_EQ(gCongress, 1);
    ASSERT_EQ(f->lstFind->count(), gPlottedCount);
    EXPECT_NE(f->lstFind->count(), first);
    EXPECT_EQ(f->lstFind->item(0)->text(), QString::fromLatin1(gPlotted[1].label));
    EXPECT_EQ(f->lblLegis->text(), QStringLiteral("(none)"));
}

TEST(FindWindow, BlinksOnTheSelfDrawnMap) {
    Session s;
    s.queue(103, {5});
    ASSERT_NE(s.start(), nullptr);
    testsupport::writeFile(gMainDir + "city.dat", "1, 1, 1, 1, 2, 2\r\n103, 1, 10, 20, 30, 40\r\n103, 2, 50, 60, 70, 80\r\n");
    GeoRegistration geo;
    frmFind *f = findFromGeographicMap(false);
    EXPECT_TRUE(f->lblFirst->isVisibleTo(f));
    const int voter = firstRowOf(idmap::MapClass::NotVoting, false);
    f->lstFind->setCurrentRow(voter - 1);
    f->btnStart_Click();
    ASSERT_TRUE(f->tmrFind->isActive());
    EXPECT_EQ(f->tmrFind->interval(), 400);
    ASSERT_EQ(geo.map.surf.boxes.size(), 2u); // the city marks of Congress 103 in colour 0
    EXPECT_EQ(geo.map.surf.boxes[0].second, palette::rgb(0));

    const auto point = f->blink().point();
    std::vector<long> seen;
    for (int i = 0; i < 8; ++i) {
        f->tmrFind_Timer();
        seen.push_back(geo.map.surf.colourAt(point.x, point.y));
    }
    EXPECT_EQ(seen, (std::vector<long>{kWhite, kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed}));
    EXPECT_FALSE(f->tmrFind->isActive());
    ASSERT_EQ(geo.map.surf.boxes.size(), 4u); // drawn again in colour 14
    EXPECT_EQ(geo.map.surf.boxes[3].second, palette::rgb(14));
    EXPECT_EQ(geo.map.surf.refreshes, 8);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(FindWindow, RestartWhileWhiteAndMapClosingDuringABlink) {
    Session s;
    s.queue(103, {5});
    ASSERT_NE(s.start(), nullptr);
    testsupport::writeFile(gMainDir + "city.dat", "103, 1, 10, 20, 30, 40\r\n");
    GeoRegistration geo;
    frmFind *f = findFromGeographicMap(false);
    f->lstFind->setCurrentRow(firstRowOf(idmap::MapClass::NotVoting, false) - 1);
    f->btnStart_Click();
    const auto point = f->blink().point();
    f->tmrFind_Timer();
    ASSERT_EQ(geo.map.surf.colourAt(point.x, point.y), kWhite);
    f->btnStart_Click(); // again, in the white phase
    EXPECT_EQ(geo.map.surf.colourAt(point.x, point.y), kRed);
    for (int i = 0; i < 8; ++i)
        f->tmrFind_Timer();
    EXPECT_EQ(geo.map.surf.colourAt(point.x, point.y), kRed);

    // The map closes while the area blinks: the timer stops at its next tick.
    f->btnStart_Click();
    f->tmrFind_Timer();
    geo.map.loaded = false;
    const int fills = geo.map.surf.fills;
    f->tmrFind_Timer();
    EXPECT_FALSE(f->tmrFind->isActive());
    EXPECT_FALSE(f->blink().running());
    EXPECT_EQ(geo.map.surf.fills, fills);
}

TEST(FindWindow, NothingBlinksForANonVoterOrOutsideTheMap) {
    Session s;
    s.queue(103, {5});
    ASSERT_NE(s.start(), nullptr);
    testsupport::writeFile(gMainDir + "city.dat", "103, 1, 10, 20, 30, 40\r\n");
    GeoRegistration geo;
    frmFind *f = findFromGeographicMap(false);
    const int absent = firstRowOf(idmap::MapClass::NotVoting);
    ASSERT_GT(absent, 0);
    f->lstFind->setCurrentRow(absent - 1);
    f->btnStart_Click();
    EXPECT_FALSE(f->tmrFind->isActive());
    EXPECT_EQ(geo.map.surf.boxes.size(), 1u); // the marks are drawn first
    // A fill point outside the drawing: nothing happens.
    geo.map.surf.outside = true;
    f->lstFind->setCurrentRow(firstRowOf(idmap::MapClass::NotVoting, false) - 1);
    f->btnStart_Click();
    EXPECT_FALSE(f->tmrFind->isActive());
    EXPECT_EQ(geo.map.surf.fills, 0);
    // Without a selection: the message, nothing else.
    f->lstFind->setCurrentRow(-1);
    f->btnStart_Click();
    EXPECT_EQ(s.sink.texts().value(0), QStringLiteral("You must select at least one legislator to find."));
}

TEST(FindWindow, FlashesTheDistrictOrStateOnTheGisMap) {
    Session s;
    s.queue(103, {5});
    ASSERT_NE(s.start(), nullptr);
    GeoRegistration geo;
    geo.map.gisMode = true;
    // The GIS map's table: one row per legislator record.
    auto &rows = idmap::areaLegislators();
    rows.clear();
    for (const LegislatorRec &l : Form<frmIdeological>()->legislators()) {
        idmap::AreaLegislator a;
        a.name = trimmedText(l.name);
        a.stateCode = l.stateCode;
        a.district = l.district;
        a.stateMapCode = 6;
        a.stateLabel = "CA";
        a.colour = 9;
        rows.push_back(a);
    }
    frmFind *f = findFromGeographicMap(true);
    ASSERT_EQ(f->lstFind->count(), gLegislatorCount);
    EXPECT_TRUE(f->lstFind->item(0)->text().endsWith(", CA"));
    EXPECT_FALSE(f->lblFirst->isVisibleTo(f));
    f->lstFind->setCurrentRow(0);
    f->btnStart_Click();
    const LegislatorRec &l = Form<frmIdeological>()->legislators()[0];
    const QString value = QString::number(l.district + 600).rightJustified(4, QLatin1Char('0'));
    ASSERT_EQ(geo.map.search.calls.size(), 1);
    EXPECT_EQ(geo.map.search.calls[0], QStringLiteral("cd104 | DISTRICT = '") + value + QStringLiteral("'"));
    EXPECT_EQ(geo.map.search.flashes, (std::vector<std::pair<int, int>>{{0, 3}}));

    gIsHouse = false; // a Senate map looks the state up; of five shapes found only the first three flash
    f = findFromGeographicMap(true);
    f->lstFind->setCurrentRow(0);
    geo.map.search.found = 5;
    geo.map.search.flashes.clear();
    f->btnStart_Click();
    ASSERT_EQ(geo.map.search.calls.size(), 2);
    EXPECT_EQ(geo.map.search.calls[1], QStringLiteral("STATES | STATE_FIPS = '06'"));
    EXPECT_EQ(geo.map.search.flashes, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    gIsHouse = true;
    rows.clear();
}

TEST(StatisticsWindow, CountsReportAndPrintout) {
    Session s;
    s.queue(103, {5, 9});
    ASSERT_NE(s.start(), nullptr);
    ASSERT_TRUE(frmStatistics::Open());
    frmStatistics *st = Form<frmStatistics>();
    EXPECT_TRUE(st->isVisible());
    EXPECT_EQ(st->windowTitle(), QStringLiteral("Roll Call Statistics"));
    int total = 0;
    for (int c : st->statistics().codeCounts)
        total += c;
    EXPECT_EQ(total, gLegislatorCount);
    const idmap::StatisticsPanels p = idmap::statisticsPanels(st->statistics());
    QByteArray breakdown = p.breakdown;
    breakdown.replace('\r', '\n');
    EXPECT_EQ(st->pnlBreakdown->text(), QString::fromLatin1(breakdown));

    QTemporaryDir out;
    const QString file = out.path() + "/stats.txt";
    EXPECT_TRUE(st->SaveTo(file));
    const text::HeaderLines h = text::rollCallHeaderForPosition(1, 103, true);
    EXPECT_EQ(testsupport::readFile(file), idmap::statisticsReport(st->statistics(), h.dateLine, h.description, h.congress));
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.contains("File saved as " + file));

    EXPECT_FALSE(st->SaveTo(out.path() + "/missing/stats.txt"));
    EXPECT_TRUE(s.sink.messages.back().text.endsWith(") has occurred while saving statistics."));

    QPdfWriter pdf(out.path() + "/stats.pdf");
    EXPECT_TRUE(st->PrintOn(pdf));
    EXPECT_TRUE(testsupport::readFile(out.path() + "/stats.pdf").startsWith("%PDF"));

    // Statistics again replaces the window with a fresh one; Next closes it.
    Form<frmIdeological>()->mnuStatistics_Click();
    EXPECT_TRUE(FormLoaded<frmStatistics>());
    Form<frmIdeological>()->mnuNext_Click();
    settle();
    EXPECT_FALSE(FormLoaded<frmStatistics>());
}

TEST(StatisticsWindow, AVoteThatIsNotADigitShowsNoWindow) {
    Session s;
    s.queue(103, {5});
    ASSERT_NE(s.start(), nullptr);
    const QString vot = dataset::congressFile(103, true, ".vot");
    QByteArray votes = testsupport::readFile(vot);
    votes[4] = 'x'; // legislator 1, roll call 5
    testsupport::writeFile(vot, votes);
    EXPECT_FALSE(frmStatistics::Open());
    settle();
    EXPECT_FALSE(FormLoaded<frmStatistics>());
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.contains("is not a digit"));
}

namespace {
// The cross-tab window of the map of House 103's roll calls 5 and 9 in cross-tab mode, or
// nullptr when the map does not load.
frmCrossTab *openCrossTab(Session &s, frmIdeological *&w) {
    s.queue(103, {5, 9});
    gCrossTabMode = true;
    w = s.start();
    if (!w)
        return nullptr;
    w->mnuCrossStat_Click();
    return Form<frmCrossTab>();
}
} // namespace

TEST(CrossTabWindow, PartiesFiguresAndRefreshAfterNavigation) {
    Session s;
    frmIdeological *w = nullptr;
    frmCrossTab *c = openCrossTab(s, w);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("View Cross Tab"));
    const auto expected = idmap::listParties(dataset::readParties(100), w->legislators());
    ASSERT_EQ(c->lstParty->count(), static_cast<int>(expected.size()));
    ASSERT_GT(c->lstParty->count(), 0);
    EXPECT_EQ(c->lstParty->item(0)->text(), QString::fromLatin1(expected[0].name));
    EXPECT_TRUE(c->lblStats->text().isEmpty());

    c->lstParty->setCurrentRow(0);
    c->lstParty_Click();
    const auto colours = idmap::ColourScheme::fromPrefs(gPrefs);
    const idmap::CrossTabCounts first = idmap::countCrossTab(expected[0].code, gLegislatorCount, colours);
    EXPECT_EQ(c->lblStats->text(), QString::fromLatin1(idmap::crossTabFigures(first).statsLine));
    EXPECT_EQ(c->pnlYea2->text(), QStringLiteral("Yea-Nay: ") + QString::number(first.yeaNay));

    // Position 2: the two roll calls change places, so Yea-Nay and Nay-Yea swap.
    w->mnuNext_Click();
    const idmap::CrossTabCounts second = idmap::countCrossTab(expected[0].code, gLegislatorCount, colours);
    EXPECT_EQ(second.yeaNay, first.nayYea);
    EXPECT_EQ(second.nayYea, first.yeaNay);
    EXPECT_EQ(c->pnlYea2->text(), QStringLiteral("Yea-Nay: ") + QString::number(second.yeaNay));
    EXPECT_EQ(c->pnlNay1->text(), QStringLiteral("Nay-Yea: ") + QString::number(second.nayYea));
    EXPECT_EQ(c->lstParty->currentRow(), 0);
    c->btnOK_Click();
    settle();
    EXPECT_FALSE(FormLoaded<frmCrossTab>());
}

TEST(CrossTabWindow, AClickCountsTheDrawingsLegislatorsAfterASearchMovedTheCount) {
    Session s;
    frmIdeological *w = nullptr;
    frmCrossTab *c = openCrossTab(s, w);
    ASSERT_NE(c, nullptr);
    ASSERT_GT(c->lstParty->count(), 0);
    c->lstParty->setCurrentRow(0);
    c->lstParty_Click();
    const QString figures = c->lblStats->text();
    const QString yeaYea = c->pnlYea1->text();
    const int drawn = gLegislatorCount;

    // A search of a larger House moves the shared count; the rows past this drawing still hold
    // the legislators of an earlier, larger drawing (here all Yea-Yea of the listed party).
    const int16_t party = c->listed()[0].code;
    const int larger = drawn + 200;
    for (int k = drawn + 1; k <= larger; ++k)
        idmap::setCrossTabRow(k, party, idmap::MapClass::Yea, gPrefs.YeaColor);
    gLegislatorCount = static_cast<int16_t>(larger);
    c->lstParty_Click();
    EXPECT_EQ(c->lblStats->text(), figures);
    EXPECT_EQ(c->pnlYea1->text(), yeaYea);
}

TEST(CrossTabWindow, APartnerThatWasNoMemberCountsAsNotVoting) {
    samplegen::Options o = samplegen::smallOptions();
    o.congresses = {103, 104};
    o.houseLegislators = 440; // 435 seats and 5 members who served part of a Congress
    Session s(o);
    const auto current = dataset::readLegislators(103, true, dataset::readCongressSize(103, true).legislators, gUseNewData);
    const dataset::CongressSize partnerSize = dataset::readCongressSize(104, true);
    const auto partners = dataset::readLegislators(104, true, partnerSize.legislators, gUseNewData);
    const QByteArray currentVotes = testsupport::readFile(gHouseDir + "103.vot");
    const QByteArray partnerVotes = testsupport::readFile(gHouseDir + "104.vot");
    const int currentRollCalls = dataset::readCongressSize(103, true).rollCalls;
    const auto side = [](char d) { return d >= '1' && d <= '3' ? 1 : d >= '4' && d <= '6' ? 2 : 0; };
    // The partner's vote of each current legislator, found by his identifier ('-': no record).
    const auto partnerDigit = [&](const LegislatorRec &l, int rollCall) {
        for (size_t k = 0; k < partners.size(); ++k)
            if (partners[k].id == l.id)
                return partnerVotes[static_cast<qsizetype>(k) * partnerSize.rollCalls + rollCall - 1];
        return '-';
    };
    // A roll call of the 104th at which a legislator who voted on 103/1 had left or not yet come.
    int partner = 0;
    for (int r = partnerSize.rollCalls; r >= 1 && partner == 0; --r)
        for (size_t k = 0; k < current.size() && partner == 0; ++k)
            if (side(currentVotes[static_cast<qsizetype>(k) * currentRollCalls]) != 0 && partnerDigit(current[k], r) == '0')
                partner = r;
    ASSERT_NE(partner, 0) << "the sample set has members who served part of the 104th";

    s.queue(103, {1});
    s.queue(104, {partner});
    gCrossTabMode = true;
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuCrossStat_Click();
    frmCrossTab *c = Form<frmCrossTab>();
    const auto parties = idmap::listParties(dataset::readParties(100), current);
    ASSERT_EQ(c->lstParty->count(), static_cast<int>(parties.size()));
    int nonMembersSeen = 0;
    for (size_t p = 0; p < parties.size(); ++p) {
        // The 2 x 2 table by hand: a Yea or Nay on both roll calls, anything else not counted.
        long long yy = 0, nn = 0, yn = 0, ny = 0;
        for (size_t k = 0; k < current.size(); ++k) {
            if (current[k].partyCode != parties[p].code)
                continue;
            const int a = side(currentVotes[static_cast<qsizetype>(k) * currentRollCalls]);
            const char digit = partnerDigit(current[k], partner);
            if (a != 0 && digit == '0')
                ++nonMembersSeen;
            const int b = side(digit);
            if (a == 1 && b == 1) ++yy;
            if (a == 2 && b == 2) ++nn;
            if (a == 1 && b == 2) ++yn;
            if (a == 2 && b == 1) ++ny;
        }
        c->lstParty->setCurrentRow(static_cast<int>(p));
        c->lstParty_Click();
        SCOPED_TRACE(parties[p].name.toStdString());
        EXPECT_EQ(c->pnlYea1->text(), QStringLiteral("Yea-Yea: %1").arg(yy));
        EXPECT_EQ(c->pnlNay1->text(), QStringLiteral("Nay-Yea: %1").arg(ny));
        EXPECT_EQ(c->pnlYea2->text(), QStringLiteral("Yea-Nay: %1").arg(yn));
        EXPECT_EQ(c->pnlNay2->text(), QStringLiteral("Nay-Nay: %1").arg(nn));
        EXPECT_EQ(c->lblStats->text(), QString::fromLatin1(idmap::crossTabFigures({yy, nn, yn, ny}).statsLine));
    }
    EXPECT_GT(nonMembersSeen, 0);
}

TEST(StatisticsWindow, RecountedWhenTheMapIsReloadedOnAnotherRollCall) {
    Session s;
    s.queue(103, {5, 9});
    ASSERT_NE(s.start(), nullptr);
    Form<frmIdeological>()->JumpTo(2);
    ASSERT_TRUE(frmStatistics::Open());
    EXPECT_TRUE(Form<frmStatistics>()->describes(103, 9));
    // The list window's Start reloads the map at position 1 without closing the statistics.
    IdeologicalMapWindow map;
    map.close();
    settle();
    gCurSel = 1;
    map.show();
    ASSERT_TRUE(FormLoaded<frmStatistics>());
    EXPECT_TRUE(Form<frmStatistics>()->describes(103, 5));
}
