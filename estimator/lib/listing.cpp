/*
 * Maps unit numbers to file streams and keeps a record count for each, with the console held apart
 * as a borrowed stream that may be null. A unit must be opened before it is written, and write
 * forms its text in one buffer shared by all units, so two threads must not write through the same
 * object at once.
 */
#include "listing.h"

#include <cerrno>
#include <cstdio>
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
  // Reached only once the new stream is good; if the unit number is already in the map, its old
  // File is destroyed, and so closed, here.
  files_[unit] = std::move(f);
}

void Listing::checkCanReplace(const std::string& name) const {
  // Mode r+b needs an existing, writable file and does not truncate it.
  std::FILE* f = std::fopen(path(name).c_str(), "r+b");
  if (f) {
    std::fclose(f);
    return;
  }
  if (errno == ENOENT) return;
  throw RunError("spatialfit: cannot create \"" + name + "\": " + std::strerror(errno), kExitMissingFile);
}

void Listing::write(int unit, const FormatSpec& f, const std::vector<OutItem>& items) {
  std::ostream* os;
  long* records;
  File* file = nullptr;
  if (unit == kConsole) {
    os = console_;
    records = &consoleRecords_;
  } else {
    auto it = files_.find(unit);
    if (it == files_.end()) throw RunError("spatialfit: unit " + std::to_string(unit) + " is not open");
    file = it->second.get();
    os = &file->os;
    records = &file->records;
  }
  // Formed whole before any of it is written: a record that fails leaves the unit as it was.
  text_.clear();
  size_t n;
  try {
    n = appendRecords(f, items, text_);
  } catch (const FormatError& e) {
    const std::string name = file ? "\"" + file->name + "\"" : "the console";
    // After 4 complete records the message names record 5.
    throw RunError("spatialfit: " + name + ", record " + std::to_string(*records + 1) + ": " + e.what(),
                   kExitBadInput);
  }
  if (os) os->write(text_.data(), static_cast<std::streamsize>(text_.size()));
  *records += static_cast<long>(n);
}

void Listing::flush() {
  for (auto& kv : files_) kv.second->os.flush();
  if (console_) console_->flush();
}

}  // namespace spatialfit
