// The search dialog, the list window and its queue on the sample data set.
#include "browse/ui/frmJump.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmSubjectAccess.h"
#include "browse/ui/frmViewCalls.h"
#include "browse/listtext.h"
#include "codepage.h"
#include "dataset.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

using windowtest::whenShown;

namespace {

// Selects the lines of a list (by index) and nothing else.
void selectLines(QListWidget *list, std::initializer_list<int> lines) {
    list->clearSelection();
    for (int i : lines)
        list->item(i)->setSelected(true);
}

frmViewCalls *searchAll(frmSelectSearch *s, std::initializer_list<int> lines) {
    s->optNone->setChecked(true);
    s->optNone_Click();
    selectLines(s->lstHouse, lines);
    s->btnStart_Click();
    return FormLoaded<frmViewCalls>() ? Form<frmViewCalls>() : nullptr;
}

void keywordSearch(frmSelectSearch *s, const QString &keyword) {
    s->optKeyword->setChecked(true);
    s->optKeyword_Click();
    whenShown<frmKeyword>([keyword](frmKeyword *k) {
        k->txtKeyword->setText(keyword);
        k->btnOK_Click();
    });
    s->btnStart_Click();
}

TEST(SearchWindow, OpensOnTheDefaultChamberWithTheCongressLines) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    EXPECT_EQ(s->windowTitle(), QString("Tallyscope Search Type"));
    EXPECT_TRUE(s->optHouse->isChecked());
    EXPECT_TRUE(s->optNone->isChecked());
    ASSERT_EQ(s->lstHouse->count(), 2);
    EXPECT_EQ(s->lstHouse->item(0)->text(), QString("1st\t1789-1790"));
    EXPECT_EQ(s->lstHouse->item(1)->text(), QString("103rd\t1993-1994"));
    EXPECT_EQ(s->lblNum->text(), QString("2"));
    EXPECT_EQ(s->lblCongress->text(), QString("Number of Houses:"));
    EXPECT_FALSE(s->fraSenate->isVisibleTo(s));

    s->optSenate->setChecked(true);
    s->optSenate_Click();
    EXPECT_EQ(s->lblCongress->text(), QString("Number of Senates:"));
    EXPECT_TRUE(s->fraSenate->isVisibleTo(s));
    EXPECT_FALSE(s->fraHouse->isVisibleTo(s));

    // The bookmark way: both lists off, a chamber click neither refills nor switches.
    s->optBookmark->setChecked(true);
    s->optBookmark_Click();
    EXPECT_FALSE(s->lstHouse->isEnabledTo(s->fraHouse));
    EXPECT_FALSE(s->lstSenate->isEnabledTo(s->fraSenate));
    s->optHouse->setChecked(true);
    s->optHouse_Click();
    EXPECT_TRUE(s->chamberIsHouse());
    EXPECT_TRUE(s->fraSenate->isVisibleTo(s));
    // Issue enables only the current chamber's list.
    s->optIssue->setChecked(true);
    s->optIssue_Click();
    EXPECT_TRUE(s->lstHouse->isEnabledTo(s->fraHouse));
    EXPECT_FALSE(s->lstSenate->isEnabledTo(s->fraSenate));
}

TEST(SearchWindow, LeavingTheBookmarkWayShowsTheListOfTheChamberTheSearchReads) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->show();
    // The House list shows with its 103rd chosen; the user turns to bookmarks, clicks Senate, then
    // turns back to a chronological search.
    selectLines(s->lstHouse, {1});
    s->optBookmark->setChecked(true);
    s->optBookmark_Click();
    s->optSenate->setChecked(true);
    s->optSenate_Click();
    EXPECT_TRUE(s->fraHouse->isVisibleTo(s)); // the bookmark way leaves the lists as they are
    s->optNone->setChecked(true);
    s->optNone_Click();
    // The list in view is the Senate's, the one Start reads, and nothing of it is chosen yet.
    EXPECT_TRUE(s->fraSenate->isVisibleTo(s));
    EXPECT_FALSE(s->fraHouse->isVisibleTo(s));
    EXPECT_EQ(s->lblCongress->text(), QString("Number of Senates:"));
    EXPECT_TRUE(s->lstSenate->isEnabled());
    EXPECT_TRUE(s->lstSenate->selectedItems().isEmpty());
    // Start asks for a Senate rather than searching the House the user can no longer see.
    s->btnStart_Click();
    EXPECT_EQ(session.sink.texts(), QStringList{"You must enter or select a Senate number."});
    EXPECT_FALSE(FormLoaded<frmViewCalls>());
    // The Senate chosen in view is the one searched.
    selectLines(s->lstSenate, {1});
    s->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmViewCalls>());
    EXPECT_FALSE(gIsHouse);
    EXPECT_EQ(gRollCallTable[1].congress, 103);

    // The same for the issue way, back to the House: only the House list shows and is on.
    s->optBookmark->setChecked(true);
    s->optBookmark_Click();
    s->optHouse->setChecked(true);
    s->optHouse_Click();
    EXPECT_TRUE(s->fraSenate->isVisibleTo(s));
    s->optIssue->setChecked(true);
    s->optIssue_Click();
    EXPECT_TRUE(s->fraHouse->isVisibleTo(s));
    EXPECT_FALSE(s->fraSenate->isVisibleTo(s));
    EXPECT_TRUE(s->lstHouse->isEnabled());
    EXPECT_FALSE(s->lstSenate->isEnabledTo(s->fraSenate));
}

TEST(SearchWindow, ChamberWithoutCongressesDisablesStart) {
    windowtest::Session session;
    gSenateCount = 0;
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->optSenate->setChecked(true);
    s->optSenate_Click();
    EXPECT_FALSE(s->btnStart->isEnabled());
    EXPECT_EQ(s->lblNum->text(), QString("0"));
    s->optHouse->setChecked(true);
    s->optHouse_Click();
    EXPECT_TRUE(s->btnStart->isEnabled());
}

TEST(SearchWindow, SearchListsTalliesAndDescriptions) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    frmViewCalls *v = searchAll(s, {0, 1});
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(s->isVisible() || FormLoaded<frmSelectSearch>()); // the dialog stays
    ASSERT_EQ(v->lstRollCalls->count(), gRollCallTableCount);
    EXPECT_EQ(gRollCallTable[1].congress, 1); // the lower-numbered House first
    EXPECT_EQ(gRollCallTable[gRollCallTableCount].congress, 103);
    EXPECT_EQ(gCongress, 103);
    for (int i : {0, 5, gRollCallTableCount - 1}) {
        const RollCallRow &row = gRollCallTable[i + 1];
        EXPECT_EQ(v->lstRollCalls->item(i)->text(), QString::number(row.yea) + "-" + QString::number(row.nay) + "\t" +
                                                        codepage::toUnicode(row.description));
    }
    EXPECT_EQ(v->lblMatches->text(), QString::number(gRollCallTableCount));
    EXPECT_EQ(v->windowTitle(), QString("View Matching Roll Calls"));
    // Two Congresses: the attachment menus are off; the sample set has its map files.
    EXPECT_FALSE(v->mnuText->isEnabled());
    EXPECT_TRUE(v->mnuUS->isEnabled());
    EXPECT_TRUE(v->mnuIdeological->isChecked());
    EXPECT_EQ(v->btnMap->text(), QString("Ideology"));
}

TEST(SearchWindow, NoCongressSelectedIsRefused) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->lstHouse->clearSelection();
    s->btnStart_Click();
    EXPECT_EQ(session.sink.texts(), QStringList{"You must enter or select a House number."});
    EXPECT_FALSE(FormLoaded<frmViewCalls>());
}

TEST(SearchWindow, QueueOperationsKeysAndTheEnableTable) {
    windowtest::Session session;
    frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {1});
    ASSERT_NE(v, nullptr);
    v->show();
    EXPECT_FALSE(v->btnTrack->isEnabled());
    EXPECT_FALSE(v->btnSpreadsheet->isEnabled());
    EXPECT_FALSE(v->btnCrossTab->isEnabled());
    EXPECT_TRUE(v->mnuCrossTab->isEnabled());

    selectLines(v->lstRollCalls, {2, 4});
    v->lstRollCalls->setCurrentRow(4, QItemSelectionModel::NoUpdate);
    v->btnAdd_Click();
    ASSERT_EQ(v->lstSelected->count(), 2);
    EXPECT_EQ(v->lstSelected->item(0)->text(), v->lstRollCalls->item(2)->text());
    EXPECT_EQ(gSelRowIndex[1], 3);
    EXPECT_EQ(gSelRowIndex[2], 5);
    EXPECT_EQ(gSelRollCalls[2], gRollCallTable[5].rollCall);
    EXPECT_EQ(v->lblTotalSel->text(), QString("2"));
    EXPECT_TRUE(v->btnTrack->isEnabled());
    EXPECT_TRUE(v->btnCrossTab->isEnabled());
    EXPECT_TRUE(v->mnuSpreadsheet->isEnabled());

    // Space adds the current line; a third entry switches Cross Tab off.
    v->lstRollCalls->setFocus();
    v->lstRollCalls->setCurrentRow(7);
    QTest::keyClick(v->lstRollCalls, Qt::Key_Space);
    ASSERT_EQ(v->lstSelected->count(), 3);
    EXPECT_EQ(gSelRowIndex[3], 8);
    EXPECT_FALSE(v->btnCrossTab->isEnabled());
    EXPECT_FALSE(v->mnuCrossTab->isEnabled());
    EXPECT_TRUE(v->lblDate->text().startsWith("House #103 Roll Call #8  "));

    // Backspace removes the selected queue line, Delete too.
    v->lstSelected->setFocus();
    v->lstSelected->setCurrentRow(1);
    QTest::keyClick(v->lstSelected, Qt::Key_Backspace);
    ASSERT_EQ(v->lstSelected->count(), 2);
    EXPECT_EQ(gSelRowIndex[2], 8);
    EXPECT_EQ(gSelCount, 2);
    EXPECT_TRUE(v->btnCrossTab->isEnabled());
    v->lstSelected->setCurrentRow(0);
    QTest::keyClick(v->lstSelected, Qt::Key_Delete);
    v->lstSelected->setCurrentRow(0);
    v->btnRemove_Click();
    EXPECT_EQ(v->lstSelected->count(), 0);
    EXPECT_FALSE(v->btnTrack->isEnabled());
    EXPECT_TRUE(v->btnRemove->isEnabled());
    EXPECT_TRUE(v->btnSpreadsheet->isEnabled());

    v->btnAll_Click();
    EXPECT_EQ(v->lstSelected->count(), gRollCallTableCount);
    EXPECT_EQ(v->lblRollCall->text(), QString("(none)"));
    for (int k : {1, 40, static_cast<int>(gRollCallTableCount)})
        EXPECT_EQ(gSelRowIndex[k], k);
    v->btnClear_Click();
    EXPECT_EQ(v->lstSelected->count(), 0);
    EXPECT_EQ(gSelCount, 0);
    for (QPushButton *b : {v->btnTrack, v->btnRating, v->btnRemove, v->btnClear, v->btnCrossTab, v->btnSpreadsheet})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(v->mnuCrossTab->isEnabled());

    // The quick box: a number within the list makes its line current.
    v->mtxQuick->setText("0012");
    v->mtxQuick_KeyPress(32);
    EXPECT_EQ(v->lstRollCalls->currentRow(), 11);
    EXPECT_EQ(v->mtxQuick->text(), QString("12"));
    v->mtxQuick->setText("999");
    v->mtxQuick_KeyPress(32);
    EXPECT_EQ(v->lstRollCalls->currentRow(), 11);

    // Start with an empty queue.
    v->btnStart_Click();
    EXPECT_EQ(session.sink.texts().last(), QString("You must select at least one roll call to view."));
    v->mnuCrossTab_Click();
    EXPECT_EQ(session.sink.texts().last(), QString("You must have two roll calls in your selection queue to cross tab."));
    EXPECT_FALSE(v->mnuCrossTab->isChecked());
}

TEST(SearchWindow, TheGeographicMapNeedsItsMapFiles) {
    // "US" by the preference: kept while the map files are there; with "map.dat" missing, or the
    // district outlines of the one House chosen, the ideological map is checked instead.
    struct Case {
        const char *removed;
        int line; // in the House list: 0 the 1st, 1 the 103rd
        bool us;
    };
    for (const Case &c : {Case{nullptr, 0, true}, Case{"main/map.dat", 0, false}, Case{"main/mapindex.dat", 1, false},
                          Case{"house/1.cds", 0, false}, Case{"house/1.cds", 1, true}}) {
        windowtest::Session session;
        if (c.removed) {
            ASSERT_TRUE(QFile::remove(session.data->path(c.removed))) << c.removed;
        }
        gPrefs.DefaultView = 'u';
        frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {c.line});
        ASSERT_NE(v, nullptr);
        const QString what = QString("%1, line %2").arg(c.removed ? c.removed : "nothing removed").arg(c.line);
        EXPECT_EQ(v->mnuUS->isChecked(), c.us) << qPrintable(what);
        EXPECT_EQ(v->mnuIdeological->isChecked(), !c.us) << qPrintable(what);
        EXPECT_EQ(v->btnMap->isEnabled(), c.us) << qPrintable(what);
        EXPECT_EQ(v->btnMap->text(), QString("US")) << qPrintable(what);
    }
}

TEST(SearchWindow, ViewAndCountToggles) {
    windowtest::Session session;
    ASSERT_TRUE(QFile::remove(session.data->path("main/map.dat")));
    gPrefs.DefaultView = 'u';
    frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {1});
    ASSERT_NE(v, nullptr);
    // "US" by the preference, but the map files are missing: ideological checked, button still "US".
    EXPECT_TRUE(v->mnuIdeological->isChecked());
    EXPECT_FALSE(v->btnMap->isEnabled());
    EXPECT_EQ(v->btnMap->text(), QString("US"));
    v->btnMap_Click();
    EXPECT_EQ(v->btnMap->text(), QString("Ideology"));
    v->btnMap_Click();
    EXPECT_EQ(v->btnMap->text(), QString("US"));
    EXPECT_TRUE(v->mnuUS->isChecked());
    EXPECT_EQ(v->btnAmount->text(), QString("Single"));
    v->btnAmount_Click();
    EXPECT_TRUE(v->mnuDouble->isChecked());
    EXPECT_EQ(v->btnAmount->text(), QString("Double"));
    v->mnuSingle_Click();
    EXPECT_TRUE(v->mnuSingle->isChecked());
    EXPECT_FALSE(v->mnuDouble->isChecked());
}

TEST(SearchWindow, FailedSearchLeavesTheOpenListTheQueueAndTheCongress) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    QPointer<frmViewCalls> v = searchAll(s, {1});
    ASSERT_TRUE(v);
    v->btnAll_Click();
    const int rows = gRollCallTableCount;
    const int queued = gSelCount;
    const QByteArray first = gRollCallTable[1].description;

    // Choosing the Senate in the dialog and failing there changes nothing of the House list.
    s->optSenate->setChecked(true);
    s->optSenate_Click();
    s->lstSenate->item(0)->setSelected(true);
    keywordSearch(s, "no such words anywhere");
    ASSERT_FALSE(session.sink.texts().isEmpty());
    EXPECT_TRUE(session.sink.texts().last().startsWith("Failed search: No matches found for"));
    EXPECT_TRUE(session.sink.texts().last().endsWith("Senate(s) searched: 1"));
    EXPECT_TRUE(v);
    EXPECT_EQ(Form<frmViewCalls>(), v.data());
    EXPECT_EQ(gRollCallTableCount, rows);
    EXPECT_EQ(gSelCount, queued);
    EXPECT_EQ(gRollCallTable[1].description, first);
    EXPECT_EQ(gCongress, 103);
    EXPECT_TRUE(gIsHouse);

    // A damaged roll-call file: an error naming it, and the list as it was.
    testsupport::writeFile(gSenateDir + "1s.rif", QByteArray(10, '\0'));
    s->optNone->setChecked(true);
    s->optNone_Click();
    s->btnStart_Click();
    EXPECT_TRUE(session.sink.texts().last().contains("1s.rif")) << session.sink.texts().last().toStdString();
    EXPECT_EQ(Form<frmViewCalls>(), v.data());
    EXPECT_EQ(gRollCallTableCount, rows);
}

TEST(SearchWindow, ASearchOfAnOlderGenerationSetSaysSo) {
    samplegen::Options o = samplegen::smallOptions();
    o.newGeneration = false;
    windowtest::Session session(o);
    gUseNewData = true; // the program reads the newer generation
    searchAll(Form<frmSelectSearch>(), {1});
    EXPECT_FALSE(FormLoaded<frmViewCalls>());
    ASSERT_EQ(session.sink.messages.size(), 1u);
    const QString &text = session.sink.messages[0].text;
    EXPECT_TRUE(text.startsWith("The data set is of the older record generation: \"" + gHouseDir + "103.lcr\""))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\"" + gHouseDir + "103.rif\" 80 roll-call records of 110 bytes")) << text.toStdString();
}

TEST(SearchWindow, KeywordSearchCannotBeStartedTwiceNorCloseTheDialogUnderIt) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    QPointer<frmSelectSearch> guard(s);
    selectLines(s->lstHouse, {0, 1});
    int reentered = 0;
    // While the search lets events through: a second Start and a close request.
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (!guard || !guard->isSearching())
            return;
        ++reentered;
        timer->stop();
        guard->btnStart_Click();
        guard->close();
    });
    s->optKeyword->setChecked(true);
    s->optKeyword_Click();
    whenShown<frmKeyword>([timer](frmKeyword *k) {
        k->txtKeyword->setText("");
        k->btnOK_Click();
        timer->start();
    });
    s->btnStart_Click();
    delete timer;
    EXPECT_EQ(reentered, 1);
    ASSERT_TRUE(FormLoaded<frmViewCalls>());
    EXPECT_EQ(Form<frmViewCalls>()->lstRollCalls->count(), 80 + 80); // one search, both Houses
    QApplication::processEvents();
    EXPECT_FALSE(FormLoaded<frmSelectSearch>()); // closed once the search had ended
}

// The roll calls of House 103 whose codes hit one of `codes`, counted from the records themselves.
std::vector<int> rollCallsWithCodes(QRadioButton *way, frmSelectSearch *s, const std::vector<int16_t> &codes) {
    const auto recs = dataset::readRollCallsNew(103, true, dataset::readCongressSize(103, true).rollCalls);
    std::vector<int> out;
    for (size_t i = 0; i < recs.size(); ++i) {
        const RollCallRecNew &r = recs[i];
        bool hit = false;
        for (int16_t c : codes) {
            if (way == s->optIssue)
                hit = hit || r.issueCode1 == c || r.issueCode2 == c;
            else if (way == s->optClausen)
                hit = hit || r.clausenCode == c;
            else
                hit = hit || r.peltzman1 == c || r.peltzman2 == c;
        }
        if (hit)
            out.push_back(static_cast<int>(i) + 1);
    }
    return out;
}

TEST(SearchWindow, CodeSearchThroughTheSubjectDialog) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    const struct {
        QRadioButton *way;
        const char *caption;
        const char *codeFile;
    } schemes[] = {
        {s->optIssue, "Subject Access: Issue Codes", "isscodes.dat"},
        {s->optClausen, "Subject Access: Clausen Codes", "clacodes.dat"},
        {s->optPeltzman, "Subject Access: Peltzman Codes", "pelcodes.dat"},
    };
    for (const auto &scheme : schemes) {
        SCOPED_TRACE(scheme.caption);
        selectLines(s->lstHouse, {1});
        scheme.way->setChecked(true);
        scheme.way->click();
        QString caption;
        whenShown<frmSubjectAccess>([&caption](frmSubjectAccess *d) {
            caption = d->windowTitle();
            d->lstSubject->clearSelection();
            d->lstSubject->item(0)->setSelected(true);
            d->lstSubject->item(2)->setSelected(true);
            d->btnOK_Click();
        });
        s->btnStart_Click();
        EXPECT_EQ(caption, QString::fromLatin1(scheme.caption));
        ASSERT_EQ(gSubjectCount, 2);
        EXPECT_EQ(gSubjectNames[1], gCodeList[1].text);
        EXPECT_EQ(gSubjectNames[2], gCodeList[3].text);
        EXPECT_EQ(gCodeIsIssue, scheme.way == s->optIssue);
        EXPECT_EQ(gCodeIsClausen, scheme.way == s->optClausen);

        // The rows listed are exactly the roll calls whose codes are the two chosen, in order.
        const std::vector<int> expected = rollCallsWithCodes(scheme.way, s, {gSubjectCodes[1], gSubjectCodes[2]});
        ASSERT_FALSE(expected.empty()) << "the sample set has roll calls with these codes";
        ASSERT_TRUE(FormLoaded<frmViewCalls>()) << session.sink.texts().join("|").toStdString();
        ASSERT_EQ(gRollCallTableCount, static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(gRollCallTable[static_cast<int>(i) + 1].rollCall, expected[i]);
            EXPECT_EQ(gRollCallTable[static_cast<int>(i) + 1].congress, 103);
        }
        EXPECT_EQ(Form<frmViewCalls>()->lstRollCalls->count(), static_cast<int>(expected.size()));
    }
    EXPECT_TRUE(session.sink.messages.empty()) << session.sink.texts().join("|").toStdString();

    // Done in the subject dialog ends the search silently and clears the request.
    whenShown<frmSubjectAccess>([](frmSubjectAccess *d) { d->btnCancel_Click(); });
    s->btnStart_Click();
    EXPECT_TRUE(session.sink.messages.empty());
    EXPECT_FALSE(gCancelRequested);
}

TEST(SearchWindow, KeywordFilterNarrowsTheListAndKeepsTheQueue) {
    windowtest::Session session;
    frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {1});
    ASSERT_NE(v, nullptr);
    v->btnAll_Click();
    const int queued = gSelCount;
    std::vector<int> numbers;
    for (int k = 1; k <= queued; ++k)
        numbers.push_back(gSelRollCalls[k]);
    const QByteArray word = gRollCallTable[3].description;
    whenShown<frmKeyword>([word](frmKeyword *k) {
        k->txtKeyword->setText(QString::fromLatin1(word).toLower());
        k->cmbKey2->setCurrentIndex(0);
        k->btnOK_Click();
    });
    v->btnKeyword_Click();
    ASSERT_GT(gRollCallTableCount, 0);
    EXPECT_LT(gRollCallTableCount, 80);
    EXPECT_EQ(v->lstRollCalls->count(), gRollCallTableCount);
    EXPECT_EQ(v->lblMatches->text(), QString::number(gRollCallTableCount));
    for (int i = 1; i <= gRollCallTableCount; ++i)
        EXPECT_EQ(v->lstRollCalls->item(i - 1)->text(), codepage::toUnicode(listtext::RollCallLine(gRollCallTable[i], false)));
    // The queue still names the queued roll calls, in order.
    ASSERT_EQ(gSelCount, queued);
    for (int k = 1; k <= queued; ++k)
        EXPECT_EQ(gRollCallTable[gSelRowIndex[k]].rollCall, numbers[static_cast<size_t>(k - 1)]);

    // Done in the dialog: nothing changes and no request is left behind.
    const int rows = gRollCallTableCount;
    whenShown<frmKeyword>([](frmKeyword *k) { k->btnCancel_Click(); });
    v->btnKeyword_Click();
    EXPECT_EQ(gRollCallTableCount, rows);
    EXPECT_FALSE(gCancelRequested);
    // The dialog keeps its entries between uses.
    EXPECT_EQ(Form<frmKeyword>()->txtKeyword->text(), QString::fromLatin1(word).toLower());
}

TEST(SearchWindow, AtMostOneHundredSubjects) {
    windowtest::Session session;
    QByteArray codes;
    for (int i = 1; i <= 120; ++i)
        codes += QByteArray::number(i).rightJustified(3, ' ') + "   SUBJECT " + QByteArray::number(i) + "\r\n";
    testsupport::writeFile(gMainDir + "clacodes.dat", codes);
    frmSelectSearch *s = Form<frmSelectSearch>();
    selectLines(s->lstHouse, {1});
    s->optClausen->setChecked(true);
    s->optClausen_Click();
    bool stayedOpen = false;
    whenShown<frmSubjectAccess>([&stayedOpen](frmSubjectAccess *d) {
        d->lstSubject->selectAll();
        d->btnOK_Click(); // refused: the dialog stays
        stayedOpen = FormLoaded<frmSubjectAccess>() && d->isVisible();
        d->lstSubject->clearSelection();
        for (int i = 0; i < 100; ++i)
            d->lstSubject->item(i)->setSelected(true);
        d->btnOK_Click();
    });
    s->btnStart_Click();
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(session.sink.texts().isEmpty());
    EXPECT_EQ(session.sink.texts().first(), QString("You can choose at most 100 subjects; 120 are selected."));
    EXPECT_EQ(gSubjectCount, 100);
    EXPECT_EQ(gSubjectCodes[100], 100);
    EXPECT_EQ(gSubjectNames[100], QByteArray("SUBJECT 100"));
}

TEST(SearchWindow, SmallScreenListsDescriptionsOnlyButSelectAllKeepsTheTallies) {
    windowtest::Session session;
    gSmallScreen = true;
    frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {1});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lstRollCalls->item(0)->text(), codepage::toUnicode(gRollCallTable[1].description));
    EXPECT_FALSE(v->mtxQuick->isVisibleTo(v));
    v->lstRollCalls->setCurrentRow(0);
    v->lstRollCalls_DblClick();
    EXPECT_EQ(v->lstSelected->item(0)->text(), v->lstRollCalls->item(0)->text());
    v->btnAll_Click();
    EXPECT_EQ(v->lstSelected->item(0)->text(), codepage::toUnicode(listtext::SelectAllLine(gRollCallTable[1])));
    gSmallScreen = false;
}

// The option a list gives its items (QListView::initViewItemOption is protected).
struct ItemOption : QListWidget {
    static QStyleOptionViewItem of(const QListWidget *list) {
        QStyleOptionViewItem opt;
        (list->*(&ItemOption::initViewItemOption))(&opt);
        return opt;
    }
};

// Every line of the list is as wide as a plain delegate needs for its text, and the scroll bar
// reaches the end of the widest.
void expectLinesWhole(QListWidget *list) {
    const QStyleOptionViewItem opt = ItemOption::of(list);
    QStyledItemDelegate plain;
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        const int needed = plain.sizeHint(opt, list->model()->index(i, 0)).width();
        widest = qMax(widest, needed);
        EXPECT_GE(list->visualItemRect(list->item(i)).width(), needed) << list->item(i)->text().toStdString();
    }
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), widest);
}

TEST(SearchWindow, LongLinesAreDrawnWhole) {
    windowtest::Session session;
    gIsHouse = true;
    // Short descriptions around one of the full 60 characters; the last line is short.
    for (int i = 1; i <= 30; ++i) {
        RollCallRow row;
        row.rollCall = static_cast<int16_t>(i);
        row.description = i == 12 ? QByteArray("ON PASSAGE OF THE BILL: THE VOTE ON H.R. 3753 (TAX MEASURES)") : QByteArray("A BILL");
        row.yea = 218;
        row.nay = 210;
        row.congress = 103;
        gRollCallTable[i] = row;
    }
    ASSERT_EQ(gRollCallTable[12].description.size(), 60);
    gRollCallTableCount = 30;
    frmViewCalls *v = Form<frmViewCalls>();
    v->show();
    uitest::settle();
    expectLinesWhole(v->lstRollCalls);
    // The queue too, and it widens as a longer line is added after a short one.
    v->lstRollCalls->setCurrentRow(0);
    v->lstRollCalls_DblClick();
    v->lstRollCalls->setCurrentRow(11);
    v->lstRollCalls_DblClick();
    v->lstRollCalls->setCurrentRow(2);
    v->lstRollCalls_DblClick();
    uitest::settle();
    expectLinesWhole(v->lstSelected);

    // The sample's own descriptions, of every length.
    UnloadForm<frmViewCalls>();
    v = searchAll(Form<frmSelectSearch>(), {0, 1});
    ASSERT_NE(v, nullptr);
    v->show();
    uitest::settle();
    expectLinesWhole(v->lstRollCalls);
}

// Every control of the window lies inside its client area (and each control of a frame or panel
// inside that), and no two cover each other.
void expectControlsInsideAndApart(QWidget *client) {
    std::vector<QWidget *> controls;
    for (QObject *o : client->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && w->isVisibleTo(client))
            controls.push_back(w);
    ASSERT_GE(controls.size(), 20u); // 19 buttons (and the quick box in the wide layout), frames, panels
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget *a = controls[i];
        EXPECT_TRUE(client->rect().contains(a->geometry())) << a->objectName().toStdString();
        for (QObject *o : a->children())
            if (auto *inner = qobject_cast<QWidget *>(o); inner && inner->isVisibleTo(a) && !inner->isWindow())
                EXPECT_TRUE(a->rect().contains(inner->geometry()))
                    << inner->objectName().toStdString() << " in " << a->objectName().toStdString();
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(a->geometry().intersects(controls[j]->geometry()))
                << a->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
    }
}

TEST(SearchWindow, EveryControlInsideTheListWindowAndNoneOverAnotherInBothLayouts) {
    for (bool small : {false, true}) {
        SCOPED_TRACE(small ? "compact layout" : "wide layout");
        windowtest::Session session;
        gSmallScreen = small;
        frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {1});
        ASSERT_NE(v, nullptr);
        v->show();
        uitest::settle();
        expectControlsInsideAndApart(v->centralWidget());
        for (QPushButton *b : v->centralWidget()->findChildren<QPushButton *>())
            EXPECT_TRUE(b->isVisibleTo(v)) << b->objectName().toStdString();
        if (small) {
            // The compact window fits a screen of 640 x 480 with room for its title bar.
            EXPECT_LE(v->width(), 640);
            EXPECT_LE(v->height(), 440);
        }
        gSmallScreen = false;
    }
}

namespace {
// Types `digits` into the Jump dialog and presses Enter: the position it answers, or 0 when it
// refuses.
int jumpByKeyboard(const char *digits) {
    whenShown<frmJump>([digits](frmJump *j) {
        QTest::keyClicks(j->mtxJump, digits);
        QTest::keyClick(j->mtxJump, Qt::Key_Return);
    });
    int position = 0;
    return frmJump::AskPosition(&position) ? position : 0;
}
} // namespace

TEST(JumpDialog, InAndOutOfRange) {
    windowtest::Session session;
    frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {1});
    ASSERT_NE(v, nullptr);
    selectLines(v->lstRollCalls, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    v->btnAdd_Click();
    ASSERT_EQ(gSelCount, 12);
    int position = 0;
    EXPECT_EQ(jumpByKeyboard("12"), 12);
    EXPECT_EQ(Form<frmJump>()->mtxJump->inputMask(), QString("00;_"));
    EXPECT_TRUE(Form<frmJump>()->mtxJump->text().isEmpty());

    whenShown<frmJump>([](frmJump *j) {
        QTest::keyClicks(j->mtxJump, "13");
        j->btnOK_Click();
    });
    EXPECT_FALSE(frmJump::AskPosition(&position));
    EXPECT_EQ(session.sink.texts().last(), QString("You must select a roll call within the range of selected roll calls."));

    const int messages = static_cast<int>(session.sink.messages.size());
    whenShown<frmJump>([](frmJump *j) {
        QTest::keyClicks(j->mtxJump, "5");
        j->btnCancel_Click();
    });
    EXPECT_FALSE(frmJump::AskPosition(&position));
    EXPECT_EQ(static_cast<int>(session.sink.messages.size()), messages);
    EXPECT_TRUE(FormLoaded<frmJump>()); // only hidden
}

TEST(JumpDialog, TheMaskFollowsTheQueueOfEachJump) {
    windowtest::Session session;
    frmViewCalls *v = searchAll(Form<frmSelectSearch>(), {1});
    ASSERT_NE(v, nullptr);
    selectLines(v->lstRollCalls, {0, 1, 2, 3, 4});
    v->btnAdd_Click();
    EXPECT_EQ(jumpByKeyboard("4"), 4); // first use: a queue of five, one digit

    // A longer queue in the same run takes its two digits.
    v->btnAll_Click();
    ASSERT_GE(gSelCount, 12);
    ASSERT_LE(gSelCount, 99);
    EXPECT_EQ(jumpByKeyboard("12"), 12);
    EXPECT_EQ(Form<frmJump>()->mtxJump->inputMask(), QString("00;_"));
}

} // namespace
