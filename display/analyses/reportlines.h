#pragma once
// Lines of the rating and tracking reports, built once for both outputs: the file takes them as
// bytes (pieces padded with blanks to their columns, CR LF), the printer as pieces placed at
// character columns in the line's font. Texts stay bytes of the data's code page throughout.
//
//     report::Lines out;
//     out.font(report::Font::Title).text(title);
//     out.row().put("Yea").at(4, report::number(7)).at(10, "12-300").at(18, description);
//     QByteArray file = out.fileBytes();

#include "printout.h"
#include "progress.h"

#include <QByteArray>

#include <vector>

namespace report {

// The three fonts of a printed report: the title in Arial 16 bold and underlined, the Congress
// lines in 14 point, the rest in 12 point.
enum class Font { Title, Congress, Body };
PrintFont printFont(Font f);

struct Piece {
    int column = 1; // counted from 1
    QByteArray text;
};

struct Line {
    Font font = Font::Body;
    std::vector<Piece> pieces; // empty: an empty line
    bool fileOnly = false;     // the dash line under the title is not printed
    bool tabbed = false;       // one piece whose tab characters stand for tab stops
};

// A field starting at a fixed column moves to that column of a new line when the line is
// already past it; exactly at the column it follows directly.
class Lines;
class RowBuilder {
public:
    RowBuilder &put(const QByteArray &text);
    RowBuilder &at(int column, const QByteArray &text);

private:
    friend class Lines;
    RowBuilder(Lines &owner, Font font) : m_owner(owner), m_font(font) {}
    Lines &m_owner;
    Font m_font;
    int m_next = 1; // column the next piece would start at
};

class Lines {
public:
    // Lines added after this take the font.
    Lines &font(Font f) {
        m_font = f;
        return *this;
    }
    Lines &text(const QByteArray &whole);
    Lines &empty() { return text(QByteArray()); }
    Lines &fileOnly(const QByteArray &whole);
    // A line whose tab characters stand for tab stops: in the file they stay tabs; in print each
    // piece after a tab starts at the next stop of eight columns.
    Lines &tabbed(const QByteArray &whole);
    RowBuilder row();

    const std::vector<Line> &lines() const { return m_lines; }
    QByteArray fileBytes() const; // every line, CR LF after each
    int count() const { return static_cast<int>(m_lines.size()); }

private:
    friend class RowBuilder;
    std::vector<Line> m_lines;
    Font m_font = Font::Body;
};

// A number as a field: a blank (or the minus sign), its digits and a trailing blank.
QByteArray number(long long value);
// A line of dashes as long as the text.
QByteArray dashes(const QByteArray &over);
// Leading and trailing blanks removed (blanks only: tabs and other bytes stay).
QByteArray trimBlanks(const QByteArray &text);

// Puts lines on paper. Throws DataError when the printer fails.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFont(const PrintFont &font) = 0;
    // One line below the previous one (a new page first when it does not fit); each piece at
    // its character column of the current font, never over the piece before it.
    virtual void printLine(const std::vector<Piece> &pieces) = 0;
    virtual void endJob() = 0;
};

// Prints one report line in its font (a tabbed line's pieces at their tab stops).
void printLine(Printer &printer, const Line &line);

// gCancelRequested is false while the printout starts and again when it ends, however it ends.
class CancelFlagScope {
public:
    CancelFlagScope();
    ~CancelFlagScope();
    CancelFlagScope(const CancelFlagScope &) = delete;
    CancelFlagScope &operator=(const CancelFlagScope &) = delete;
};

} // namespace report
