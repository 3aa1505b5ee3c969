// A run that cannot go on: the message goes to standard error and the
// program ends with the exit code.
#pragma once

#include <stdexcept>
#include <string>

namespace spatialfit {

class RunError : public std::runtime_error {
 public:
  RunError(const std::string& msg, int code = 2) : std::runtime_error(msg), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// Exit codes of the program.
enum ExitCode {
  kExitOk = 0,
  kExitMissingFile = 2,   // start file, data file or a result file cannot be opened
  kExitBadInput = 3,      // a record cannot be read, a value is out of range
  kExitLimit = 4,         // the data exceed a limit of the tables
  kExitEstimation = 5,    // the estimation cannot go on (degenerate configuration)
};

}  // namespace spatialfit
