/*
 * Lets the user edit the display preferences held in the global record gPrefs. The constructor
 * builds the controls and then loads them from the record; from there on the edits live in the
 * controls alone until Done or Save copies them back through applyToPrefs(). Save also writes the
 * record to the preferences file. The table kColours ties a list, its preview label and a record
 * field together, and the same table drives the layout, the loading and the storing of the
 * colours. The previews follow their lists through signals connected before the loading starts.
 */
#include "frmPreferences.h"

#include "appsettings.h"
#include "dialogs.h"
#include "globals.h"
#include "help.h"
#include "messages.h"
#include "prefs.h"
#include "startup.h"
#include "wholefile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Each colour list with its preview and the field of the preference record it edits.
struct ColourBinding {
    // These are pointers to members, not to objects, so one constant table serves whichever dialog
    // is open. They are resolved with this->* and gPrefs.*, which for the two widgets works only
    // once buildWindow() has created them.
    QComboBox *frmPreferences::*combo;
    QLabel *frmPreferences::*preview;
    int32_t PrefsRecord::*field;
    const char *what; // names the colour in messages
};
// The order here is the order on screen, two entries to a grid row. A new entry is placed, filled,
// loaded and stored by the loops over this table, but its combo box and label must be created in
// buildWindow() before the layout loop runs.
const ColourBinding kColours[] = {
    {&frmPreferences::cmbYeaColor, &frmPreferences::lblYea, &PrefsRecord::YeaColor, "Yea vote"},
    {&frmPreferences::cmbNayColor, &frmPreferences::lblNay, &PrefsRecord::NayColor, "Nay vote"},
    {&frmPreferences::cmbNAcolor, &frmPreferences::lblNA, &PrefsRecord::NAColor, "Not Available vote"},
    {&frmPreferences::cmbYeaNayColor, &frmPreferences::lblYeaNay, &PrefsRecord::YeaNayColor, "Yea-Nay cross tab"},
    {&frmPreferences::cmbNayYeaColor, &frmPreferences::lblNayYea, &PrefsRecord::NayYeaColor, "Nay-Yea cross tab"},
    {&frmPreferences::cmbStartColor, &frmPreferences::lblStart, &PrefsRecord::StartColor, "starting data"},
    {&frmPreferences::cmbEndColor, &frmPreferences::lblEnd, &PrefsRecord::EndColor, "ending data"},
    {&frmPreferences::cmbNoMatch, &frmPreferences::lblNoMatchC, &PrefsRecord::NoMatchColor, "no cross tab match"},
    {&frmPreferences::cmbYNSenColor, &frmPreferences::lblYNSenColor, &PrefsRecord::YNSenColor, "Yea-Nay Senate"},
};

// Building the QColor from a QRgb ignores any alpha bits, so the colour comes out opaque whatever
// the palette holds in the top byte.
QColor paletteColour(int index) { return QColor(QRgb(palette::rgb(index))); }

QLabel *previewLabel(const QString &caption, const char *name, QWidget *parent) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

// The window is not modal, so the rest of the program stays usable while it is open. The controls
// must be built before Form_Load() fills them. As the record is read at construction, a change
// made to gPrefs elsewhere while the dialog is open does not show in it, and Done or Save would
// write the dialog's values over it.
frmPreferences::frmPreferences(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tallyscope Preferences"));
    setWindowModality(Qt::NonModal);
    buildWindow();
    Form_Load();
}

QComboBox *frmPreferences::colourCombo(const char *name, const char *hint) {
    auto *c = new QComboBox(fraColor);
    c->setObjectName(QLatin1String(name));
    // A null hint leaves the list without a tool tip.
    if (hint)
        c->setToolTip(QString::fromLatin1(hint));
    c->setMinimumWidth(130);
    return c;
}

void frmPreferences::buildWindow() {
    // Comes first because colourCombo() and the preview labels below take this frame as their
    // parent.
    fraColor = new QGroupBox(QStringLiteral("Color Defaults"), this);
    fraColor->setObjectName(QStringLiteral("fraColor"));
    cmbYeaColor = colourCombo("cmbYeaColor", "This selects the color of 'Yea' vote tokens and districts, as well as a "
                                             "'Yea-Yea' cross-tab vote combination.");
    cmbNayColor = colourCombo("cmbNayColor", "This selects the color of 'Nay' vote tokens and districts, as well as a "
                                             "'Nay-Nay' cross-tab vote combination.");
    cmbNAcolor = colourCombo("cmbNAcolor", "This selects the color of 'Not Available' vote tokens and districts.");
    cmbYeaNayColor = colourCombo("cmbYeaNayColor", "This selects the color of cross-tabbed vote tokens, for a 'Yea' on the "
                                                   "current roll call, and a 'Nay' on the other one.");
    cmbNayYeaColor = colourCombo("cmbNayYeaColor", "This selects the color of cross-tabbed vote tokens, for a 'Nay' on the "
                                                   "current roll call, and a 'Yea' on the other one.");
    cmbStartColor = colourCombo(
        "cmbStartColor",
        "This selects the color of the (relative) minimum imported quantitative variable data. A number of user-selected "
        "intermediary shades is created between this color and the ending data color, with shades closer to this color "
        "being on the relatively low end of the data.");
    cmbEndColor = colourCombo(
        "cmbEndColor",
        "This selects the color of the (relative) maximum imported quantitative variable data. A number of user-selected "
        "intermediary shades is created between this color and the starting data color, with shades closer to this color "
        "being on the relatively high end of the data.");
    cmbNoMatch = colourCombo("cmbNoMatch", nullptr);
    cmbYNSenColor = colourCombo("cmbYNSenColor", nullptr);
    lblYea = previewLabel(QStringLiteral("&Yea Vote"), "lblYea", fraColor);
    lblNay = previewLabel(QStringLiteral("&Nay Vote"), "lblNay", fraColor);
    lblNA = previewLabel(QStringLiteral("N&ot Available"), "lblNA", fraColor);
    lblYeaNay = previewLabel(QStringLiteral("Yea-Nay Cross Tab"), "lblYeaNay", fraColor);
    lblNayYea = previewLabel(QStringLiteral("Nay-Yea Cross Tab"), "lblNayYea", fraColor);
    lblStart = previewLabel(QStringLiteral("Starting data color"), "lblStart", fraColor);
    lblEnd = previewLabel(QStringLiteral("Ending data color"), "lblEnd", fraColor);
    lblNoMatchC = previewLabel(QStringLiteral("No Cross Tab Match"), "lblNoMatchC", fraColor);
    lblYNSenColor = previewLabel(QStringLiteral("Yea-Nay Senate"), "lblYNSenColor", fraColor);
    auto *colours = new QGridLayout(fraColor);
    int row = 0;
    for (const ColourBinding &b : kColours) {
        QLabel *preview = this->*b.preview;
        QComboBox *combo = this->*b.combo;
        // The buddy makes the ampersand in a caption work as a shortcut: Alt+Y on "&Yea Vote"
        // moves the focus to its list. A QLabel without a buddy would show the ampersand as plain
        // text.
        preview->setBuddy(combo);
        // Even entries go to columns 0 and 1, odd ones to columns 2 and 3. Entry 3, the Yea-Nay
        // cross tab, lands in grid row 3 / 2 = 1 with its label in column 2 and its list in column
        // 3.
        colours->addWidget(preview, row / 2, (row % 2) * 2);
        colours->addWidget(combo, row / 2, (row % 2) * 2 + 1);
        ++row;
        // Choosing an entry (also the dialog's own choice at load) repaints the preview.
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), preview,
                [preview](int index) { frmPreferences::paintPreview(preview, index); });
    }

    fraView = new QGroupBox(QStringLiteral("Roll Call Viewing Defaults"), this);
    fraView->setObjectName(QStringLiteral("fraView"));
    optHouse = new QRadioButton(QStringLiteral("&House search"), fraView);
    optHouse->setObjectName(QStringLiteral("optHouse"));
    optHouse->setToolTip(QStringLiteral("This makes the House the default type of Congress to be searched and displayed."));
    optSenate = new QRadioButton(QStringLiteral("&Senate search"), fraView);
    optSenate->setObjectName(QStringLiteral("optSenate"));
    optSenate->setToolTip(QStringLiteral("This makes the Senate the default type of Congress to be searched and displayed."));
    chkCase = new QCheckBox(QStringLiteral("&Lower case tokens"), fraView);
    chkCase->setObjectName(QStringLiteral("chkCase"));
    chkCase->setToolTip(QStringLiteral("A check here indicates the default token letter is lowercase."));
    optUS = new QRadioButton(QStringLiteral("&US map display"), fraView);
    optUS->setObjectName(QStringLiteral("optUS"));
    optUS->setToolTip(QStringLiteral("This makes the default viewing type a US map."));
    optIdeological = new QRadioButton(QStringLiteral("&Ideological map display"), fraView);
    optIdeological->setObjectName(QStringLiteral("optIdeological"));
    optIdeological->setToolTip(QStringLiteral("This makes the default viewing of Tallyscope scalings an ideological map."));
    // The four radio buttons share one parent, and Qt treats such buttons as a single exclusive
    // set. The two groups split them, so that choosing a map type does not clear the choice of
    // chamber.
    auto *chamber = new QButtonGroup(this);
    chamber->addButton(optHouse);
    chamber->addButton(optSenate);
    auto *view = new QButtonGroup(this);
    view->addButton(optUS);
    view->addButton(optIdeological);
    auto *viewLayout = new QGridLayout(fraView);
    viewLayout->addWidget(optHouse, 0, 0);
    viewLayout->addWidget(optSenate, 1, 0);
    viewLayout->addWidget(chkCase, 2, 0);
    viewLayout->addWidget(optUS, 0, 1);
    viewLayout->addWidget(optIdeological, 1, 1);

    fraGeneral = new QGroupBox(QStringLiteral("General Preferences"), this);
    fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    txtBackground = new QLineEdit(QStringLiteral("Background"), fraGeneral);
    txtBackground->setObjectName(QStringLiteral("txtBackground"));
    // The field is a colour sample, not an input: its text is fixed and its background shows the
    // stored colour.
    txtBackground->setReadOnly(true);
    txtBackground->setAlignment(Qt::AlignCenter);
    cmbBackColor = new QComboBox(fraGeneral);
    cmbBackColor->setObjectName(QStringLiteral("cmbBackColor"));
    cmbFontName = new QComboBox(fraGeneral);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontSize = new QComboBox(fraGeneral);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    lblFontTest = new QLabel(QStringLiteral("The Quick Brown Fox Jumped Over The Lazy Dogs"), fraGeneral);
    lblFontTest->setObjectName(QStringLiteral("lblFontTest"));
    // On one line the sample would make the dialog wider than a 640 x 480 screen.
    lblFontTest->setWordWrap(true);
    lblFontName = new QLabel(QStringLiteral("&Font name"), fraGeneral);
    lblFontName->setObjectName(QStringLiteral("lblFontName"));
    lblFontName->setBuddy(cmbFontName);
    lblFontSize = new QLabel(QStringLiteral("Font &size"), fraGeneral);
    lblFontSize->setObjectName(QStringLiteral("lblFontSize"));
    lblFontSize->setBuddy(cmbFontSize);
    auto *general = new QGridLayout(fraGeneral);
    general->addWidget(txtBackground, 0, 0);
    general->addWidget(cmbBackColor, 0, 1);
    general->addWidget(lblFontName, 1, 0);
    general->addWidget(cmbFontName, 1, 1);
    general->addWidget(lblFontSize, 2, 0);
    general->addWidget(cmbFontSize, 2, 1);
    general->addWidget(lblFontTest, 3, 0, 1, 2);

    // Done is the default button, so Enter accepts the changes for this session without writing
    // the file.
    btnOK = dialogs::MakeButton(
        this, "btnOK", QStringLiteral("Done"),
        QStringLiteral(
            "This accepts your changes (if any) in Tallyscope preferences for the current session, but does not save them."),
        true);
    btnSave = dialogs::MakeButton(this, "btnSave", QStringLiteral("&Save"),
                                  QStringLiteral("This accepts your changes (if any) in Tallyscope preferences for the "
                                                 "current session, and saves them for future sessions."));
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Cancel"));
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    connect(btnOK, &QPushButton::clicked, this, &frmPreferences::btnOK_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmPreferences::btnSave_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPreferences::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmPreferences::btnHelp_Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {btnOK, btnSave, btnCancel, btnHelp})
        buttons->addWidget(b);
    auto *lower = new QHBoxLayout;
    lower->addWidget(fraView, 1);
    lower->addWidget(fraGeneral, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(fraColor);
    outer->addLayout(lower);
    outer->addLayout(buttons);
    // Gives the dialog its final size before Form_Load() centres it; centring first would use a
    // size that then changes.
    adjustSize();
}

// WindowText is the colour a label draws its text in, so the caption itself becomes the sample.
// The index can be -1: Form_Load() clears a list's choice before it sets the stored one, and that
// change also lands here.
void frmPreferences::paintPreview(QLabel *preview, int index) {
    QPalette pal = preview->palette();
    pal.setColor(QPalette::WindowText, paletteColour(index));
    preview->setPalette(pal);
}

void frmPreferences::Form_Load() {
    // 1. Centre on the screen.
    dialogs::CentreOnScreen(this);
    // 2. Previews from the record.
    paintPreview(lblYea, gPrefs.YeaColor);
    paintPreview(lblNay, gPrefs.NayColor);
    paintPreview(lblNA, gPrefs.NAColor);
    QPalette back = txtBackground->palette();
    // A line edit fills its background with the Base role, whereas the labels above are coloured
    // through WindowText.
    back.setColor(QPalette::Base, paletteColour(gPrefs.BackColor));
    txtBackground->setPalette(back);

    // 3, 4. The sixteen names in palette order (position = index), then the stored choices. A
    // colour no list can show leaves its list without a choice; the others are still set.
    QStringList refused;
    for (const ColourBinding &b : kColours) {
        QComboBox *combo = this->*b.combo;
        for (int i = 0; i < palette::kCount; ++i)
            combo->addItem(QString::fromLatin1(palette::name(i)));
        // Adding the first item to an empty combo box makes that item current. Without this reset,
        // a list whose stored colour is refused would show entry 0, and applyToPrefs() would then
        // replace the stored value with 0.
        combo->setCurrentIndex(-1);
        const int32_t stored = gPrefs.*b.field;
        // With 16 colours the accepted values are 0 to 15. A stored Nay colour of 16 leaves its
        // list blank and adds "the Nay vote color 16 is not one of the 16 colors" to the message.
        if (stored >= 0 && stored < palette::kCount)
            combo->setCurrentIndex(stored);
        else
            refused << QStringLiteral("the %1 color %2 is not one of the 16 colors").arg(QLatin1String(b.what)).arg(stored);
    }

    // 5-7. View, symbol case, chamber.
    (gPrefs.DefaultView == 'i' ? optIdeological : optUS)->setChecked(true);
    // Just the exact value is recognized in these three settings; anything else falls to the other
    // choice: upper case, the US map or the Senate. Accepting the dialog then stores that choice's
    // regular value in place of the unknown one.
    if (gPrefs.TokenCase == 'l')
        chkCase->setChecked(true);
    (gPrefs.DefaultHouse == -1 ? optHouse : optSenate)->setChecked(true);

    // Reported once, after the controls are set, so several bad colours give a single message with
    // the parts joined by "; " and the dialog is already complete behind it.
    if (!refused.isEmpty())
        ShowError(ErrorWhile(refused.join(QStringLiteral("; ")), QStringLiteral("editing user preferences")));
}

// Changes the record in memory and writes no file; Done and Save share it. The combo position is
// stored directly as the colour number, which holds because Form_Load() adds the names in palette
// order.
void frmPreferences::applyToPrefs() {
    for (const ColourBinding &b : kColours) {
        const int index = (this->*b.combo)->currentIndex();
        // A list without a choice (its stored colour could not be shown) keeps the stored value.
        if (index >= 0)
            gPrefs.*b.field = index;
    }
    gPrefs.TokenCase = chkCase->isChecked() ? 'l' : 'u';
    gPrefs.DefaultView = optUS->isChecked() ? 'u' : 'i';
    // The House is stored as -1, not 1, and Form_Load() compares with exactly that value, so the
    // two must change together.
    gPrefs.DefaultHouse = optHouse->isChecked() ? -1 : 0;
}

void frmPreferences::btnOK_Click() {
    applyToPrefs();
    close();
}

void frmPreferences::btnSave_Click() {
    // Must precede the write, because writeFile() is handed gPrefs and not the controls.
    applyToPrefs();
    QString error;
    if (!prefs::writeFile(startup::prefsPath(), gPrefs, &error)) {
        ShowError(ErrorWhile(error, QStringLiteral("saving preferences")));
        return; // gPrefs holds the new values; the dialog stays open
    }
    close();
}

// Leaves gPrefs as it is and has nothing to undo, since edits stay in the controls until Done or
// Save. After a failed save the record already holds the new values, and cancelling then does not
// bring the old ones back.
void frmPreferences::btnCancel_Click() { close(); }

void frmPreferences::btnHelp_Click() { ShowHelp(this, helpcontext::kPreferences); }

// Escape and the title bar's close button come through here as well, by way of reject(). The base
// call just hides the dialog; close() adds the close event, on which deletion depends if the
// dialog is set to be deleted on closing.
void frmPreferences::done(int result) {
    QDialog::done(result);
    close();
}
