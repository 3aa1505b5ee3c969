#pragma once
// "Import Quantitative Data": reads a file of numbers keyed by state and district (".hqd") or
// by state and senator (".sqd"), previews it, and on Start divides its values into colour
// classes and shows them on the geographic map. The file is read into a set of the window's own:
// a file that fails to read leaves the preview and the map's tables as they were, and the map
// shows the last set started until Start is pressed again.
//
//     Form<frmImport>()->Form_Load(); then show()   (GeographicMapWindow::showImport does both)

#include "usmap/importfile.h"

#include <QMainWindow>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QToolButton;

class frmImport : public QMainWindow {
    Q_OBJECT
public:
    explicit frmImport(QWidget *parent = nullptr);

    QToolBar *Toolbar; // "Start", "Print", "Help", "Done"
    QGroupBox *fraOptions;
    QCheckBox *chkCrossTab;
    QLabel *Label1;
    QLineEdit *txtInterval;
    QWidget *spnInterval; // the spin button: spnUp over spnDown
    QToolButton *spnUp, *spnDown;
    QPushButton *btnSelect;
    QGroupBox *fraPreview;
    QLineEdit *txtTitle;
    QPlainTextEdit *txtDetails;
    QPlainTextEdit *txtData;

    // The load step: the layout of a small screen, centred, "8" intervals, no data set, and the
    // Cross Tab box offered only with roll calls queued.
    void Form_Load();

    // Select...: the open dialog, then readFile().
    void ReadImportFile();
    // Reads a chosen file into the preview; true when it was read (else its message was shown
    // and nothing changed).
    bool readFile(const QString &fileName);
    // Start: classifies and commits the set read last, then shows the map with it.
    void ClassifyImportData();
    // Print: the print dialog, then PrintOn() the program's printer.
    void PrintImportData();
    // The printout on a device set up by the caller (tests print to a PDF file).
    bool PrintOn(QPagedPaintDevice &device);

    const std::optional<usmap::ImportSet> &staged() const { return m_staged; }

public slots:
    void Toolbar_ButtonClick(const QString &key);
    void btnSelect_Click();
    void spnInterval_SpinUp();
    void spnInterval_SpinDown();

private:
    void spin(int step);
    std::optional<usmap::ImportSet> m_staged;
};
