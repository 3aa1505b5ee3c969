// Pictures of the search and list windows on the sample data set, saved as PNGs for people to
// look at: the search dialog, the subject and keyword dialogs, the list window with a filled
// queue, the information windows and the bookmark editor.

#include "browse/bookmarks.h"
#include "core/ui/dialogs.h"
#include "browse/ui/frmBookmark.h"
#include "browse/ui/frmInfo.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmQuickInfo.h"
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmSubjectAccess.h"
#include "browse/ui/frmViewCalls.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using uitest::saveScreenshot;
using uitest::whenShown;

// One continuous run: the search opens the list window, the list fills the queue, and the queue
// supplies the bookmark file, so the steps can't be reordered. A failed ASSERT ends the run, and
// the later pictures are not saved.
TEST(BrowseScreenshots, SearchSubjectKeywordListInfoBookmarks) {
    testsupport::RecordingSink sink;
    ResetSharedState();
    testsupport::TestDataSet data;
    data.applyPrefixes();
    // The count is raised before the store, so from a count of 0 the first number lands in slot 1
    // and the count ends on the last slot filled.
    for (int n : data.summary().houses)
        gHouseNumbers[++gHouseCount] = static_cast<int16_t>(n);
    for (int n : data.summary().senates)
        gSenateNumbers[++gSenateCount] = static_cast<int16_t>(n);
    gPrefs.DefaultHouse = -1;
    gPrefs.DefaultView = 'i';

    frmSelectSearch *s = Form<frmSelectSearch>();
    s->show();
    s->lstHouse->item(1)->setSelected(true);
    s->optIssue->setChecked(true);
    // setChecked doesn't emit clicked(), so the click handler is called directly.
    s->optIssue_Click();
    saveScreenshot(s, "browse_search_dialog.png");

    // Registered before btnStart_Click, the call that brings the dialog up; the handler also has
    // to dismiss it.
    whenShown<frmSubjectAccess>([](frmSubjectAccess *d) {
        d->lstSubject->item(1)->setSelected(true);
        d->lstSubject->item(4)->setSelected(true);
        // NoUpdate moves the current row without touching the selection, so rows 1 and 4 both stay
        // selected for the picture.
        d->lstSubject->setCurrentRow(4, QItemSelectionModel::NoUpdate);
        d->lstSubject_Click();
        saveScreenshot(d, "browse_subject_dialog.png");
        d->btnCancel_Click();
    });
    s->btnStart_Click();

    s->optKeyword->setChecked(true);
    s->optKeyword_Click();
    whenShown<frmKeyword>([](frmKeyword *k) {
        k->txtKeyword->setText("tax");
        k->cmbKey2->setCurrentIndex(2);
        k->txtKeyword2->setText("tariff");
        saveScreenshot(k, "browse_keyword_dialog.png");
        // "tax" was only for the picture; it is taken out and the combo box put back to its first
        // entry before OK starts the search.
        k->txtKeyword->setText("");
        k->cmbKey2->setCurrentIndex(0);
        k->btnOK_Click();
    });
    s->btnStart_Click();
    // Checked before Form is asked for the window, so the test stops here if the search opened
    // none.
    ASSERT_TRUE(FormLoaded<frmViewCalls>());
    frmViewCalls *v = Form<frmViewCalls>();
    // List rows count from 0, so these are rows 3, 6, 12, 18 and 24 of gRollCallTable. The current
    // row is set first because the handler takes no row argument.
    for (int r : {2, 5, 11, 17, 23}) {
        v->lstRollCalls->setCurrentRow(r);
        v->lstRollCalls_DblClick();
    }
    v->lstRollCalls->setCurrentRow(23);
    saveScreenshot(v, "browse_list_window.png");

    // Sample figures set by hand that agree with each other: (24 - 4) / 24 = 0.833. The labels
    // below repeat them as text and must be changed along with them.
    gCurSel = 2;
    gCongress = 103;
    gYeaCount = 31;
    gNayCount = 24;
    gNACount = 5;
    gClassErrors = 4;
    gPRE = 0.833f;
    gPREAvailable = true;
    frmInfo *info = Form<frmInfo>();
    info->lblYea->setText("31");
    info->lblNay->setText("24");
    info->lblInfo->setText("5\n4\n.833");
    std::vector<QByteArray> names;
    // Each name is padded with blanks to 12 characters.
    for (const char *n : {"ADAMS, J.   ", "BAKER, H.   ", "CLAY, W.    ", "DAVIS, R.   ", "EVANS, T.   ",
                          "FOX, M.     ", "GRAY, L.    ", "HALL, K.    ", "IVES, P.    "})
        names.push_back(n);
    ASSERT_TRUE(info->ShowRollCallInfo(names, 103));
    saveScreenshot(info, "browse_info_window.png");

    v->lstRollCalls->setCurrentRow(8);
    // List row 8 and table row 9 are the same roll call.
    ASSERT_TRUE(Form<frmQuickInfo>()->ShowRow(9));
    saveScreenshot(Form<frmQuickInfo>(), "browse_quick_info.png");

    const QString file = data.path("user/screenshot.bmk");
    QString error;
    // The file must exist before the editor loads it, and the queue must still hold its entries
    // here.
    ASSERT_TRUE(bookmarks::appendToFile(file, bookmarks::fromQueue(true), &error));
    // The hook answers the file dialog with this path, so btnLoad_Click needs no user.
    dialogs::SetFileDialogHook([file](const dialogs::FileRequest &) { return file; });
    frmBookmark *e = Form<frmBookmark>();
    e->show();
    e->btnLoad_Click();
    e->lstBookmark->setCurrentRow(1);
    e->lstBookmark_Click();
    saveScreenshot(e, "browse_bookmark_editor.png");
    // Removed so that later tests in the same process don't get this path; no ASSERT stands
    // between setting and clearing it.
    dialogs::SetFileDialogHook(nullptr);
}
