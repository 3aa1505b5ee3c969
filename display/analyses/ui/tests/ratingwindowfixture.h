#pragma once
// What the rating and tracking window tests share: the search's session on the sample data set
// (House 103: 60 legislators, 80 roll calls), the rating and tracking windows registered as
// the list window's neighbour, PDF text and a printout on a full disk.

#include "analyses/ui/frmRating.h"
#include "analyses/ui/frmResults.h"
#include "analyses/ui/frmTrack.h"
#include "analyses/ui/frmTrackRes.h"
#include "analyses/ui/ratingandtracking.h"
#include "analyses/ui/resultlist.h"
#include "browse/ui/tests/windowfixture.h"
#include "core/ui/frmWait.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ratingwindowtest {

inline void closeAnalysesWindows() {
    UnloadForm<frmRating>();
    UnloadForm<frmResults>();
    UnloadForm<frmTrack>();
    UnloadForm<frmTrackRes>();
    uitest::settle();
}

class Session : public windowtest::Session {
public:
    Session() { neighbours::setAnalyses(&analyses); }
    ~Session() {
        closeAnalysesWindows();
        neighbours::setAnalyses(nullptr);
    }
    // A search of every roll call of the House Congresses at these lines (0: 1st, 1: 103rd).
    frmViewCalls *search(std::initializer_list<int> lines) {
        frmSelectSearch *s = Form<frmSelectSearch>();
        s->optHouse->setChecked(true);
        s->optHouse_Click();
        s->optNone->setChecked(true);
        s->optNone_Click();
        s->lstHouse->clearSelection();
        for (int i : lines)
            s->lstHouse->item(i)->setSelected(true);
        s->btnStart_Click();
        return Form<frmViewCalls>();
    }
    // Queues the listed rows (from 0) of the list window.
    static void queue(frmViewCalls *v, std::initializer_list<int> rows) {
        for (int r : rows) {
            v->lstRollCalls->setCurrentRow(r);
            v->lstRollCalls_DblClick();
        }
    }
    RatingAndTracking analyses;
};

inline QStringList listTexts(QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

inline QStringList listTexts(const ResultList *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->text(i);
    return out;
}

// Text lines of a PDF, blanks collapsed, empty lines dropped.
inline QStringList pdfLines(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    QStringList out;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QRegularExpression("[\n\f]"))) {
        const QString s = line.simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

// A printout of several pages to a PDF file on a disk that fills after the first of them: it
// fails between pages, the message names the file and the likely cause, the old file keeps its
// bytes, no temporary file is left and the wait window is gone.
template <class Print>
void expectFullDiskPrintoutNamesTheFile(Session &s, const QString &fileName, Print printOn) {
    QTemporaryDir out;
    const QString pdf = out.path() + "/" + fileName;
    testsupport::writeFile(pdf, "old printout");
    s.sink.messages.clear();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const testsupport::FileSizeLimit full(4096);
        EXPECT_FALSE(printOn(printer));
    }
    ASSERT_EQ(s.sink.messages.size(), 1u);
    const QString m = s.sink.messages[0].text;
    EXPECT_TRUE(m.startsWith("An error (the PDF file \"" + pdf + "\" could not be written: the printer cannot start page "))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(" (is the disk full?)) has occurred while printing.")) << m.toStdString();
    EXPECT_EQ(testsupport::readFile(pdf), QByteArray("old printout"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{fileName}) << "a temporary file was left";
    EXPECT_FALSE(Form<frmWait>()->isVisible());
}

} // namespace ratingwindowtest
