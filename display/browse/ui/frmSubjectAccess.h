#pragma once
// "Subject Access": the subjects of one code scheme (gCodeList) to choose from; Start leaves the
// chosen codes and texts in gSubjectCodes / gSubjectNames / gSubjectCount, Done sets
// gCancelRequested. Shown modally by the search; it unloads itself when it closes.

#include <QDialog>

class QGroupBox;
class QListWidget;
class QFrame;
class QLabel;
class QPushButton;

class frmSubjectAccess : public QDialog {
    Q_OBJECT
public:
    explicit frmSubjectAccess(QWidget *parent = nullptr);

    QGroupBox *fraSubject;
    QListWidget *lstSubject;
    QFrame *pnlInfo;
    QLabel *Label2;
    QLabel *lblSubject;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

public slots:
    void lstSubject_Click();
    void lstSubject_DblClick();
    void btnOK_Click();
    void btnCancel_Click();
    void btnHelp_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    bool m_done = false;
};
