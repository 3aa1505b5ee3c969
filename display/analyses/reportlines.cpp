/*
 * Builds report lines as pieces at columns and renders them as file bytes or on a printer. Lines
 * appends whole lines, while row() hands out a RowBuilder that keeps writing to the last line of
 * its Lines, so a row has to be finished before anything else is added. fileBytes writes fileOnly
 * lines like the others and leaves tabs untouched; printLine works out the tab stops itself and
 * leaves the skipping of fileOnly lines to its caller.
 */
#include "reportlines.h"

#include "globals.h"
#include "textformat.h"

#include <QList>

namespace report {

PrintFont printFont(Font f) {
    switch (f) {
    case Font::Title:
        return {QStringLiteral("Arial"), 16, true, true, false};
    case Font::Congress:
        return {QStringLiteral("Arial"), 14, false, false, false};
    case Font::Body:
        break;
    }
    return {QStringLiteral("Arial"), 12, false, false, false};
}

RowBuilder &RowBuilder::put(const QByteArray &text) {
    Line &line = m_owner.m_lines.back();
    line.pieces.push_back({m_next, text});
    // One byte counts as one column, which holds for single-byte code pages: "Yea" put at column 1
    // leaves m_next at 4.
    m_next += static_cast<int>(text.size());
    return *this;
}

RowBuilder &RowBuilder::at(int column, const QByteArray &text) {
    if (m_next > column) {
        Line next;
        next.font = m_font;
        // The new line becomes the last one, which is where put() writes; later fields of the row
        // follow it there.
        m_owner.m_lines.push_back(next);
    }
    m_next = column;
    return put(text);
}

Lines &Lines::text(const QByteArray &whole) {
    Line line;
    line.font = m_font;
    if (!whole.isEmpty())
        line.pieces.push_back({1, whole});
    m_lines.push_back(std::move(line));
    return *this;
}

Lines &Lines::fileOnly(const QByteArray &whole) {
    text(whole);
    m_lines.back().fileOnly = true;
    return *this;
}

Lines &Lines::tabbed(const QByteArray &whole) {
    text(whole);
    m_lines.back().tabbed = true;
    return *this;
}

RowBuilder Lines::row() {
    Line line;
    line.font = m_font;
    m_lines.push_back(line);
    return RowBuilder(*this, m_font);
}

QByteArray Lines::fileBytes() const {
    QByteArray out;
    for (const Line &line : m_lines) {
        QByteArray text;
        for (const Piece &p : line.pieces) {
            // With "Yea 7 " already 6 bytes long, a piece at column 10 gets 3 blanks before it.
            // Text already at or past the column gets none.
            if (static_cast<int>(text.size()) < p.column - 1)
                text += QByteArray(p.column - 1 - static_cast<int>(text.size()), ' ');
            text += p.text;
        }
        out += text;
        out += text::kCrLf;
    }
    return out;
}

QByteArray number(long long value) { return text::printListNumber(value); }

QByteArray dashes(const QByteArray &over) { return QByteArray(over.size(), '-'); }

QByteArray trimBlanks(const QByteArray &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.mid(begin, end - begin);
}

void printLine(Printer &printer, const Line &line) {
    printer.setFont(printFont(line.font));
    if (!line.tabbed || line.pieces.empty()) {
        printer.printLine(line.pieces);
        return;
    }
    std::vector<Piece> pieces;
    int column = 1;
    bool first = true;
    for (const QByteArray &part : line.pieces.front().text.split('\t')) {
        if (!first)
            column = (column - 1) / 8 * 8 + 9; // the next stop: columns 9, 17, 25, ...
        first = false;
        // An empty part, as between two adjacent tabs, makes no piece, but the column has already
        // moved on by a stop.
        if (!part.isEmpty())
            pieces.push_back({column, part});
        column += static_cast<int>(part.size());
    }
    printer.printLine(pieces);
}

CancelFlagScope::CancelFlagScope() { gCancelRequested = false; }
CancelFlagScope::~CancelFlagScope() { gCancelRequested = false; }

} // namespace report
