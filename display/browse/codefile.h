#pragma once
// The subject-code files "isscodes.dat", "clacodes.dat" and "pelcodes.dat" in gMainDir: text
// lines ending in CR LF; after the trailing blanks are removed, characters 1-3 hold the code
// (decimal digits, blanks allowed) and characters 7 onwards the subject's text.
//
//     LoadCodeList(gMainDir + "isscodes.dat");   // fills gCodeList / gCodeCount
//     for (int i = 1; i <= gCodeCount; ++i) use(gCodeList[i].text, codefile::codeValue(gCodeList[i].code));
//
// Every line is checked when the file is read, so a code that is not a number, an empty file or
// one of more than limits::kCodeLines lines is a DataError naming the file and the line, and the
// shared list keeps what it held.

#include "globals.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace codefile {

constexpr const char *kIssueFile = "isscodes.dat";
constexpr const char *kClausenFile = "clacodes.dat";
constexpr const char *kPeltzmanFile = "pelcodes.dat";

// Lines of a code file's bytes, checked; `path` only names the file in errors.
std::vector<CodeLine> parse(const QByteArray &bytes, const QString &path);
// Reads and checks a whole code file (DataError when missing, empty or malformed).
std::vector<CodeLine> read(const QString &path);

// The code of a line's first three characters, blanks ignored ("  7" -> 7, " 1 2" -> 12, "" -> 0).
// ok is false for a text that holds anything but blanks and digits.
int codeValue(const QByteArray &code, bool *ok = nullptr);

} // namespace codefile

// Fills gCodeList and gCodeCount from the code file `path`; on a DataError both stay as they were.
void LoadCodeList(const QString &path);
