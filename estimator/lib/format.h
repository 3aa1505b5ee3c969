// Run-time edit-descriptor formats: the notation in which the start file gives
// the layout of a data record and of the result records, and in which the
// program writes its own listings.
//
//   FormatSpec f = FormatSpec::parse("(36A1,3X,800I1)");
//   std::string text = formatRecords(f, {OutItem::integer(3), OutItem::real(0.5)});
//
// Supported: parentheses, groups with repeat counts, repeat counts on
// descriptors, nX, Iw, Iw.m, Fw.d, Ew.d, Aw, A, '/', quoted literals ('..'
// or ".."). Input: blanks inside numbers are ignored, an all-blank field is 0,
// a Fw.d field without a decimal point has d implied decimals, a short record
// reads as blanks. Output: right-justified fields, asterisks when a value does
// not fit (found without writing any digit when the decimals alone leave no
// room, as in F8.9), trailing blanks of nX never written, and when items
// remain at the end of the list the format starts a new record from its last
// top-level group (with that group's repeat count) or from its beginning.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace spatialfit {

// Bounds of a format, far above what any record needs, so that no format makes the program
// handle millions of characters per value: a field (Iw, Fw.d, Ew.d, Aw) is at most 1000
// characters wide, Fw.d and Ew.d have at most 100000 decimals (more than the width never fit and
// print asterisks), and a record written is at most 1000000 characters long. A format beyond the
// first two is refused when it is read; a record beyond the third is an error when written.
constexpr int kMaxFieldWidth = 1000;
constexpr int kMaxDecimals = 100000;
constexpr size_t kMaxRecordLength = 1000000;

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One edit descriptor after the expansion of repeat counts.
struct FormatOp {
  enum Kind { Int, Fixed, Expo, Text, Skip, Slash, Literal } kind;
  FormatOp(Kind k = Skip) : kind(k) {}
  int w = 0;        // field width (Text: -1 means the item's own length)
  int d = 0;        // decimals (Fixed, Expo) or minimum digits (Int, -1: none)
  std::string lit;  // Literal text
  bool isData() const { return kind == Int || kind == Fixed || kind == Expo || kind == Text; }
};

class FormatSpec {
 public:
  // Throws FormatError with a message that quotes the text.
  static FormatSpec parse(std::string_view text);
  const std::vector<FormatOp>& ops() const { return ops_; }
  size_t revertAt() const { return revert_; }
  bool hasData() const { return hasData_; }
  const std::string& text() const { return text_; }

 private:
  std::vector<FormatOp> ops_;
  size_t revert_ = 0;  // where the list starts again when items remain
  bool hasData_ = false;
  std::string text_;
};

// Parsed once and kept: the program's own fixed layouts.
const FormatSpec& fixedFormat(const char* text);

struct OutItem {
  enum Kind { Int, Real, Text } kind;
  OutItem(Kind k = Int) : kind(k) {}
  long long i = 0;
  double r = 0;
  std::string s;
  static OutItem integer(long long v) { OutItem o{Int}; o.i = v; return o; }
  static OutItem real(double v) { OutItem o{Real}; o.r = v; return o; }
  static OutItem text(std::string v) { OutItem o{Text}; o.s = std::move(v); return o; }
};

// Lays the items out; returns the records, each ended by '\n'. Throws
// FormatError("... item N ...") when an item does not fit its descriptor.
std::string formatRecords(const FormatSpec& f, const std::vector<OutItem>& items);
// The same records appended to out; returns their count. On an error out may hold part of them.
size_t appendRecords(const FormatSpec& f, const std::vector<OutItem>& items, std::string& out);

// One input item: what the format fills in.
struct InItem {
  enum Kind { Int, Real, Text } kind;
  InItem(Kind k = Int) : kind(k) {}
  int len = 1;         // characters of a Text item
  long long i = 0;
  double r = 0;
  float r32 = 0;       // the same number read directly to single precision
  std::string s;
  static InItem integer() { return InItem{Int}; }
  static InItem real() { return InItem{Real}; }
  static InItem text(int n) { InItem t{Text}; t.len = n; return t; }
};

// Reads records (lines) of one file with formats. Errors name the file and
// the record.
class RecordReader {
 public:
  RecordReader(std::istream& in, std::string fileName) : in_(&in), name_(std::move(fileName)) {}
  // Over the whole text of the file, read beforehand.
  RecordReader(std::string text, std::string fileName)
      : text_(std::move(text)), name_(std::move(fileName)) {}
  enum Result { Ok, EndAtStart, EndInside };
  // Fills items in order. EndAtStart: no record left; EndInside: the file
  // ended while the statement still needed a record. Throws FormatError on
  // a value that cannot be read with its descriptor.
  Result read(const FormatSpec& f, std::vector<InItem>& items);
  // The same as read() with nchars items InItem::text(1) followed by nints
  // items InItem::integer(): chars receives the characters, ints the values.
  Result readCharsAndInts(const FormatSpec& f, int nchars, char* chars, int nints, int* ints);
  long record() const { return record_; }
  const std::string& fileName() const { return name_; }

 private:
  bool nextLine();
  template <class Sink>
  Result readWith(const FormatSpec& f, Sink& sink);
  std::istream* in_ = nullptr;
  std::string text_;  // without a stream: the file's text, read from at_
  size_t at_ = 0;
  std::string lineBuf_;
  std::string_view line_;
  std::string name_;
  long record_ = 0;
};

}  // namespace spatialfit
