/*
 * Parses a code file into entries, copies them to the global list, and swaps a roll call's codes
 * for their texts. The replace functions walk the list in file order and rely on
 * CodeValue::matches turning false after take.
 */
#include "codelist.h"

#include "dataerror.h"
#include "globals.h"
#include "recordfile.h"

namespace idmap {

std::vector<NumericCode> readNumericCodeList(const QString &path) {
    return parseNumericCodeList(readWholeFile(path), path);
}

std::vector<NumericCode> parseNumericCodeList(const QByteArray &all, const QString &path) {
    std::vector<NumericCode> out;
    int start = 0;
    int lineNo = 0;
    // Lines past the limit are never looked at, so a bad code there raises no error.
    while (start < all.size() && static_cast<int>(out.size()) < limits::kCodeLines) {
        int end = start;
        while (end < all.size() && all[end] != '\r' && all[end] != '\n')
            ++end;
        QByteArray line = all.mid(start, end - start);
        start = end;
        // CR, LF and CR LF each end one line; an empty line still becomes an entry and counts in
        // lineNo.
        if (start < all.size() && all[start] == '\r')
            ++start;
        if (start < all.size() && all[start] == '\n')
            ++start;
        ++lineNo;

        while (line.endsWith(' '))
            line.chop(1);
        NumericCode entry;
        // For " 42   Budget" the code text is " 42", the code 42 and the text "Budget".
        entry.codeText = line.left(3);
        entry.text = line.size() > 6 ? line.mid(6) : QByteArray();
        const QByteArray digits = entry.codeText.trimmed();
        if (!digits.isEmpty()) {
            bool ok = false;
            const int code = digits.toInt(&ok);
            if (!ok)
                throw DataError(QStringLiteral("Line %1 of the file \"%2\" does not begin with a code (\"%3\").")
                                    .arg(lineNo)
                                    .arg(path)
                                    .arg(QString::fromLatin1(entry.codeText)));
            entry.code = code;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

void storeCodeList(const std::vector<NumericCode> &list) {
    gCodeCount = 0;
    for (const NumericCode &c : list) {
        // Counting first puts the first entry at index 1; index 0 is left untouched.
        ++gCodeCount;
        gCodeList[gCodeCount].text = c.text;
        gCodeList[gCodeCount].code = c.codeText;
    }
}

QByteArray CodeValue::shown() const {
    const QByteArray t = m_isText ? m_text : QByteArray::number(m_code);
    // Trimming serves the comparison only; other values come back with their blanks.
    return t.trimmed() == "0" ? QByteArray("N/A") : t;
}

void replaceOne(const std::vector<NumericCode> &list, CodeValue &value) {
    for (const NumericCode &line : list)
        if (value.matches(line))
            value.take(line.text);
}

void replaceTwo(const std::vector<NumericCode> &list, CodeValue &first, CodeValue &second) {
    for (const NumericCode &line : list) {
        // If both values are 5, the first line with code 5 goes to the first value; the second
        // needs another such line, or stays a number.
        if (first.matches(line))
            first.take(line.text);
        else if (second.matches(line))
            second.take(line.text);
    }
}

} // namespace idmap
