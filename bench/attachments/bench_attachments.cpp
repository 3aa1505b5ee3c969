// bench_attachments: times the text attachment of 2 MB (about 29000 lines of 70 characters, with
// accented letters and typographic punctuation in 1252) in the attachment window, best of 5:
//
//   opening: reading, joining the lines, filling the box and showing it   target 0.2 s
//   saving: the box's text, 1252, the whole-file write, closing            target 0.2 s
//
// The library's share (reading and joining; the bytes of the text) is printed beside them.

#include "analyses/attachtext.h"
#include "analyses/ui/frmAttach.h"
#include "core/ui/windowregistry.h"
#include "globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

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

void report(const char *what, double seconds, double target, const QString &detail) {
    std::printf("%-44s %8.3f s  (target %.1f s) %s  %s\n", what, seconds, target, seconds <= target ? "ok" : "SLOW",
                qPrintable(detail));
}

QByteArray twoMegabytes() {
    // "Caf\xe9" and "\x92", "\x97": é, ’ and — in 1252.
    const QByteArray line = "Roll call notes: the committee\x92s text \x97 caf\xe9 r\xe9sum\xe9 \x97 line ";
    QByteArray out;
    out.reserve(2 * 1024 * 1024 + 100);
    for (int n = 1; out.size() < 2 * 1024 * 1024; ++n)
        out += line + QByteArray::number(n).rightJustified(6, '0') + "\r\n";
    return out;
}

} // namespace

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    QTemporaryDir temp;
    QDir().mkpath(temp.path() + "/house");
    gHouseDir = temp.path() + "/house/";
    const QString path = gHouseDir + "103_1.txt";
    const QByteArray bytes = twoMegabytes();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "bench_attachments: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const attach::Owner owner{103, true, 2, 1};
    std::printf("text attachment: %lld bytes, %lld lines\n", static_cast<long long>(bytes.size()),
                static_cast<long long>(bytes.count('\n')));

    QString text;
    const double read = bestOf(5, [&] { text = attach::readText(path); });
    const double encode = bestOf(5, [&] { (void)attach::fileBytes(text); });

    const double open = bestOf(5, [&] {
        UnloadForm<frmAttach>();
        QCoreApplication::processEvents();
        Form<frmAttach>()->OpenTextAttachment(owner);
        QCoreApplication::processEvents(); // shown and painted
    });
    const bool scrolling = Form<frmAttach>()->txtAttachSB->isVisible();

    double save = 1e9;
    for (int i = 0; i < 5; ++i) {
        if (!FormLoaded<frmAttach>())
            Form<frmAttach>()->OpenTextAttachment(owner);
        frmAttach *w = Form<frmAttach>();
        w->txtAttachSB->moveCursor(QTextCursor::End);
        w->txtAttachSB->insertPlainText(QStringLiteral("x")); // an edit, so Save writes
        QElapsedTimer t;
        t.start();
        w->btnSave_Click();
        QCoreApplication::processEvents();
        save = std::min(save, t.nsecsElapsed() / 1e9);
    }
    // Each save added one "x" to the last line.
    const bool saved = QFile(path).size() == bytes.size() + 5;

    report("opening a 2 MB text attachment", open, 0.2,
           QStringLiteral("(reading and joining %1 s; %2)").arg(read, 0, 'f', 3).arg(scrolling ? "box with scroll bar" : "plain box"));
    report("saving a 2 MB text attachment", save, 0.2,
           QStringLiteral("(the bytes in 1252 %1 s; %2)").arg(encode, 0, 'f', 3).arg(saved ? "written" : "NOT WRITTEN"));
    UnloadForm<frmAttach>();
    return 0;
}
