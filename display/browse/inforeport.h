#pragma once
// The roll-call information report of frmInfo, saved as a text file (lines ending in CR LF) or
// printed in a fixed-pitch font with the long description cut into pieces of 80 characters.

#include "cell.h"

#include <QByteArray>

#include <vector>

struct InfoReport {
    Cell date;
    int rollCall = 0;
    QByteArray description; // column 2 of the roll call's row, unchanged
    bool isHouse = true;
    int congress = 0;
    int yea = 0, nay = 0, notVoting = 0, errors = 0;
    double pre = 0.0;
    bool preAvailable = true; // false in cross-tabulation mode: "n/a"
    QByteArray fields[5];     // the five fixed texts as shown (blank-padded)
    QByteArray details;       // the long text as shown in its box
    QByteArray column1;       // the not-shown names, each followed by a CR
    QByteArray column2;
};

namespace inforeport {

// "#.0##": no zero before the point, one to three decimals (0.857 ".857", 1 "1.0", 0 ".0").
QByteArray FormatPRE(double value);
// The long text as its box shows it: one enclosing pair of parentheses removed.
QByteArray WithoutEnclosingParentheses(const QByteArray &text);
// Text of 470 characters or more goes into the box with a scroll bar.
constexpr int kScrollingTextLength = 470;

// Report lines 1 to 33, each ending in CR LF.
QByteArray ReportBytes(const InfoReport &r);
// The printed lines: 1-25, the long text in pieces of 80 (a piece ends in "-" when the text has
// no blank at its last position), then 27-33 with each not-shown name on its own line.
std::vector<QByteArray> PrintLines(const InfoReport &r);
std::vector<QByteArray> PrintPieces(const QByteArray &text);

// The report of the current roll call of the maps from the shared state (gCurSel, the queue, the
// table, gIsHouse, gCongress, the counts and gPRE), with the window's texts.
InfoReport FromSharedState(const QByteArray (&fields)[5], const QByteArray &details, const QByteArray &column1,
                           const QByteArray &column2);

} // namespace inforeport
