/*
 * Splits a subject-code file into checked lines and publishes them in the shared code list.
 * LoadCodeList reads through codefile::read and parse into a local vector and touches the globals
 * only after that has succeeded.
 */
#include "codefile.h"

#include "dataerror.h"
#include "recordfile.h"

namespace codefile {

// A bad text also returns 0, so only ok tells it from a real 0. The value has no overflow check;
// parse passes at most three characters, hence at most 999.
int codeValue(const QByteArray &code, bool *ok) {
    int value = 0;
    bool good = true;
    for (char c : code) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9') {
            good = false;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (ok)
        *ok = good;
    return good ? value : 0;
}

std::vector<CodeLine> parse(const QByteArray &bytes, const QString &path) {
    std::vector<CodeLine> lines;
    if (bytes.isEmpty())
        throw DataError(QStringLiteral("The code file \"%1\" is empty.").arg(path));
    qsizetype start = 0;
    int lineNo = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // A last line without a line feed still counts, and a final line feed adds no empty line.
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = next;
        // The CR goes first, or it would shield the blanks before it from the trimming.
        if (line.endsWith('\r'))
            line.chop(1);
        ++lineNo;
        while (!line.isEmpty() && (line.endsWith(' ') || line.endsWith('\t')))
            line.chop(1);
        if (lineNo > limits::kCodeLines)
            throw DataError(QStringLiteral("The code file \"%1\" holds more than %2 lines.").arg(path).arg(limits::kCodeLines));
        CodeLine entry;
        entry.code = line.left(3);
        // "  7   Budget" gives code "  7" and text "Budget"; characters 4-6 are ignored. An empty
        // line passes as code 0 without text.
        entry.text = line.size() > 6 ? line.mid(6) : QByteArray();
        bool ok = false;
        codeValue(entry.code, &ok);
        if (!ok)
            throw DataError(QStringLiteral("Line %1 of the code file \"%2\" is damaged: its code \"%3\" is not a number.")
                                .arg(lineNo)
                                .arg(path, QString::fromLatin1(entry.code)));
        lines.push_back(entry);
    }
    return lines;
}

std::vector<CodeLine> read(const QString &path) { return parse(readWholeFile(path), path); }

} // namespace codefile

void LoadCodeList(const QString &path) {
    const std::vector<CodeLine> lines = codefile::read(path);
    // The shared list counts from 1. Entries beyond gCodeCount keep older contents.
    for (size_t i = 0; i < lines.size(); ++i)
        gCodeList[static_cast<int>(i) + 1] = lines[i];
    gCodeCount = static_cast<int16_t>(lines.size());
}
