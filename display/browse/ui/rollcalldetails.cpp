/*
 * Lays out the details frame once, then refills it for each roll call. Both text boxes lie on the
 * same rectangle, so showing one means hiding the other, and every method here that switches them
 * sets both. buildDetails has to run first, because the other two methods use its widgets without
 * a null check.
 */
#include "rollcalldetails.h"

#include "browse/descriptions.h"
#include "browse/inforeport.h"
#include "codepage.h"
#include "core/ui/dialogs.h"
#include "globals.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

using dialogs::Twips;

namespace {
// The parent widget owns the label, so nothing here deletes it. The text passed in stays visible
// until showDetails replaces it.
QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(Twips(left), Twips(top), Twips(width), Twips(230));
    return l;
}
QPlainTextEdit *detailsBox(QWidget *parent, const char *name, bool scrollBar, int top) {
    auto *t = new QPlainTextEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setReadOnly(true);
    t->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    t->setGeometry(Twips(120), Twips(top), Twips(4572), Twips(2412));
    return t;
}
} // namespace

void RollCallDetailsFrame::buildDetails(QWidget *parent, int left, int top, int rowTop) {
    fraDetails = new QGroupBox(QStringLiteral("Details"), parent);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setToolTip(QStringLiteral("This gives detailed information on the currently selected roll call."));
    fraDetails->setGeometry(Twips(left), Twips(top), Twips(4812), Twips(3372));
    // The four columns leave gaps of 20 twips: the first ends at 120 + 1300 = 1420 and the next
    // starts at 1440.
    lblGField = label(fraDetails, "lblGField", QStringLiteral("GField"), 120, rowTop, 1300);
    lblJField = label(fraDetails, "lblJField", QStringLiteral("JField"), 1440, rowTop, 1060);
    lblType = label(fraDetails, "lblType", QStringLiteral("Type"), 2520, rowTop, 940);
    lblHField = label(fraDetails, "lblHField", QStringLiteral("HField"), 3480, rowTop, 1200);
    lblLegislator = label(fraDetails, "lblLegislator", QStringLiteral("Legislator"), 120, rowTop + 240, 4500);
    // With rowTop 360 the boxes start at 840 and end at 840 + 2412 = 3252, inside the frame's
    // height of 3372. A larger rowTop uses up that margin of 120.
    txtDetails = detailsBox(fraDetails, "txtDetails", false, rowTop + 480);
    txtDetailsSB = detailsBox(fraDetails, "txtDetailsSB", true, rowTop + 480);
    txtDetailsSB->setVisible(false);
    if (gSmallScreen) {
        txtDetails->resize(Twips(4300), txtDetails->height());
        txtDetailsSB->resize(Twips(4300), txtDetailsSB->height());
        fraDetails->resize(Twips(4550), fraDetails->height());
    }
}

void RollCallDetailsFrame::showDetails(const RollCallInfoRec &info, const QByteArray &text) {
    // Texts and labels are paired by index, so both arrays must keep the same order.
    const QByteArray fields[5] = {info.GField, info.JField, info.Type, info.HField, info.Legislator};
    QLabel *labels[5] = {lblGField, lblJField, lblType, lblHField, lblLegislator};
    for (int i = 0; i < 5; ++i)
        labels[i]->setText(codepage::toUnicode(fields[i]));
    const bool scrolling = info.Text.size() >= inforeport::kScrollingTextLength;
    // Both boxes are emptied, so the hidden one never keeps the previous roll call's text.
    txtDetails->clear();
    txtDetailsSB->clear();
    txtDetails->setVisible(!scrolling);
    txtDetailsSB->setVisible(scrolling);
    (scrolling ? txtDetailsSB : txtDetails)->setPlainText(codepage::toUnicode(text));
}

// The text itself stays in the boxes until the next showDetails.
void RollCallDetailsFrame::resetDetails() {
    txtDetails->setVisible(true);
    txtDetailsSB->setVisible(false);
}
