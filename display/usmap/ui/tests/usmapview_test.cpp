// The self-drawn map under the mouse and on paper: zoom and centre clicks with the zoom-mode
// menu and buttons, Full Map, the inquiry and breakdown tips, the inquiry popup, Save As,
// Spreadsheet Output, Print US Map, and the find window blinking a district of the real window.
#include "usmapfixture.h"

#include "codepage.h"
#include "core/ui/dialogs.h"
#include "core/ui/outputcommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

using namespace usmapui;

namespace {
// A snapshot of everything that shows the zoom mode, compared as one value, so a test also notices
// a control that stayed on after another took over. ZoomControls{} has all nine flags false, which
// means no mode is chosen.
struct ZoomControls {
    bool largeIn, smallIn, largeOut, smallOut, center, pan; // menu check marks
    bool zoomIn, zoomOut, panButton;                        // pressed buttons
    bool operator==(const ZoomControls &o) const {
        return largeIn == o.largeIn && smallIn == o.smallIn && largeOut == o.largeOut && smallOut == o.smallOut &&
               center == o.center && pan == o.pan && zoomIn == o.zoomIn && zoomOut == o.zoomOut && panButton == o.panButton;
    }
};
// The values are matched to the members by position, so this list has to keep the order in which
// ZoomControls declares them; a swapped pair would still compile.
ZoomControls controls(frmUSMap *w) {
    return {w->mnuLargeZoomIn->isChecked(), w->mnuSmallZoomIn->isChecked(), w->mnuLargeZoomOut->isChecked(),
            w->mnuSmallZoomOut->isChecked(), w->mnuCenter->isChecked(),     w->mnuPan->isChecked(),
            w->toolbarButton("ZoomIn")->isChecked(), w->toolbarButton("ZoomOut")->isChecked(),
            w->toolbarButton("Pan")->isChecked()};
}
// GoogleTest prints a failed comparison through this. Large Zoom In with its pressed button reads
// 100000|100: six menu marks, then the three buttons.
std::ostream &operator<<(std::ostream &o, const ZoomControls &c) {
    return o << c.largeIn << c.smallIn << c.largeOut << c.smallOut << c.center << c.pan << "|" << c.zoomIn << c.zoomOut
             << c.panButton;
}

// Answers the file dialogs with `name` and keeps the request.
struct FileDialog {
    // The hook holds a pointer to this object, so the object has to stay where it was built for as
    // long as the hook is set. An empty name plays the user's Cancel.
    explicit FileDialog(const QString &name) {
        dialogs::SetFileDialogHook([this, name](const dialogs::FileRequest &r) {
            requests.push_back(r);
            return name;
        });
    }
    // Taking the hook away here ends the answers with the enclosing block. The tests use such a
    // block to keep later saves away from this dialog.
    ~FileDialog() { dialogs::SetFileDialogHook(nullptr); }
    // One entry per dialog opened, so a test can check how often it was asked as well as with
    // which title and filters.
    std::vector<dialogs::FileRequest> requests;
};

// Directs the program's shared printer into a PDF file and answers its print dialog with `accept`.
// The hook and the file name last until the end of the block, so one test can print to several
// files in turn.
struct PrintDialog {
    explicit PrintDialog(const QString &pdf, bool accept = true) {
        ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
        ProgramPrinter().setOutputFileName(pdf);
        dialogs::SetPrintDialogHook([accept](QPrinter &) { return accept; });
    }
    ~PrintDialog() {
        dialogs::SetPrintDialogHook(nullptr);
        ProgramPrinter().setOutputFileName(QString());
    }
};

// The first plotted member (gPlotted row) who voted, and his district's seed.
int firstVoter(frmUSMap *w) {
    const auto &rows = w->votes().plotted;
    for (size_t n = 0; n < rows.size(); ++n)
        if (rows[n].cls != idmap::MapClass::NotVoting)
            return static_cast<int>(n) + 1;
    // Positions count from 1, which leaves 0 free to mean that nobody voted. A caller checks for 0
    // first and subtracts 1 before indexing `plotted`.
    return 0;
}
} // namespace

// Each click takes 1 off the exponent until it reaches 0, and the view is centred on the clicked
// point every time. The exponent is the power of two by which map units are scaled, so a smaller
// one shows less of the country.
TEST(USMapZoom, LargeZoomInFromTheDefaultExponentTwo) {
    Session s;
    s.queue(1, {4});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_FLOAT_EQ(w->view().exponent, 2.0f);
    w->mnuLargeZoomIn_Click();
    EXPECT_EQ(controls(w), (ZoomControls{true, false, false, false, false, false, true, false, false}));
    const QPoint at = s.grids.at(1).seed.begin()->second;
    // Read before the first click, as the reference for the redrawn maps: the seed lies in the
    // middle of its cell, so its pixel shows the district's fill and not a line.
    const QRgb own = colourAt(w, at.x(), at.y());
    // The third click finds the exponent at 0 already and has to leave it there.
    float expected[] = {1.0f, 0.0f, 0.0f};
    for (float z : expected) {
        w->Form_MouseDown(1, 0, at.x(), at.y());
        EXPECT_FLOAT_EQ(w->view().exponent, z);
        const float f = std::pow(2.0f, z);
        // The clicked point does not land in the middle of the width: 248 factors lie to its left.
        // At exponent 1 the factor is 2, so the left edge is 496 units west of the point and the
        // top edge 480 units north of it.
        EXPECT_FLOAT_EQ(w->view().left, at.x() - 248.0f * f);
        EXPECT_FLOAT_EQ(w->view().top, at.y() + 240.0f * f);
        EXPECT_EQ(colourAt(w, at.x(), at.y()), own); // drawn and filled again around the point
    }
    // Choosing it again unchecks it and releases the button.
    w->mnuLargeZoomIn_Click();
    EXPECT_EQ(controls(w), (ZoomControls{}));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

// The limit is tested before the step and not applied to the result. From 2.7, seven clicks give
// 9.7, which still allows an eighth to 10.7; the ninth is refused.
TEST(USMapZoom, LargeZoomOutStopsAfterTenPointSeven) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_FLOAT_EQ(w->view().exponent, 2.7f);
    w->USToolbar_ButtonClick(QStringLiteral("ZoomOut"));
    EXPECT_EQ(controls(w), (ZoomControls{false, false, true, false, false, false, false, true, false}));
    for (int click = 1; click <= 7; ++click)
        w->Form_MouseDown(1, 0, -450, 0);
    // Compared with a tolerance because seven additions in float need not give exactly the float
    // nearest to 9.7.
    EXPECT_NEAR(w->view().exponent, 9.7f, 1e-5);
    w->Form_MouseDown(1, 0, -450, 0);
    EXPECT_NEAR(w->view().exponent, 10.7f, 1e-5);
    // A copy, so that the next click cannot change the values it is compared with.
    const usmap::MapView widest = w->view();
    // A different point from the clicks before: at the old point, a view that was wrongly centred
    // again would look unchanged.
    w->Form_MouseDown(1, 0, 300, 300); // no change, not even of the centre
    EXPECT_EQ(w->view().exponent, widest.exponent);
    EXPECT_EQ(w->view().left, widest.left);
    // Full Map returns to the Congress's default view; the zoom mode stays.
    w->mnuFullMap_Click();
    EXPECT_FLOAT_EQ(w->view().exponent, 2.7f);
    EXPECT_FLOAT_EQ(w->view().centreX, -450.0f);
    EXPECT_TRUE(w->mnuLargeZoomOut->isChecked());
    EXPECT_FALSE(w->mnuState->isChecked());
}

TEST(USMapZoom, CenterKeepsTheFactorAndPutsThePointAtItsPlace) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    // The toolbar's "Pan" is Center on the self-drawn map.
    w->USToolbar_ButtonClick(QStringLiteral("Pan"));
    EXPECT_EQ(controls(w), (ZoomControls{false, false, false, false, true, false, false, false, true}));
    // The fourth district in key order, a point other than the default centre, so that the view
    // really has to move.
    const QPoint at = std::next(s.grids.at(102).seed.begin(), 3)->second;
    w->Form_MouseDown(1, 0, at.x(), at.y());
    EXPECT_FLOAT_EQ(w->view().exponent, 2.7f);
    const float f = std::pow(2.0f, 2.7f);
    EXPECT_FLOAT_EQ(w->view().left, at.x() - 248.0f * f);
    const QPointF px = w->picUSMap->toPixel(at.x(), at.y());
    // A view is 248 + 373 = 621 factors wide, so the point sits at 248/621 of the width, about 40
    // percent from the left. In height it has 240 factors on either side and sits in the middle.
    EXPECT_NEAR(px.x(), w->view().pixelWidth * 248.0 / 621.0, 0.01);
    EXPECT_NEAR(px.y(), w->view().pixelHeight / 2.0, 0.01);
    // Large Zoom In takes over: Center unchecked, only "ZoomIn" pressed.
    w->USToolbar_ButtonClick(QStringLiteral("ZoomIn"));
    EXPECT_EQ(controls(w), (ZoomControls{true, false, false, false, false, false, true, false, false}));
    // Redraw returns to the default view.
    w->mnuRedraw_Click();
    // `f` still fits because neither Center nor Redraw changed the exponent of 2.7; the left edge
    // is again counted from the default centre at -450.
    EXPECT_FLOAT_EQ(w->view().left, -450.0f - 248.0f * f);
}

TEST(USMapZoom, NothingCheckedAClickChangesNothing) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    // QImage shares its pixels until one side writes, so this copy keeps the picture as it is now
    // even if the raster is painted later.
    const QImage before = w->raster().image();
    w->mnuPan_Click(); // Pan has no effect on the self-drawn map
    w->Form_MouseDown(1, 0, 100, 100);
    EXPECT_EQ(w->raster().image(), before);
    EXPECT_FLOAT_EQ(w->view().centreX, -450.0f);
}

TEST(USMapInquiry, NameAndStateOfTheNearestMemberWithinFiveHundred) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuInquire_Click();
    EXPECT_TRUE(w->mnuInquire->isChecked());
    EXPECT_TRUE(w->toolbarButton("Inquire")->isChecked());
    const dataset::StateTable states;
    const usmap::MapMember &m = w->votes().members.front();
    const QPoint seed = s.grids.at(102).seed.at({m.stateCode, m.district});
    // Ten units off the seed in both directions, so the member has to be found by distance and not
    // by an exact hit.
    w->Form_MouseMove(0, 0, seed.x() + 10, seed.y() - 10);
    const QString expected = codepage::toUnicode(trimmedText(m.name) + ", " + trimmedText(states.state(m.stateCode).name));
    EXPECT_EQ(w->lblInquire->toolTip(), expected);
    // The member of the leftmost seed of a row, approached from the west.
    const GridMap &g = s.grids.at(102);
    // Finds the westernmost seed, and the southernmost of those in the same column. Approached
    // from the west along its own row, no other seed can be nearer, so the distance to this one
    // alone decides.
    QPoint west = seed;
    for (const auto &[key, p] : g.seed)
        if (p.x() < west.x() || (p.x() == west.x() && p.y() < west.y()))
            west = p;
    w->Form_MouseMove(0, 0, west.x() - 499.5, west.y());
    const QString near = w->lblInquire->toolTip();
    // Shows that the tip really changed. The first member's cell is the top one of the first
    // column, while the search above ends at the bottom one.
    EXPECT_NE(near, expected);
    // The limit itself is outside: 499.5 units find the member, 500 do not. A miss leaves the old
    // text standing and does not clear it.
    w->Form_MouseMove(0, 0, west.x() - 500.0, west.y()); // 500 from every seed: the tip stays
    EXPECT_EQ(w->lblInquire->toolTip(), near);
    w->Form_MouseMove(0, 0, g.frame.left() - 3000, g.frame.top());
    EXPECT_EQ(w->lblInquire->toolTip(), near);
    EXPECT_FALSE(FormLoaded<frmInquire>()); // no imported data: the popup is not touched
}

// Every member's seed is visited and the tip compared with a tally made here, independently of the
// window's own.
TEST(USMapInquiry, VoteBreakdownOfTheMembersState) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuInquire_Click();
    w->mnuBreakdown_Click();
    EXPECT_TRUE(w->mnuBreakdown->isChecked());
    EXPECT_FALSE(w->mnuInquire->isChecked());
    EXPECT_FALSE(w->toolbarButton("Inquire")->isChecked());
    const dataset::StateTable states;
    // Each state's Yea and Nay votes among its members with coordinates, counted here.
    std::map<int, std::pair<int, int>> counts;
    for (const usmap::MapMember &m : w->votes().members) {
        if (!m.hasCoordinates)
            continue;
        auto &c = counts[m.stateCode];
        // A comparison adds 1 or 0, so members of any other class leave both counts alone.
        c.first += m.cls == idmap::MapClass::Yea;
        c.second += m.cls == idmap::MapClass::Nay;
    }
    int checked = 0;
    for (const usmap::MapMember &m : w->votes().members) {
        // Members of one district share a seed, but they share the state as well, so the expected
        // text holds whichever of them is found.
        const QPoint seed = s.grids.at(102).seed.at({m.stateCode, m.district});
        w->Form_MouseMove(0, 0, seed.x(), seed.y());
        const auto c = counts[m.stateCode];
        const QString abbrev = codepage::toUnicode(states.state(m.stateCode).abbrev);
        // With neither a Yea nor a Nay the tip is a sentence without the state. Otherwise three
        // Yeas and two Nays give the abbreviation followed by ": 3-2".
        const QString expected = c.first + c.second < 1 ? QStringLiteral("State Delegation Abstained")
                                                        : QStringLiteral("%1: %2-%3").arg(abbrev).arg(c.first).arg(c.second);
        EXPECT_EQ(w->lblInquire->toolTip(), expected) << m.name.toStdString();
        ++checked;
    }
    // Keeps the test from passing on an empty or nearly empty member list, where the loop would
    // compare next to nothing.
    EXPECT_GT(checked, 10);
}

TEST(USMapInquiry, ImportedValueGoesToTheUnshownPopup) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    // A reference into the window's own votes, so it may be used only until Form_Unload below.
    const usmap::MapMember &m = w->votes().members.front();
    // The import tables run in parallel: entry 0 of the state key, the House district key and the
    // value belong together, and gImportCount says how many entries count.
    gImportActive = true;
    gImportCount = 1;
    gImportKey1 = {m.stateCode};
    gImportHouseKey2 = {m.district};
    gImportValue = {45.5};
    w->mnuInquire_Click();
    const QPoint seed = s.grids.at(102).seed.at({m.stateCode, m.district});
    w->Form_MouseMove(0, 0, seed.x(), seed.y());
    ASSERT_TRUE(FormLoaded<frmInquire>());
    frmInquire *inquire = Form<frmInquire>();
    EXPECT_EQ(inquire->lblData->text(), QStringLiteral("Value: 45.5"));
    // The popup is loaded and filled, yet stays hidden; moving the mouse must not bring up a
    // window.
    EXPECT_FALSE(inquire->isVisible());
    EXPECT_EQ(inquire->windowTitle(), QStringLiteral("Inquire Result"));
    EXPECT_EQ(inquire->width(), dialogs::Twips(3000)); // laid out for the House
    EXPECT_EQ(inquire->lblName->x(), dialogs::Twips(1070));
    EXPECT_EQ(inquire->lblName->text(), QStringLiteral("Name"));
    w->Form_Unload();
    settle();
    EXPECT_FALSE(FormLoaded<frmInquire>());
    EXPECT_FALSE(gImportActive); // closing the map ends the imported-data display
}

// The Senate's popup is 500 twips wider and its three controls each stand 250 further right (1070
// to 1320, 1140 to 1390, 900 to 1150), so the layout keeps its centre.
TEST(USMapInquiry, PopupLayoutByChamber) {
    struct Case {
        bool isHouse;
        int width, name, state, ok;
    };
    for (const Case &c : {Case{true, 3000, 1070, 1140, 900}, Case{false, 3500, 1320, 1390, 1150}}) {
        // Built directly and not through the form registry, so Form_Load has to be called by hand
        // with the chamber.
        frmInquire w;
        w.Form_Load(c.isHouse);
        EXPECT_EQ(w.width(), dialogs::Twips(c.width));
        EXPECT_EQ(w.lblName->x(), dialogs::Twips(c.name));
        EXPECT_EQ(w.lblState->x(), dialogs::Twips(c.state));
        EXPECT_EQ(w.btnOK->x(), dialogs::Twips(c.ok));
        w.show();
        w.btnOK_Click();
        EXPECT_FALSE(w.isVisible());
    }
}

TEST(USMapOutput, SaveAsBitmapListingAndWmfWhenSelfDrawn) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    {
        // The dialog lives in this block alone; the later saves call SaveAs with a path and ask
        // nobody.
        FileDialog dialog(out.path() + "/map.bmp");
        w->mnuSave_Click();
        ASSERT_EQ(dialog.requests.size(), 1u);
        const dialogs::FileRequest &r = dialog.requests[0];
        EXPECT_EQ(r.title, QStringLiteral("Tallyscope Disk Output"));
        EXPECT_EQ(r.filters, (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)"),
                                          QStringLiteral("Bitmap Files (*.bmp)")}));
        EXPECT_EQ(r.selectedFilter, 1);
        EXPECT_TRUE(r.defaultSuffix.isEmpty());
    }
    QImage saved;
    ASSERT_TRUE(saved.load(out.path() + "/map.bmp", "BMP"));
    // Both sides are brought to one pixel format first, because QImage treats images of different
    // formats as unequal and the BMP reader chooses its own.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), w->raster().image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(s.sink.messages.empty()); // a picture is saved without a message

    EXPECT_TRUE(w->SaveAs(out.path() + "/map.txt"));
    const QByteArray listing = testsupport::readFile(out.path() + "/map.txt");
    EXPECT_TRUE(listing.contains(": Roll Call #5\r\n"));
    EXPECT_TRUE(listing.contains("XCOORD"));
    // A metafile name typed by hand gets the listing on this map.
    EXPECT_TRUE(w->SaveAs(out.path() + "/map.wmf"));
    EXPECT_EQ(testsupport::readFile(out.path() + "/map.wmf"), listing);
    // One message for each of the two listings; the bitmap before them added none.
    ASSERT_EQ(s.sink.messages.size(), 2u);
    EXPECT_EQ(s.sink.messages[1].text,
              QStringLiteral("Output operation was successful. \rFile saved as %1").arg(out.path() + "/map.wmf"));
}

TEST(USMapOutput, AFailedSaveShowsItsErrorAndKeepsTheOldFile) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    for (const char *name : {"/old.bmp", "/old.txt"}) {
        const QString path = out.path() + QLatin1String(name);
        testsupport::writeFile(path, "the old file");
        s.sink.messages.clear();
        {
            // 64 bytes leave room for the 12 bytes of the old file but not for either output. The
            // limit ends with the block, before the files are read back.
            testsupport::FileSizeLimit full(64);
            EXPECT_FALSE(w->SaveAs(path)) << name;
        }
        ASSERT_EQ(s.sink.messages.size(), 1u) << name;
        EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("error"));
        // Only the two ends of the text are compared; what stands between them depends on the
        // error that occurred.
        EXPECT_TRUE(s.sink.messages[0].text.startsWith("An error (")) << s.sink.messages[0].text.toStdString();
        EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while saving."));
        EXPECT_EQ(testsupport::readFile(path), QByteArray("the old file")) << name;
    }
    // Cancel stays silent.
    s.sink.messages.clear();
    // The braces matter: with round brackets this line would declare a function and set no hook.
    FileDialog cancelled{QString()};
    w->mnuSave_Click();
    EXPECT_TRUE(s.sink.messages.empty());
}

TEST(USMapOutput, SpreadsheetOutputAndItsCancel) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    {
        FileDialog cancelled{QString()};
        w->mnuSheet_Click();
        ASSERT_EQ(cancelled.requests.size(), 1u);
        EXPECT_EQ(cancelled.requests[0].title, QStringLiteral("Tallyscope Spreadsheet Output"));
        EXPECT_EQ(cancelled.requests[0].filters,
                  (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Spreadsheet Files (*.prn)")}));
        // Unlike Save As, which asks for no default suffix, this dialog requests one.
        EXPECT_EQ(cancelled.requests[0].defaultSuffix, QStringLiteral("PRN"));
    }
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(s.sink.messages.empty());
    {
        FileDialog dialog(out.path() + "/votes.prn");
        w->mnuSheet_Click();
    }
    EXPECT_FALSE(testsupport::readFile(out.path() + "/votes.prn").isEmpty());
    EXPECT_EQ(s.sink.messages.size(), 1u);
}

TEST(USMapOutput, PrintUSMapToAFileWithTheToolbarShownAfter) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    {
        PrintDialog dialog(out.path() + "/map.pdf");
        w->mnuPrintMap_Click();
    }
    EXPECT_TRUE(testsupport::readFile(out.path() + "/map.pdf").startsWith("%PDF"));
    // isVisibleTo asks whether the toolbar would show together with its window, so the answer does
    // not depend on the window being on screen. The same check follows the failed printout below,
    // as an error must not leave the toolbar hidden.
    EXPECT_TRUE(w->USToolbar->isVisibleTo(w));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    // A printout that cannot be written says so.
    {
        // The directory does not exist, so the file cannot be created.
        PrintDialog dialog(out.path() + "/no/such/dir/map.pdf");
        w->mnuPrintMap_Click();
    }
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.startsWith("An error ("));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while printing."));
    EXPECT_TRUE(w->USToolbar->isVisibleTo(w));
    // The listing goes through the window's own print dialog.
    s.sink.messages.clear();
    {
        PrintDialog dialog(out.path() + "/listing.pdf");
        w->mnuPrint_Click();
    }
    EXPECT_TRUE(testsupport::readFile(out.path() + "/listing.pdf").startsWith("%PDF"));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapOutput, GisSaveAsGoesToTheMapControl) {
    Session s;
    s.queue(103, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->gisMode());
    QTemporaryDir out;
    {
        FileDialog dialog(out.path() + "/map.wmf");
        w->mnuSave_Click();
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_EQ(dialog.requests[0].filters.size(), 4);
        EXPECT_EQ(dialog.requests[0].filters.value(3), QStringLiteral("Windows Metafiles (*.wmf)"));
    }
    EXPECT_TRUE(testsupport::readFile(out.path() + "/map.wmf").startsWith(QByteArray::fromHex("d7cdc69a")));
    EXPECT_TRUE(w->SaveAs(out.path() + "/map.bmp"));
    EXPECT_TRUE(testsupport::readFile(out.path() + "/map.bmp").startsWith("BM"));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    EXPECT_TRUE(w->SaveAs(out.path() + "/map.txt"));
    // A .txt name gives the listing here too; the kind of map matters for the picture formats.
    EXPECT_TRUE(testsupport::readFile(out.path() + "/map.txt").contains("XCOORD"));
    // The self-drawn map has no control to export.
    EXPECT_TRUE(s.geographic.isGisMode());
    // In GIS mode there is no surface to read or fill, so whoever asks for one has to expect null.
    EXPECT_EQ(s.geographic.surface(), nullptr);
}

TEST(USMapFind, ABlinkedDistrictGetsItsColourBack) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    gCongress = 1; // another window's Congress: Find works on the map's own
    w->mnuFind_Click();
    ASSERT_TRUE(FormLoaded<frmFind>());
    frmFind *f = Form<frmFind>();
    EXPECT_FALSE(f->mode());
    EXPECT_FALSE(gFindOnIdMap);
    // The list has one row per plotted member in the same order, which is what lets a position in
    // `plotted` select a list row below.
    ASSERT_EQ(f->lstFind->count(), static_cast<int>(w->votes().plotted.size()));
    const int n = firstVoter(w);
    ASSERT_GT(n, 0);
    const usmap::MapPlotRow &row = w->votes().plotted[size_t(n - 1)];
    const QPoint seed = s.grids.at(102).seed.at({row.stateCode, row.district});
    const QRgb own = colourAt(w, seed.x(), seed.y());
    EXPECT_EQ(own, paintedColour(row.colour));
    // The surface gives the find window the colour as RGB (red in the high byte).
    EXPECT_EQ(static_cast<QRgb>(s.geographic.surface()->colourAt(seed.x(), seed.y())), palette::rgb(row.colour));

    f->lstFind->setCurrentRow(n - 1);
    f->btnStart_Click();
    ASSERT_TRUE(f->blink().running());
    // White need not show on every tick, so it is enough that one of them had it.
    bool wasWhite = false;
    // The timer's handler is called by hand for the full number of ticks, after which the blinking
    // has to have stopped by itself.
    for (int tick = 0; tick < idmap::BlinkState::kTicks; ++tick) {
        f->tmrFind_Timer();
        wasWhite = wasWhite || colourAt(w, seed.x(), seed.y()) == 0xFFFFFFu;
    }
    EXPECT_TRUE(wasWhite);
    EXPECT_FALSE(f->blink().running());
    EXPECT_EQ(colourAt(w, seed.x(), seed.y()), own);
    // The city box is yellow again.
    const idmap::CityMark box = idmap::readCityMarks(dataset::mainFile("city.dat"), 102).front();
    // A point on the left side of the box, halfway up, where its outline is drawn.
    EXPECT_EQ(colourAt(w, box.x1, (box.y1 + box.y2) / 2), paintedColour(14));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapFind, APointOffTheZoomedViewIsOffTheSurface) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    const GridMap &g = s.grids.at(102);
    // Zoomed in at the grid's east edge, a seed of the same row lies left of the view, so near
    // its left edge that mirrored there it would fall inside the view.
    QPoint east = g.seed.begin()->second;
    for (const auto &[key, p] : g.seed)
        if (p.x() > east.x())
            east = p;
    w->mnuLargeZoomIn_Click();
    // Two clicks take the exponent from 2.7 to 0.7. The view is then about 1009 units wide and its
    // left edge some 403 units west of the clicked seed, which leaves western seeds of the row
    // outside.
    w->Form_MouseDown(1, 0, east.x(), east.y());
    w->Form_MouseDown(1, 0, east.x(), east.y());
    const usmap::MapView v = w->view();
    std::optional<QPoint> west;
    // 2 * left - x mirrors x at the left edge: with the edge at 1000, a seed at 900 gives 1100.
    // The last condition keeps that mirrored point short of the right edge.
    for (const auto &[key, p] : g.seed)
        if (p.y() == east.y() && p.x() < v.left && 2 * v.left - p.x() < v.right)
            west = p;
    ASSERT_TRUE(west.has_value());
    ASSERT_NE(colourAt(w, 2 * v.left - west->x(), west->y()), 0x1000000u); // the mirrored point is on the map
    neighbours::MapSurface *surface = s.geographic.surface();
    ASSERT_NE(surface, nullptr);
    // The surface reports a point off the view as -1, whereas the fixture's colourAt gives
    // 0x1000000.
    EXPECT_EQ(surface->colourAt(west->x(), west->y()), -1);
    // Taken just before the fill, so that any pixel it touched, also at the mirrored place, would
    // show in the comparison.
    const QImage before = w->raster().image();
    surface->floodFill(west->x(), west->y(), surface->foreColour(), palette::rgb(15));
    EXPECT_EQ(w->raster().image(), before); // nothing filled
}
