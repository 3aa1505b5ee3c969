// What State Only, the city insets, the import of quantitative data and the colour key add to
// the geographic map, on the small sample set with its grid maps (the sample's own maps where
// the outlines matter): the chooser's Start, Done and close box and its list per mode; a state
// alone on the map; the insets of the Congress shown, drawn again for the roll call shown; the
// import window's intervals, files, Start on an open map and printout; the legends and the key
// window of the classes started last.
#include "usmapfixture.h"

#include "usmap/cityinsets.h"
#include "usmap/colourkey.h"
#include "usmap/importclasses.h"
#include "usmap/statelist.h"
#include "usmap/ui/frmCities.h"
#include "usmap/ui/frmColorKey.h"
#include "usmap/ui/frmImport.h"
#include "usmap/ui/frmState.h"

#include "codepage.h"
#include "core/ui/dialogs.h"
#include "samplestates.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace usmapui;

namespace {

// The windows of this file closed before the map and the rest of the session.
struct ExtrasSession : Session {
    using Session::Session;
    ~ExtrasSession() {
        dialogs::SetFileDialogHook(nullptr);
        frmState::Unload();
        UnloadForm<frmCities>();
        UnloadForm<frmColorKey>();
        UnloadForm<frmImport>();
        settle();
    }
};

// The lines of the list, without the blanks that pad a region's name.
QStringList listTexts(const QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text().trimmed();
    return out;
}

QString description(int position) { return codepage::toUnicode(gRollCallTable[gSelRowIndex[position]].description); }

// "mapindex.dat" of 63 regions without outlines: these names first, then "EMPTY".
void writeRegionNames(const QList<QByteArray> &names) {
    QByteArray index;
    for (int r = 0; r < usmap::maplimits::kRegions; ++r) {
        QByteArray slot(usmap::kMapIndexLength, '\0');
        ByteWriter w(slot);
        w.text(r < names.size() ? names[r] : QByteArray("EMPTY"), 22);
        w.i16(1789);
        w.i16(0);
        w.i16(0);
        index += slot;
    }
    testsupport::writeFile(dataset::mainFile(QStringLiteral("mapindex.dat")), index);
}

// "state list.dat" of the 50 states of the sample, in its order, with accession numbers and
// the FIPS numbers as map codes.
void writeStateList() {
    QByteArray bytes;
    for (const samplegen::State &s : samplegen::kStates) {
        usmap::StateListRec r;
        r.name = QByteArray(s.name).leftJustified(15, ' ');
        r.abbrev = s.abbrev;
        r.accession = static_cast<int16_t>(samplegen::accessionOrder(s));
        r.mapCode = static_cast<int16_t>(s.fips);
        r.stateCode = static_cast<int16_t>(s.code);
        r.label = QByteArray(s.abbrev).leftJustified(8, ' ');
        bytes += usmap::encodeStateListRec(r);
    }
    testsupport::writeFile(dataset::mainFile(QStringLiteral("state list.dat")), bytes);
}

// Inside the chooser once it shows: sort, choose the rows of these names, then `press`.
void whenChooserShows(std::function<void(frmState *)> press, const QStringList &names = {}, bool byAccession = false,
                      QStringList *listed = nullptr) {
    whenShown<frmState>([=](frmState *c) {
        (byAccession ? c->optUnion : c->optAlpha)->click();
        if (listed)
            *listed = listTexts(c->lstState);
        c->lstState->clearSelection();
        for (int i = 0; i < c->lstState->count(); ++i)
            if (names.contains(c->lstState->item(i)->text().trimmed()))
                c->lstState->item(i)->setSelected(true);
        press(c);
    });
}

void pressStart(frmState *c) { c->btnOK->click(); }

// Replaces bytes at `at` of a main file with 16-bit values.
void patchHouses(int congress, int field, int value) {
    const QString path = dataset::mainFile(QStringLiteral("houses.dat"));
    QByteArray houses = testsupport::readFile(path);
    houses.replace((congress - 1) * records::kHouseLength + 2 * field, 2, detail::i16(value));
    testsupport::writeFile(path, houses);
}

QByteArray ctrRecord(int state, int district, int inset, int x, int y) {
    usmap::MapPoint p;
    p.group = static_cast<int16_t>(state);
    p.spare = static_cast<int16_t>(district);
    p.sequence = static_cast<int16_t>(inset);
    p.x = static_cast<int16_t>(x);
    p.y = static_cast<int16_t>(y);
    return usmap::encodeMapPoint(p);
}

QRgb swatchColour(const QFrame *f) { return f->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }

// An import file of the districts given, each with its value.
QString writeImport(const QString &path, const QByteArray &title, const QList<QByteArray> &description,
                    const std::vector<std::tuple<int, int, double>> &rows) {
    QByteArray text = title + "\r\n";
    for (const QByteArray &line : description)
        text += line + "\r\n";
    text += "-\r\n";
    for (const auto &[k1, k2, v] : rows)
        text += QByteArray::number(k1) + "," + QByteArray::number(k2) + "," + QByteArray::number(v) + "\r\n";
    testsupport::writeFile(path, text);
    return path;
}

// Every (state, district) of the House shown, in record order, once.
std::vector<std::pair<int, int>> districtsOf(const frmUSMap *w) {
    std::vector<std::pair<int, int>> out;
    for (const usmap::MapMember &m : w->votes().members) {
        const std::pair<int, int> k{m.stateCode, m.district};
        if (std::find(out.begin(), out.end(), k) == out.end())
            out.push_back(k);
    }
    return out;
}

frmImport *openImport(Session &s) {
    s.geographic.showImport();
    return FormLoaded<frmImport>() ? Form<frmImport>() : nullptr;
}

// Text lines of a PDF, blanks collapsed, empty lines dropped.
QStringList pdfLines(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    QStringList out;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QRegularExpression("[\n\f]"))) {
        const QString t = line.simplified();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

} // namespace

// ---- State Only and its chooser ----

TEST(StateOnly, ChooserStartDoneAndCloseBox) {
    ExtrasSession s;
    writeRegionNames({"VIRGINIA", "ARKANSAS", "WEST VIRGINIA", "KANSAS"});
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);

    // Start: the chosen region names its state; the chooser stays loaded with its choice.
    QStringList listed;
    whenChooserShows(pressStart, {QStringLiteral("ARKANSAS")}, true, &listed);
    w->mnuState_Click();
    EXPECT_TRUE(w->mnuState->isChecked());
    ASSERT_TRUE(FormLoaded<frmState>());
    EXPECT_FALSE(Form<frmState>()->isVisible());
    EXPECT_EQ(Form<frmState>()->windowTitle(), QStringLiteral("View State Only"));
    ASSERT_EQ(listed.size(), 63); // the regions in file order
    EXPECT_EQ(listed.mid(0, 4), (QStringList{"VIRGINIA", "ARKANSAS", "WEST VIRGINIA", "KANSAS"}));
    EXPECT_TRUE(w->stateSelection().on);
    EXPECT_EQ(w->stateSelection().stateCodes, (std::vector<int16_t>{42}));
    for (int r = 1; r <= 63; ++r)
        EXPECT_EQ(w->stateSelection().regionChosen(r), r == 2) << r;

    // Alphabetical: the region of the row chosen is flagged, whatever its place in the sort.
    whenChooserShows(pressStart, {QStringLiteral("WEST VIRGINIA")}, false, &listed);
    w->mnuState_Click(); // off: the whole map again, no chooser
    EXPECT_FALSE(w->mnuState->isChecked());
    EXPECT_FALSE(w->stateSelection().on);
    EXPECT_TRUE(Form<frmState>()->isHidden()); // not shown for turning it off
    w->mnuState_Click();
    EXPECT_EQ(listed.mid(0, 2), (QStringList{"ARKANSAS", "EMPTY"}));
    EXPECT_EQ(w->stateSelection().stateCodes, (std::vector<int16_t>{56}));
    for (int r = 1; r <= 63; ++r)
        EXPECT_EQ(w->stateSelection().regionChosen(r), r == 3) << r;
    w->mnuState_Click(); // off again
    ASSERT_FALSE(w->mnuState->isChecked());

    // Done: State Only stays off, the map as it was, the chooser unloaded.
    const QImage before = w->raster().image();
    whenChooserShows([](frmState *c) { c->btnCancel->click(); }, {QStringLiteral("KANSAS")});
    w->mnuState_Click();
    EXPECT_FALSE(w->mnuState->isChecked());
    EXPECT_FALSE(w->stateSelection().on);
    EXPECT_FALSE(FormLoaded<frmState>());
    EXPECT_EQ(w->raster().image(), before);

    // The close box acts as Done.
    whenChooserShows([](frmState *c) { c->close(); }, {QStringLiteral("KANSAS")});
    w->mnuState_Click();
    EXPECT_FALSE(w->mnuState->isChecked());
    EXPECT_FALSE(w->stateSelection().on);
    EXPECT_FALSE(FormLoaded<frmState>());

    // Double-click is Start.
    whenShown<frmState>([](frmState *c) {
        c->optUnion->click();
        c->lstState->setCurrentRow(3);
        c->lstState_DblClick();
    });
    w->mnuState_Click();
    EXPECT_TRUE(w->mnuState->isChecked());
    EXPECT_EQ(w->stateSelection().stateCodes, (std::vector<int16_t>{32}));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(StateOnly, ChooserOfTheOtherModeIsBuiltAgain) {
    ExtrasSession s;
    writeStateList();
    writeRegionNames({"NEW YORK", "CALIFORNIA"});
    s.queue(103, {5});
    s.queue(102, {5});
    frmUSMap *w = s.start(1);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->gisMode());

    // The GIS map lists the 50 states; accession by number: Delaware first, Virginia tenth,
    // Hawaii last.
    QStringList alphabetical, accession;
    whenChooserShows([&](frmState *c) {
        c->optAlpha->click();
        alphabetical = listTexts(c->lstState);
        c->optUnion->click();
        accession = listTexts(c->lstState);
        for (int i = 0; i < c->lstState->count(); ++i)
            c->lstState->item(i)->setSelected(c->lstState->item(i)->text() == QLatin1String("NEW YORK"));
        c->btnOK->click();
    });
    w->mnuState_Click();
    ASSERT_EQ(alphabetical.size(), 50);
    EXPECT_EQ(alphabetical.front(), QStringLiteral("ALABAMA"));
    EXPECT_EQ(alphabetical.back(), QStringLiteral("WYOMING"));
    ASSERT_EQ(accession.size(), 50);
    EXPECT_EQ(accession[0], QStringLiteral("DELAWARE"));
    EXPECT_EQ(accession[9], QStringLiteral("VIRGINIA"));
    EXPECT_EQ(accession[49], QStringLiteral("HAWAII"));
    EXPECT_TRUE(w->mnuState->isChecked());
    EXPECT_EQ(w->stateSelection().mapCodes, (std::vector<int16_t>{36}));
    EXPECT_TRUE(w->AllowFill(QStringLiteral("3612"), true));
    EXPECT_FALSE(w->AllowFill(QStringLiteral("0612"), true));
    EXPECT_TRUE(w->AllowFill(QStringLiteral("36"), false));
    ASSERT_TRUE(FormLoaded<frmState>()); // Start keeps it, with the states

    // The self-drawn map of the next roll call: the chooser lists its regions.
    w->mnuNext_Click();
    settle();
    w = Form<frmUSMap>();
    ASSERT_FALSE(w->gisMode());
    EXPECT_FALSE(w->mnuState->isChecked()); // a new load
    QStringList listed;
    whenChooserShows(pressStart, {QStringLiteral("CALIFORNIA")}, true, &listed);
    w->mnuState_Click();
    ASSERT_EQ(listed.size(), 63);
    EXPECT_EQ(listed.mid(0, 2), (QStringList{"NEW YORK", "CALIFORNIA"}));
    EXPECT_EQ(w->stateSelection().stateCodes, (std::vector<int16_t>{71}));
    EXPECT_TRUE(w->stateSelection().mapCodes.empty());
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(StateOnly, AStateAloneOnTheSampleMap) {
    samplegen::Options o;
    o.congresses = {102};
    ExtrasSession s(o, false);
    s.queue(102, {3});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->gisMode());
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    // The first member of each seed with his colour.
    std::map<std::pair<int, int>, const usmap::MapMember *> first;
    for (const usmap::MapMember &m : w->votes().members)
        for (const QPoint &p : usmap::ownSeeds(m.seeds))
            first.emplace(std::pair<int, int>{p.x(), p.y()}, &m);

    // A region whose name holds another state's name stands for its own state.
    for (const auto &[region, code] : {std::pair{"ARKANSAS", 42}, std::pair{"KANSAS", 32}, std::pair{"WEST VIRGINIA", 56},
                                       std::pair{"VIRGINIA", 40}}) {
        whenChooserShows(pressStart, {QString::fromLatin1(region)});
        w->mnuState_Click();
        ASSERT_TRUE(w->mnuState->isChecked()) << region;
        int chosen = 0, others = 0;
        for (const auto &[p, m] : first) {
            const QRgb shown = colourAt(w, p.first, p.second);
            if (shown == 0x1000000u)
                continue; // off the surface
            if (m->stateCode == code) {
                ++chosen;
                EXPECT_EQ(shown, paintedColour(m->colour)) << region << " " << m->label.constData();
            } else {
                ++others;
                EXPECT_EQ(shown, 0xFFFFFFu) << region << " " << m->label.constData();
            }
        }
        EXPECT_GT(chosen, 0) << region;
        EXPECT_GT(others, 400) << region;
        // No city box in State Only.
        const QImage &image = w->raster().image();
        const QRgb yellow = paintedColour(14);
        bool boxes = false;
        for (int y = 0; y < image.height() && !boxes; ++y)
            for (int x = 0; x < image.width() && !boxes; ++x)
                boxes = (image.pixel(x, y) & 0xFFFFFF) == yellow;
        EXPECT_FALSE(boxes) << region;
        w->mnuState_Click(); // off: the whole map again
        ASSERT_FALSE(w->mnuState->isChecked());
        int painted = 0;
        for (const auto &[p, m] : first)
            painted += colourAt(w, p.first, p.second) == paintedColour(m->colour);
        EXPECT_GT(painted, 400) << region;
    }
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

// ---- City insets ----

TEST(CityInsets, TheCongressShownAndTheRollCallShown) {
    ExtrasSession s;
    // The first member's district gets one fill point in the New York City inset, at
    // (-700, -300) before the inset's offset (-496, -650).
    const int rollCalls = dataset::readCongressSize(102, true).rollCalls;
    std::vector<int> all;
    for (int r = 1; r <= qMin(rollCalls, 40); ++r)
        all.push_back(r);
    s.queue(102, all);
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    const usmap::MapMember member = w->votes().members.front();
    w->close();
    settle();
    testsupport::writeFile(dataset::congressFile(102, true, QStringLiteral(".ctr")),
                           ctrRecord(member.stateCode, member.district, 2, -700, -300));
    patchHouses(102, 2, 1);

    // Roll calls on which that member's colour differs.
    w = s.start();
    ASSERT_NE(w, nullptr);
    std::vector<int> colours;
    for (size_t k = 0; k < all.size(); ++k) {
        if (k > 0)
            w->mnuNext_Click();
        colours.push_back(w->votes().members.front().colour);
    }
    int a = 1, b = 0;
    for (size_t k = 1; k < colours.size() && b == 0; ++k)
        if (colours[k] != colours[0])
            b = static_cast<int>(k) + 1;
    ASSERT_NE(b, 0) << "no roll call with another colour for the first member";

    const QPointF seed(-700 + 496, -300 + 650);
    w->JumpTo(a);
    gCongress = 1; // as another window may leave it
    w->mnuCities_Click();
    ASSERT_TRUE(FormLoaded<frmCities>());
    frmCities *c = Form<frmCities>();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("View Cities"));
    EXPECT_EQ(c->congress(), 102);
    // The captions of the 102nd's insets; inset 13 (above 92) is drawn without one.
    for (const usmap::Inset &i : usmap::insetTable())
        if (*i.label)
            EXPECT_EQ(c->captions.at(QString::fromLatin1(i.label))->isVisible(), i.drawnIn(102)) << i.label;
    EXPECT_EQ(c->raster().pixelAt(seed.x(), seed.y()), long(usmap::packedFromPalette(colours[0])));
    // The frame of New York City, drawn in dark red.
    EXPECT_EQ(c->raster().pixelAt(-882 + 496, -250 + 650), long(usmap::kInsetDrawing));

    // Another roll call: the insets keep theirs until Cities is chosen again.
    w->JumpTo(b);
    EXPECT_EQ(c->raster().pixelAt(seed.x(), seed.y()), long(usmap::packedFromPalette(colours[0])));
    w->mnuCities_Click();
    EXPECT_EQ(Form<frmCities>(), c);
    EXPECT_EQ(c->raster().pixelAt(seed.x(), seed.y()), long(usmap::packedFromPalette(colours[size_t(b - 1)])));
    EXPECT_EQ(gMapPixelWidth, w->view().pixelWidth); // the map's own size is left alone

    // A press shows where it was, in inset coordinates: the top left pixel is the frame's corner.
    c->Form_MouseDown(QPointF(0, 0));
    EXPECT_EQ(c->lbltest->text(), QStringLiteral("-559.7545 551.3752"));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(CityInsets, AMissingOutlineFileIsNamed) {
    ExtrasSession s;
    patchHouses(102, 3, 12); // 12 outline records, no file
    QFile::remove(dataset::congressFile(102, true, QStringLiteral(".cit")));
    s.queue(102, {1});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuCities_Click();
    ASSERT_EQ(s.sink.messages.size(), 1u);
    const QString text = s.sink.messages[0].text;
    EXPECT_TRUE(text.startsWith("An error (")) << text.toStdString();
    EXPECT_TRUE(text.contains("102.cit")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(") has occurred while drawing cities.")) << text.toStdString();
    ASSERT_TRUE(FormLoaded<frmCities>());
    // The frames drawn stay.
    EXPECT_EQ(Form<frmCities>()->raster().pixelAt(-882 + 496, -250 + 650), long(usmap::kInsetDrawing));
}

TEST(CityInsets, AfterTheirMessageTheInsetsStayInFront) {
    // The box opens over the map, which gets the focus back when it closes; the insets the user
    // asked for must not stay hidden behind the map.
    ExtrasSession s;
    patchHouses(102, 3, 12);
    QFile::remove(dataset::congressFile(102, true, QStringLiteral(".cit")));
    s.queue(102, {1});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_EQ(activeWindowAfterSettling(), w);
    FocusReturningSink boxes(w);
    w->mnuCities_Click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains("102.cit")) << boxes.messages[0].text.toStdString();
    ASSERT_TRUE(FormLoaded<frmCities>());
    EXPECT_EQ(activeWindowAfterSettling(), Form<frmCities>());
}

// ---- Import of quantitative data ----

TEST(ImportWindow, LoadsFromTheListWindowWithItsStartValues) {
    for (bool queued : {false, true}) {
        ExtrasSession s;
        frmViewCalls *list = Form<frmViewCalls>();
        if (queued)
            s.queue(102, {1});
        list->btnImport_Click();
        ASSERT_TRUE(FormLoaded<frmImport>());
        frmImport *w = Form<frmImport>();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Import Quantitative Data"));
        EXPECT_EQ(w->txtInterval->text(), QStringLiteral("8"));
        EXPECT_EQ(w->txtTitle->text(), QStringLiteral("No data set currently loaded."));
        EXPECT_EQ(w->chkCrossTab->isEnabled(), queued);
        EXPECT_FALSE(w->chkCrossTab->isChecked());
        EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    }
}

TEST(ImportWindow, SpinStopsAtTwoAndFifty) {
    ExtrasSession s;
    frmImport *w = openImport(s);
    ASSERT_NE(w, nullptr);
    w->spnInterval_SpinUp();
    EXPECT_EQ(w->txtInterval->text(), QStringLiteral(" 9"));
    for (int i = 0; i < 45; ++i)
        w->spnUp->click();
    EXPECT_EQ(w->txtInterval->text(), QStringLiteral(" 50"));
    for (int i = 0; i < 60; ++i)
        w->spnDown->click();
    EXPECT_EQ(w->txtInterval->text(), QStringLiteral(" 2"));
    w->spnInterval_SpinUp();
    EXPECT_EQ(w->txtInterval->text(), QStringLiteral(" 3"));
}

TEST(ImportWindow, StartRefusesWhatIsNotTwoToFiftyAndABadFileChangesNothing) {
    ExtrasSession s;
    QTemporaryDir dir;
    s.queue(102, {1});
    frmImport *w = openImport(s);
    ASSERT_NE(w, nullptr);
    // Nothing read yet.
    w->Toolbar_ButtonClick(QStringLiteral("Start"));
    ASSERT_EQ(s.sink.texts(), QStringList{QStringLiteral("There's no data to read!")});
    s.sink.messages.clear();

    const QString good = writeImport(dir.filePath("good.hqd"), "  Median income  ", {"Census of 1990", "", "dollars"},
                                     {{12, 3, 45.5}, {12, 4, -4.5}, {13, 1, 100}});
    dialogs::SetFileDialogHook([&](const dialogs::FileRequest &r) {
        EXPECT_EQ(r.title, QStringLiteral("Quantitative Variable Data Import"));
        EXPECT_EQ(r.filters, (QStringList{"All Files (*.*)", "Import Files (*.hqd)"}));
        EXPECT_EQ(r.selectedFilter, 1);
        return good;
    });
    w->btnSelect->click();
    EXPECT_EQ(w->txtTitle->text(), QStringLiteral("Median income"));
    EXPECT_EQ(w->txtDetails->toPlainText(), QStringLiteral("Census of 1990\n\ndollars"));
    EXPECT_EQ(w->txtData->toPlainText(), QStringLiteral("12, 3, 45.5\n12, 4,-4.5\n13, 1, 100"));
    EXPECT_FALSE(gImportActive); // read, not started
    EXPECT_EQ(gImportCount, 0);

    for (const char *box : {"0", "58", "abc", "1", "", "1.4"}) {
        w->txtInterval->setText(QString::fromLatin1(box));
        w->Toolbar_ButtonClick(QStringLiteral("Start"));
        EXPECT_EQ(s.sink.texts(), QStringList{QStringLiteral("Two to 50 intervals are allowed.")}) << box;
        EXPECT_FALSE(gImportActive) << box;
        EXPECT_EQ(gImportCount, 0) << box;
        s.sink.messages.clear();
    }
    w->txtInterval->setText(QStringLiteral(" 2"));
    w->Toolbar_ButtonClick(QStringLiteral("Start"));
    settle();
    EXPECT_TRUE(gImportActive);
    EXPECT_EQ(gImportCount, 3);
    EXPECT_EQ(gImportTitle, QStringLiteral("Median income"));
    EXPECT_EQ(gImportClass, (std::vector<int>{1, 1, 2})); // breaks -4.5, 47.75, top 100
    EXPECT_TRUE(FormLoaded<frmUSMap>());
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();

    // A bad file: its message names it and its line; preview and tables stay.
    const QString bad = writeImport(dir.filePath("bad.hqd"), "Other", {"x"}, {{12, 3, 1}});
    QByteArray bytes = testsupport::readFile(bad);
    bytes += "abc,2,3\r\n";
    testsupport::writeFile(bad, bytes);
    dialogs::SetFileDialogHook([&](const dialogs::FileRequest &) { return bad; });
    w->btnSelect_Click();
    ASSERT_EQ(s.sink.messages.size(), 1u);
    const QString text = s.sink.messages[0].text;
    EXPECT_TRUE(text.startsWith("An error (")) << text.toStdString();
    EXPECT_TRUE(text.contains("bad.hqd")) << text.toStdString();
    EXPECT_TRUE(text.contains("abc")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(") has occurred while opening the file you requested.")) << text.toStdString();
    EXPECT_EQ(w->txtTitle->text(), QStringLiteral("Median income"));
    EXPECT_EQ(w->txtData->toPlainText(), QStringLiteral("12, 3, 45.5\n12, 4,-4.5\n13, 1, 100"));
    ASSERT_TRUE(w->staged().has_value());
    EXPECT_EQ(w->staged()->fileName, good);
    EXPECT_EQ(gImportCount, 3);
    EXPECT_EQ(gImportTitle, QStringLiteral("Median income"));
    // Cancelling the dialog does nothing.
    s.sink.messages.clear();
    dialogs::SetFileDialogHook([&](const dialogs::FileRequest &) { return QString(); });
    w->btnSelect_Click();
    EXPECT_TRUE(s.sink.messages.empty());
    EXPECT_EQ(w->staged()->fileName, good);
}

TEST(ImportWindow, StartRepaintsTheOpenMapWithTheVotesItHas) {
    ExtrasSession s;
    QTemporaryDir dir;
    s.queue(102, {5, 9});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    const std::vector<std::pair<int, int>> districts = districtsOf(w);
    const GridMap &grid = s.grids.at(102);
    // Low values in the first half of the districts, high in the second.
    std::vector<std::tuple<int, int, double>> rows, swapped;
    for (size_t i = 0; i < districts.size(); ++i) {
        const bool low = i < districts.size() / 2;
        rows.emplace_back(districts[i].first, districts[i].second, low ? 10.0 : 90.0);
        swapped.emplace_back(districts[i].first, districts[i].second, low ? 90.0 : 10.0);
    }
    const QString file = writeImport(dir.filePath("income.hqd"), "Median income", {"one"}, rows);
    const QString other = writeImport(dir.filePath("swapped.hqd"), "Swapped", {"two"}, swapped);
    const QRgb start = paintedColour(gPrefs.StartColor), end = paintedColour(gPrefs.EndColor);
    ASSERT_NE(start, end);
    const auto expectColours = [&](bool lowFirst, const char *when) {
        for (size_t i = 0; i < districts.size(); ++i) {
            const QPoint p = grid.seed.at(districts[i]);
            const bool low = (i < districts.size() / 2) == lowFirst;
            EXPECT_EQ(colourAt(w, p.x(), p.y()), low ? start : end) << when << " " << i;
        }
    };

    frmImport *imp = openImport(s);
    ASSERT_NE(imp, nullptr);
    ASSERT_TRUE(imp->readFile(file));
    imp->txtInterval->setText(QStringLiteral("2"));
    imp->Toolbar_ButtonClick(QStringLiteral("Start"));
    ASSERT_EQ(Form<frmUSMap>(), w); // the open map, not a new one
    EXPECT_EQ(w->votes().rollCall, 5);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("US Map Display - Median income"));
    expectColours(true, "started");

    // Another file read: the map keeps the classes started until Start.
    ASSERT_TRUE(imp->readFile(other));
    w->mnuRedraw_Click();
    expectColours(true, "read");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("US Map Display - Median income"));
    imp->Toolbar_ButtonClick(QStringLiteral("Start"));
    expectColours(false, "started again");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("US Map Display - Swapped"));

    // With Cross Tab checked the caption names the roll call marked (the first queued when the
    // list window highlights none).
    imp->chkCrossTab->setChecked(true);
    imp->Toolbar_ButtonClick(QStringLiteral("Start"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("US Map Display - Swapped, ") + description(1));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();

    // Closing the map ends the display of the data; Start opens it again with them.
    w->close();
    settle();
    EXPECT_FALSE(gImportActive);
    imp->chkCrossTab->setChecked(false);
    imp->Toolbar_ButtonClick(QStringLiteral("Start"));
    ASSERT_TRUE(FormLoaded<frmUSMap>());
    w = Form<frmUSMap>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("US Map Display - Swapped"));
    expectColours(false, "reopened");
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(ImportWindow, PrintoutHoldsTheFileInOrder) {
    ExtrasSession s;
    QTemporaryDir dir;
    frmImport *w = openImport(s);
    ASSERT_NE(w, nullptr);
    const QString file =
        writeImport(dir.filePath("a.hqd"), "Median income", {"Census of 1990", "in dollars"}, {{12, 3, 45.5}, {12, 4, -4.5}});
    ASSERT_TRUE(w->readFile(file));
    const QString pdf = dir.filePath("import.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(w->PrintOn(printer));
    EXPECT_EQ(pdfLines(pdf), (QStringList{"Tallyscope for Windows Quantitative Variable Data File",
                                           "Median income ('" + file + "')", "Census of 1990", "in dollars",
                                           "12, 3, 45.5", "12, 4,-4.5"}));
    // A printout that cannot be written says so.
    printer.setOutputFileName(dir.filePath("missing/folder/import.pdf"));
    EXPECT_FALSE(w->PrintOn(printer));
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while printing.")) << s.sink.messages[0].text.toStdString();
}

// ---- Colour key ----

TEST(ColourKey, VoteLegendsOfEachChamberAndTheCrossTabLegend) {
    const auto swatches = [](frmUSMap *w) {
        std::vector<std::pair<QRgb, QString>> out;
        for (QFrame *f : w->pnlKeySwatch)
            out.emplace_back(swatchColour(f), f->toolTip());
        return out;
    };
    const QRgb grey = 0xC0C0C0;
    {
        ExtrasSession s;
        s.queue(102, {5});
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->pnlKey->isHidden());
        EXPECT_TRUE(w->pnlCTKey->isHidden());
        w->mnuKey_Click();
        EXPECT_TRUE(w->mnuKey->isChecked());
        EXPECT_FALSE(w->pnlKey->isHidden());
        EXPECT_EQ(w->pnlKeyNums->text(), QStringLiteral("   1      2      3      4       5"));
        using V = std::vector<std::pair<QRgb, QString>>;
        EXPECT_EQ(swatches(w), (V{{paintedColour(gPrefs.YeaColor), "Yea Vote"},
                                  {paintedColour(gPrefs.NayColor), "Nay Vote"},
                                  {paintedColour(gPrefs.NAColor), "N/A Vote"},
                                  {grey, ""},
                                  {grey, ""}}));
        // In the lower left corner, over the map.
        EXPECT_EQ(w->pnlKey->geometry().bottom(), w->centralWidget()->height() - 5);
        EXPECT_LT(w->pnlKey->x(), 10);
        w->mnuKey_Click();
        EXPECT_FALSE(w->mnuKey->isChecked());
        EXPECT_TRUE(w->pnlKey->isHidden());
    }
    {
        ExtrasSession s;
        gIsHouse = false;
        s.queue(103, {5});
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->gisMode());
        w->mnuKey_Click();
        EXPECT_FALSE(w->pnlKey->isHidden());
        using V = std::vector<std::pair<QRgb, QString>>;
        EXPECT_EQ(swatches(w), (V{{paintedColour(gPrefs.YeaColor), "Both Yea Votes"},
                                  {paintedColour(gPrefs.NayColor), "Both Nay Votes"},
                                  {paintedColour(gPrefs.YNSenColor), "Split Yea-Nay Vote"},
                                  {paintedColour(gPrefs.NAColor), "Both N/A Votes"},
                                  {grey, ""}}));
    }
    {
        ExtrasSession s;
        s.queue(102, {5, 9});
        gCrossTabMode = true;
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        w->mnuKey_Click();
        EXPECT_FALSE(w->pnlCTKey->isHidden());
        EXPECT_TRUE(w->pnlKey->isHidden());
        std::vector<std::pair<QString, QRgb>> shown;
        for (size_t k = 0; k < 4; ++k)
            shown.emplace_back(w->lblKey[k]->text(), swatchColour(w->pnlCTKeySwatch[k]));
        EXPECT_EQ(shown, (std::vector<std::pair<QString, QRgb>>{{"Y-Y", paintedColour(gPrefs.YeaColor)},
                                                                 {"Y-N", paintedColour(gPrefs.YeaNayColor)},
                                                                 {"N-Y", paintedColour(gPrefs.NayYeaColor)},
                                                                 {"N-N", paintedColour(gPrefs.NayColor)}}));
        w->mnuKey_Click();
        EXPECT_TRUE(w->pnlCTKey->isHidden());
        EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    }
}

TEST(ColourKey, LongBreaksAreShownWholeWithTheirClassNumbers) {
    ExtrasSession s;
    QTemporaryDir dir;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    frmImport *imp = openImport(s);
    ASSERT_NE(imp, nullptr);
    // From 0 to 969.5 in 8 intervals: breaks 121.1875, 242.375, ... 848.3125.
    ASSERT_TRUE(imp->readFile(writeImport(dir.filePath("p.hqd"), "People", {"p"}, {{1, 1, 0}, {1, 2, 969.5}})));
    imp->Toolbar_ButtonClick(QStringLiteral("Start"));
    w->mnuKey_Click();
    ASSERT_TRUE(FormLoaded<frmColorKey>());
    frmColorKey *key = Form<frmColorKey>();
    EXPECT_EQ(key->lblNum[1]->text(), QStringLiteral("2 (121.1875)"));
    EXPECT_EQ(key->lblNum[7]->text(), QStringLiteral("8 (848.3125)"));
    const QRect panel(QPoint(0, 0), key->pnlKey->size());
    for (size_t k = 0; k < 8; ++k) {
        const QLabel *l = key->lblNum[k];
        const int needed = l->fontMetrics().horizontalAdvance(l->text());
        EXPECT_GE(l->width(), needed) << l->text().toStdString();
        EXPECT_TRUE(panel.contains(l->geometry())) << k;
        if (k % 4 != 3) // its right neighbour in the row
            EXPECT_LT(l->geometry().right(), key->lblNum[k + 1]->geometry().left()) << k;
        // Each caption stays under its own swatch.
        EXPECT_EQ(l->geometry().center().x(), key->pnlColor[k]->geometry().center().x()) << k;
    }
    EXPECT_TRUE(key->fraColorKey->geometry().contains(key->pnlKey->geometry().translated(key->fraColorKey->pos())));
    EXPECT_LE(key->fraColorKey->geometry().right(), key->width());
}

TEST(ColourKey, KeyWindowShowsTheClassesStartedLast) {
    ExtrasSession s;
    QTemporaryDir dir;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    frmImport *imp = openImport(s);
    ASSERT_NE(imp, nullptr);
    ASSERT_TRUE(imp->readFile(writeImport(dir.filePath("q.hqd"), "Quarters", {"q"},
                                          {{1, 1, 0}, {1, 2, 25}, {1, 3, 50}, {1, 4, 75}, {1, 5, 100}})));
    imp->txtInterval->setText(QStringLiteral("4"));
    imp->Toolbar_ButtonClick(QStringLiteral("Start"));
    // The box changed after Start: the key shows the four classes started.
    imp->txtInterval->setText(QStringLiteral("10"));

    w->mnuKey_Click();
    EXPECT_TRUE(w->mnuKey->isChecked());
    EXPECT_TRUE(w->pnlKey->isHidden()); // no legend panel for imported data
    ASSERT_TRUE(FormLoaded<frmColorKey>());
    frmColorKey *key = Form<frmColorKey>();
    EXPECT_EQ(key->windowTitle(), QStringLiteral("Quantitative Variable Color Key"));
    EXPECT_EQ(key->hscColor->minimum(), 1);
    EXPECT_EQ(key->hscColor->maximum(), 4);
    EXPECT_EQ(key->hscColor->value(), 1);
    const QRgb background = key->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    QStringList captions;
    std::vector<QRgb> colours;
    for (size_t k = 0; k < 8; ++k) {
        captions << key->lblNum[k]->text();
        colours.push_back(swatchColour(key->pnlColor[k]));
    }
    EXPECT_EQ(captions, (QStringList{"1 (0)", "2 (25)", "3 (50)", "4 (75)", "", "", "", ""}));
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(colours[size_t(c - 1)], usmap::qRgbOf(gImportClasses[c].colour) & 0xFFFFFF) << c;
    EXPECT_EQ(colours[0], paintedColour(gPrefs.StartColor));
    EXPECT_EQ(colours[3], paintedColour(gPrefs.EndColor));
    for (size_t k = 4; k < 8; ++k)
        EXPECT_EQ(colours[k], background) << k;

    // Scrolled to the last class: only the first cell is filled.
    key->hscColor->setValue(4);
    EXPECT_EQ(key->lblNum[0]->text(), QStringLiteral("4 (75)"));
    for (size_t k = 1; k < 8; ++k)
        EXPECT_EQ(key->lblNum[k]->text(), QString()) << k;

    // Unchecking the menu leaves the key window open; Done closes it and unchecks the menu.
    w->mnuKey_Click();
    EXPECT_FALSE(w->mnuKey->isChecked());
    EXPECT_TRUE(FormLoaded<frmColorKey>());
    w->mnuKey_Click();
    EXPECT_TRUE(w->mnuKey->isChecked());
    key->btnDone->click();
    settle();
    EXPECT_FALSE(FormLoaded<frmColorKey>());
    EXPECT_FALSE(w->mnuKey->isChecked());

    // The close box leaves the menu checked: the next command only removes the check mark.
    w->mnuKey_Click();
    ASSERT_TRUE(FormLoaded<frmColorKey>());
    Form<frmColorKey>()->close();
    settle();
    EXPECT_TRUE(w->mnuKey->isChecked());
    w->mnuKey_Click();
    EXPECT_FALSE(FormLoaded<frmColorKey>());
    w->mnuKey_Click();
    EXPECT_TRUE(FormLoaded<frmColorKey>());

    // The map's unloading unloads the key window.
    w->close();
    settle();
    EXPECT_FALSE(FormLoaded<frmColorKey>());
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}
