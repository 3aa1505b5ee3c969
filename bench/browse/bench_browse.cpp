// bench_browse [data-root]: times the search and list operations on the full generated data set
// (every House and Senate 1..106 at their real sizes, newer record generation). Without an
// argument the set is generated into a temporary folder first.
//
//   code search over all Houses     target 0.2 s
//   keyword search over all Houses  target 0.5 s (yielding to the event queue per roll call)
//   the same from the search window target 0.5 s (Start to the shown list, the wait window shown)
//   keyword filter of 20000 rows    target 0.3 s
//   filling and showing the list window, 20000 lines  target 0.2 s

#include "browse/keywordfilter.h"
#include "browse/rollcallsearch.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmViewCalls.h"
#include "dataset.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "samplegen.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The search's yield as the wait window does it: queued events other than the user's input.
class EventQueueProgress : public Progress {
public:
    void yield() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
};

template <class F>
double bestOf(int runs, F f) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

// A keyword search of every House from the search window, as a user starts it: the keyword
// dialog answered, Start, the wait window shown while it runs, until the list window is shown.
double windowKeywordSearch(size_t *found) {
    UnloadForm<frmViewCalls>();
    UnloadForm<frmSelectSearch>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->show();
    s->optHouse->setChecked(true);
    s->optHouse_Click();
    s->optKeyword->setChecked(true);
    s->optKeyword_Click();
    s->lstHouse->selectAll();
    QElapsedTimer t;
    // The dialog is modal: it is answered from the event loop it runs, and the clock starts
    // when its OK starts the search.
    auto *answer = new QTimer;
    answer->setInterval(1);
    QObject::connect(answer, &QTimer::timeout, [answer, &t] {
        if (!FormLoaded<frmKeyword>() || !Form<frmKeyword>()->isVisible())
            return;
        answer->stop();
        answer->deleteLater();
        frmKeyword *k = Form<frmKeyword>();
        k->txtKeyword->setText(QStringLiteral("tariff"));
        k->cmbKey2->setCurrentText(QStringLiteral("OR"));
        k->txtKeyword2->setText(QStringLiteral("conference"));
        k->cmbKey3->setCurrentText(QStringLiteral("(none)"));
        k->txtKeyword3->clear();
        t.start();
        k->btnOK_Click();
    });
    answer->start();
    s->btnStart_Click();
    const double seconds = t.nsecsElapsed() / 1e9;
    *found = FormLoaded<frmViewCalls>() && Form<frmViewCalls>()->isVisible()
                 ? static_cast<size_t>(Form<frmViewCalls>()->lstRollCalls->count())
                 : 0;
    return seconds;
}

void report(const char *what, double seconds, double target, const QString &detail) {
    std::printf("%-34s %8.3f s  (target %.1f s) %s  %s\n", what, seconds, target, seconds <= target ? "ok" : "SLOW",
                qPrintable(detail));
}

} // namespace

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    QTemporaryDir temp;
    QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    samplegen::Options options;
    options.allCongresses = true;
    samplegen::Summary summary;
    if (argc <= 1) {
        QElapsedTimer t;
        t.start();
        summary = samplegen::writeDataSet(root, options);
        std::printf("generated %zu Houses and %zu Senates in %.1f s\n", summary.houses.size(), summary.senates.size(),
                    t.elapsed() / 1000.0);
    } else {
        for (int n = 1; n <= 106; ++n)
            summary.houses.push_back(n);
    }
    gHouseDir = root + "/house/";
    gSenateDir = root + "/senate/";
    gMainDir = root + "/main/";
    gUserDir = root + "/user/";
    gUseNewData = options.newGeneration;

    search::Request all;
    all.isHouse = true;
    all.useNewData = gUseNewData;
    all.congresses = summary.houses;
    NullProgress none;

    long rollCalls = 0;
    for (int n : all.congresses)
        rollCalls += dataset::readCongressSize(n, true).rollCalls;
    std::printf("%zu Houses with %ld roll calls in all\n", all.congresses.size(), rollCalls);

    search::Request codes = all;
    codes.way = search::Way::Issue;
    codes.subjectCodes = {1, 4, 9, 12};
    size_t found = 0;
    const double codeTime = bestOf(3, [&] { found = search::Run(codes, none).rows.size(); });
    report("code search, all Houses", codeTime, 0.2,
           QString("%1 Houses, %2 roll calls found").arg(all.congresses.size()).arg(found));

    search::Request words = all;
    words.way = search::Way::Keyword;
    words.keywords = KeywordQuery::fromDialog("tariff", "conference", "", "OR", "(none)");
    EventQueueProgress events;
    const double keywordTime = bestOf(3, [&] { found = search::Run(words, events).rows.size(); });
    report("keyword search, all Houses", keywordTime, 0.5, QString("%1 roll calls found").arg(found));

    gHouseCount = 0;
    for (int n : summary.houses)
        gHouseNumbers[++gHouseCount] = static_cast<int16_t>(n);
    gPrefs.DefaultHouse = -1;
    size_t listed = 0;
    double windowTime = 1e9;
    for (int run = 0; run < 3; ++run)
        windowTime = std::min(windowTime, windowKeywordSearch(&listed));
    report("keyword search, search window", windowTime, 0.5,
           QString("%1 roll calls listed, wait window shown").arg(listed));

    // The first 20000 roll calls of every House, as a chronological search lists them.
    search::Result everything = search::Run(all, none);
    search::Commit(all, everything);
    const std::vector<RollCallRow> rows = filter::ListedRows();
    const KeywordQuery query = KeywordQuery::fromDialog("amendment", "", "", "(none)", "(none)");
    size_t kept = 0;
    const double filterTime =
        bestOf(3, [&] { kept = filter::Run(rows, true, gUseNewData, query, none).rows.size(); });
    report("keyword filter, 20000 rows", filterTime, 0.3,
           QString("%1 of %2 rows kept").arg(kept).arg(rows.size()));

    const double listTime = bestOf(3, [&] {
        UnloadForm<frmViewCalls>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmViewCalls *w = Form<frmViewCalls>();
        // Shown and laid out, every line measured for its width, as the user first sees it.
        w->show();
        w->lstRollCalls->doItemsLayout();
        QCoreApplication::processEvents();
    });
    report("list window with 20000 rows", listTime, 0.2,
           QString("%1 lines").arg(Form<frmViewCalls>()->lstRollCalls->count()));
    return 0;
}
