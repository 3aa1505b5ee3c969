// The GIS half of the geographic map: the shape layer on the map control, the colouring of its
// areas by the vote of the roll call shown, labels, the rectangle zoom and pan, the map tips and
// the layer search of the find window. The rules are the library's (gisvotes.h, giscolour.h,
// gistips.h, tiprest.h); this file only wires them to the controls.
#include "frmUSMap.h"

#include "usmap/giscolour.h"
#include "usmap/mapwindow.h"
#include "usmap/zoommode.h"

#include "codepage.h"
#include "core/ui/combowidth.h"
#include "core/ui/windowregistry.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "messages.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace gis = usmap::gis;

namespace {
constexpr usmap::PackedColour kLayerColour = 7051175; // RGB 167, 151, 107

// The map's pointer is the hourglass while the map is coloured, whatever ends the colouring.
class HourglassPointer {
public:
    explicit HourglassPointer(MapControlWidget *map) : m_map(map) {
        m_map->setMousePointer(MapControlWidget::kHourglassPointer);
    }
    ~HourglassPointer() { m_map->setMousePointer(MapControlWidget::kDefaultPointer); }

private:
    MapControlWidget *m_map;
};

bool isLabels(const std::shared_ptr<gis::Renderer> &r) { return std::dynamic_pointer_cast<gis::LabelRenderer>(r) != nullptr; }

// Takes the label renderer out of the group; true when there was one.
bool removeLabels(gis::GroupRenderer &group) {
    for (int i = group.count() - 1; i >= 0; --i)
        if (isLabels(group.item(i))) {
            group.remove(i);
            return true;
        }
    return false;
}

bool hasLabels(const gis::GroupRenderer *group) {
    if (!group)
        return false;
    for (int i = 0; i < group->count(); ++i)
        if (isLabels(group->item(i)))
            return true;
    return false;
}
} // namespace

// ---- The find window's search on the map control ----

class frmUSMap::GisLayers : public neighbours::GisSearch {
public:
    explicit GisLayers(frmUSMap &w) : m_w(w) {}
    int search(const QString &layer, const QString &expression) override {
        m_found = {};
        m_layer = m_w.mapUS->control().layer(layer);
        if (!m_layer)
            throw DataError(QStringLiteral("The map has no layer \"%1\".").arg(layer));
        m_found = m_layer->searchExpression(expression).features();
        return static_cast<int>(m_found.size());
    }
    void flashShape(int index, int times) override {
        if (!m_layer || index < 0 || index >= static_cast<int>(m_found.size()))
            return;
        m_w.mapUS->flashShape(gis::Shape{m_layer, m_found[size_t(index)]}, times);
    }

private:
    frmUSMap &m_w;
    std::shared_ptr<gis::Layer> m_layer;
    std::vector<int> m_found;
};

neighbours::GisSearch *frmUSMap::gisSearch() {
    if (!mGISMode)
        return nullptr;
    if (!m_gisLayers)
        m_gisLayers = std::make_shared<GisLayers>(*this);
    return m_gisLayers.get();
}

neighbours::GisSearch *GeographicMapWindow::gis() {
    return FormLoaded<frmUSMap>() ? Form<frmUSMap>()->gisSearch() : nullptr;
}

// ---- Set-up ----

QString frmUSMap::gisKeyField() const {
    return mGisVotes.isHouse() ? QStringLiteral("DISTRICT") : QStringLiteral("STATE_FIPS");
}

QString frmUSMap::gisLabelField() const {
    return mGisVotes.isHouse() ? QStringLiteral("DISTRICT") : QStringLiteral("STATE_NAME");
}

MapTip &frmUSMap::mapTip() {
    if (!mMapTip) {
        mMapTip = std::make_unique<MapTip>();
        mMapTip->Initialize(mapUS, tmrToolTip, picToolTip, lblToolTip);
        mMapTip->SetVotes(&mGisVotes, &mTokens);
    }
    return *mMapTip;
}

bool frmUSMap::SetUpGISMap() {
    placeMapUS();
    if (!gIsHouse)
        toolbarButton(QStringLiteral("Pan"))->setEnabled(false);
    toolbarButton(QStringLiteral("ZoomOut"))->setEnabled(false);
    for (QAction *a : {mnuSmallZoomIn, mnuSmallZoomOut, mnuLargeZoomOut, mnuCenter, mnuCities, mnuRedraw})
        a->setEnabled(false);
    if (mGisVotes.congress == 0)
        mGisVotes = usmap::GisVotes({}, gIsHouse);

    // The shape file is added once a window: a later set-up (State Only) reuses the layer, so
    // the layers never pile up and a search by name finds one.
    if (!mLayer) {
        bool added = false;
        AddShapeLayer(gMapsDir + (gIsHouse ? QStringLiteral("cd104.shp") : QStringLiteral("states.shp")), added);
        if (!added) {
            const std::shared_ptr<gis::Layer> failed = mapTip().layer();
            QString text = QStringLiteral("GIS Map not valid!");
            if (failed && !failed->error().isEmpty())
                text += QStringLiteral("\r\r") + failed->error();
            ShowCritical(QStringLiteral("Error"), text);
            // Only the map ends; the rest of the program, and whatever is unsaved there, stays.
            QMetaObject::invokeMethod(this, [this] { Form_Unload(); }, Qt::QueuedConnection);
            return false;
        }
    } else {
        mapTip().SetLayer(mLayer, mLayerIsHouse ? QStringLiteral("DISTRICT") : QStringLiteral("STATE_FIPS"));
    }

    mLoading = false; // later resizes lay the map out again
    mnuFullMap_Click();

    // A missing or short state list is reported by the colouring that follows, which needs it.
    try {
        mStateList = usmap::readStateList();
    } catch (const DataError &) {
        mStateList.clear();
    }
    return true;
}

void frmUSMap::AddShapeLayer(const QString &path, bool &added) {
    std::shared_ptr<gis::Layer> layer = gis::Layer::open(path);
    added = layer->valid() && mapUS->control().addLayer(layer);
    layer->symbol().colour = kLayerColour;
    layer->symbol().outline = false;
    mapTip().SetLayer(layer, gIsHouse ? QStringLiteral("DISTRICT") : QStringLiteral("STATE_FIPS"));
    if (added) {
        mLayer = layer;
        mLayerIsHouse = gIsHouse;
    }
}

void frmUSMap::ClearRenderers() {
    for (const std::shared_ptr<gis::Layer> &l : mapUS->control().layers())
        l->setRenderer(nullptr);
    if (mGroupRenderer)
        mGroupRenderer->clear();
}

// ---- Colouring ----

void frmUSMap::RenderGISVote() {
    const HourglassPointer hourglass(mapUS);
    SetupButtons();
    ClearRenderers();
    // A tip shown now would speak of the vote no longer shown (or of an area State Only hides).
    if (mMapTip)
        mMapTip->Hide();
    if (!mGroupRenderer)
        mGroupRenderer = std::make_shared<gis::GroupRenderer>();

    const usmap::QueueEntry e = usmap::queueEntry(gCurSel);
    m_shown = e;
    m_shownIsHouse = gIsHouse;
    gCongress = static_cast<int16_t>(e.congress);
    lblInfo->setText(codepage::toUnicode(usmap::gisInfoLine(e, gSelCount)));
    cmbInfo->clear();
    cmbInfo->addItem(codepage::toUnicode(usmap::gisComboLine(e, gSelCount, gIsHouse)));
    FitComboDropWidth(cmbInfo);
    cmbInfo->setCurrentIndex(0);
    layoutControls();

    // Until the files are read the map shows no vote, and the tips and the find window nobody;
    // a file that cannot be read leaves it so (the caller reports it).
    mGisVotes = usmap::GisVotes({}, gIsHouse);
    mValueMapRenderer.reset();
    const usmap::GisColours colours = usmap::GisColours::fromPrefs(gPrefs);
    try {
        if (mStateList.empty())
            mStateList = usmap::readStateList();
        usmap::GisVotes votes = usmap::computeGisVotes(
            usmap::readMapVoteData(usmap::gisVoteRequest(gCurSel, gIsHouse)), mStateList, colours);
        usmap::publishGisVotes(votes); // never gPlotted: that is the ideological map's drawing
        mGisVotes = std::move(votes);
    } catch (...) {
        idmap::areaLegislators().clear();
        mapUS->refresh();
        throw;
    }
    try {
        mTokens = dataset::readTokens();
    } catch (const DataError &) {
        mTokens.clear(); // the tips then show blank party letters
    }

    if (!mLayer)
        return;
    usmap::FillAllowed allow;
    if (mnuState->isChecked())
        allow = [this](const QString &key) { return usmap::AllowFill(mStateSelection, key, mGisVotes.isHouse()); };
    mValueMapRenderer = usmap::voteRenderer(*mLayer, gisKeyField(), mGisVotes, colours, allow);
    mGroupRenderer->add(mValueMapRenderer);
    mLayer->setRenderer(mGroupRenderer);
    mapUS->refresh();
}

// ---- Labels ----

void frmUSMap::LabelFeatures(const QString &field) {
    if (!mGroupRenderer)
        mGroupRenderer = std::make_shared<gis::GroupRenderer>();
    removeLabels(*mGroupRenderer);
    auto labels = std::make_shared<gis::LabelRenderer>();
    labels->setField(field);
    labels->textSymbol().font = QStringLiteral("Arial");
    labels->textSymbol().bold = false;
    // Small labels over the whole map, larger ones once zoomed in far enough.
    const gis::Rectangle visible = mapUS->extent();
    const double full = mapUS->control().fullExtent().height();
    const double r = full > 0 ? visible.height() / full : 1.0;
    labels->textSymbol().height = r > 0.6 ? visible.height() / 60 : visible.height() / 30;
    mGroupRenderer->add(labels);
    if (const std::shared_ptr<gis::Layer> top = mapUS->control().layer(0))
        top->setRenderer(mGroupRenderer);
    mapUS->refresh();
}

void frmUSMap::mnuLabels_Click() {
    mnuLabels->setChecked(!mnuLabels->isChecked());
    if (mnuLabels->isChecked()) {
        LabelFeatures(gisLabelField());
        return;
    }
    if (mGroupRenderer)
        removeLabels(*mGroupRenderer);
    mapUS->refresh();
}

// ---- The map's mouse ----

void frmUSMap::mapUS_MouseDown(int, int, double, double) {
    if (m_zoom.zoomInPressed) {
        const gis::Rectangle r = mapUS->trackRectangle();
        if (r.isEmpty())
            return; // a click without a drag leaves the map as it was
        mapUS->setExtent(r);
        if (hasLabels(mGroupRenderer.get()))
            LabelFeatures(gisLabelField()); // the text height follows the new extent
        toolbarButton(QStringLiteral("Pan"))->setEnabled(true);
    } else if (m_zoom.panPressed) {
        mapUS->pan();
    }
}

void frmUSMap::mapUS_MouseMove(int, int, double x, double y) {
    if (mnuInquire->isChecked() || mnuBreakdown->isChecked())
        mapTip().MouseMove(static_cast<float>(x), static_cast<float>(y));
}

void frmUSMap::tmrToolTip_Timer() { mapTip().Timer(mnuInquire->isChecked(), mnuBreakdown->isChecked()); }
