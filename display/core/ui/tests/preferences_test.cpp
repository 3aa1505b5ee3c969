// The preference dialog: what it shows of the record, Done, Save and Cancel, the bytes Save
// changes, colours it cannot show, and a Save that fails.

#include "core/ui/frmPreferences.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "prefs.h"
#include "samplegen.h"
#include "startup.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using testsupport::FileSizeLimit;
using testsupport::readFile;
using testsupport::RecordingSink;

namespace {
// A record whose reserved bytes are all different, so that any change to them shows.
QByteArray distinctRecord() {
    // Fields are set after the raw fill, so the record holds known values where a test looks and
    // patterned bytes everywhere else.
    PrefsRecord p = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    // The values run from 33 to 122: byte 0 gets 33, byte 1 gets 40, byte 13 gets 33 + 91 % 90 =
    // 34. As 7 and 90 share no factor, a value comes back only after 90 bytes, so a shifted or
    // blanked stretch is noticed.
    for (int i = 0; i < PrefsRecord::kLength; ++i)
        p.raw[i] = static_cast<char>(0x21 + (i * 7) % 90);
    p.DefaultView = 'i';
    p.TokenCase = 'u';
    // The ten colours all have different indexes, so a list wired to the wrong field shows a wrong
    // entry. Keep them distinct, and keep them in step with the table in ShowsTheRecord.
    p.YeaColor = 2;
    p.NayColor = 4;
    p.NAColor = 8;
    p.BackColor = 15;
    p.YeaNayColor = 6;
    p.NayYeaColor = 3;
    p.DefaultHouse = -1;
    p.StartColor = 9;
    p.EndColor = 12;
    p.NoMatchColor = 0;
    p.YNSenColor = 5;
    return p.encode();
}

class PreferencesTest : public ::testing::Test {
protected:
    // The data root has to point at the temporary directory before setRecord asks for the
    // preferences path, otherwise the record would be written somewhere else.
    void SetUp() override {
        ResetSharedState();
        startup::setDataRoot(dir.path());
        setRecord(distinctRecord());
    }
    // Closing a delete-on-close window merely posts its deletion. Sending the DeferredDelete
    // events here destroys the dialog before the sink and the directory go, and before the next
    // test starts.
    void TearDown() override {
        UnloadForm<frmPreferences>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startup::setDataRoot(QString());
    }
    // Writes the file and reads it back into gPrefs, so memory and disk agree when a dialog opens.
    // Call it before open(): a test that wants other values replaces the record first.
    void setRecord(const QByteArray &record) {
        testsupport::writeFile(startup::prefsPath(), record);
        gPrefs = prefs::readFile(startup::prefsPath());
    }
    // The pointer is good until the dialog closes. After a successful Save, Done or Cancel a test
    // has to call open() again.
    frmPreferences *open() {
        frmPreferences *d = Form<frmPreferences>();
        d->show();
        return d;
    }
    QTemporaryDir dir;
    RecordingSink sink;
};

// Offsets of the bytes a field occupies in the record.
std::vector<int> bytesOf(int offset, int width) {
    // bytesOf(62, 4) gives 62, 63, 64, 65.
    std::vector<int> out;
    for (int i = 0; i < width; ++i)
        out.push_back(offset + i);
    return out;
}
} // namespace

TEST_F(PreferencesTest, ShowsTheRecord) {
    frmPreferences *d = open();
    EXPECT_EQ(d->windowTitle(), "Tallyscope Preferences");
    EXPECT_FALSE(d->isModal());
    // The indexes repeat what distinctRecord() stores. The background colour is missing because it
    // has no filled list; it is checked through txtBackground below.
    const std::vector<std::pair<QComboBox *, int>> combos = {
        {d->cmbYeaColor, 2}, {d->cmbNayColor, 4}, {d->cmbNAcolor, 8}, {d->cmbYeaNayColor, 6}, {d->cmbNayYeaColor, 3},
        {d->cmbStartColor, 9}, {d->cmbEndColor, 12}, {d->cmbNoMatch, 0}, {d->cmbYNSenColor, 5}};
    const QStringList names = {"Black", "Blue",       "Green",       "Cyan",       "Red",       "Magenta",
                               "Yellow", "White",     "Gray",        "Light Blue", "Light Green", "Light Cyan",
                               "Light Red", "Light Magenta", "Light Yellow", "Bright White"};
    for (const auto &[combo, index] : combos) {
        // Fatal on purpose: with fewer entries the text comparisons that follow would only add
        // noise.
        ASSERT_EQ(combo->count(), 16) << combo->objectName().toStdString();
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(combo->itemText(i), names[i]);
        EXPECT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
    }
    EXPECT_EQ(d->cmbEndColor->currentText(), "Light Red");
    // The labels preview the stored colours: EndColor 12 is Light Red (255, 0, 0), YeaColor 2 is
    // Green (0, 128, 0), and BackColor 15 is Bright White, shown as the base of the text field.
    EXPECT_EQ(d->lblEnd->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(d->lblYea->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(d->txtBackground->palette().color(QPalette::Base), QColor(255, 255, 255));
    // View 'i' selects the ideological map, case 'u' leaves the lower-case box clear, and
    // DefaultHouse -1 selects the House.
    EXPECT_TRUE(d->optIdeological->isChecked());
    EXPECT_FALSE(d->optUS->isChecked());
    EXPECT_FALSE(d->chkCase->isChecked());
    EXPECT_TRUE(d->optHouse->isChecked());
    // These three lists exist on the dialog but stay without entries.
    EXPECT_EQ(d->cmbBackColor->count(), 0);
    EXPECT_EQ(d->cmbFontName->count(), 0);
    EXPECT_EQ(d->cmbFontSize->count(), 0);
    // Every stored colour lies within 0 to 15, so opening the dialog has nothing to report.
    EXPECT_TRUE(sink.messages.empty());
    // Choosing repaints the preview beside the list.
    d->cmbNoMatch->setCurrentIndex(14);
    EXPECT_EQ(d->lblNoMatchC->palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

// text() returns the caption with its ampersand, which marks the keyboard mnemonic. Comparing the
// raw text therefore pins the access keys too, such as the "o" in "N&ot Available".
TEST_F(PreferencesTest, CaptionsAndHints) {
    frmPreferences *d = open();
    EXPECT_EQ(d->btnOK->text(), "Done");
    EXPECT_EQ(d->btnSave->text(), "&Save");
    EXPECT_EQ(d->btnCancel->text(), "Cancel");
    EXPECT_EQ(d->btnHelp->text(), "Help");
    EXPECT_EQ(d->optHouse->text(), "&House search");
    EXPECT_EQ(d->optSenate->text(), "&Senate search");
    EXPECT_EQ(d->chkCase->text(), "&Lower case tokens");
    EXPECT_EQ(d->optUS->text(), "&US map display");
    EXPECT_EQ(d->optIdeological->text(), "&Ideological map display");
    EXPECT_EQ(d->lblYea->text(), "&Yea Vote");
    EXPECT_EQ(d->lblNA->text(), "N&ot Available");
    EXPECT_EQ(d->lblYNSenColor->text(), "Yea-Nay Senate");
    EXPECT_EQ(d->lblFontTest->text(), "The Quick Brown Fox Jumped Over The Lazy Dogs");
    EXPECT_EQ(d->cmbNAcolor->toolTip(), "This selects the color of 'Not Available' vote tokens and districts.");
    EXPECT_EQ(d->btnSave->toolTip(), "This accepts your changes (if any) in Tallyscope preferences for the current "
                                     "session, and saves them for future sessions.");
    EXPECT_EQ(d->chkCase->toolTip(), "A check here indicates the default token letter is lowercase.");
    EXPECT_EQ(d->cmbYeaColor->objectName(), "cmbYeaColor");
    EXPECT_EQ(d->objectName(), "frmPreferences");
}

TEST_F(PreferencesTest, FitsAScreenOf640By480WithEveryTextWhole) {
    frmPreferences *d = open();
    // Lets the pending show and layout events run, so the sizes measured below are the final ones.
    QCoreApplication::processEvents();
    // Room for the window manager's frame and title bar on a 640 x 480 screen.
    EXPECT_LE(d->width(), 624);
    // The allowance is 16 pixels of width (640 - 624) and 40 of height (480 - 440).
    EXPECT_LE(d->height(), 440);
    // The layout's own minimum must fit as well, or the dialog could not be kept this narrow.
    EXPECT_LE(d->minimumSizeHint().width(), 624);
    // Every caption gets the room it asks for, the wrapped sample line its whole height.
    for (QLabel *l : d->findChildren<QLabel *>()) {
        // The height of a wrapped label depends on the width it was given, so its minimum hint
        // would not tell whether all its lines fit.
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->minimumSizeHint().height();
        EXPECT_GE(l->height(), needed) << l->objectName().toStdString();
        if (!l->wordWrap())
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        // Labels may sit inside nested containers, so the position is mapped to the dialog's
        // coordinates before it is compared with the dialog's rectangle.
        EXPECT_TRUE(d->rect().contains(QRect(l->mapTo(d, QPoint(0, 0)), l->size()))) << l->objectName().toStdString();
    }
    for (QPushButton *b : d->findChildren<QPushButton *>())
        EXPECT_TRUE(d->rect().contains(QRect(b->mapTo(d, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
}

TEST_F(PreferencesTest, SaveChangesOnlyTheChosenFields) {
    const QByteArray before = readFile(startup::prefsPath());
    frmPreferences *d = open();
    d->cmbYeaColor->setCurrentIndex(10);
    d->cmbYNSenColor->setCurrentIndex(13);
    d->chkCase->setChecked(true);
    d->optUS->setChecked(true);
    d->optSenate->setChecked(true);
    // The handler is called directly, without a mouse click. It closes the dialog, so d must not
    // be used afterwards.
    d->btnSave_Click();
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
    EXPECT_FALSE(FormLoaded<frmPreferences>()) << "Save closes the dialog";

    const QByteArray after = readFile(startup::prefsPath());
    ASSERT_EQ(after.size(), 270);
    // Collects the offsets that differ and then checks them against the allowed ones. Not every
    // allowed byte has to change: going from 2 to 10 can leave three of the four YeaColor bytes as
    // they were.
    std::vector<int> changed;
    for (int i = 0; i < 270; ++i)
        if (after[i] != before[i])
            changed.push_back(i);
    // Only bytes of DefaultView (60), TokenCase (61), YeaColor (62-65), DefaultHouse (124-125) and
    // YNSenColor (156-159) may differ.
    std::vector<int> allowed = {60, 61};
    for (int i : bytesOf(62, 4))
        allowed.push_back(i);
    for (int i : bytesOf(124, 2))
        allowed.push_back(i);
    for (int i : bytesOf(156, 4))
        allowed.push_back(i);
    for (int i : changed)
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), i), allowed.end()) << "byte " << i << " changed";
    // Decoding shows that the permitted bytes hold the right values: the ticked box becomes 'l',
    // the US map 'u' and the Senate 0. NayColor and BackColor stand for the fields nobody touched.
    const PrefsRecord saved = PrefsRecord::decode(after);
    EXPECT_EQ(saved.YeaColor, 10);
    EXPECT_EQ(saved.YNSenColor, 13);
    EXPECT_EQ(saved.TokenCase, 'l');
    EXPECT_EQ(saved.DefaultView, 'u');
    EXPECT_EQ(saved.DefaultHouse, 0);
    EXPECT_EQ(saved.NayColor, 4);
    EXPECT_EQ(saved.BackColor, 15);
    // These ranges cover bytes 0-59, 78-115 and 160-269, which must survive a save bit for bit.
    EXPECT_EQ(after.mid(0, 60), before.mid(0, 60));
    EXPECT_EQ(after.mid(78, 38), before.mid(78, 38));
    EXPECT_EQ(after.mid(160, 110), before.mid(160, 110));
    // After a successful Save the values in memory and the file are the same record.
    EXPECT_EQ(gPrefs.encode(), after);
}

TEST_F(PreferencesTest, DoneAppliesForTheRunOnlyAndCancelChangesNothing) {
    const QByteArray file = readFile(startup::prefsPath());
    frmPreferences *d = open();
    d->cmbNayColor->setCurrentIndex(1);
    d->btnCancel_Click();
    EXPECT_FALSE(FormLoaded<frmPreferences>());
    EXPECT_EQ(gPrefs.NayColor, 4);

    // Cancel unloaded the first dialog, so this creates a new one, which fills its lists from
    // gPrefs and not from the abandoned choice.
    d = open();
    EXPECT_EQ(d->cmbNayColor->currentIndex(), 4) << "a fresh dialog after Cancel";
    d->cmbNayColor->setCurrentIndex(1);
    d->optSenate->setChecked(true);
    d->btnOK_Click();
    EXPECT_FALSE(FormLoaded<frmPreferences>());
    EXPECT_EQ(gPrefs.NayColor, 1);
    EXPECT_EQ(gPrefs.DefaultHouse, 0);
    EXPECT_EQ(readFile(startup::prefsPath()), file) << "Done does not write";
    // The next start-up reads the file's values again.
    EXPECT_EQ(prefs::readFile(startup::prefsPath()).NayColor, 4);
}

TEST_F(PreferencesTest, OtherValuesOfViewChamberAndCase) {
    PrefsRecord p = PrefsRecord::decode(distinctRecord());
    // Neither value is one the dialog saves in the tests above: a blank view shows as the US map,
    // and a DefaultHouse of 1 shows as the Senate just as 0 does.
    p.DefaultView = ' ';
    p.DefaultHouse = 1; // not -1
    p.TokenCase = 'l';
    setRecord(p.encode());
    frmPreferences *d = open();
    EXPECT_TRUE(d->optUS->isChecked());
    EXPECT_TRUE(d->optSenate->isChecked());
    EXPECT_TRUE(d->chkCase->isChecked());
}

TEST_F(PreferencesTest, ColourOutsideThePaletteIsNamedAndKept) {
    PrefsRecord p = PrefsRecord::decode(distinctRecord());
    // One value above the range 0 to 15 and one below it, so both ends of the check are covered.
    p.YeaColor = 23;
    p.EndColor = -4;
    setRecord(p.encode());
    frmPreferences *d = open();
    // Both bad colours are gathered into a single message, separated by a semicolon, instead of
    // one message each.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, "error");
    EXPECT_EQ(sink.messages[0].text, "An error (the Yea vote color 23 is not one of the 16 colors; the ending data color "
                                     "-4 is not one of the 16 colors) has occurred while editing user preferences.");
    // An index of -1 means that nothing is selected.
    EXPECT_EQ(d->cmbYeaColor->currentIndex(), -1);
    EXPECT_EQ(d->cmbEndColor->currentIndex(), -1);
    // The lists after it are still set, and so are the options.
    EXPECT_EQ(d->cmbNayColor->currentIndex(), 4);
    EXPECT_EQ(d->cmbYNSenColor->currentIndex(), 5);
    EXPECT_TRUE(d->optHouse->isChecked());
    // Saving without a choice writes the stored values back; a choice replaces one.
    d->cmbEndColor->setCurrentIndex(7);
    // The Yea list still stands at -1. Save must take that as "no choice" and keep 23, not store
    // -1 as a colour.
    d->btnSave_Click();
    const PrefsRecord saved = prefs::readFile(startup::prefsPath());
    EXPECT_EQ(saved.YeaColor, 23);
    EXPECT_EQ(saved.EndColor, 7);
    EXPECT_EQ(saved.NayColor, 4);
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldFileAndTheDialog) {
    const QByteArray before = readFile(startup::prefsPath());
    frmPreferences *d = open();
    d->cmbYeaColor->setCurrentIndex(11);
    {
        // The limit lasts as long as this block. It has to be gone before the second Save below,
        // which is expected to succeed.
        const FileSizeLimit limit(100); // the record is 270 bytes
        d->btnSave_Click();
    }
    EXPECT_EQ(readFile(startup::prefsPath()), before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, "error");
    // The text between the brackets describes the write failure and may differ between systems, so
    // only the fixed ends are compared.
    EXPECT_TRUE(sink.messages[0].text.startsWith("An error ("));
    EXPECT_TRUE(sink.messages[0].text.endsWith(") has occurred while saving preferences."));
    EXPECT_TRUE(FormLoaded<frmPreferences>()) << "the dialog stays open";
    // Save updates gPrefs before it writes, so a failed write leaves memory ahead of the file.
    EXPECT_EQ(gPrefs.YeaColor, 11) << "the run already has the new values";
    // Once writing works again, Save succeeds.
    d->btnSave_Click();
    EXPECT_EQ(prefs::readFile(startup::prefsPath()).YeaColor, 11);
}
