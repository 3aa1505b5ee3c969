#pragma once
// What the rating and tracking window tests share: the search's session on the sample data set
// (House 103: 60 legislators, 80 roll calls), the rating and tracking windows registered as
// the list window's neighbour, and PDF text.

#include "analyses/ui/frmRating.h"
#include "analyses/ui/frmResults.h"
#include "analyses/ui/frmTrack.h"
#include "analyses/ui/frmTrackRes.h"
#include "analyses/ui/ratingandtracking.h"
#include "analyses/ui/resultlist.h"
#include "browse/ui/tests/windowfixture.h"

#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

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

} // namespace ratingwindowtest
