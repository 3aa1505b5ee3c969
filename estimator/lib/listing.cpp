#include "listing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "errors.h"

namespace spatialfit {

std::string Listing::path(const std::string& name) const {
  if (dir_.empty()) return name;
  return dir_ + "/" + name;
}

void Listing::open(int unit, const std::string& name) {
  auto f = std::make_unique<File>();
  f->name = name;
  f->os.open(path(name), std::ios::out | std::ios::trunc | std::ios::binary);
  if (!f->os)
    throw RunError("spatialfit: cannot create \"" + name + "\": " + std::strerror(errno), kExitMissingFile);
  files_[unit] = std::move(f);
}

void Listing::write(int unit, const FormatSpec& f, const std::vector<OutItem>& items) {
  std::string text;
  std::ostream* os;
  long* records;
  std::string name;
  if (unit == kConsole) {
    os = console_;
    records = &consoleRecords_;
    name = "the console";
  } else {
    auto it = files_.find(unit);
    if (it == files_.end()) throw RunError("spatialfit: unit " + std::to_string(unit) + " is not open");
    os = &it->second->os;
    records = &it->second->records;
    name = "\"" + it->second->name + "\"";
  }
  try {
    text = formatRecords(f, items);
  } catch (const FormatError& e) {
    throw RunError("spatialfit: " + name + ", record " + std::to_string(*records + 1) + ": " + e.what(),
                   kExitBadInput);
  }
  if (os) *os << text;
  *records += static_cast<long>(std::count(text.begin(), text.end(), '\n'));
}

void Listing::flush() {
  for (auto& kv : files_) kv.second->os.flush();
  if (console_) console_->flush();
}

}  // namespace spatialfit
