#pragma once
// The About box: title with version, release date (the executable's own date), the map
// acknowledgements, and a button that shows a short summary of the system.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

class frmNewAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmNewAbout(QWidget *parent = nullptr);

    QLabel *lblTitle;
    QLabel *SubTitle;
    QLabel *Designers;
    QLabel *dos;
    QLabel *windows;
    QLabel *Label1;
    QLabel *lblCreateDate;
    QLabel *picIcon;
    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

    void done(int result) override; // every way of closing the box unloads it

public slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    void Form_Load();
};

// Shows the system summary in a message box titled with the program's title.
void StartSysInfo();
// "Release Date: " + the file's modification date and time, as "m/d/yyyy h:mm:ss AM".
QString ReleaseDateText(const QString &programFile);
