/*
 * Lets the user pick a legislator and points him out on one of three maps: a circle on the
 * ideological map, flashing shapes on the GIS map, or a blinking flood fill on the self-drawn map.
 * gFindOnIdMap and the mode given to PassVar() choose the map, and rebuildList() loads the
 * matching list. The Congress and chamber of that list are kept, so a later search reads the
 * legislator the list shows even if the globals have moved on. Only the self-drawn map needs
 * tmrFind, which drives m_blink until it finishes, the map goes or the window closes.
 */
#include "frmFind.h"

#include "frmIdeological.h"
#include "idmapcanvas.h"
#include "idmaphelp.h"

#include "codepage.h"
#include "dataerror.h"
#include "dataset.h"
#include "findtarget.h"
#include "geometry.h"
#include "globals.h"
#include "messages.h"
#include "plotclasses.h"
#include "recordfile.h"

#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "core/ui/neighbours.h"
#include "core/ui/windowregistry.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace idmap;

namespace {
const char kNoSelection[] = "You must select at least one legislator to find.";
constexpr int kWhite = 15;

// Legislator record `record` of a Congress.
LegislatorRec readLegislator(int congress, bool isHouse, int record) {
    // Record length and decoder must follow the same flag, or the records would be read at the
    // wrong offsets. The newer layout is converted, so callers handle a single record type. They
    // call this inside a try block for DataError.
    const RecordFile f(dataset::congressFile(congress, isHouse, QStringLiteral(".lcr")), LegislatorRecordLength(gUseNewData));
    return gUseNewData ? ConvertLegislatorRecord(f.read(record, records::decodeLegislatorNew))
                       : f.read(record, records::decodeLegislator);
}

// Null when there is no geographic map or its window is not loaded. The surface is fetched anew at
// each use and not stored, because the map can be closed between two ticks of the timer.
neighbours::MapSurface *selfDrawnSurface() {
    neighbours::GeographicMap *g = neighbours::geographicMap();
    return g && g->isLoaded() ? g->surface() : nullptr;
}
} // namespace

frmFind::frmFind(QWidget *parent) : QDialog(parent), m_blink(static_cast<long>(palette::rgb(kWhite))) {
    setWindowTitle(QStringLiteral("Find Legislator"));
    auto *top = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Choose Legislator:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QVBoxLayout(Frame1);
    lstFind = new QListWidget(Frame1);
    lstFind->setObjectName(QStringLiteral("lstFind"));
    lstFind->setToolTip(QStringLiteral("Click on a legislator and then on the OK button to locate the legislator, or "
                                       "simply double-click on the desired legislator."));
    f1->addWidget(lstFind);
    top->addWidget(Frame1);

    pnlSelected = new QFrame(this);
    pnlSelected->setObjectName(QStringLiteral("pnlSelected"));
    pnlSelected->setFrameShape(QFrame::StyledPanel);
    pnlSelected->setToolTip(QStringLiteral(
        "This shows the currently selected legislator. It is colored according to how the legislator voted."));
    auto *sel = new QHBoxLayout(pnlSelected);
    Label2 = new QLabel(QStringLiteral("Selected:"), pnlSelected);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblLegis = new QLabel(QStringLiteral("(none)"), pnlSelected);
    lblLegis->setObjectName(QStringLiteral("lblLegis"));
    sel->addWidget(Label2);
    sel->addWidget(lblLegis, 1);
    top->addWidget(pnlSelected);

    lblFirst = new QLabel(QStringLiteral("The first find request takes a few moments to execute."), this);
    lblFirst->setObjectName(QStringLiteral("lblFirst"));
    lblFirst->setWordWrap(true);
    top->addWidget(lblFirst);

    auto *buttons = new QHBoxLayout;
    btnStart = new QPushButton(QStringLiteral("Start"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setToolTip(QStringLiteral("Click on this button to locate the selected legislator, who will be circled on "
                                        "the ideological map or whose district (or state) will flash on the US map."));
    // Enter in the dialog starts the search.
    btnStart->setDefault(true);
    btnDone = new QPushButton(QStringLiteral("Done"), this);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    buttons->addWidget(btnStart);
    buttons->addWidget(btnDone);
    buttons->addWidget(btnHelp);
    top->addLayout(buttons);

    tmrFind = new QTimer(this);
    tmrFind->setObjectName(QStringLiteral("tmrFind"));
    tmrFind->setInterval(BlinkState::kIntervalMs);
    connect(tmrFind, &QTimer::timeout, this, &frmFind::tmrFind_Timer);
    connect(lstFind, &QListWidget::itemClicked, this, [this] { lstFind_Click(); });
    connect(lstFind, &QListWidget::itemDoubleClicked, this, [this] { lstFind_DblClick(); });
    connect(btnStart, &QPushButton::clicked, this, &frmFind::btnStart_Click);
    connect(btnDone, &QPushButton::clicked, this, &frmFind::btnDone_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmFind::btnHelp_Click);
    resize(320, 420);
}

// True selects the GIS map, false the self-drawn one. rebuildList() reads the mode, so it has to
// be set before Form_Load().
void frmFind::PassVar(bool mode) { m_mode = mode; }

void frmFind::Form_Load() {
    dialogs::CentreOnScreen(this);
    rebuildList();
}

void frmFind::rebuildList() {
    lstFind->clear();
    lblLegis->setText(QStringLiteral("(none)"));
    lblLegis->setPalette(palette());
    // FindOnIdMap(), FindOnUSMap() and DrawCityMarks() use these copies, not the globals.
    m_congress = gCongress;
    m_isHouse = gIsHouse;
    // The GIS map's table only while this window works on that map; the ideological map and
    // the self-drawn map list their drawing.
    m_listIsGis = m_mode && !gFindOnIdMap;
    m_rows.clear();
    if (m_listIsGis) {
        const auto &rows = areaLegislators();
        // The smaller of the two sizes is taken, so a count beyond the table cannot index past its
        // end: with a count of 440 and 435 rows, 435 are listed.
        const int n = qMin<int>(gLegislatorCount, static_cast<int>(rows.size()));
        for (int k = 0; k < n; ++k)
            lstFind->addItem(codepage::toUnicode(rows[size_t(k)].name + ", " + rows[size_t(k)].stateLabel));
        lblFirst->hide();
    } else {
        if (gFindOnIdMap && FormLoaded<frmIdeological>()) {
            // The ideological map's own drawing: the shared table may hold the geographic
            // map's, of another roll call or Congress, when that map has drawn since.
            m_rows = Form<frmIdeological>()->plot().plotted;
        } else {
            const ColourScheme colours = ColourScheme::fromPrefs(gPrefs);
            // gPlotted counts from 1 while m_rows counts from 0, so entry k becomes m_rows[k - 1].
            for (int k = 1; k <= gPlottedCount; ++k) {
                PlotRow r;
                r.label = gPlotted[k].label;
                r.record = gPlotted[k].record;
                r.colour = gPlotted[k].colour;
                // The class is asked for separately because the colour cannot replace it: the
                // preferences may give Yea, Nay and not voting the same colour.
                r.cls = plottedClass(k, colours);
                m_rows.push_back(std::move(r));
            }
        }
        // Every row is added, even one whose drawn flag is false. The other methods rely on list
        // row i being m_rows[i].
        for (const PlotRow &r : m_rows)
            lstFind->addItem(codepage::toUnicode(r.label));
        lblFirst->setVisible(!gFindOnIdMap);
    }
}

void frmFind::lstFind_Click() {
    const int row = lstFind->currentRow();
    if (row < 0)
        return;
    // n counts from 1, as the record numbers do; n - 1 goes back to the vector index.
    const int n = row + 1;
    QString text;
    int colour = 0;
    if (m_listIsGis) {
        const auto &rows = areaLegislators();
        // areaLegislators() is read afresh and may have become shorter since the list was filled,
        // hence the check before indexing.
        if (n > static_cast<int>(rows.size()))
            return;
        text = codepage::toUnicode(rows[size_t(n - 1)].name + ", " + rows[size_t(n - 1)].stateLabel);
        colour = rows[size_t(n - 1)].colour;
    } else {
        if (n > static_cast<int>(m_rows.size()))
            return;
        text = codepage::toUnicode(m_rows[size_t(n - 1)].label);
        colour = m_rows[size_t(n - 1)].colour;
    }
    lblLegis->setText(text);
    QPalette p = lblLegis->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(palette::rgb(colour)));
    lblLegis->setPalette(p);
}

void frmFind::lstFind_DblClick() { btnStart_Click(); }

void frmFind::btnStart_Click() {
    // The flag is read at the moment of the click, not when the list was built.
    if (gFindOnIdMap)
        FindOnIdMap();
    else
        FindOnUSMap();
}

void frmFind::btnDone_Click() { close(); }

void frmFind::btnHelp_Click() { ShowHelp(this, idmaphelp::kFind); }

void frmFind::FindOnIdMap() {
    const int row = lstFind->currentRow();
    if (row < 0) {
        ShowError(QString::fromLatin1(kNoSelection));
        return;
    }
    const int n = row + 1;
    if (n > static_cast<int>(m_rows.size()) || !FormLoaded<frmIdeological>())
        return;
    const PlotRow &chosen = m_rows[size_t(n - 1)];
    // A legislator who did not vote is passed over without a message.
    if (chosen.cls == MapClass::NotVoting)
        return;
    try {
        // The record number comes from the row and not from n, because legislators without
        // coordinates are missing from the drawing. If record 8 of nine has none, list row 8 is
        // record 9.
        const LegislatorRec l = readLegislator(m_congress, m_isHouse, chosen.record);
        // The second coordinate is weighted as in the drawing, otherwise the circle would miss the
        // symbol. A House legislator at (-0.2, 1.0) is circled at (-0.2, 0.64).
        const Point at = drawingPoint(l.coord1, l.coord2, dim2Weight(m_isHouse));
        Form<frmIdeological>()->picId->drawCircle(at.x, at.y, 0.04, QColor::fromRgb(palette::rgb(0)));
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("finding the legislator")));
    }
}

void frmFind::FindOnUSMap() {
    const int row = lstFind->currentRow();
    if (row < 0) {
        ShowError(QString::fromLatin1(kNoSelection));
        return;
    }
    const int n = row + 1;
    // Without a geographic map the search ends silently.
    neighbours::GeographicMap *geo = neighbours::availableGeographicMap();
    if (!geo)
        return;
    try {
        if (m_mode) {
            // The list follows the record order of the Congress.
            const LegislatorRec l = readLegislator(m_congress, m_isHouse, n);
            const auto query = gisQueryFor(areaLegislators(), m_isHouse, l.stateCode, l.district);
            neighbours::GisSearch *gis = geo->gis();
            // Nothing is flashed when no query can be formed for the state and district, or when
            // the map offers no GIS search.
            if (query && gis) {
                // At most the first three records found are flashed.
                const int found = gis->search(query->layer, query->expression);
                for (int i = 0; i < found && i < 3; ++i)
                    gis->flashShape(i, 3);
            }
            return;
        }
        neighbours::MapSurface *surface = selfDrawnSurface();
        if (!surface)
            return;
        // The marks are painted in palette colour 0 before the blinking; tmrFind_Timer() paints
        // them in 14 when it has finished. Reading them can throw DataError, so the call stays
        // inside the try block.
        DrawCityMarks(0);
        if (n > static_cast<int>(m_rows.size()) || m_rows[size_t(n - 1)].cls == MapClass::NotVoting)
            return;
        const LegislatorRec l = readLegislator(m_congress, m_isHouse, m_rows[size_t(n - 1)].record);
        // These two fields of the record hold the point on the self-drawn map from which the
        // legislator's area is filled.
        const BlinkState::FillPoint at{l.extra[3], l.extra[4]};
        const long colour = surface->colourAt(at.x, at.y);
        const BlinkState::Start s = m_blink.start(at, colour);
        // A fill handed back by start() is painted even when no new blink begins, so this comes
        // before the test of s.started.
        if (s.restore)
            FlashShape(*s.restore);
        if (!s.started) {
            tmrFind->stop();
            return;
        }
        // Starting a timer that already runs restarts it, so a new search gets a full interval
        // before its first tick.
        tmrFind->start(BlinkState::kIntervalMs);
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("finding the legislator")));
    }
}

void frmFind::tmrFind_Timer() {
    neighbours::MapSurface *surface = selfDrawnSurface();
    if (!surface || !m_blink.running()) {
        // The map has gone (or was never there): nothing left to blink.
        stopBlink(false);
        return;
    }
    const BlinkState::FillPoint at = m_blink.point();
    // The blink state decides the next fill from the colour now under the point, so the surface
    // has to be asked before FlashShape() changes it.
    const BlinkState::Tick t = m_blink.tick(surface->colourAt(at.x, at.y));
    FlashShape(t.fill);
    surface->refresh();
    if (t.finished) {
        // The last fill is already painted here. The timer stops before the marks are read, so no
        // further tick comes while an error message is open.
        tmrFind->stop();
        try {
            // The exception is caught here because it must not leave a slot called from Qt's event
            // loop.
            DrawCityMarks(14);
        } catch (const DataError &e) {
            ShowError(ErrorWhile(e.message(), QStringLiteral("finding the legislator")));
        }
    }
}

void frmFind::FlashShape(const BlinkState::Fill &fill) {
    neighbours::MapSurface *surface = selfDrawnSurface();
    if (!surface)
        return;
    // The fill spreads from the point until it meets the map's foreground colour, so the outlines
    // have to be closed in that colour. Blinking and restoring both go through here; only
    // fill.colour differs.
    surface->floodFill(fill.at.x, fill.at.y, surface->foreColour(), static_cast<QRgb>(fill.colour));
}

void frmFind::DrawCityMarks(int colourNumber) {
    neighbours::MapSurface *surface = selfDrawnSurface();
    if (!surface)
        return;
    for (const CityMark &m : readCityMarks(dataset::mainFile(QStringLiteral("city.dat")), m_congress))
        surface->drawBox(m.x1, m.y1, m.x2, m.y2, palette::rgb(colourNumber));
}

void frmFind::stopBlink(bool restore) {
    tmrFind->stop();
    // stop() is called even when nothing is to be painted, so that the blink state ends together
    // with the timer. Without a fill in last the map is left alone.
    const auto last = m_blink.stop();
    if (restore && last) {
        FlashShape(*last);
        if (neighbours::MapSurface *s = selfDrawnSurface())
            s->refresh();
    }
}

void frmFind::closeEvent(QCloseEvent *event) {
    // Closing a dialog normally only hides it, and the timer would go on painting the map. With
    // true the area gets its last fill back first.
    stopBlink(true);
    event->accept();
}
