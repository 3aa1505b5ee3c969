// The output units of a run: the listings and result files by unit number,
// and the console (unit 6). Every line goes through a format.
//
//   Listing out("", &std::cout);
//   out.open(21, "ZAN21.DAT");
//   out.write(21, "(' DATA     ',I6,I7)", {OutItem::integer(t), OutItem::integer(t)});
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "format.h"

namespace spatialfit {

class Listing {
 public:
  static constexpr int kConsole = 6;

  // dir: folder of the files ("" = the current directory).
  Listing(std::string dir, std::ostream* console) : dir_(std::move(dir)), console_(console) {}

  // Creates or replaces the file; throws RunError when it cannot.
  void open(int unit, const std::string& name);
  // Throws the RunError open would throw for a file the run opens only at
  // its end, without creating or emptying it now (the folder itself takes
  // new files: the listings are already in it).
  void checkCanReplace(const std::string& name) const;
  bool isOpen(int unit) const { return files_.count(unit) != 0; }
  std::string path(const std::string& name) const;

  void write(int unit, const FormatSpec& f, const std::vector<OutItem>& items);
  void write(int unit, const char* fixed, const std::vector<OutItem>& items = {}) {
    write(unit, fixedFormat(fixed), items);
  }
  // Same line on two units, in this order.
  void write2(int first, int second, const char* fixed, const std::vector<OutItem>& items = {}) {
    write(first, fixed, items);
    write(second, fixed, items);
  }
  void flush();

 private:
  struct File {
    std::string name;
    std::ofstream os;
    long records = 0;
  };
  std::string dir_;
  std::ostream* console_;
  long consoleRecords_ = 0;
  std::string text_;  // the records of the last write
  std::map<int, std::unique_ptr<File>> files_;
};

}  // namespace spatialfit
