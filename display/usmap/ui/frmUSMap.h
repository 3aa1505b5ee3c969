#pragma once
// "US Map Display": the roll call at gCurSel of the selection queue as a map of the United
// States, each state (Senate) or district (House) in the colour of its members' vote. The mode
// is chosen once per load from the Congress of that roll call: the map control mapUS for the
// Senate and the Houses from the 103rd, the self-drawn map (picUSMap over the raster of
// usmap/mapraster.h) for the Houses up to the 102nd.
//
// A self-drawn redraw is LoadRollCallVotes, SetupMapScale, the drawing and the fills, and
// SetMapCaption; redraws that keep the votes (resize, Redraw, State Only) leave out the first,
// zooming and centring also the second. They draw the votes this window loaded (votes()), never
// what another window left in the shared tables. The GIS redraw is RenderGISVote,
// EnableAttachmentMenus and SetMapCaption (frmUSMapGis.cpp); State Only, the city insets and
// the colour key are in frmUSMapExtras.cpp. Other windows reach this one through
// neighbours::geographicMap() (GeographicMapWindow below).

#include "frmInquire.h"
#include "MapControlWidget.h"
#include "MapTip.h"
#include "SelfDrawnMapWidget.h"

#include "usmap/gisvotes.h"
#include "usmap/importfill.h"
#include "usmap/mapcontrolrenderers.h"
#include "usmap/mapfill.h"
#include "usmap/mapfiles.h"
#include "usmap/mapraster.h"
#include "usmap/mapvotes.h"
#include "usmap/mapwindow.h"
#include "usmap/stateselection.h"
#include "usmap/statelist.h"
#include "usmap/zoommode.h"

#include "core/ui/neighbours.h"
#include "idmap/navigation.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class QTimer;
class QToolBar;

class frmUSMap : public QMainWindow {
    Q_OBJECT
public:
    explicit frmUSMap(QWidget *parent = nullptr);
    ~frmUSMap() override;

    MapControlWidget *mapUS;
    SelfDrawnMapWidget *picUSMap;
    QToolBar *USToolbar; // buttons keyed (objectName) "First" .. "Done"
    QLabel *lblInfo;
    QComboBox *cmbInfo;
    QLabel *lblInquire;
    // The GIS map's tip (MapTip): its rest timer and the box with its label.
    QTimer *tmrToolTip;
    QFrame *picToolTip;
    QLabel *lblToolTip;

    QMenu *mnuFile;
    QAction *mnuSave, *mnuSheet, *mnuPrint, *mnuPrintMap, *mnuExit;
    QMenu *mnuOptions;
    QAction *mnuInfo, *mnuCities, *mnuStatistics, *mnuCrossStat, *mnuInquire, *mnuFind, *mnuBreakdown, *mnuText,
        *mnuAudio, *mnuPicture, *mnuRedraw, *mnuIdeological;
    QMenu *mnuView;
    QAction *mnuNext, *mnuPrevious, *mnuFirst, *mnuLast, *mnuJump, *mnuFullMap, *mnuPan;
    QMenu *mnuZoom;
    QAction *mnuLargeZoomIn, *mnuSmallZoomIn, *mnuLargeZoomOut, *mnuSmallZoomOut;
    QAction *mnuCenter, *mnuLabels, *mnuState, *mnuKey;
    QMenu *mnuHelp;
    QAction *mnuExplain;

    // The legends of Color Key, in the lower left corner (frmUSMapExtras.cpp).
    QFrame *pnlKey;                        // the vote legend
    QLabel *pnlKeyNums;
    std::array<QFrame *, 5> pnlKeySwatch;  // pnlKey1..pnlKey5
    QFrame *pnlCTKey;                      // the cross-tab legend
    std::array<QLabel *, 4> lblKey;        // "Y-Y", "Y-N", "N-Y", "N-N"
    std::array<QFrame *, 4> pnlCTKeySwatch; // pnlCTKey1..pnlCTKey4

    // The toolbar button of a key ("First", "ZoomIn", ...), or nullptr.
    QAction *toolbarButton(const QString &key) const;

    // Loads and draws the roll call at gCurSel; called once, right after the window is created.
    void Form_Load();

    // ---- The window's public procedures ----
    void DoMap(bool refreshOthers);
    void SetupButtons();
    void SetupUSMap();
    void OtherForms();
    // The GIS map's procedures (frmUSMapGis.cpp). SetUpGISMap is false when the shape file is
    // not a valid map: the window then closes, the rest of the program stays.
    bool SetUpGISMap();
    void ClearRenderers();
    void LabelFeatures(const QString &field);
    // State Only on the GIS map: may the area of this "DISTRICT" or "STATE_FIPS" key be
    // coloured (the chosen states of the chooser)?
    bool AllowFill(const QString &key, bool isHouse) const;
    const usmap::StateSelection &stateSelection() const { return mStateSelection; }

    // ---- What the window shows (tests, the benchmark and the neighbours read it) ----
    bool gisMode() const { return mGISMode; }
    bool loading() const { return mLoading; }
    const usmap::MapVotes &votes() const { return m_votes; }
    const usmap::MapRaster &raster() const { return m_raster; }
    usmap::MapRaster &raster() { return m_raster; }
    const usmap::MapView &view() const { return m_raster.view(); }
    const usmap::ZoomMode &zoomMode() const { return m_zoom; }
    const usmap::FillResult &fill() const { return m_fill; }
    // The surface of the self-drawn map as the find window uses it (nullptr in GIS mode).
    neighbours::MapSurface *surface();
    // The GIS map's layer search and shape flash as the find window uses them (nullptr when
    // self-drawn).
    neighbours::GisSearch *gisSearch();
    // The GIS map as last coloured: the rows of its roll call, the group renderer, the layer.
    const usmap::GisVotes &gisVotes() const { return mGisVotes; }
    const std::shared_ptr<usmap::gis::GroupRenderer> &groupRenderer() const { return mGroupRenderer; }
    const std::shared_ptr<usmap::gis::Layer> &gisLayer() const { return mLayer; }

    // Save As and Spreadsheet Output with the file name chosen; true when the file was written.
    bool SaveAs(const QString &fileName);
    bool SpreadsheetTo(const QString &fileName);
    // Print US Map on a device set up by the caller (the printer after its dialog, or a PDF file).
    bool PrintMapOn(QPagedPaintDevice &device);
    // The move of Jump, after its dialog.
    void JumpTo(int position);
    // The window closed as the list window's Start and the ideological map close it to load it
    // again: cross-tab mode stays for the load that follows.
    void unloadForReload();

public slots:
    void USToolbar_ButtonClick(const QString &key);
    void mnuFirst_Click();
    void mnuPrevious_Click();
    void mnuNext_Click();
    void mnuLast_Click();
    void mnuJump_Click();
    void mnuInfo_Click();
    void mnuStatistics_Click();
    void mnuCrossStat_Click();
    void mnuIdeological_Click();
    void mnuFind_Click();
    void mnuRedraw_Click();
    void mnuExplain_Click();
    void mnuExit_Click();
    void mnuText_Click();
    void mnuAudio_Click();
    void mnuPicture_Click();
    void mnuInquire_Click();
    void mnuBreakdown_Click();
    void mnuLargeZoomIn_Click();
    void mnuSmallZoomIn_Click();
    void mnuLargeZoomOut_Click();
    void mnuSmallZoomOut_Click();
    void mnuCenter_Click();
    void mnuPan_Click();
    void mnuFullMap_Click();
    void mnuSave_Click();
    void mnuSheet_Click();
    void mnuPrint_Click();
    void mnuPrintMap_Click();
    void mnuLabels_Click();
    void mnuState_Click();
    void mnuCities_Click();
    void mnuKey_Click();
    // The self-drawn map's mouse, in map units.
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);
    // The map control's mouse, in its pixels.
    void mapUS_MouseDown(int button, int shift, double x, double y);
    void mapUS_MouseMove(int button, int shift, double x, double y);
    void tmrToolTip_Timer();
    // Done, and the close box.
    void Form_Unload();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void layoutControls();
    void placeMapUS(); // the map control's place in the window
    void Form_Resize();
    // The self-drawn sequence.
    void LoadRollCallVotes();
    void SetupMapScale();
    void DrawMap(); // DrawStates, DrawDistricts, the fills, OutlineCities(14)
    void ZoomMapAt(double x, double y, float exponent);
    void SetMapCaption();
    void EnableAttachmentMenus();
    void RedrawKeepingVotes(); // Redraw: SetupMapScale, the drawing, SetMapCaption
    // The GIS redraw (frmUSMapGis.cpp).
    void RenderGISVote();
    void AddShapeLayer(const QString &path, bool &added);
    MapTip &mapTip(); // created on first use
    QString gisKeyField() const;   // "DISTRICT" or "STATE_FIPS"
    QString gisLabelField() const; // "DISTRICT" or "STATE_NAME"
    // The import window's Cross Tab box, the legends and the companions State Only, Cities,
    // Color Key and the import window add (frmUSMapExtras.cpp).
    bool importCrossTabChecked() const;
    void buildLegends();
    void placeLegends();
    void unloadExtras();
    // The list window's highlighted queue line (from 0), -1 for none.
    int highlightedQueueEntry() const;

    void navigate(idmap::Step step, bool refreshOthers);
    void moveTo(int position, bool refreshOthers);
    void reopenAt(int position, bool refreshOthers);
    void afterDrawing();
    void comeBackOnTop();
    void syncZoomControls();
    void showInquiryTip(double x, double y, const QString &text);
    // Runs a drawing step; reports its failure (wait window hidden) and returns false.
    template <class F>
    bool reporting(F step);
    bool reportingStep(const std::function<void()> &step); // reporting() for the other files
    std::optional<usmap::CongressOfEntry> congressAtCurrent();

    class Surface;
    class GisLayers;

    bool mGISMode = false;
    bool mLoading = false;
    bool mBoxShown = false; // a message box opened while drawing; the map comes back on top after it
    bool mDrawing = false;
    bool mResizePending = false;
    bool mReloading = false;
    usmap::QueueEntry m_shown;  // the roll call the window loaded last
    bool m_shownIsHouse = true; // and its chamber
    usmap::MapVotes m_votes;    // its votes (self-drawn)
    usmap::RegionTable m_regions;
    usmap::CongressMap m_files; // of m_votes.congress
    std::vector<StateRec> m_states;
    usmap::MapRaster m_raster;
    usmap::FillResult m_fill;
    usmap::StateSelection mStateSelection;
    usmap::ZoomMode m_zoom;
    QByteArray mCrossTabDescription;
    std::unique_ptr<Surface> m_surface;
    // The GIS map.
    std::shared_ptr<usmap::gis::Layer> mLayer; // added once a window
    bool mLayerIsHouse = true;
    std::vector<usmap::StateListRec> mStateList;
    std::shared_ptr<usmap::gis::GroupRenderer> mGroupRenderer;
    std::shared_ptr<usmap::gis::ValueMapRenderer> mValueMapRenderer;
    usmap::GisVotes mGisVotes;     // the roll call last coloured
    std::vector<TokenRec> mTokens; // read with it
    std::unique_ptr<MapTip> mMapTip;
    std::shared_ptr<GisLayers> m_gisLayers; // shared: its type is complete only in frmUSMapGis.cpp
};

// The geographic map as the other windows reach it.
class GeographicMapWindow : public neighbours::GeographicMap {
public:
    void show() override;
    void close() override;
    bool isLoaded() const override;
    QSize frameSize() const override;
    void move(const QPoint &topLeft) override;
    void placeAtBottomRight(const QRect &area) override;
    void placeAtTopLeft(const QRect &area) override;
    void exportPicture(int kind, const QString &fileName, double scale) override;
    bool showPrintDialog() override;
    bool isGisMode() const override;
    neighbours::MapSurface *surface() override;
    neighbours::GisSearch *gis() override;
    void showImport() override;
};
