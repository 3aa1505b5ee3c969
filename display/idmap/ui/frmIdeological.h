#pragma once
// "Ideological Map Display": the roll call at gCurSel of the selection queue drawn as every
// legislator's party symbol at his ideal point, coloured by his vote, with the cutting line;
// navigation through the queue, the companion windows and the outputs.
//
// A redraw is always three steps: LoadRollCallHeader (the roll call's record, titles and codes),
// SetupIdMap (the surface and the cutting line), PlotLegislators (the legislators). A change of
// display option repeats the last two. The list window reaches this window through
// neighbours::ideologicalMap() (IdeologicalMapWindow below).

#include "header.h"
#include "plot.h"

#include "core/ui/neighbours.h"

#include <QMainWindow>

#include <optional>

class IdMapCanvas;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class QToolBar;

class frmIdeological : public QMainWindow {
    Q_OBJECT
public:
    explicit frmIdeological(QWidget *parent = nullptr);

    IdMapCanvas *picId;
    QToolBar *IdToolbar; // buttons keyed (objectName) "First" .. "Done"
    QLabel *lblTitle1;
    QLabel *lblTitle2;
    QLabel *lblCodes;
    QComboBox *cmbCodes;
    QLabel *lblNoLine;
    QLabel *lblInquire;
    QFrame *pnlKey;
    QLabel *pnlKey1, *pnlKey2, *pnlKey3, *pnlKey4;
    QLabel *lblKey1, *lblKey2, *lblKey3, *lblKey4;

    QMenu *mnuFile;
    QAction *mnuSave, *mnuSheet, *mnuPrint, *mnuPrintMap, *mnuExit;
    QMenu *mnuOptions;
    QAction *mnuInfo, *mnuStatistics, *mnuCrossStat, *mnuInquire, *mnuFind, *mnuText, *mnuAudio, *mnuPicture,
        *mnuRedraw, *mnuUSMap;
    QMenu *mnuView;
    QAction *mnuNext, *mnuPrevious, *mnuFirst, *mnuLast, *mnuJump, *mnuVoters, *mnuErrors, *mnuNA, *mnuKey;
    QMenu *mnuHelp;
    QAction *mnuExplain;

    // The toolbar button of a key ("First", "Previous", ...), or nullptr.
    QAction *toolbarButton(const QString &key) const;

    // Builds the first display; called once, right after the window is created.
    void Form_Load();
    void MoveControls() {}
    void OtherForms();
    void CalcCoordinates(float spread1, float spread2, float mid1, float mid2);

    // The steps of a redraw; they throw the library's errors (callers report them).
    void LoadRollCallHeader();
    void SetupIdMap();
    void PlotLegislators();

    // What the last drawing produced (the inquiry, the find window and the tests read it).
    const idmap::PlotResult &plot() const { return m_plot; }
    const idmap::HeaderResult &header() const { return m_header; }
    float dim2Weight() const { return mDim2Weight; }
    bool drawing() const { return mDrawing; }
    const std::vector<LegislatorRec> &legislators() const { return m_data.legislators; }

    // Step 4 of Save as and Spreadsheet output, with the file name chosen: a name ending in
    // "bmp" saves the map as a bitmap, any other the listing. True when the file was written.
    bool SaveAs(const QString &fileName);
    bool SpreadsheetTo(const QString &fileName);
    // The window's image on a device set up by the caller, toolbar hidden.
    bool PrintMapOn(QPagedPaintDevice &device);
    // The navigation to a position (Jump after its dialog).
    void JumpTo(int position);

public slots:
    void IdToolbar_ButtonClick(const QString &key);
    void mnuFirst_Click();
    void mnuPrevious_Click();
    void mnuNext_Click();
    void mnuLast_Click();
    void mnuJump_Click();
    void mnuRedraw_Click();
    void mnuInfo_Click();
    void mnuStatistics_Click();
    void mnuCrossStat_Click();
    void mnuInquire_Click();
    void mnuFind_Click();
    void mnuText_Click();
    void mnuAudio_Click();
    void mnuPicture_Click();
    void mnuUSMap_Click();
    void mnuVoters_Click();
    void mnuErrors_Click();
    void mnuNA_Click();
    void mnuKey_Click();
    void mnuSave_Click();
    void mnuSheet_Click();
    void mnuPrint_Click();
    void mnuPrintMap_Click();
    void mnuExit_Click();
    void mnuExplain_Click();
    void picId_MouseDown(Qt::MouseButton button, double x, double y);
    void CloseIdMap();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void layoutControls();
    void placeKey(int from, int to, int top);
    void CheckAttachments();
    void SetIdMapCaption();
    void drawSegment(const idmap::Segment &s, int colour);
    void redrawOptions();  // clear, SetupIdMap, PlotLegislators, with the error report
    void navigate(int position, bool closeStatistics, bool otherForms);
    // Shows a header read for gCurSel: the shared state it sets, the titles, codes and commands.
    void showHeader(idmap::HeaderResult h);
    // Runs a drawing step; reports its failure and returns false.
    template <class F>
    bool reporting(F step);
    void failedDrawing(const QString &why);
    void afterDrawing();

    idmap::HeaderResult m_header;
    idmap::PlotData m_data;
    idmap::PlotResult m_plot;
    float mDim2Weight = 0.32f;
    double mLineX1 = 0, mLineY1 = 0, mLineX2 = 0, mLineY2 = 0;
    idmap::Segment m_segment; // of the last CalcCoordinates
    bool mDrawing = false;
    bool m_ready = false;   // a header has been loaded: resizing may redraw
    bool m_closing = false; // Done is closing the window
    bool mBesideGeographicMap = false; // loaded for two maps: kept at its corner, never centred
    bool mGeographicMapFirst = false;  // ... with the geographic map as the main view, at the top left
};

// The ideological map as the list window and the geographic map reach it.
class IdeologicalMapWindow : public neighbours::IdeologicalMap {
public:
    void show() override;
    void close() override;
    bool isLoaded() const override;
};
