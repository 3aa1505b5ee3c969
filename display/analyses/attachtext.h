#pragma once
// The text attachment: ANSI (Windows-1252) text in lines. On reading, a line ends at a carriage
// return, with or without a line feed after it; the lines are joined with CR LF between them (none
// after the last). The program writes the text and one final CR LF.
//
// Every byte comes back as it was: the five bytes that 1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) are read as U+0081 ... U+009D and written back as themselves, and a character that
// 1252 cannot hold is refused instead of being written as "?".
//
//     const QString text = attach::readText(path);                    // "" when the file is empty
//     const bool scrolling = attach::needsScrollingBox(text);         // more than 800 characters
//     QString error;
//     if (!attach::writeText(path, edited, &error)) ShowError(...);   // whole or not at all

#include <QByteArray>
#include <QString>

namespace attach {

// A text of more than this many characters (CR LF counting two) is shown in the box with a
// scroll bar.
constexpr int kPlainBoxLimit = 800;
bool needsScrollingBox(const QString &text);

// Windows-1252 with the undefined bytes kept as the C1 controls of the same number.
QString decodeAnsi(const QByteArray &bytes);
// -1 when every character has a byte, else the index of the first one that has none.
qsizetype firstUnencodable(const QString &text);
// Characters without a byte must have been refused first (firstUnencodable); they give '?'.
QByteArray encodeAnsi(const QString &text);

// The file's lines joined with CR LF (the rule above).
QString joinLines(const QByteArray &fileBytes);
// Reads the file; throws DataError naming it when it cannot be read.
QString readText(const QString &path);

// The bytes the program writes for a text: the text in 1252 and a final CR LF. Throws DataError
// naming the first character 1252 cannot hold.
QByteArray fileBytes(const QString &text);
// Writes fileBytes(text) whole or not at all; false with the reason in *error (the old file is
// then unchanged), also for a character 1252 cannot hold. A failed write's reason names the file.
bool writeText(const QString &path, const QString &text, QString *error);
// The reason given for a character that 1252 cannot hold: the character and its code point.
QString unencodableReason(const QString &text, qsizetype index);

// Between the text and an edit box's document: the document breaks lines at '\n' and hands back
// its raw text with paragraph (U+2029) and line (U+2028) separators, which become CR LF again.
QString toEditorText(const QString &text);
QString fromEditorText(const QString &raw);

} // namespace attach
