// bench_analyses [data-root]: times the ratings and the tracking (newer record generation).
// Without an argument the data sets are generated into temporary folders first: a House of
// 440 legislators x 1000 roll calls, and every House and Senate 1..106 at their real sizes.
//
//   rating 440 legislators over 1000 queued roll calls              target 0.05 s
//   rating every House over 20000 queued roll calls                  target 1 s
//   tracking one legislator of each House over 20000 queued          target 0.5 s
//   the rating window's Start, 440 x 1000, into the results window   target 1 s
//   500000 result lines into the results window                      (quick)

#include "analyses/rating.h"
#include "analyses/trackingrun.h"
#include "analyses/ui/frmRating.h"
#include "analyses/ui/frmResults.h"
#include "analyses/ui/resultlist.h"
#include "core/ui/windowregistry.h"
#include "dataset.h"
#include "globals.h"
#include "messages.h"
#include "samplegen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Keeps the smallest time of the runs, as other load on the machine can only lengthen one.
// Whatever f assigns through its captures is left from the last run, not the fastest.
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

// A target of 0 means that none is set, and the verdict is left out. A time equal to the target
// still counts as ok. The verdict is printed only: it does not reach the exit code.
void report(const char *what, double seconds, double target, const QString &detail) {
    if (target > 0)
        std::printf("%-52s %8.4f s  (target %.2f s) %s  %s\n", what, seconds, target, seconds <= target ? "ok" : "SLOW",
                    qPrintable(detail));
    else
        std::printf("%-52s %8.4f s  %s\n", what, seconds, qPrintable(detail));
}

// Every prefix ends in a slash because file names are appended to it as they are. The data set
// calls in main take no path, so this has to run before the first of them and again when the root
// changes.
void pointAt(const QString &root) {
    gHouseDir = root + "/house/";
    gSenateDir = root + "/senate/";
    gMainDir = root + "/main/";
    gUserDir = root + "/user/";
}

// All queued lines are alike, an even 200 to 200 split, except for their roll call and for the
// side that counts as positive.
ratings::Line line(int congress, int rollCall, bool yea) {
    ratings::Line l;
    l.positiveYea = yea;
    l.congress = congress;
    l.rollCall = rollCall;
    l.yea = 200;
    l.nay = 200;
    l.description = "A ROLL CALL";
    return l;
}

// Messages of the benchmark go to standard error; none is expected.
class CountingSink : public MessageSink {
public:
    // Counts as well as prints, because main turns the count into its exit code.
    void error(const QString &t) override {
        ++count;
        std::fprintf(stderr, "error: %s\n", qPrintable(t));
    }
    void message(const QString &, const QString &) override {}
    // Answers No without a dialog, so a question cannot stop an unattended run.
    bool confirm(const QString &, const QString &) override { return false; }
    int count = 0;
};

} // namespace

int main(int argc, char **argv) {
    // Has to come before the QApplication, which picks its platform plugin when it is constructed.
    // A platform already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    CountingSink sink;
    SetMessageSink(&sink);
    gUseNewData = true;
    NullProgress none;

    // ---- One House of 440 x 1000.
    QTemporaryDir houseDir;
    samplegen::Options one;
    one.congresses = {103};
    samplegen::writeDataSet(houseDir.path(), one);
    pointAt(houseDir.path());
    // The roll call count is read back from the written files, and the loops below run to it, so
    // the queue cannot name a roll call that the set lacks.
    const dataset::CongressSize size103 = dataset::readCongressSize(103, true);
    ratings::Setup house;
    house.isHouse = true;
    house.congresses = {103};
    house.useNewData = true;
    // Every third line counts Nay as positive: of 1000 roll calls 333 do so and 667 count Yea, so
    // both directions are rated.
    for (int r = 1; r <= size103.rollCalls; ++r)
        house.lines.push_back(line(103, r, r % 3 != 0));
    ratings::Run run;
    // The result is assigned to the outer variable, so the last run's figures are there for the
    // report. Replacing the previous result is part of the measured time.
    const double houseTime = bestOf(5, [&] { run = ratings::Compute(house, none); });
    report("rating 440 legislators over 1000 roll calls", houseTime, 0.05,
           QString("%1 legislators, %2 lines, average %3")
               .arg(run.legislators.size())
               .arg(house.lines.size())
               .arg(QString::fromLatin1(ratings::formatRating(run.figures.average()))));

    // The window: the queue as the list window leaves it, then Start into the results window.
    gIsHouse = true;
    // The shared selection tables are filled from index 1, so entry 0 stays unused.
    gSelCongresses[1] = 103;
    gSelCongressCount = 1;
    gRollCallTableCount = 0;
    for (int r = 1; r <= size103.rollCalls; ++r) {
        RollCallRow row;
        row.rollCall = static_cast<int16_t>(r);
        row.congress = 103;
        row.yea = 200;
        row.nay = 200;
        row.description = "A ROLL CALL";
        // Row r holds roll call r, so the row index stored below equals the roll call number. The
        // numbers are stored as int16_t, which ends at 32767.
        gRollCallTable[r] = row;
        gSelRollCalls[r] = static_cast<int16_t>(r);
        gSelRowIndex[r] = static_cast<int16_t>(r);
    }
    gRollCallTableCount = static_cast<int16_t>(size103.rollCalls);
    gSelCount = static_cast<int16_t>(size103.rollCalls);
    // Called once, after the queue is in place and outside the timed part, so the figure covers
    // Start and not the loading of this window.
    Form<frmRating>()->Form_Load();
    const double windowTime = bestOf(3, [&] {
        UnloadForm<frmResults>();
        // Deletions queued with deleteLater are not carried out by processEvents while no event
        // loop is running. Sending them explicitly makes each run begin without the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form<frmRating>()->btnOK_Click();
        QCoreApplication::processEvents();
    });
    // Asks whether the window is loaded before fetching it; a count of -1 shows that Start left no
    // results window.
    report("rating window Start, 440 x 1000, into the results", windowTime, 1.0,
           QString("%1 result lines").arg(FormLoaded<frmResults>() ? Form<frmResults>()->lstResults->count() : -1));

    // Built before the clock starts, so only the handover to the list and its display are timed.
    std::vector<QByteArray> many(500000, QByteArray("LEGISLATOR, A   \t55.55"));
    const double manyTime = bestOf(3, [&] {
        UnloadForm<frmResults>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmResults *r = Form<frmResults>();
        r->Form_Load();
        r->lstResults->appendLines(many);
        r->lstResults->scrollToBottom();
        QCoreApplication::processEvents();
    });
    report("500000 result lines into the results window", manyTime, 0,
           QString("%1 lines").arg(Form<frmResults>()->lstResults->count()));
    // Both windows go before the directory globals are pointed at the other data set.
    UnloadForm<frmResults>();
    UnloadForm<frmRating>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // ---- Every House 1..106.
    QTemporaryDir allDir;
    // A root given as argument is used as it stands and needs the house, senate, main and user
    // folders below it. The temporary folder then stays empty.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : allDir.path();
    if (argc <= 1) {
        samplegen::Options all;
        all.allCongresses = true;
        QElapsedTimer t;
        t.start();
        samplegen::writeDataSet(root, all);
        std::printf("generated every House and Senate in %.1f s\n", t.elapsed() / 1000.0);
    }
    pointAt(root);
    std::vector<int> houses;
    std::vector<dataset::CongressSize> sizes;
    long long legislators = 0;
    // sizes[i] belongs to houses[i]; the loops below rely on the two vectors having the same
    // order.
    for (int c = 1; c <= 106; ++c) {
        houses.push_back(c);
        sizes.push_back(dataset::readCongressSize(c, true));
        legislators += sizes.back().legislators;
    }
    // 20000 queued roll calls shared among the Houses (each House's first ones, as evenly as
    // their sizes allow), queued House after House.
    std::vector<int> share(houses.size(), 0);
    // Each pass gives one more roll call to every House that has some left. With 6 to share
    // between Houses of 2 and 5, the passes give 1 and 1, 2 and 2, 2 and 3, then 2 and 4. The
    // inner test on taken ends a pass midway, so the total never exceeds 20000.
    for (int taken = 0; taken < 20000;) {
        const int before = taken;
        for (size_t i = 0; i < houses.size() && taken < 20000; ++i)
            if (share[i] < sizes[i].rollCalls) {
                ++share[i];
                ++taken;
            }
        // A pass that took nothing means that all Houses are used up. Without this exit a data
        // root with fewer than 20000 roll calls would loop forever.
        if (taken == before)
            break;
    }
    ratings::Setup every;
    every.isHouse = true;
    every.congresses = houses;
    every.useNewData = true;
    std::vector<tracker::QueuedRollCall> queue;
    for (size_t i = 0; i < houses.size(); ++i)
        for (int r = 1; r <= share[i]; ++r) {
            every.lines.push_back(line(houses[i], r, r % 2 == 0));
            // The tracking queue gets the same roll calls in the same order as the rating lines,
            // so both timings cover the same 20000.
            queue.push_back({houses[i], r, 200, 200, "A ROLL CALL"});
        }
    const double everyTime = bestOf(3, [&] { run = ratings::Compute(every, none); });
    // The ETC text is computed from the line and legislator counts alone, so it can be compared
    // with the measured time beside it.
    report("rating every House over 20000 roll calls", everyTime, 1.0,
           QString("%1 Houses, %2 legislators, %3 lines, ETC%4")
               .arg(houses.size())
               .arg(legislators)
               .arg(every.lines.size())
               .arg(ratings::etcText(ratings::estimatedTime(static_cast<long long>(every.lines.size()), legislators))));

    tracker::Sheet sheet;
    sheet.isHouse = true;
    sheet.congresses = houses;
    std::vector<int> chosen;
    for (size_t i = 0; i < houses.size(); ++i) {
        // The size before the push is the index of the entry about to be added, so chosen selects
        // every legislator of the sheet.
        chosen.push_back(static_cast<int>(sheet.legislators.size()));
        // Takes the middle number of the House: 440 legislators give 220, 441 give 221, and a
        // single one gives 1.
        sheet.legislators.push_back({"LEGISLATOR    \tST\tParty", houses[i], (sizes[i].legislators + 1) / 2});
    }
    tracker::Run track;
    const double trackTime = bestOf(3, [&] { track = tracker::Track(sheet, chosen, queue, true); });
    report("tracking one legislator of each House, 20000 queued", trackTime, 0.5,
           QString("%1 result lines, Yea %2, Nay %3, n/a %4")
               .arg(track.lines.size())
               .arg(track.yea)
               .arg(track.nay)
               .arg(track.notAvailable));
    // Only reported errors make the program fail; a benchmark marked SLOW still exits with 0.
    return sink.count == 0 ? 0 : 1;
}
