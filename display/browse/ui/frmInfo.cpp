/*
 * Builds the roll call information window, fills it for one roll call and then saves or prints
 * what it showed. The constructor lays the controls out at fixed positions; ShowRollCallInfo reads
 * the description entry, fills the labels and takes the report into m_report. Save and Print work
 * from that stored report, not from the labels or the queue, so both refuse to run until
 * m_hasReport is set. Toolbar clicks arrive as text keys in Toolbar_ButtonClick. The details frame
 * and the calls that build, fill and empty it come from RollCallDetailsFrame.
 */
#include "frmInfo.h"

#include "shownrollcall.h"

#include "browse/descriptions.h"
#include "browse/inforeport.h"
#include "core/ui/dialogs.h"
#include "dataerror.h"
#include "codepage.h"
#include "core/ui/help.h"
#include "core/ui/outputcommands.h"
#include "core/ui/printjob.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "messages.h"
#include "printout.h"
#include "wholefile.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

using dialogs::Twips;

namespace {
// Positions and sizes are given in twips, 1/1440 inch. They are relative to the parent widget, so
// a control in a frame counts from the frame's corner.
void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}
QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width = 1200, int height = 230) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    place(l, left, top, width, height);
    return l;
}
// Captions hold the names separated by carriage returns; a label breaks lines at line feeds.
QString captionText(const QByteArray &names) {
    QString shown = codepage::toUnicode(names);
    shown.replace(QChar(13), QChar(10));
    return shown;
}
} // namespace

frmInfo::frmInfo(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Roll Call Information"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // The bar is a child of the client area and is not handed to addToolBar, so QMainWindow does
    // not lay it out: it stays where setGeometry below puts it, and the frames must start below
    // its 450 twips.
    Toolbar = new QToolBar(client);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setIconSize(QSize(16, 16));
    const auto tool = [this](const char *key, QStyle::StandardPixmap icon, const QString &tip) {
        QAction *a = Toolbar->addAction(style()->standardIcon(icon), QLatin1String(key));
        a->setObjectName(QLatin1String(key));
        a->setToolTip(tip.isEmpty() ? QLatin1String(key) : tip);
        // The lambda keeps its own QString of the key, which must match the literals compared in
        // Toolbar_ButtonClick; a new button needs a branch there as well.
        const QString k = QLatin1String(key);
        connect(a, &QAction::triggered, this, [this, k] { Toolbar_ButtonClick(k); });
    };
    tool("Save", QStyle::SP_DialogSaveButton, QStringLiteral("Save roll call information"));
    tool("Print", QStyle::SP_FileDialogDetailedView, QStringLiteral("Print roll call information"));
    tool("Help", QStyle::SP_DialogHelpButton, QString());
    tool("Done", QStyle::SP_DialogCloseButton, QString());
    Toolbar->setGeometry(0, 0, Twips(7935), Twips(450));

    fraInfo = new QGroupBox(QStringLiteral("Roll Call Information"), client);
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    fraInfo->setToolTip(QStringLiteral("This lists the amount of legislators voting Yea, Nay, those not voting, D-Zandor "
                                       "Scaling errors, and the P.R.E. for the roll call."));
    place(fraInfo, 240, 540, 2560, 1452);
    Label1 = label(fraInfo, "Label1", QStringLiteral("Yea:"), 240, 300, 800);
    lblYea = label(fraInfo, "lblYea", QString(), 1080, 300);
    Label2 = label(fraInfo, "Label2", QStringLiteral("Nay:"), 240, 480, 800);
    lblNay = label(fraInfo, "lblNay", QString(), 1080, 480);
    lblInfoTags = label(fraInfo, "lblInfoTags", QStringLiteral("N/A:\nErrors:\nP.R.E.:"), 300, 660, 760, 615);
    lblInfoTags->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines in one label, level with the tags N/A, Errors and P.R.E. in lblInfoTags: the
    // caller's text must hold its values in that order, separated by line feeds.
    lblInfo = label(fraInfo, "lblInfo", QString(), 1080, 660, 1200, 615);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    fraNotShown = new QGroupBox(QStringLiteral("Not Shown"), client);
    fraNotShown->setObjectName(QStringLiteral("fraNotShown"));
    fraNotShown->setToolTip(QStringLiteral("This lists all legislators in the current Congress who are not shown."));
    place(fraNotShown, 240, 2100, 2560, 1812);
    lblCol1 = label(fraNotShown, "lblCol1", QString(), 120, 360, 1200, 1335);
    lblCol2 = label(fraNotShown, "lblCol2", QString(), 1320, 360, 1200, 1335);
    for (QLabel *l : {lblCol1, lblCol2}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFont(QFont(QStringLiteral("Arial"), 7));
    }

    buildDetails(client, 2900, 540, 240);

    if (gSmallScreen)
        setFixedSize(Twips(7650), Twips(4110));
    else
        setFixedSize(Twips(7935), Twips(4110));
    dialogs::CentreOnScreen(this);
}

bool frmInfo::ShowRollCallInfo(const std::vector<QByteArray> &notShownNames, int congress) {
    // Each call shows one roll call: the columns and the boxes start empty.
    m_column1.clear();
    m_column2.clear();
    // The first seven names go to the left column and the rest to the right, each closed by a
    // carriage return: nine names give seven and two. The columns keep the stored bytes for the
    // report; captionText converts only what the labels show.
    for (size_t i = 0; i < notShownNames.size(); ++i)
        (i < 7 ? m_column1 : m_column2) += notShownNames[i] + '\r';
    lblCol1->setText(captionText(m_column1));
    lblCol2->setText(captionText(m_column2));

    RollCallInfoRec info;
    // A missing current roll call is thrown as a DataError too, so it ends in the same message as
    // an entry that cannot be read.
    try {
        // A map's command keeps the roll call it shows, whatever the queue holds now.
        if (!shown::standsAt(gCurSel))
            throw DataError(QStringLiteral("there is no current roll call in the selection queue"));
        info = ReadRollCallInfo(congress, gIsHouse, shown::rollCallAt(gCurSel));
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("loading roll call information")));
        return false;
    }
    const QByteArray fields[5] = {info.GField, info.JField, info.Type, info.HField, info.Legislator};
    for (int i = 0; i < 5; ++i)
        m_fields[i] = fields[i];
    m_details = inforeport::WithoutEnclosingParentheses(info.Text);
    // The report is put together now, from the texts just read and the shared state of this
    // moment; the congress passed in then replaces whatever that call put in the field.
    m_report = inforeport::FromSharedState(m_fields, m_details, m_column1, m_column2);
    m_report.congress = congress;
    m_hasReport = true;
    showDetails(info, m_details);
    show();
    raise();
    return true;
}

// Fills the window that Form hands out, so counts the caller put into its labels beforehand are
// shown with the rest.
bool ShowRollCallInfo(const std::vector<QByteArray> &notShownNames, int congress) {
    return Form<frmInfo>()->ShowRollCallInfo(notShownNames, congress);
}

QByteArray frmInfo::reportBytes() const { return inforeport::ReportBytes(m_report); }

void frmInfo::Toolbar_ButtonClick(const QString &key) {
    if (key == QLatin1String("Save")) {
        SaveInfo();
    } else if (key == QLatin1String("Print")) {
        PrintInfo();
    } else if (key == QLatin1String("Help")) {
        ShowHelp(this, 2110);
    } else if (key == QLatin1String("Done")) {
        // Hidden first, so the emptying of the details is not seen.
        hide();
        resetDetails();
        close();
    }
}

void frmInfo::SaveInfo() {
    if (!m_hasReport) {
        ShowError(ErrorWhile(QStringLiteral("there is no current roll call in the selection queue"),
                             QStringLiteral("saving roll call information")));
        return;
    }
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Information Disk Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)")},
                                   QStringLiteral("txt")));
    if (name.isEmpty())
        return;
    const QByteArray bytes = reportBytes();
    QString error;
    if (!WriteWholeFile(name, bytes, &error)) {
        ShowError(ErrorWhile(error, QStringLiteral("saving roll call information")));
        return;
    }
    ShowSavedMessage(name);
}

void frmInfo::PrintInfo() {
    if (!m_hasReport) {
        ShowError(ErrorWhile(QStringLiteral("there is no current roll call in the selection queue"),
                             QStringLiteral("printing roll call information")));
        return;
    }
    if (!dialogs::AskPrint(this, ProgramPrinter()))
        return;
    printOn(ProgramPrinter());
}

// Returns whether the printout was completed; a failure is reported here, so callers need not show
// it again. It prints m_report as it stands: the check that a roll call has been shown is made in
// PrintInfo.
bool frmInfo::printOn(QPrinter &printer) {
    PdfPrintGuard pdf(printer); // outlives the painter of the line printer
    QString why;
    bool printed = pdf.ready(&why);
    if (printed) {
        try {
            // The lines are built before the line printer exists, so a DataError from the report
            // comes before the first line is printed.
            const std::vector<QByteArray> lines = inforeport::PrintLines(m_report);
            PagedLinePrinter out(printer);
            out.setFont(printout::rowFont()); // Courier New 10
            for (const QByteArray &line : lines)
                out.printLine(codepage::toUnicode(line));
            out.endJob();
        } catch (const PrintStopped &e) {
            printed = false;
            why = pdf.stoppedBecause(e.message());
        } catch (const DataError &e) {
            printed = false;
            why = e.message();
        }
    }
    // The line printer has gone out of scope by now, so its painter is finished before the commit.
    // A printout that failed is not committed; the commit itself can still fail, and why then
    // holds its reason.
    if (printed && !pdf.commit(true, &why))
        printed = false;
    if (!printed)
        ShowError(ErrorWhile(why, QStringLiteral("printing roll call information")));
    return printed;
}
