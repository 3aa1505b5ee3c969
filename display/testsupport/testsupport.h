#pragma once
// Helpers shared by the tests of every subsystem.

#include "globals.h"
#include "messages.h"
#include "progress.h"
#include "records.h"
#include "samplegen.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <utility>
#include <vector>

namespace testsupport {

// A sample data set in a temporary folder; applyPrefixes() points the shared directory prefixes
// (and gUseNewData) at it, so code under test reads it without changing the current directory.
class TestDataSet {
public:
    explicit TestDataSet(const samplegen::Options &options = samplegen::smallOptions());
    const QString &root() const { return m_root; }
    QString path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    void applyPrefixes() const;
    const samplegen::Summary &summary() const { return m_summary; }
    const samplegen::Options &options() const { return m_options; }

private:
    QTemporaryDir m_dir;
    QString m_root;
    samplegen::Options m_options;
    samplegen::Summary m_summary;
};

// Points the shared directory prefixes at the folders of `root`: gHouseDir = root + "/house/",
// and so gSenateDir, gMainDir, gMapsDir and gUserDir.
void pointPrefixesAt(const QString &root);

// An empty temporary folder for a data set written by hand; applyPrefixes() points the shared
// directory prefixes at it.
class HandDataSet {
public:
    HandDataSet();
    void applyPrefixes() const { pointPrefixesAt(root); }
    QString path(const QString &relative) const { return root + QLatin1Char('/') + relative; }

    QTemporaryDir dir;
    QString root;
};

// Writes bytes to a file (creating folders); for hand-made fixtures.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// The records one after the other, as a file of them holds them.
template <class Rec>
QByteArray encodeAll(const std::vector<Rec> &recs) {
    QByteArray out;
    for (const Rec &r : recs)
        out += records::encode(r);
    return out;
}

// The bytes of "houses.dat" (isHouse) or "senates.dat": record n gives Congress n's
// (legislators, roll calls); Congresses up to the highest one given that are missing are zero.
QByteArray congressSizes(bool isHouse, const std::map<int, std::pair<int, int>> &sizes);

// Appends a row to the roll-call table and queues it: queue position k is table row k.
void appendToQueue(const RollCallRow &row);

// Makes every file write of this process fail beyond `bytes` while it lives (a full disk);
// SIGXFSZ is ignored meanwhile, so the write fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long long m_oldCurrent = 0, m_oldMaximum = 0;
    void (*m_oldHandler)(int) = nullptr;
};

// Captures every message box; confirm() answers with `confirmAnswer`, ask() with `askAnswer`.
class RecordingSink : public MessageSink {
public:
    struct Message {
        QString kind; // "error", "message", "confirm" or "ask"
        QString title;
        QString text;
    };
    RecordingSink() { SetMessageSink(this); }
    ~RecordingSink() override { SetMessageSink(nullptr); }
    void error(const QString &text) override { messages.push_back({"error", "Tallyscope Error", text}); }
    void message(const QString &title, const QString &text) override { messages.push_back({"message", title, text}); }
    bool confirm(const QString &title, const QString &text) override {
        messages.push_back({"confirm", title, text});
        return confirmAnswer;
    }
    Answer ask(const QString &title, const QString &text) override {
        messages.push_back({"ask", title, text});
        return askAnswer;
    }
    QStringList texts() const {
        QStringList out;
        for (const auto &m : messages)
            out << m.text;
        return out;
    }
    std::vector<Message> messages;
    bool confirmAnswer = true;
    Answer askAnswer = Answer::Cancel;
};

class RecordingProgress : public Progress {
public:
    void setCaption(const QString &t) override { captions << t; }
    void setFigure(const QString &t) override { figures << t; }
    void setPercent(double p) override { percents.push_back(p); }
    void yield() override { ++yields; }
    bool cancelled() const override { return cancelAfterYields >= 0 && yields >= cancelAfterYields; }
    QStringList captions, figures;
    std::vector<double> percents;
    int yields = 0;
    int cancelAfterYields = -1;
};

} // namespace testsupport
