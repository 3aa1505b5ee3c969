#pragma once
// Lines and captions of the search dialog, the list window and the jump dialog.

#include "globals.h"

#include <QByteArray>
#include <QString>

namespace listtext {

// English ordinal suffix; 11, 12, 13, 111, 112 and 113 are the only exceptions to the last digit
// (so 211 gives "211st"). The caller passes lastDigit = n mod 10.
QString FigureAppend(int n, int lastDigit);
// "103rd" + tab + "1993-1994".
QString CongressLine(int congress);

// A line of the roll-call list: Yea "-" Nay, a tab and the description; the description alone
// on a small screen.
QByteArray RollCallLine(const RollCallRow &row, bool smallScreen);
// The line Select All writes, always with the tallies.
QByteArray SelectAllLine(const RollCallRow &row);

// The description as the current-roll-call label shows it: the first " &" is rewritten over three
// characters as " &&" (a blank, an ampersand and a blank between two words become " &&" followed
// directly by the second word); at the very end it stays as it is.
QByteArray ShownDescription(const QByteArray &description);
// What a caption looks like on screen: "&&" shows one ampersand, a single "&" marks an access key
// and is not shown (except as the last character).
QString CaptionDisplay(const QString &caption);
// "House #103 Roll Call #5  1/5/1993" (Senate: "Senate #...").
QString RollCallDateLine(const RollCallRow &row, bool isHouse);

// Digits of the jump dialog's mask for a queue of n: 1..9 one, 10..99 two, ... 1000..9999 four,
// anything else six.
int JumpMaskDigits(int n);

} // namespace listtext
