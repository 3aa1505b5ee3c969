// The GIS map of the geographic map window on four squares of our own per chamber
// (gismapfixture.h): the colours and styles of a roll call, the roll-call lines, labels and their
// height, rectangle zoom and pan, set-up run again as State Only runs it, a shape file that is
// not a map, missing data files, the map tips and the find window flashing an area.
#include "usmapfixture.h"

#include "codepage.h"
#include "oledate.h"
#include "core/ui/dialogs.h"
#include "partysymbols.h"
#include "usmap/mapcontrolrenderers.h"
#include "usmap/packedcolour.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <set>

using namespace usmapui;
namespace gis = usmap::gis;
using dialogs::Twips;

namespace {
// The map of the roll call with the votes the fixture set, in the chamber given.
frmUSMap *openGis(Session &s, bool isHouse) {
    gIsHouse = isHouse;
    s.queue(103, {s.squares.rollCall, 2});
    frmUSMap *w = s.start();
    if (w)
        settle();
    return w;
}

std::shared_ptr<gis::ValueMapRenderer> valueMap(const frmUSMap *w) {
    const auto &g = w->groupRenderer();
    return g && g->count() > 0 ? std::dynamic_pointer_cast<gis::ValueMapRenderer>(g->item(0)) : nullptr;
}

std::shared_ptr<gis::LabelRenderer> labels(const frmUSMap *w) {
    const auto &g = w->groupRenderer();
    for (int i = 0; g && i < g->count(); ++i)
        if (auto l = std::dynamic_pointer_cast<gis::LabelRenderer>(g->item(i)))
            return l;
    return nullptr;
}

// The symbol of the value `key` of the map's value-map renderer.
std::optional<gis::FillSymbol> symbolOf(const frmUSMap *w, const QString &key) {
    const auto values = valueMap(w);
    for (int i = 0; values && i < values->valueCount(); ++i)
        if (values->value(i) == key)
            return values->symbol(i);
    return std::nullopt;
}

// The window pixel of a map point and the colour the map shows there (QRgb without alpha).
QPoint pixelOf(const frmUSMap *w, const QPointF &mapPoint) {
    return w->mapUS->control().fromMapPoint({mapPoint.x(), mapPoint.y()}).toPoint();
}
QRgb shownAt(const frmUSMap *w, const QPointF &mapPoint) {
    return w->mapUS->control().image().pixel(pixelOf(w, mapPoint)) & 0xFFFFFF;
}
// A pixel of the control over no square (a corner of the visible extent beyond the block).
QPoint besideTheSquares(const frmUSMap *w) {
    const QSize px = w->mapUS->control().size();
    for (const QPoint p : {QPoint(2, 2), QPoint(px.width() - 3, 2), QPoint(2, px.height() - 3),
                           QPoint(px.width() - 3, px.height() - 3)}) {
        const gis::Point m = w->mapUS->control().toMapPoint(p.x(), p.y());
        if (m.x < -5 || m.y < -5 || m.x > 2 * gismap::kSide + 5 || m.y > 2 * gismap::kSide + 5)
            return p;
    }
    return {-1, -1};
}
QRgb rgbOfPalette(int index) { return usmap::qRgbOf(usmap::packedFromPalette(index)) & 0xFFFFFF; }

// Runs `steps` one after another from the event loop that a mouse-down handler starts.
void later(std::vector<std::function<void()>> steps) {
    int delay = 10;
    for (auto &step : steps) {
        QTimer::singleShot(delay, step);
        delay += 10;
    }
}

// A drag with the left button from `from` to `to` on the map control.
void drag(frmUSMap *w, QPoint from, QPoint to) {
    later({[=] { QTest::mouseMove(w->mapUS, to); }, [=] { QTest::mouseRelease(w->mapUS, Qt::LeftButton, {}, to); }});
    QTest::mousePress(w->mapUS, Qt::LeftButton, {}, from);
}

// The visible extent as a rectangle of `fraction` of the full extent's height about its centre,
// in the control's shape, so the control shows it as it is.
gis::Rectangle zoomedTo(const frmUSMap *w, double fraction) {
    const gis::Rectangle full = w->mapUS->control().fullExtent();
    const QSize px = w->mapUS->control().size();
    const double h = full.height() * fraction, width = h * px.width() / px.height();
    const gis::Point c = full.centre();
    return {c.x - width / 2, c.y + h / 2, c.x + width / 2, c.y - h / 2};
}

QString nameOf(int congress, bool isHouse, int record) {
    const auto l = dataset::readLegislators(congress, isHouse, dataset::readCongressSize(congress, isHouse).legislators, gUseNewData);
    return codepage::toUnicode(trimmedText(l[size_t(record - 1)].name));
}
char letterOf(int congress, bool isHouse, int record) {
    const auto l = dataset::readLegislators(congress, isHouse, dataset::readCongressSize(congress, isHouse).legislators, gUseNewData);
    const LegislatorRec &r = l[size_t(record - 1)];
    const int index = TokenIndexForParty(r.partyCode, r.stateCode, congress);
    const auto tokens = dataset::readTokens();
    return index >= 1 && index <= static_cast<int>(tokens.size()) ? tokens[size_t(index - 1)].letter.at(0) : ' ';
}
} // namespace

TEST(GisMapWindow, ColoursAndStylesOfTheRollCallInBothChambers) {
    struct Expect {
        int square;
        std::optional<int> palette; // the colour set, else the new symbol's grey
        int style;
        bool outline;
    };
    const PrefsRecord prefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    const int yea = prefs.YeaColor, nay = prefs.NayColor, na = prefs.NAColor, split = prefs.YNSenColor;
    const struct {
        bool isHouse;
        std::vector<Expect> squares;
    } chambers[] = {
        // House: Yea, Nay and not voting members fill plainly; a district without a member is
        // not filled and has no outline.
        {true, {{0, yea, gis::kSolidFill, true}, {1, nay, gis::kSolidFill, true}, {2, na, gis::kSolidFill, true},
                {3, std::nullopt, gis::kNoFill, false}}},
        // Senate: Yea + Yea, a split, a Yea beside an absent senator hatched, and "11" left as a
        // new symbol whatever its senators did.
        {false, {{0, yea, gis::kSolidFill, true}, {1, split, gis::kSolidFill, true}, {2, yea, gis::kHatchedFill, true},
                 {3, std::nullopt, gis::kSolidFill, true}}},
    };
    for (const auto &c : chambers) {
        Session s;
        gPlottedCount = 7; // the ideological map's rows, which the GIS map leaves alone
        gPlotted[1].label = "IDEOLOGICAL";
        frmUSMap *w = openGis(s, c.isHouse);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->gisMode());
        EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
        const std::vector<gismap::Square> &squares = c.isHouse ? s.squares.house : s.squares.senate;
        ASSERT_EQ(w->mapUS->control().layerCount(), 1);
        EXPECT_EQ(w->gisLayer()->name(), c.isHouse ? QStringLiteral("cd104") : QStringLiteral("states"));
        EXPECT_EQ(w->gisLayer()->symbol().colour, 7051175u);
        EXPECT_FALSE(w->gisLayer()->symbol().outline);
        ASSERT_NE(valueMap(w), nullptr);
        EXPECT_EQ(valueMap(w)->field(), c.isHouse ? QStringLiteral("DISTRICT") : QStringLiteral("STATE_FIPS"));
        EXPECT_EQ(valueMap(w)->valueCount(), 4);
        EXPECT_EQ(w->gisLayer()->renderer(), w->groupRenderer());
        for (const Expect &e : c.squares) {
            const QString key = squares[size_t(e.square)].key;
            const auto symbol = symbolOf(w, key);
            ASSERT_TRUE(symbol) << key.toStdString();
            EXPECT_EQ(symbol->colour, e.palette ? usmap::packedFromPalette(*e.palette) : usmap::PackedColour(0xC0C0C0))
                << key.toStdString();
            EXPECT_EQ(symbol->style, e.style) << key.toStdString();
            EXPECT_EQ(symbol->outline, e.outline) << key.toStdString();
            // On the map: a plain fill shows its colour in the middle of the square, no fill the
            // white of the map; hatching shows the colour on its lines and white between them.
            const QPointF centre = gismap::squareCentre(e.square);
            if (e.style == gis::kNoFill) {
                EXPECT_EQ(shownAt(w, centre), 0xFFFFFFu) << key.toStdString();
            } else if (e.style == gis::kSolidFill) {
                EXPECT_EQ(shownAt(w, centre), usmap::qRgbOf(symbol->colour) & 0xFFFFFF) << key.toStdString();
            } else {
                std::set<QRgb> seen;
                const QPoint p = pixelOf(w, centre);
                for (int dx = -6; dx <= 6; ++dx)
                    seen.insert(w->mapUS->control().image().pixel(p + QPoint(dx, 0)) & 0xFFFFFF);
                EXPECT_EQ(seen, (std::set<QRgb>{rgbOfPalette(yea), 0xFFFFFF})) << key.toStdString();
            }
        }
        EXPECT_EQ(w->mapUS->mousePointer(), MapControlWidget::kDefaultPointer);
        EXPECT_EQ(gPlottedCount, 7);
        EXPECT_EQ(gPlotted[1].label, QByteArray("IDEOLOGICAL"));
        // The find window's rows: every legislator of the Congress, in record order.
        EXPECT_EQ(static_cast<int>(idmap::areaLegislators().size()), dataset::readCongressSize(103, c.isHouse).legislators);
        EXPECT_EQ(gLegislatorCount, dataset::readCongressSize(103, c.isHouse).legislators);
    }
}

TEST(GisMapWindow, RollCallLinesOfTheShownRollCall) {
    Session s;
    frmUSMap *w = openGis(s, false);
    ASSERT_NE(w, nullptr);
    const QDate date = oledate::toDate(gRollCallTable[1].date.number());
    const QString md = QStringLiteral("%1/%2/").arg(date.month()).arg(date.day());
    EXPECT_EQ(w->lblInfo->text(), QStringLiteral("103 Roll Call #1  %1%2  (1/2)").arg(md).arg(date.year()));
    ASSERT_EQ(w->cmbInfo->count(), 1);
    EXPECT_EQ(w->cmbInfo->currentText(), QStringLiteral("S #103 RC #1  %1%2  (1/2)").arg(md).arg(date.year() % 100, 2, 10, QLatin1Char('0')));
    w->mnuNext_Click();
    ASSERT_EQ(w->cmbInfo->count(), 1);
    EXPECT_TRUE(w->cmbInfo->currentText().startsWith(QStringLiteral("S #103 RC #2  "))) << w->cmbInfo->currentText().toStdString();
    EXPECT_TRUE(w->cmbInfo->currentText().endsWith(QStringLiteral("  (2/2)")));
}

TEST(GisMapWindow, LabelsFollowTheZoomEitherSideOfSixTenths) {
    for (bool isHouse : {true, false}) {
        Session s;
        frmUSMap *w = openGis(s, isHouse);
        ASSERT_NE(w, nullptr);
        const QString field = isHouse ? QStringLiteral("DISTRICT") : QStringLiteral("STATE_NAME");
        w->mnuLabels_Click();
        ASSERT_TRUE(w->mnuLabels->isChecked());
        ASSERT_EQ(w->groupRenderer()->count(), 2);
        auto l = std::dynamic_pointer_cast<gis::LabelRenderer>(w->groupRenderer()->item(1));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->field(), field);
        EXPECT_EQ(l->textSymbol().font, QStringLiteral("Arial"));
        EXPECT_FALSE(l->textSymbol().bold);
        // The full map: small labels, a sixtieth of the visible height.
        EXPECT_DOUBLE_EQ(l->textSymbol().height, w->mapUS->extent().height() / 60);
        for (const auto &[fraction, divisor] : {std::pair{0.61, 60.0}, std::pair{0.59, 30.0}, std::pair{0.3, 30.0}}) {
            w->mapUS->setExtent(zoomedTo(w, fraction));
            const double r = w->mapUS->extent().height() / w->mapUS->control().fullExtent().height();
            ASSERT_NEAR(r, fraction, 1e-6);
            w->LabelFeatures(field);
            ASSERT_EQ(w->groupRenderer()->count(), 2) << fraction; // the old labels replaced
            EXPECT_DOUBLE_EQ(labels(w)->textSymbol().height, w->mapUS->extent().height() / divisor) << fraction;
        }
        // Labels off: the votes only.
        w->mnuLabels_Click();
        EXPECT_FALSE(w->mnuLabels->isChecked());
        EXPECT_EQ(w->groupRenderer()->count(), 1);
        EXPECT_EQ(labels(w), nullptr);
        // A roll-call change drops the labels; the check mark stays.
        w->mnuLabels_Click();
        w->mnuNext_Click();
        EXPECT_TRUE(w->mnuLabels->isChecked());
        EXPECT_EQ(w->groupRenderer()->count(), 1);
        EXPECT_EQ(labels(w), nullptr);
    }
}

TEST(GisMapWindow, RectangleZoomRelabelsAndAClickChangesNothing) {
    Session s;
    frmUSMap *w = openGis(s, false);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->toolbarButton("Pan")->isEnabled()); // the Senate's full map
    w->mnuLabels_Click();
    w->mnuLargeZoomIn_Click();
    ASSERT_TRUE(w->toolbarButton("ZoomIn")->isChecked());

    // A click without a drag: the extent, the labels and the Pan button as they were.
    const gis::Rectangle full = w->mapUS->extent();
    const auto fullLabels = labels(w);
    const QPoint inside = pixelOf(w, gismap::squareCentre(0));
    drag(w, inside, inside);
    EXPECT_EQ(w->mapUS->extent(), full);
    EXPECT_EQ(labels(w), fullLabels);
    EXPECT_FALSE(w->toolbarButton("Pan")->isEnabled());

    // A dragged rectangle over the lower left square: zoomed to it, labelled anew for the new
    // height, Pan enabled.
    const QPoint from = pixelOf(w, {100, 900}), to = pixelOf(w, {900, 100});
    drag(w, from, to);
    const gis::Rectangle zoomed = w->mapUS->extent();
    EXPECT_LT(zoomed.height(), full.height() * 0.6);
    EXPECT_TRUE(zoomed.contains({100, 100}) && zoomed.contains({900, 900}));
    EXPECT_FALSE(zoomed.contains({1500, 1500}));
    ASSERT_NE(labels(w), nullptr);
    EXPECT_NE(labels(w), fullLabels);
    EXPECT_DOUBLE_EQ(labels(w)->textSymbol().height, zoomed.height() / 30);
    EXPECT_EQ(w->groupRenderer()->count(), 2);
    EXPECT_TRUE(w->toolbarButton("Pan")->isEnabled());

    // Pan: the map follows the drag.
    w->mnuPan_Click();
    ASSERT_TRUE(w->toolbarButton("Pan")->isChecked());
    ASSERT_FALSE(w->toolbarButton("ZoomIn")->isChecked());
    const gis::Point grabbed = w->mapUS->control().toMapPoint(inside.x(), inside.y());
    const QPoint moved = inside + QPoint(30, -20);
    drag(w, inside, moved);
    const gis::Point now = w->mapUS->control().toMapPoint(moved.x(), moved.y());
    EXPECT_NEAR(now.x, grabbed.x, 1e-6);
    EXPECT_NEAR(now.y, grabbed.y, 1e-6);

    // Zooming with labels off adds none.
    w->mnuLabels_Click();
    w->mnuLargeZoomIn_Click();
    drag(w, pixelOf(w, {200, 800}), pixelOf(w, {800, 200}));
    EXPECT_EQ(labels(w), nullptr);
    EXPECT_EQ(w->groupRenderer()->count(), 1);
}

TEST(GisMapWindow, SetUpRunThreeTimesKeepsOneLayer) {
    Session s;
    frmUSMap *w = openGis(s, true);
    ASSERT_NE(w, nullptr);
    const auto layer = w->gisLayer();
    w->mapUS->setExtent(zoomedTo(w, 0.3));
    for (int pass = 0; pass < 3; ++pass) {
        // As State Only runs it: the set-up, then the colouring.
        ASSERT_TRUE(w->SetUpGISMap());
        w->DoMap(false);
    }
    EXPECT_EQ(w->mapUS->control().layerCount(), 1);
    EXPECT_EQ(w->gisLayer(), layer);
    EXPECT_EQ(w->mapUS->control().layer(QStringLiteral("cd104")), layer);
    EXPECT_EQ(layer->renderer(), w->groupRenderer());
    EXPECT_EQ(w->groupRenderer()->count(), 1);
    EXPECT_EQ(symbolOf(w, QStringLiteral("0605"))->colour, usmap::packedFromPalette(gPrefs.YeaColor));
    // The full map again, its top 245 map units lower on the House map.
    gis::Rectangle expected = w->mapUS->control().fullExtent();
    expected.top -= 245;
    EXPECT_EQ(w->mapUS->extent(), gis::fitted(expected, w->mapUS->width(), w->mapUS->height()));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(GisMapWindow, AShapeFileThatIsNotAMapClosesOnlyTheMap) {
    for (const QByteArray &bytes : {QByteArray(), QByteArray("not a shape file at all, just text")}) {
        Session s;
        testsupport::writeFile(gMapsDir + "cd104.shp", bytes);
        frmViewCalls *list = Form<frmViewCalls>();
        list->show();
        gIsHouse = true;
        s.queue(103, {1});
        s.start();
        settle();
        ASSERT_EQ(s.sink.messages.size(), 1u) << s.sink.texts().join("|").toStdString();
        EXPECT_EQ(s.sink.messages[0].title, QStringLiteral("Error"));
        EXPECT_TRUE(s.sink.messages[0].text.startsWith(QStringLiteral("GIS Map not valid!")));
        EXPECT_TRUE(s.sink.messages[0].text.contains(QStringLiteral("cd104.shp"))) << s.sink.messages[0].text.toStdString();
        EXPECT_FALSE(FormLoaded<frmUSMap>());
        EXPECT_TRUE(FormLoaded<frmViewCalls>());
        EXPECT_TRUE(list->isVisible());
        // The list window's Start opens it again once the file is mended.
        gismap::writeSquareMaps();
        s.sink.messages.clear();
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->mapUS->control().layerCount(), 1);
        EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    }
}

TEST(GisMapWindow, MissingAndShortDataFilesAreReportedAndTheMapStays) {
    const struct {
        const char *file; // relative to the data set
        bool remove;      // else cut short
        const char *named;
    } cases[] = {
        {"main/state list.dat", true, "state list.dat"},
        {"main/state list.dat", false, "state list.dat"},
        {"senate/103s.vot", false, "103s.vot"},
        {"senate/103s.lcr", true, "103s.lcr"},
    };
    for (const auto &c : cases) {
        Session s;
        const QString path = s.data->path(QString::fromLatin1(c.file));
        if (c.remove)
            QFile::remove(path);
        else
            testsupport::writeFile(path, testsupport::readFile(path).left(40));
        frmUSMap *w = openGis(s, false);
        ASSERT_NE(w, nullptr) << c.file;
        ASSERT_EQ(s.sink.messages.size(), 1u) << c.file << ": " << s.sink.texts().join("|").toStdString();
        EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("error"));
        EXPECT_TRUE(s.sink.messages[0].text.contains(QLatin1String(c.named))) << s.sink.messages[0].text.toStdString();
        EXPECT_TRUE(s.sink.messages[0].text.startsWith(QStringLiteral("An error ("))) << s.sink.messages[0].text.toStdString();
        // The map stays open, uncoloured, with its pointer back to the arrow.
        EXPECT_TRUE(FormLoaded<frmUSMap>()) << c.file;
        EXPECT_EQ(w->mapUS->control().layerCount(), 1);
        EXPECT_EQ(w->groupRenderer()->count(), 0);
        EXPECT_EQ(w->gisLayer()->renderer(), nullptr);
        EXPECT_EQ(w->mapUS->mousePointer(), MapControlWidget::kDefaultPointer);
        EXPECT_TRUE(idmap::areaLegislators().empty());
    }
}

TEST(GisMapWindow, TipsOfTheAreaUnderTheRestingPointer) {
    Session s;
    frmUSMap *w = openGis(s, true);
    ASSERT_NE(w, nullptr);
    const int five = s.squares.houseMembers[0][0];
    const QPoint over0605 = pixelOf(w, gismap::squareCentre(0));
    const QString inquire = QStringLiteral("%1 (%2), %3")
                                .arg(nameOf(103, true, five))
                                .arg(QLatin1Char(letterOf(103, true, five)))
                                .arg(codepage::toUnicode(s.squares.abbrevOfH));
    const auto rest = [&](QPoint at) {
        w->mapUS_MouseMove(0, 0, at.x(), at.y());
        w->tmrToolTip_Timer();
    };

    // Nothing checked: the moves are not followed.
    rest(over0605);
    EXPECT_FALSE(w->picToolTip->isVisible());
    EXPECT_FALSE(w->tmrToolTip->isActive());

    w->mnuInquire_Click();
    ASSERT_TRUE(w->toolbarButton("Inquire")->isChecked());
    // Other windows change the shared counts and chamber: the tip keeps to the map's roll call.
    gLegislatorCount = 1;
    gIsHouse = false;
    rest(over0605);
    ASSERT_TRUE(w->picToolTip->isVisible());
    EXPECT_FALSE(w->tmrToolTip->isActive());
    EXPECT_EQ(w->lblToolTip->text(), inquire);
    EXPECT_EQ(w->lblToolTip->pos(), QPoint(Twips(50), 0));
    EXPECT_EQ(w->picToolTip->pos(), w->mapUS->pos() + over0605 + QPoint(0, Twips(290)));
    EXPECT_EQ(w->picToolTip->width(), w->lblToolTip->width() + Twips(100));

    // A move while the timer runs hides it; the first move after a rest leaves it.
    w->mapUS_MouseMove(0, 0, over0605.x() + 3, over0605.y());
    EXPECT_TRUE(w->picToolTip->isVisible());
    EXPECT_TRUE(w->tmrToolTip->isActive());
    EXPECT_EQ(w->tmrToolTip->interval(), 100);
    w->mapUS_MouseMove(0, 0, over0605.x() + 6, over0605.y());
    EXPECT_FALSE(w->picToolTip->isVisible());

    // Vote Breakdown over district 5: the whole state's delegation, one Yea and one Nay.
    w->tmrToolTip_Timer(); // the pointer moved during the tick
    w->mnuBreakdown_Click();
    EXPECT_FALSE(w->mnuInquire->isChecked());
    EXPECT_FALSE(w->toolbarButton("Inquire")->isChecked());
    w->tmrToolTip_Timer(); // still: a rest
    ASSERT_TRUE(w->picToolTip->isVisible());
    EXPECT_EQ(w->lblToolTip->text(), codepage::toUnicode(s.squares.abbrevOfH) + QStringLiteral(" Votes (Y-N-N/A): 1-1-0"));

    // Over "0699" the breakdown counts its state too; Inquire finds no member there.
    w->mapUS_MouseMove(0, 0, pixelOf(w, gismap::squareCentre(3)).x(), pixelOf(w, gismap::squareCentre(3)).y());
    w->tmrToolTip_Timer();
    ASSERT_TRUE(w->picToolTip->isVisible());
    EXPECT_EQ(w->lblToolTip->text(), codepage::toUnicode(s.squares.abbrevOfH) + QStringLiteral(" Votes (Y-N-N/A): 1-1-0"));
    w->mnuInquire_Click();

    // The map coloured anew (the next roll call) hides the tip: it would speak of a vote no
    // longer shown.
    gIsHouse = true; // the chamber the steps read, as the list window left it
    rest(over0605);
    w->tmrToolTip_Timer(); // the move came after the last tick: still at the next one
    ASSERT_TRUE(w->picToolTip->isVisible());
    w->mnuNext_Click();
    EXPECT_FALSE(w->picToolTip->isVisible());
    EXPECT_FALSE(w->tmrToolTip->isActive());
    w->mnuPrevious_Click();

    // Over the district without a member, and outside every square: no tip.
    ASSERT_NE(besideTheSquares(w), QPoint(-1, -1));
    for (const QPoint at : {pixelOf(w, gismap::squareCentre(3)), besideTheSquares(w)}) {
        rest(over0605);
        ASSERT_TRUE(w->picToolTip->isVisible());
        w->mapUS_MouseMove(0, 0, at.x(), at.y());
        EXPECT_TRUE(w->picToolTip->isVisible()); // the first move after a rest
        w->tmrToolTip_Timer();
        EXPECT_FALSE(w->picToolTip->isVisible()) << at.x() << "," << at.y();
    }
}

TEST(GisMapWindow, ATipNearTheMapsRightEdgeStaysWholeOnTheMap) {
    Session s;
    frmUSMap *w = openGis(s, false);
    ASSERT_NE(w, nullptr);
    // A narrow window, as on a small screen: the squares reach the map's right edge.
    w->resize(360, w->height());
    settle();
    w->mnuInquire_Click();
    const QPoint nearEdge = pixelOf(w, {2 * gismap::kSide - 20, gismap::kSide / 2});
    ASSERT_LT(nearEdge.x(), w->mapUS->width());
    w->mapUS_MouseMove(0, 0, nearEdge.x(), nearEdge.y());
    w->tmrToolTip_Timer();
    ASSERT_TRUE(w->picToolTip->isVisible());
    const QRect tip = w->picToolTip->geometry(), map = w->mapUS->geometry();
    // Below the pointer the box would pass the map's edge and its text would be cut off there.
    ASSERT_GT(map.left() + nearEdge.x() + tip.width(), map.right() + 1);
    EXPECT_TRUE(map.contains(tip)) << tip.x() << "," << tip.y() << " " << tip.width() << "x" << tip.height();
    EXPECT_EQ(tip.right(), map.right());
    EXPECT_EQ(tip.y(), map.top() + nearEdge.y() + Twips(290)); // still below the pointer
    EXPECT_EQ(w->lblToolTip->pos(), QPoint(Twips(50), 0));
}

TEST(GisMapWindow, ATipAppearsOnTheTimerWhenThePointerRests) {
    Session s;
    frmUSMap *w = openGis(s, false);
    ASSERT_NE(w, nullptr);
    w->mnuInquire_Click();
    const QPoint overA = pixelOf(w, gismap::squareCentre(0));
    const std::vector<int> &pair = s.squares.senateMembers[0];
    QTest::mouseMove(w->mapUS, overA);
    EXPECT_TRUE(w->tmrToolTip->isActive());
    // A pointer that keeps moving gets no tip.
    for (int i = 1; i <= 6; ++i) {
        QTest::qWait(40);
        QTest::mouseMove(w->mapUS, overA + QPoint(i, 0));
    }
    EXPECT_FALSE(w->picToolTip->isVisible());
    QTest::qWait(350);
    ASSERT_TRUE(w->picToolTip->isVisible());
    EXPECT_EQ(w->lblToolTip->text(), QStringLiteral("%1 (%2); %3 (%4), %5")
                                         .arg(nameOf(103, false, pair[0]))
                                         .arg(QLatin1Char(letterOf(103, false, pair[0])))
                                         .arg(nameOf(103, false, pair[1]))
                                         .arg(QLatin1Char(letterOf(103, false, pair[1])))
                                         .arg(codepage::toUnicode(idmap::areaLegislators()[size_t(pair[0] - 1)].stateLabel)));
    EXPECT_FALSE(w->tmrToolTip->isActive());
}

TEST(GisMapWindow, TheFindWindowFlashesTheDistrictThroughTheLayerSearch) {
    Session s;
    frmUSMap *w = openGis(s, true);
    ASSERT_NE(w, nullptr);
    const int five = s.squares.houseMembers[0][0];
    ASSERT_NE(s.geographic.gis(), nullptr);
    w->mnuFind_Click();
    ASSERT_TRUE(FormLoaded<frmFind>());
    frmFind *f = Form<frmFind>();
    EXPECT_TRUE(f->mode());
    ASSERT_EQ(f->lstFind->count(), dataset::readCongressSize(103, true).legislators);
    EXPECT_TRUE(f->lstFind->item(five - 1)->text().startsWith(nameOf(103, true, five) + QStringLiteral(", ")));
    f->lstFind->setCurrentRow(five - 1);

    // The middle of "0605" and of its neighbour while the shape flashes.
    const QPoint p0605 = pixelOf(w, gismap::squareCentre(0)), pOther = pixelOf(w, gismap::squareCentre(1));
    const QRgb yea = rgbOfPalette(gPrefs.YeaColor);
    std::set<QRgb> seen0605, seenOther;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] {
        seen0605.insert(w->mapUS->shownImage().pixel(p0605) & 0xFFFFFF);
        seenOther.insert(w->mapUS->shownImage().pixel(pOther) & 0xFFFFFF);
    });
    sample.start(15);
    f->btnStart_Click();
    sample.stop();
    EXPECT_EQ(seen0605, (std::set<QRgb>{yea, ~yea & 0xFFFFFF}));
    EXPECT_EQ(seenOther.size(), 1u);
    EXPECT_EQ(w->mapUS->shownImage().pixel(p0605) & 0xFFFFFF, yea); // back as it was
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();

    // The search itself: by name, as the find window asks, and nothing for a key not on the map.
    neighbours::GisSearch *search = s.geographic.gis();
    EXPECT_EQ(search->search(QStringLiteral("cd104"), QStringLiteral("DISTRICT = '0605'")), 1);
    EXPECT_EQ(search->search(QStringLiteral("cd104"), QStringLiteral("DISTRICT = '0606'")), 0);
}

TEST(GisMapWindow, TheRollCallLineStaysWholeInANarrowWindow) {
    Session s;
    frmUSMap *w = openGis(s, true);
    ASSERT_NE(w, nullptr);
    for (const int width : {900, 520}) {
        w->resize(width, 420);
        settle();
        const QRect combo = w->cmbInfo->geometry();
        const QString text = w->cmbInfo->currentText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("H #103 RC #1  "))) << text.toStdString();
        EXPECT_LE(combo.right(), w->centralWidget()->width()) << width;
        EXPECT_GE(combo.width(), w->cmbInfo->fontMetrics().horizontalAdvance(text) + 40) << width;
        EXPECT_LE(w->USToolbar->geometry().right(), combo.left()) << width;
        // The map stays where it is placed, below the toolbar.
        EXPECT_EQ(w->mapUS->y(), w->USToolbar->geometry().bottom() + 1 + Twips(25)) << width;
    }
}
