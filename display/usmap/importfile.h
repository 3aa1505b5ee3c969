#pragma once
// A file of quantitative data to import (".hqd" House, ".sqd" Senate): a title line,
// description lines up to a line "-", then rows of key 1, key 2 and a value, separated by commas
// or line ends. It is read into an ImportSet that nothing shares: the import window previews it,
// prints it, and Start classifies and commits it (importclasses.h), so a file that fails to
// read changes nothing and the map shows the last committed set until Start.
//
//     try {
//         staged = usmap::readImportFile(fileName, gIsHouse);
//         txtTitle = staged.title; txtDetails = staged.detailText(); txtData = staged.dataText();
//     } catch (const DataError &e) { ShowError(e.message()); }   // the preview stays as it was
//
// The chamber is the one of the search at the moment of reading, not the file's extension. A
// key or value that is not a number, a key outside 16 bits, an item count that is not a multiple
// of three, a file without its "-" line: "An error (" + the reason naming file and line +
// ") has occurred while opening the file you requested.". Empty lines after the data are ignored.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace usmap {

struct ImportRow {
    int16_t key1 = 0; // state code
    int16_t key2 = 0; // House: district; Senate: a senator's identifier, or 0 for the state's senators
    double value = 0.0;
    bool operator==(const ImportRow &o) const { return key1 == o.key1 && key2 == o.key2 && value == o.value; }
};

struct ImportSet {
    QString fileName;          // as chosen (the printout names it)
    bool isHouse = true;       // gIsHouse when the file was read
    QString title;             // line 1, trimmed
    QStringList description;   // the trimmed lines before "-", empty ones included
    std::vector<ImportRow> rows;
    double minValue = 0.0;     // of the rows read (from the first value on)
    double maxValue = 0.0;

    bool hasData() const { return !rows.empty(); }
    // The description box: its lines joined by CR LF.
    QString detailText() const;
    // One preview line per row ("12, 3, 45.5", "12, 3,-4.5").
    QStringList previewLines() const;
    // The data box: the preview lines joined by CR LF.
    QString dataText() const;
};

// A number as the import window writes it: its general decimal form without superfluous digits
// (as a tagged double prints), a blank in front when it is not negative.
QString importNumber(double value);
QString previewLine(const ImportRow &row);

// Parses the bytes of an import file (the data set's code page; CR LF, LF or CR line ends).
// `path` names it in messages. Throws DataError with the whole message.
ImportSet parseImportFile(const QString &path, const QByteArray &bytes, bool isHouse);
ImportSet readImportFile(const QString &path, bool isHouse);

// The lines of the import printout, in order, each with its font.
struct PrintLine {
    enum class Style {
        Heading, // Arial 16, bold and underlined
        Body,    // Arial 12
    };
    Style style = Style::Body;
    QString text;
    bool operator==(const PrintLine &o) const { return style == o.style && text == o.text; }
};
// "Tallyscope for Windows Quantitative Variable Data File", an empty line, the title with
// " ('" + file + "')", an empty line, an empty line and the description lines, an empty line,
// an empty line and the preview lines.
std::vector<PrintLine> importPrintout(const ImportSet &set);

} // namespace usmap
