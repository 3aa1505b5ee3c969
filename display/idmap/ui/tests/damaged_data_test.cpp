// Damaged copies of the data set's files, each met where a user meets it: one error message that
// names the file (and the record) holding the bad value, and no window showing partial figures.
#include "idmapfixture.h"

#include "browse/ui/tests/windowfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

QByteArray randomBytes(qsizetype size, uint32_t seed) {
    std::mt19937 rng(seed);
    QByteArray out(size, '\0');
    for (char &c : out)
        c = static_cast<char>(rng() & 0xff);
    return out;
}

// The same size as the file, random bytes.
void randomise(const QString &path, uint32_t seed) {
    testsupport::writeFile(path, randomBytes(testsupport::readFile(path).size(), seed));
}

bool mapShown() { return FormLoaded<frmIdeological>() && Form<frmIdeological>()->isVisible(); }
bool statisticsShown() { return FormLoaded<frmStatistics>() && Form<frmStatistics>()->isVisible(); }
bool listShown() { return FormLoaded<frmViewCalls>() && Form<frmViewCalls>()->isVisible(); }

struct Outcome {
    std::vector<testsupport::RecordingSink::Message> messages;
    bool partialWindow = false;
};

// The ideological map of House 103 roll call 5 opened from the list window's Start; `more` runs
// on the open map (nothing when it did not open).
Outcome onTheMap(const std::function<void(idmapui::Session &)> &damage,
                 const std::function<void(frmIdeological *)> &more = {}) {
    idmapui::Session s;
    s.queue(103, {5});
    damage(s);
    frmIdeological *w = s.start();
    if (w && more)
        more(w);
    uitest::settle();
    Outcome o;
    o.messages = s.sink.messages;
    // The window the user asked for last: the map, or the statistics opened on it.
    o.partialWindow = more ? statisticsShown() : mapShown();
    return o;
}

// A search of House 103 from the search window: every roll call, or a keyword search.
Outcome searching(const std::function<void(windowtest::Session &)> &damage, bool keyword) {
    windowtest::Session s;
    damage(s);
    frmSelectSearch *w = Form<frmSelectSearch>();
    if (keyword) {
        w->optKeyword->setChecked(true);
        w->optKeyword_Click();
        uitest::whenShown<frmKeyword>([](frmKeyword *k) {
            k->txtKeyword->setText(QStringLiteral("BILL"));
            k->btnOK_Click();
        });
    } else {
        w->optNone->setChecked(true);
        w->optNone_Click();
    }
    w->lstHouse->clearSelection();
    w->lstHouse->item(1)->setSelected(true); // 103rd
    w->btnStart_Click();
    uitest::settle();
    Outcome o;
    o.messages = s.sink.messages;
    o.partialWindow = listShown();
    return o;
}

struct DamagedCopy {
    const char *name;
    std::function<Outcome()> meet;
    QString names;           // the message names this file (relative to the data set)...
    QString alsoNames;       // ...and this record or value
    QString mustNotName;     // a file that holds nothing wrong
};

} // namespace

TEST(DamagedData, EachCopyGivesOneMessageNamingTheFileAndNoPartialWindow) {
    const std::vector<DamagedCopy> copies = {
        {"random vote digits",
         [] { return onTheMap([](idmapui::Session &s) { randomise(s.data->path("house/103.vot"), 1); }); },
         "house/103.vot", "legislator 1 on roll call 5", "state.dat"},
        {"party.dat cut to 40 bytes",
         [] {
             return onTheMap(
                 [](idmapui::Session &s) {
                     const QString p = s.data->path("main/party.dat");
                     testsupport::writeFile(p, testsupport::readFile(p).left(40));
                 },
                 [](frmIdeological *w) { w->mnuStatistics_Click(); });
         },
         "main/party.dat", "record 2", "103.vot"},
        {"colour 99 in the preferences",
         [] {
             return onTheMap([](idmapui::Session &) {
                 PrefsRecord p = PrefsRecord::decode(samplegen::defaultPrefsRecord());
                 p.YeaColor = 99;
                 gPrefs = PrefsRecord::decode(p.encode()); // as start-up reads it from the file
             });
         },
         "tallyscope.prf", "99", "103.lcr"},
        {"random 103.lcr",
         [] { return onTheMap([](idmapui::Session &s) { randomise(s.data->path("house/103.lcr"), 3); }); },
         "house/103.lcr", "Record 1 ", ""},
        {"random houses.dat",
         [] {
             return searching(
                 [](windowtest::Session &s) {
                     // Every count a plausible positive number, none the real one.
                     const QString p = s.data->path("main/houses.dat");
                     QByteArray bytes = testsupport::readFile(p);
                     std::mt19937 rng(4);
                     for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
                         qToLittleEndian<qint16>(static_cast<qint16>(2000 + rng() % 30000), bytes.data() + i);
                     testsupport::writeFile(p, bytes);
                 },
                 false);
         },
         "main/houses.dat", "record 103", ""},
        {"random 103.din",
         [] {
             return searching([](windowtest::Session &s) { randomise(s.data->path("house/103.din"), 5); }, true);
         },
         "house/103.din", "ecord 1 ", ""},
    };
    for (const DamagedCopy &c : copies) {
        SCOPED_TRACE(c.name);
        const Outcome o = c.meet();
        EXPECT_FALSE(o.partialWindow) << "a window shows partial figures";
        if (o.messages.size() != 1u) {
            std::string all;
            for (const auto &m : o.messages)
                all += m.text.toStdString() + " | ";
            ADD_FAILURE() << o.messages.size() << " messages: " << all;
            continue;
        }
        const QString &text = o.messages[0].text;
        EXPECT_EQ(o.messages[0].kind, QStringLiteral("error")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.names)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.alsoNames)) << text.toStdString();
        if (!c.mustNotName.isEmpty())
            EXPECT_FALSE(text.contains(c.mustNotName)) << text.toStdString();
    }
}
