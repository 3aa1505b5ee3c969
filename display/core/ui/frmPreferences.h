#pragma once
// The preference dialog: nine colour lists, default chamber, default map and symbol case.
// Done applies the choices to gPrefs for this run; Save also writes them as record 1 of
// "tallyscope.prf" (whole or not at all, the reserved bytes as they were read).
//
// A stored colour outside 0..15 cannot be shown in its list: the dialog names it in an error
// message, leaves that list without a choice, and writes the stored value back unchanged unless
// the user picks a colour there.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit frmPreferences(QWidget *parent = nullptr);

    QGroupBox *fraColor;
    QComboBox *cmbYeaColor;
    QComboBox *cmbNayColor;
    QComboBox *cmbNAcolor;
    QComboBox *cmbYeaNayColor;
    QComboBox *cmbNayYeaColor;
    QComboBox *cmbStartColor;
    QComboBox *cmbEndColor;
    QComboBox *cmbNoMatch;
    QComboBox *cmbYNSenColor;
    QLabel *lblYea;
    QLabel *lblNay;
    QLabel *lblNA;
    QLabel *lblYeaNay;
    QLabel *lblNayYea;
    QLabel *lblStart;
    QLabel *lblEnd;
    QLabel *lblNoMatchC;
    QLabel *lblYNSenColor;
    QGroupBox *fraView;
    QRadioButton *optHouse;
    QRadioButton *optSenate;
    QCheckBox *chkCase;
    QRadioButton *optUS;
    QRadioButton *optIdeological;
    QLineEdit *txtBackground;
    QComboBox *cmbBackColor;
    QComboBox *cmbFontName;
    QComboBox *cmbFontSize;
    QLabel *lblFontTest;
    QLabel *lblFontName;
    QLabel *lblFontSize;
    QGroupBox *fraGeneral;
    QPushButton *btnOK;
    QPushButton *btnSave;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

public slots:
    void btnOK_Click();
    void btnSave_Click();
    void btnCancel_Click();
    void btnHelp_Click();

public:
    void done(int result) override; // every way of closing the dialog unloads it
    // Paints a preview label's text in a palette colour.
    static void paintPreview(QLabel *preview, int paletteIndex);

private:
    void buildWindow();
    void Form_Load();
    void applyToPrefs();
    QComboBox *colourCombo(const char *name, const char *hint);
};
