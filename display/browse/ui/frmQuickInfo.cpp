/*
 * Shows the description entry of one row of the roll-call table in a small window that does not
 * block the list it was opened from. ShowRow reads the entry, fills the inherited details frame
 * and shows the window at the top right; Done hides it, empties the frame and closes it.
 */
#include "frmQuickInfo.h"

#include "browse/descriptions.h"
#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "dataerror.h"
#include "globals.h"
#include "messages.h"

#include <QPushButton>

using dialogs::Twips;

frmQuickInfo::frmQuickInfo(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Quick Roll Call Information"));
    setWindowModality(Qt::NonModal);
    buildDetails(this, 240, 120, 360);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    btnHelp->setGeometry(Twips(2760), Twips(3660), Twips(1000), Twips(372));
    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("Done"), QString(), true);
    btnOK->setGeometry(Twips(3960), Twips(3660), Twips(1000), Twips(372));
    connect(btnOK, &QPushButton::clicked, this, &frmQuickInfo::btnOK_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmQuickInfo::btnHelp_Click);
    setFixedSize(Twips(5295), Twips(4425));
}

bool frmQuickInfo::ShowRow(int row) {
    RollCallInfoRec info;
    try {
        // The row gives the roll call and its Congress but not the chamber, which comes from
        // gIsHouse; the two must belong to the same committed search.
        const RollCallRow &r = gRollCallTable[row];
        info = ReadRollCallInfo(r.congress, gIsHouse, r.rollCall);
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("loading roll call information")));
        return false;
    }
    showDetails(info, info.Text); // the text as read: its parentheses stay
    show();
    dialogs::PlaceAtTopRight(this); // by its frame, once the window manager has added it
    raise();
    return true;
}

// The topic of the information windows, as the full information window's Help opens.
void frmQuickInfo::btnHelp_Click() { ShowHelp(this, 2110); }

void frmQuickInfo::btnOK_Click() {
    // Hidden first, so the user does not see the details being emptied.
    hide();
    resetDetails();
    close();
}
