#pragma once
// The subject-code files ("isscodes.dat", "clacodes.dat", "pelcodes.dat") as the map's header
// reads them: one entry per line, trailing blanks removed, the code in characters 1 to 3 as a
// number, the text from character 7, at most 200 lines.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace idmap {

struct NumericCode {
    std::optional<int> code; // none for an empty line, which matches no code
    QByteArray text;         // from character 7 ("" for a shorter line)
    QByteArray codeText;     // characters 1 to 3 as they stand
};

// Throws DataError naming the file when it is missing, or naming the line whose first three
// characters are not blank and not a number.
std::vector<NumericCode> readNumericCodeList(const QString &path);
// The same over the file's bytes; `path` names it in messages.
std::vector<NumericCode> parseNumericCodeList(const QByteArray &bytes, const QString &path);

// Leaves the list in gCodeList / gCodeCount (the code column as the three characters).
void storeCodeList(const std::vector<NumericCode> &list);

// A roll call's code as the header shows it: its number until a line of the code file gives
// it a text. Once it holds a text it equals no code, so the first matching line wins.
class CodeValue {
public:
    explicit CodeValue(int code = 0) : m_code(code) {}
    bool matches(const NumericCode &line) const { return !m_isText && line.code && *line.code == m_code; }
    void take(const QByteArray &text) {
        m_isText = true;
        m_text = text;
    }
    // The value as text; a value that reads "0" (trimmed) is shown as "N/A".
    QByteArray shown() const;

private:
    bool m_isText = false;
    int m_code = 0;
    QByteArray m_text;
};

// The single-code rule: the first line carrying the code gives its text.
void replaceOne(const std::vector<NumericCode> &list, CodeValue &value);
// The two-code rule: each line is tried on the first value, and only when it does not match
// that one, on the second.
void replaceTwo(const std::vector<NumericCode> &list, CodeValue &first, CodeValue &second);

} // namespace idmap
