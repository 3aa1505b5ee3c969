// The GIS half of the geographic map: the map control's set-up, the redraw of a roll call and
// the control's mouse. The colouring of the areas by the vote, the labels and the map tips
// belong here too; until the shape layers are added the control shows an empty map.
#include "frmUSMap.h"

#include "usmap/zoommode.h"

#include "globals.h"

void frmUSMap::SetUpGISMap() {
    placeMapUS();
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
