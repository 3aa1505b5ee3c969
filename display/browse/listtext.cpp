/*
 * Builds the display strings for Congresses, roll calls and captions from values passed in,
 * without changing shared state. ShownDescription and CaptionDisplay are two halves of one effect:
 * the first writes a doubled ampersand, the second gives what remains visible of it.
 */
#include "listtext.h"

#include "codepage.h"
#include "textformat.h"

namespace listtext {

QString FigureAppend(int n, int d) {
    if (n == 11 || n == 12 || n == 13 || n == 111 || n == 112 || n == 113)
        return QStringLiteral("th");
    switch (d) {
    case 1: return QStringLiteral("st");
    case 2: return QStringLiteral("nd");
    case 3: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

// For 103 the years are 2 * 103 + 1787 = 1993 and 1994, and the last digit 3 gives "rd".
QString CongressLine(int n) {
    return QString::number(n) + FigureAppend(n, n % 10) + QChar(9) + QString::number(2 * n + 1787) + QLatin1Char('-') +
           QString::number(2 * n + 1788);
}

QByteArray RollCallLine(const RollCallRow &row, bool smallScreen) {
    return smallScreen ? row.description : SelectAllLine(row);
}

QByteArray SelectAllLine(const RollCallRow &row) {
    return text::decimal(row.yea) + '-' + text::decimal(row.nay) + '\t' + row.description;
}

// The length stays the same because the blank is overwritten, not moved: "A & B" becomes "A &&B",
// which CaptionDisplay turns into "A &B". Later ampersands are left alone.
QByteArray ShownDescription(const QByteArray &description) {
    QByteArray shown = description;
    const qsizetype i = shown.indexOf(" &");
    if (i >= 0 && i + 2 < shown.size())
        shown[i + 2] = '&';
    return shown;
}

QString CaptionDisplay(const QString &caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i; // "&&" shows one ampersand, "&x" shows x
        }
        out += caption[i];
    }
    return out;
}

QString RollCallDateLine(const RollCallRow &row, bool isHouse) {
    return (isHouse ? QStringLiteral("House #") : QStringLiteral("Senate #")) + QString::number(row.congress) +
           QStringLiteral(" Roll Call #") + QString::number(row.rollCall) + QStringLiteral("  ") +
           codepage::toUnicode(row.date.toText());
}

// Zero, negative numbers and anything from 10000 up fall through to six digits.
int JumpMaskDigits(int n) {
    if (n >= 1 && n <= 9)
        return 1;
    if (n >= 10 && n <= 99)
        return 2;
    if (n >= 100 && n <= 999)
        return 3;
    if (n >= 1000 && n <= 9999)
        return 4;
    return 6;
}

} // namespace listtext
