#include "frmQuickInfo.h"

#include "browse/descriptions.h"
#include "browse/inforeport.h"
#include "core/ui/dialogs.h"
#include "dataerror.h"
#include "codepage.h"
#include "globals.h"
#include "messages.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using dialogs::Twips;

namespace {
QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(Twips(left), Twips(top), Twips(width), Twips(230));
    return l;
}
QPlainTextEdit *detailsBox(QWidget *parent, const char *name, bool scrollBar) {
    auto *t = new QPlainTextEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setReadOnly(true);
    t->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    t->setGeometry(Twips(120), Twips(840), Twips(4572), Twips(2412));
    return t;
}
} // namespace

frmQuickInfo::frmQuickInfo(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Quick Roll Call Information"));
    setWindowModality(Qt::NonModal);
    fraDetails = new QGroupBox(QStringLiteral("Details"), this);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setToolTip(QStringLiteral("This gives detailed information on the currently selected roll call."));
    fraDetails->setGeometry(Twips(240), Twips(120), Twips(4812), Twips(3372));
    lblGField = label(fraDetails, "lblGField", QStringLiteral("GField"), 120, 360, 1300);
    lblJField = label(fraDetails, "lblJField", QStringLiteral("JField"), 1440, 360, 1060);
    lblType = label(fraDetails, "lblType", QStringLiteral("Type"), 2520, 360, 940);
    lblHField = label(fraDetails, "lblHField", QStringLiteral("HField"), 3480, 360, 1200);
    lblLegislator = label(fraDetails, "lblLegislator", QStringLiteral("Legislator"), 120, 600, 4500);
    txtDetails = detailsBox(fraDetails, "txtDetails", false);
    txtDetailsSB = detailsBox(fraDetails, "txtDetailsSB", true);
    txtDetailsSB->setVisible(false);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    btnHelp->setGeometry(Twips(2760), Twips(3660), Twips(1000), Twips(372));
    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("Done"), QString(), true);
    btnOK->setGeometry(Twips(3960), Twips(3660), Twips(1000), Twips(372));
    connect(btnOK, &QPushButton::clicked, this, &frmQuickInfo::btnOK_Click);

    if (gSmallScreen) {
        txtDetails->resize(Twips(4300), txtDetails->height());
        txtDetailsSB->resize(Twips(4300), txtDetailsSB->height());
        fraDetails->resize(Twips(4550), fraDetails->height());
    }
    setFixedSize(Twips(5295), Twips(4425));
}

bool frmQuickInfo::ShowRow(int row) {
    RollCallInfoRec info;
    try {
        const RollCallRow &r = gRollCallTable[row];
        info = ReadRollCallInfo(r.congress, gIsHouse, r.rollCall);
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("loading roll call information")));
        return false;
    }
    lblGField->setText(codepage::toUnicode(info.GField));
    lblJField->setText(codepage::toUnicode(info.JField));
    lblType->setText(codepage::toUnicode(info.Type));
    lblHField->setText(codepage::toUnicode(info.HField));
    lblLegislator->setText(codepage::toUnicode(info.Legislator));
    // The text as read (its parentheses stay); each call shows only its own text.
    const bool scrolling = info.Text.size() >= inforeport::kScrollingTextLength;
    txtDetails->clear();
    txtDetailsSB->clear();
    txtDetails->setVisible(!scrolling);
    txtDetailsSB->setVisible(scrolling);
    (scrolling ? txtDetailsSB : txtDetails)->setPlainText(codepage::toUnicode(info.Text));
    show();
    // The top right corner of the screen.
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + area.width() - frameGeometry().width(), area.y());
    }
    raise();
    return true;
}

void frmQuickInfo::btnOK_Click() {
    hide();
    txtDetails->setVisible(true);
    txtDetailsSB->setVisible(false);
    close();
}
