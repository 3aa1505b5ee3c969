/*
 * Reads a data file into a staged set, previews it, and hands it to the map or to the printer.
 * btnSelect_Click leads through the open dialog to readFile, which fills m_staged only after a
 * complete read; ClassifyImportData and PrintOn both work from that set. Start passes the set and
 * the interval text to usmap::StartImport, which answers with an empty string or the reason for
 * refusal, and the map is redrawn or opened only after an empty answer. The toolbar passes its key
 * strings to Toolbar_ButtonClick, so the keys there and in the constructor have to match.
 */
#include "frmImport.h"

#include "core/ui/keytoolbar.h"
#include "core/ui/printjob.h"

#include "frmUSMap.h"
#include "usmaphelp.h"

#include "usmap/importclasses.h"

#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/outputcommands.h"
#include "core/ui/windowregistry.h"
#include "dataerror.h"
#include "globals.h"
#include "messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using dialogs::Twips;

namespace {
void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

// Changes the family only; size and weight stay those of the widget's own font.
QFont arial(const QFont &base) {
    QFont f = base;
    f.setFamily(QStringLiteral("Arial"));
    return f;
}

// Shared by the spin frame and the two buttons that cover it, so the tip is the same wherever the
// pointer rests.
const char kSpinTip[] = "These spin buttons increase and decrease the number of intervals the data will be separated "
                        "into for display on the US Map with an equivalent number of colors. Two to 50 intervals are "
                        "allowed.";

// The width of the preview frame and its boxes: narrower on a small screen, where the frame
// stands at the left edge and the options beside it.
constexpr int kPreviewWidth = 5400, kSmallPreviewWidth = 4200;

} // namespace

frmImport::frmImport(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Import Quantitative Data"));

    Toolbar = AddKeyToolbar(this,
                            {{"Start", QStyle::SP_MediaPlay},
                             {"Print", QStyle::SP_ComputerIcon},
                             {"Help", QStyle::SP_DialogHelpButton},
                             {"Done", QStyle::SP_DialogCloseButton}},
                            [this](const QString &key) { Toolbar_ButtonClick(key); });

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    fraOptions = new QGroupBox(QStringLiteral("Import Options"), client);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    place(fraOptions, 120, 120, 3000, 2040);
    chkCrossTab = new QCheckBox(QStringLiteral("&Cross Tab"), fraOptions);
    chkCrossTab->setObjectName(QStringLiteral("chkCrossTab"));
    chkCrossTab->setToolTip(QStringLiteral("A check in the box indicates the imported data will be cross tabbed with a "
                                           "roll call from the current House or Senate for display on the US Map."));
    place(chkCrossTab, 240, 330, 2520, 330);
    Label1 = new QLabel(QStringLiteral("Shading Intervals:"), fraOptions);
    Label1->setObjectName(QStringLiteral("Label1"));
    place(Label1, 240, 825, 1620, 300);
    txtInterval = new QLineEdit(fraOptions);
    txtInterval->setObjectName(QStringLiteral("txtInterval"));
    txtInterval->setFont(arial(txtInterval->font()));
    txtInterval->setToolTip(QStringLiteral("This area displays the current number of intervals the imported data will be "
                                           "separated into for display on the US Map."));
    place(txtInterval, 1875, 780, 525, 390);
    spnInterval = new QWidget(fraOptions);
    spnInterval->setObjectName(QStringLiteral("spnInterval"));
    spnInterval->setToolTip(QString::fromLatin1(kSpinTip));
    place(spnInterval, 2400, 780, 285, 390);
    spnUp = new QToolButton(spnInterval);
    spnUp->setObjectName(QStringLiteral("spnUp"));
    spnUp->setArrowType(Qt::UpArrow);
    spnUp->setToolTip(QString::fromLatin1(kSpinTip));
    spnUp->setGeometry(0, 0, spnInterval->width(), spnInterval->height() / 2);
    spnDown = new QToolButton(spnInterval);
    spnDown->setObjectName(QStringLiteral("spnDown"));
    spnDown->setArrowType(Qt::DownArrow);
    spnDown->setToolTip(QString::fromLatin1(kSpinTip));
    // The lower button takes what the halving leaves: a frame 25 pixels high gives 12 to the upper
    // and 13 to the lower, without a gap.
    spnDown->setGeometry(0, spnInterval->height() / 2, spnInterval->width(), spnInterval->height() - spnInterval->height() / 2);
    btnSelect = dialogs::MakeButton(fraOptions, "btnSelect", QStringLiteral("&Select..."),
                                    QStringLiteral("Click on this button to select a *.hqd (House) or *.sqd (Senate) "
                                                   "file to import data from."));
    place(btnSelect, 240, 1440, 2520, 420);

    fraPreview = new QGroupBox(QStringLiteral("Data Preview"), client);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    fraPreview->setToolTip(QStringLiteral("This area shows a preview of the data file that is currently selected, with "
                                          "the title of the set at the top, detailed information in the first text box, "
                                          "and the data itself in the second text box."));
    // The boxes inside get their places in Form_Load, once the width of the preview is known.
    place(fraPreview, 3240, 120, kPreviewWidth, 4320);
    txtTitle = new QLineEdit(fraPreview);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setReadOnly(true);
    txtDetails = new QPlainTextEdit(fraPreview);
    txtDetails->setObjectName(QStringLiteral("txtDetails"));
    txtDetails->setReadOnly(true);
    txtDetails->setToolTip(QStringLiteral("This is where the detailed information for the currently selected set of "
                                          "imported data is contained."));
    txtData = new QPlainTextEdit(fraPreview);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setReadOnly(true);
    txtData->setFont(arial(txtData->font()));
    txtData->setToolTip(QStringLiteral("This is where the data for the currently selected file is displayed."));
    txtData->setLineWrapMode(QPlainTextEdit::NoWrap);

    connect(btnSelect, &QPushButton::clicked, this, &frmImport::btnSelect_Click);
    connect(spnUp, &QToolButton::clicked, this, &frmImport::spnInterval_SpinUp);
    connect(spnDown, &QToolButton::clicked, this, &frmImport::spnInterval_SpinDown);
}

void frmImport::Form_Load() {
    // The usual layout needs 3240 + 5400 + 120 = 8760 twips. On a small screen the preview runs
    // from 120 to 4320 and the options from 4440 to 7440, which fits in 7700.
    int previewWidth = kPreviewWidth;
    int width = 8760;
    if (gSmallScreen) {
        previewWidth = kSmallPreviewWidth;
        fraPreview->setGeometry(Twips(120), fraPreview->y(), Twips(previewWidth), fraPreview->height());
        fraOptions->move(Twips(4440), fraOptions->y());
        width = 7700;
    }
    place(txtTitle, 120, 300, previewWidth - 240, 330);
    place(txtDetails, 120, 720, previewWidth - 240, 1380);
    place(txtData, 120, 2220, previewWidth - 240, 1980);
    // The height mixes two units: 4560 twips for the client area, and the toolbar's height, which
    // is already in pixels.
    setFixedSize(Twips(width), Twips(4560) + Toolbar->sizeHint().height());
    dialogs::CentreOnScreen(this);

    txtInterval->setText(QStringLiteral("8"));
    txtTitle->setText(QStringLiteral("No data set currently loaded."));
    // Decided once: with nothing queued there is no roll call to cross-tabulate with.
    chkCrossTab->setEnabled(gSelCount > 0);
}

// A key with no branch here does nothing.
void frmImport::Toolbar_ButtonClick(const QString &key) {
    if (key == QLatin1String("Start"))
        ClassifyImportData();
    else if (key == QLatin1String("Print"))
        PrintImportData();
    else if (key == QLatin1String("Help"))
        ShowHelp(this, usmaphelp::kImport);
    else if (key == QLatin1String("Done"))
        close();
}

void frmImport::spin(int step) {
    // spinInterval works on the typed text and gives nothing when the step is refused; the text
    // then stays as it is and the user hears a beep.
    const std::optional<QString> next = usmap::spinInterval(txtInterval->text(), step);
    if (!next) {
        QApplication::beep();
        return;
    }
    txtInterval->setText(*next);
    // repaint() shows the new number at once instead of with the next paint event.
    txtInterval->repaint();
}

void frmImport::spnInterval_SpinUp() { spin(+1); }
void frmImport::spnInterval_SpinDown() { spin(-1); }

void frmImport::btnSelect_Click() { ReadImportFile(); }

void frmImport::ReadImportFile() {
    // The chamber in use decides the kind of file; readFile passes the same gIsHouse to the
    // reader.
    const QString kind = gIsHouse ? QStringLiteral("hqd") : QStringLiteral("sqd");
    const QString name = dialogs::AskFileName(
        this, dialogs::OpenRequest(QStringLiteral("Quantitative Variable Data Import"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Import Files (*.%1)").arg(kind)},
                                   kind.toUpper()));
    // The name is empty when the dialog was cancelled.
    if (!name.isEmpty())
        readFile(name);
}

bool frmImport::readFile(const QString &fileName) {
    // Read into a local set, so a DataError leaves both the preview and m_staged untouched.
    usmap::ImportSet set;
    try {
        set = usmap::readImportFile(fileName, gIsHouse);
    } catch (const DataError &e) {
        ShowError(e.message());
        return false;
    }
    txtTitle->setText(set.title);
    txtDetails->setPlainText(set.detailText());
    txtData->setPlainText(set.dataText());
    // Last, because the move empties set, from which the three texts above are taken.
    m_staged = std::move(set);
    return true;
}

void frmImport::ClassifyImportData() {
    // With no file read yet StartImport gets a null pointer rather than an empty set; a text it
    // returns is shown and the map is left alone.
    const QString refusal = usmap::StartImport(m_staged ? &*m_staged : nullptr, txtInterval->text(), gPrefs);
    if (!refusal.isEmpty()) {
        ShowError(refusal);
        return;
    }
    // Asked before Form<frmUSMap>(), which would create the window without running its Form_Load;
    // GeographicMapWindow::show does both.
    if (FormLoaded<frmUSMap>()) {
        // The open map paints the set at once, with the votes it has loaded.
        frmUSMap *w = Form<frmUSMap>();
        w->mnuRedraw_Click();
        w->show();
        w->raise();
        w->activateWindow();
    } else {
        GeographicMapWindow().show();
    }
}

void frmImport::PrintImportData() {
    if (dialogs::AskPrint(this, ProgramPrinter()))
        PrintOn(ProgramPrinter());
}

// Prints the set and returns true only when the whole job ended and was committed. Failures from
// the guard, the printer and the data all end up in error, so one test at the end decides the
// message and the result.
bool frmImport::PrintOn(QPagedPaintDevice &device) {
    // What the preview shows: the set read last (before any, an empty one under the title).
    usmap::ImportSet shown;
    if (m_staged)
        shown = *m_staged;
    else
        shown.title = gImportTitle;
    frmWait *wait = Form<frmWait>();
    wait->pnlInfo->setText(QStringLiteral("Printing, please wait..."));
    wait->showAndRepaint();
    QString error;
    PdfPrintGuard pdf(device); // outlives the painter of the line printer
    // When ready() refuses, the reason it puts in error also keeps commit() from running.
    if (pdf.ready(&error)) {
        // Lives in this block only, so its painter is gone from the device before commit() is
        // reached.
        PagedLinePrinter printer(device);
        PrintFont heading{QStringLiteral("Arial"), 16, true, true, false};
        PrintFont body{QStringLiteral("Arial"), 12, false, false, false};
        try {
            for (const usmap::PrintLine &line : usmap::importPrintout(shown)) {
                printer.setFont(line.style == usmap::PrintLine::Style::Heading ? heading : body);
                printer.printLine(line.text);
            }
            printer.endJob();
        } catch (const PrintStopped &e) {
            // The guard words the reason, given the printer's own message.
            error = pdf.stoppedBecause(e.message());
        } catch (const DataError &e) {
            error = e.message();
        }
    }
    // The printer has ended the job when endJob returned.
    if (error.isEmpty())
        pdf.commit(true, &error);
    // Hidden before any message, so the wait window does not lie over it.
    HideWait();
    if (!error.isEmpty()) {
        ShowError(ErrorWhile(error, QStringLiteral("printing")));
        return false;
    }
    return true;
}
