/*
 * Builds the About box in code and fills in the parts known only at run time. The constructor
 * creates the labels, frames and buttons, lays them out, and then calls Form_Load, which adds the
 * version to the title and replaces the date text with the program file's own date. Closing by
 * button, key or title bar ends in done(), while the system summary comes from a free function
 * that needs no dialog.
 */
#include "frmNewAbout.h"

#include "dialogs.h"
#include "messages.h"
#include "startup.h"
#include "sysinfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Painted at run time, so no image file is needed. The three bars differ in height but share a
// base line at y = 34: 12 + 22, 20 + 14 and 27 + 7.
QPixmap programIcon() {
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(QPen(Qt::black, 1.5));
    // The inset of 2 leaves room for the outline, half of whose 1.5 pixel width falls outside the
    // rectangle.
    p.drawRoundedRect(QRectF(2, 2, 36, 36), 5, 5);
    // Three tally bars: Yea, Nay, not voting.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 200, 0));
    p.drawRect(QRectF(8, 12, 6, 22));
    p.setBrush(QColor(220, 0, 0));
    p.drawRect(QRectF(17, 20, 6, 14));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(26, 27, 6, 7));
    return pm;
}

QLabel *label(const QString &text, const char *name, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

frmNewAbout::frmNewAbout(QWidget *parent) : QDialog(parent) {
    setModal(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setStyleHint(QFont::SansSerif);
    tahoma.setPointSize(16);
    tahoma.setBold(true);
    lblTitle = label(QString::fromLatin1(messages::kProgramTitle), "lblTitle", this);
    lblTitle->setFont(tahoma);
    // The copy keeps the family and the sans-serif fallback; just the size and weight differ.
    QFont tahomaSmall = tahoma;
    tahomaSmall.setPointSize(10);
    tahomaSmall.setBold(false);
    SubTitle = label(QStringLiteral("Roll Call Displays of the US Congress, 1789-2000"), "SubTitle", this);
    SubTitle->setFont(tahomaSmall);
    picIcon = label(QString(), "picIcon", this);
    picIcon->setPixmap(programIcon());

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Designers = label(QStringLiteral("Designers:"), "Designers", Frame1);
    dos = label(QStringLiteral("DOS Programmer:"), "dos", Frame1);
    windows = label(QStringLiteral("Windows Programmer:"), "windows", Frame1);
    auto *credits = new QVBoxLayout(Frame1);
    credits->addWidget(Designers);
    credits->addWidget(dos);
    credits->addWidget(windows);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label1 = label(QStringLiteral("The maps for the 103-106th Houses and all the Senates are from licensed GIS maps "
                                  "distributed by ESRI, Inc. The maps are displayed with MapObjects LT 2 technology "
                                  "from ESRI."),
                   "Label1", Frame2);
    // Without wrapping, the whole text would stand on one line and stretch the dialog to its
    // length.
    Label1->setWordWrap(true);
    auto *acks = new QVBoxLayout(Frame2);
    acks->addWidget(Label1);

    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    lblCreateDate = label(QStringLiteral("Release Date: "), "lblCreateDate", this);
    lblCreateDate->setFont(arial);

    cmdOK = dialogs::MakeButton(this, "cmdOK", QStringLiteral("OK"), QString(), true);
    cmdSysInfo = dialogs::MakeButton(this, "cmdSysInfo", QStringLiteral("&System Info..."));
    connect(cmdOK, &QPushButton::clicked, this, &frmNewAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmNewAbout::cmdSysInfo_Click);

    auto *head = new QGridLayout;
    head->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    head->addWidget(lblTitle, 0, 1);
    head->addWidget(SubTitle, 1, 1);
    head->setColumnStretch(1, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto *foot = new QHBoxLayout;
    foot->addWidget(lblCreateDate, 1, Qt::AlignBottom);
    foot->addLayout(buttons);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(head);
    outer->addWidget(Frame1);
    outer->addWidget(Frame2);
    outer->addLayout(foot);
    setMinimumWidth(460);

    // Must come after the labels exist, since it reads and rewrites their texts.
    Form_Load();
}

QString ReleaseDateText(const QString &programFile) {
    // A file that does not exist has no valid date, which formats as empty text and leaves just
    // the prefix. A file changed on April 3, 2000 at 14:05:09 gives "Release Date: 4/3/2000
    // 2:05:09 PM".
    const QDateTime modified = QFileInfo(programFile).lastModified();
    // The general date format, in English whatever the system's language.
    return QStringLiteral("Release Date: ") + QLocale::c().toString(modified, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

void frmNewAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(messages::kProgramTitle));
    // Appends to the text already in the label, so a second call would add the suffix twice.
    lblTitle->setText(lblTitle->text() + startup::VersionSuffix());
    lblCreateDate->setText(ReleaseDateText(QCoreApplication::applicationFilePath()));
}

// Closing a visible QDialog goes through reject(), so OK also arrives in done() with the result
// Rejected.
void frmNewAbout::cmdOK_Click() { close(); }

void frmNewAbout::cmdSysInfo_Click() { StartSysInfo(); }

void StartSysInfo() { ShowMessage(QString::fromLatin1(messages::kProgramTitle), sysinfo::Summary()); }

// QDialog::done() hides the dialog without a close event. The close() that follows sends one, and
// a delete-on-close attribute, where set, takes effect there; the dialog is hidden by then, so
// reject() is not called again.
void frmNewAbout::done(int result) {
    QDialog::done(result);
    close();
}
