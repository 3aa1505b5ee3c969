/*
 * Carries a text attachment between its Windows-1252 file, a QString and an edit box. Reading goes
 * from readText through joinLines to decodeAnsi; writing goes from writeText through fileBytes,
 * which refuses an unencodable character before encodeAnsi runs and then adds the final CR LF.
 * Both directions share one table for the bytes 0x80-0x9F, so a decoded character finds its way
 * back to the same byte. The two editor functions change line breaks only.
 */
#include "attachtext.h"

#include "codepage.h"
#include "dataerror.h"
#include "wholefile.h"

#include <QFile>

#include <array>

namespace attach {

namespace {

constexpr char16_t kCR = 13, kLF = 10;

bool undefinedIn1252(unsigned byte) { return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D; }

// Bytes 0x80-0x9F as 1252 has them (the core decoder's answer; the rest of 1252 is Latin-1), with
// the undefined five kept as U+0081 ... U+009D.
const std::array<char16_t, 32> &highControls() {
    // Built once, on the first call, and shared by later ones. Index 0 stands for byte 0x80. A
    // byte that does not decode to one real character keeps its own number, so the table never
    // holds U+FFFD, which could not be turned back into a byte.
    static const std::array<char16_t, 32> table = [] {
        std::array<char16_t, 32> t{};
        for (unsigned b = 0x80; b <= 0x9F; ++b) {
            const QString one = codepage::toUnicode(QByteArray(1, static_cast<char>(b)));
            const bool defined = !undefinedIn1252(b) && one.size() == 1 && one[0] != QChar(0xFFFD);
            t[b - 0x80] = defined ? one[0].unicode() : static_cast<char16_t>(b);
        }
        return t;
    }();
    return table;
}

// The byte of a character, or -1 when 1252 has none.
int byteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // In this range only the five undefined bytes stand for themselves. U+0080 gives -1, because
    // byte 0x80 already decodes to the euro sign and writing it would change the character.
    if (c <= 0x9F)
        return undefinedIn1252(c) ? c : -1;
    const std::array<char16_t, 32> &t = highControls();
    for (unsigned i = 0; i < t.size(); ++i)
        if (t[i] == c && !undefinedIn1252(0x80 + i))
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

bool needsScrollingBox(const QString &text) { return text.size() > kPlainBoxLimit; }

QString decodeAnsi(const QByteArray &bytes) {
    const std::array<char16_t, 32> &t = highControls();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The cast matters where char is signed: a byte such as 0xE9 would otherwise turn negative
        // and become a wrong character.
        const unsigned b = static_cast<unsigned char>(bytes[i]);
        d[i] = QChar(b >= 0x80 && b <= 0x9F ? t[b - 0x80] : static_cast<char16_t>(b));
    }
    return out;
}

qsizetype firstUnencodable(const QString &text) {
    const QChar *s = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80 && byteOf(c) < 0)
            return i;
    }
    return -1;
}

QByteArray encodeAnsi(const QString &text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char *d = out.data();
    const QChar *s = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = s[i].unicode();
        const int b = c < 0x80 ? c : byteOf(c);
        d[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

QString joinLines(const QByteArray &fileBytes) {
    const QString all = decodeAnsi(fileBytes);
    QString out;
    out.reserve(all.size() + all.size() / 16);
    const QChar *s = all.constData();
    const qsizetype n = all.size();
    qsizetype start = 0;
    bool first = true;
    while (start < n) {
        qsizetype end = start;
        while (end < n && s[end].unicode() != kCR)
            ++end;
        // The break goes before each line but the first, so none follows the last. A flag is
        // needed instead of a test for empty output: in "\r\nb" the first line is empty and its
        // break must still be kept.
        if (!first)
            out += QLatin1String("\r\n");
        out.append(s + start, end - start);
        first = false;
        // A last line without a CR ends here. When the file ends in a break, the loop condition
        // stops instead and adds no empty line: "a\r\nb\r\n" gives "a\r\nb".
        if (end == n)
            break;
        start = end + 1; // past the CR
        // Only an LF directly after the CR belongs to the break; any other LF stays in its line as
        // an ordinary character.
        if (start < n && s[start].unicode() == kLF)
            ++start;
    }
    return out;
}

QString readText(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(path + QStringLiteral(": ") + f.errorString());
    const QByteArray bytes = f.readAll();
    // readAll reports a failure only through error(), so without this check a partly read file
    // would pass for the whole text.
    if (f.error() != QFileDevice::NoError)
        throw DataError(path + QStringLiteral(": ") + f.errorString());
    return joinLines(bytes);
}

QString unencodableReason(const QString &text, qsizetype index) {
    QString shown = text.mid(index, 1);
    uint code = text[index].unicode();
    // A character beyond U+FFFF takes two QChars and index points at the first. Both are taken, so
    // the message shows the character itself and its real code point instead of half a pair.
    if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        shown = text.mid(index, 2);
        code = QChar::surrogateToUcs4(text[index], text[index + 1]);
    }
    return QStringLiteral("the character \u201C%1\u201D, U+%2, has no form in the Windows-1252 code page of text attachments")
        .arg(shown, QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QByteArray fileBytes(const QString &text) {
    const qsizetype bad = firstUnencodable(text);
    if (bad >= 0)
        throw DataError(unencodableReason(text, bad));
    QByteArray out = encodeAnsi(text);
    out += "\r\n";
    return out;
}

bool writeText(const QString &path, const QString &text, QString *error) {
    QByteArray bytes;
    try {
        bytes = fileBytes(text);
    } catch (const DataError &e) {
        // The exception ends here: callers get false, and the reason only if they passed a place
        // for it. Nothing has been written yet at this point.
        if (error)
            *error = e.message();
        return false;
    }
    QString why;
    if (WriteWholeFile(path, bytes, &why))
        return true;
    // The user never chose this file: the message says which one could not be written.
    if (error)
        *error = path + QStringLiteral(": ") + why;
    return false;
}

QString toEditorText(const QString &text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

QString fromEditorText(const QString &raw) {
    QString out;
    out.reserve(raw.size() + raw.size() / 16);
    const QChar *s = raw.constData();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == 0x2029 || c == 0x2028 || c == kLF) {
            out.append(s + runStart, i - runStart);
            out += QLatin1String("\r\n");
            runStart = i + 1;
        }
    }
    // The rest after the last separator, or the whole text when there was none.
    out.append(s + runStart, raw.size() - runStart);
    return out;
}

} // namespace attach
