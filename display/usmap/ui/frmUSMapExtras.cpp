// What State Only, the city insets, the import window and the colour key add to the geographic
// map window: the State Only command with its chooser, AllowFill of the GIS colouring, the Cities
// command, the Color Key command with the legends in the window's lower left corner, the import
// window's Cross Tab box as the map reads it, and the import window as the list window opens it.
#include "frmUSMap.h"

#include "frmCities.h"
#include "frmColorKey.h"
#include "frmImport.h"
#include "frmState.h"

#include "usmap/colourkey.h"
#include "usmap/statechooser.h"
#include "usmap/statelist.h"

#include "core/ui/windowregistry.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "messages.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace {
void paint(QFrame *swatch, usmap::PackedColour colour) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(usmap::qRgbOf(colour)));
    swatch->setPalette(p);
}

QFrame *swatch(QWidget *parent, const QString &name) {
    auto *s = new QFrame(parent);
    s->setObjectName(name);
    s->setFrameStyle(QFrame::Box | QFrame::Plain);
    s->setAutoFillBackground(true);
    paint(s, usmap::kLegendGrey);
    return s;
}

constexpr int kSwatchWidth = 22, kSwatchHeight = 16;
} // namespace

// ---- State Only ----

bool frmUSMap::AllowFill(const QString &key, bool isHouse) const { return usmap::AllowFill(mStateSelection, key, isHouse); }

void frmUSMap::mnuState_Click() {
    if (mDrawing)
        return;
    mnuState->setChecked(!mnuState->isChecked());
    mStateSelection = usmap::StateSelection();
    if (mnuState->isChecked()) {
        frmState *chooser = Form<frmState>();
        chooser->PassVar(mGISMode);
        if (chooser->needsList()) {
            // The GIS map lists the states of "state list.dat", the self-drawn map its regions.
            try {
                if (mGISMode)
                    chooser->loadList(usmap::StateChooserList::forStates(usmap::readStateList()));
                else
                    chooser->loadList(usmap::StateChooserList::forRegions(m_regions.empty() ? usmap::readRegions() : m_regions));
            } catch (const DataError &e) {
                frmState::Unload();
                mnuState->setChecked(false);
                ShowError(ErrorWhile(e.message(), QStringLiteral("listing the states")));
                return;
            }
        }
        chooser->exec();
        if (!FormLoaded<frmState>())
            return;
        if (chooser->closedWithDone() || !mnuState->isChecked()) {
            // Done: State Only stays off and the map as it was.
            mnuState->setChecked(false);
            frmState::Unload();
            return;
        }
        const std::vector<usmap::ChooserRow> chosen = chooser->chosenRows();
        if (mGISMode) {
            mStateSelection = usmap::gisSelection(chosen);
        } else {
            try {
                mStateSelection = usmap::regionSelection(chosen, dataset::StateTable());
            } catch (const DataError &e) {
                mnuState->setChecked(false);
                ShowError(ErrorWhile(e.message(), QStringLiteral("drawing the US map")));
                return;
            }
        }
    }
    // The map again with the votes it has, restricted or whole.
    if (mGISMode) {
        if (reportingStep([this] {
                if (SetUpGISMap())
                    RenderGISVote();
            }))
            afterDrawing();
    } else if (m_votes.congress != 0) {
        reportingStep([this] { RedrawKeepingVotes(); });
    }
}

// ---- City insets ----

void frmUSMap::mnuCities_Click() {
    if (mGISMode)
        return;
    // The Congress this map shows, whatever another window left in gCongress.
    frmCities::Open(m_votes.congress != 0 ? m_votes.congress : gCongress);
}

// ---- Color Key ----

void frmUSMap::buildLegends() {
    QWidget *client = centralWidget();
    pnlKey = new QFrame(client);
    pnlKey->setObjectName(QStringLiteral("pnlKey"));
    pnlKey->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlKey->setAutoFillBackground(true);
    pnlKeyNums = new QLabel(QString::fromLatin1(usmap::kLegendNumbers), pnlKey);
    pnlKeyNums->setObjectName(QStringLiteral("pnlKeyNums"));
    const QFontMetrics fm(pnlKeyNums->font());
    const QString numbers = pnlKeyNums->text();
    const int width = qMax(fm.horizontalAdvance(numbers), 5 * (kSwatchWidth + 6)) + 16;
    pnlKeyNums->setGeometry(6, 3, width - 12, fm.height());
    for (int k = 0; k < 5; ++k) {
        QFrame *s = swatch(pnlKey, QStringLiteral("pnlKey%1").arg(k + 1));
        // Under its number of the caption.
        const int at = numbers.indexOf(QChar(u'1' + k));
        const int centre = 6 + fm.horizontalAdvance(numbers.left(at)) + fm.horizontalAdvance(numbers.at(at)) / 2;
        s->setGeometry(centre - kSwatchWidth / 2, fm.height() + 6, kSwatchWidth, kSwatchHeight);
        pnlKeySwatch[static_cast<size_t>(k)] = s;
    }
    pnlKey->resize(width, fm.height() + kSwatchHeight + 12);
    pnlKey->hide();

    pnlCTKey = new QFrame(client);
    pnlCTKey->setObjectName(QStringLiteral("pnlCTKey"));
    pnlCTKey->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlCTKey->setAutoFillBackground(true);
    const char *labels[] = {"Y-Y", "Y-N", "N-Y", "N-N"};
    const int column = qMax(fm.horizontalAdvance(QStringLiteral("N-N")), kSwatchWidth) + 10;
    for (int k = 0; k < 4; ++k) {
        auto *l = new QLabel(QString::fromLatin1(labels[k]), pnlCTKey);
        l->setObjectName(QStringLiteral("lblKey%1").arg(k + 1));
        l->setAlignment(Qt::AlignHCenter);
        l->setGeometry(6 + k * column, 3, column, fm.height());
        lblKey[static_cast<size_t>(k)] = l;
        QFrame *s = swatch(pnlCTKey, QStringLiteral("pnlCTKey%1").arg(k + 1));
        s->setGeometry(6 + k * column + (column - kSwatchWidth) / 2, fm.height() + 6, kSwatchWidth, kSwatchHeight);
        pnlCTKeySwatch[static_cast<size_t>(k)] = s;
    }
    pnlCTKey->resize(12 + 4 * column, fm.height() + kSwatchHeight + 12);
    pnlCTKey->hide();
}

void frmUSMap::placeLegends() {
    const QWidget *client = centralWidget();
    for (QFrame *panel : {pnlKey, pnlCTKey}) {
        panel->move(4, qMax(0, client->height() - panel->height() - 4));
        panel->raise();
    }
}

void frmUSMap::mnuKey_Click() {
    mnuKey->setChecked(!mnuKey->isChecked());
    if (!mnuKey->isChecked()) {
        // The key window stays open.
        (gCrossTabMode ? pnlCTKey : pnlKey)->hide();
        return;
    }
    switch (usmap::colourKeyKind(gCrossTabMode, gImportActive)) {
    case usmap::ColourKeyKind::CrossTab: {
        const auto legend = usmap::crossTabLegend(gPrefs);
        for (size_t k = 0; k < legend.size(); ++k)
            paint(pnlCTKeySwatch[k], legend[k].colour);
        placeLegends();
        pnlCTKey->show();
        break;
    }
    case usmap::ColourKeyKind::Import: {
        const bool fresh = !FormLoaded<frmColorKey>();
        frmColorKey *key = Form<frmColorKey>();
        if (fresh)
            key->Form_Load();
        key->show();
        key->raise();
        break;
    }
    case usmap::ColourKeyKind::Votes: {
        // The preferences' colours as they stand now.
        const auto legend = usmap::voteLegend(gPrefs, gIsHouse);
        for (size_t k = 0; k < legend.size(); ++k) {
            paint(pnlKeySwatch[k], legend[k].colour);
            pnlKeySwatch[k]->setToolTip(legend[k].tip);
        }
        placeLegends();
        pnlKey->show();
        break;
    }
    }
}

// ---- The import window ----

bool frmUSMap::importCrossTabChecked() const {
    // An import window not loaded has its box as it loads: unchecked.
    return FormLoaded<frmImport>() && Form<frmImport>()->chkCrossTab->isChecked();
}

void frmUSMap::unloadExtras() { UnloadForm<frmColorKey>(); }

void GeographicMapWindow::showImport() {
    const bool fresh = !FormLoaded<frmImport>();
    frmImport *w = Form<frmImport>();
    if (fresh)
        w->Form_Load();
    w->show();
    w->raise();
    w->activateWindow();
}
