// The GIS half of the geographic map: the map control's set-up, the redraw of a roll call and
// the control's mouse. The colouring of the areas by the vote, the labels and the map tips
// belong here too; until the shape layers are added the control shows an empty map.
#include "frmUSMap.h"

#include "usmap/zoommode.h"

#include "core/ui/dialogs.h"
#include "globals.h"

#include <QToolBar>

using dialogs::Twips;

void frmUSMap::SetUpGISMap() {
    // The window's twips, as the control has always been placed.
    mapUS->setGeometry(Twips(25), USToolbar->geometry().bottom() + 1 + Twips(25),
                       qMax(0, frameGeometry().width() - Twips(175)), qMax(0, frameGeometry().height() - Twips(1175)));
    if (!gIsHouse)
        toolbarButton(QStringLiteral("Pan"))->setEnabled(false);
    toolbarButton(QStringLiteral("ZoomOut"))->setEnabled(false);
    for (QAction *a : {mnuSmallZoomIn, mnuSmallZoomOut, mnuLargeZoomOut, mnuCenter, mnuCities, mnuRedraw})
        a->setEnabled(false);
    mLoading = false; // later resizes lay the map out again
    mnuFullMap_Click();
}

void frmUSMap::RenderGISVote() {
    mapUS->setMousePointer(MapControlWidget::kHourglassPointer);
    SetupButtons();
    const usmap::CongressOfEntry c = usmap::congressAt(gCurSel, gIsHouse);
    usmap::publishCongress(c);
    m_shown = c.entry;
    mapUS->refresh();
    mapUS->setMousePointer(MapControlWidget::kDefaultPointer);
}

void frmUSMap::mnuLabels_Click() { mnuLabels->setChecked(!mnuLabels->isChecked()); }

void frmUSMap::mapUS_MouseDown(int, int, double, double) {
    if (m_zoom.zoomInPressed) {
        mapUS->setExtent(mapUS->trackRectangle()); // a click without a drag leaves the extent
        toolbarButton(QStringLiteral("Pan"))->setEnabled(true);
    } else if (m_zoom.panPressed) {
        mapUS->pan();
    }
}

neighbours::GisSearch *GeographicMapWindow::gis() { return nullptr; }
