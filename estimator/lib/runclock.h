// The clock of a run: the time of day at the start (for the start and end
// lines of the listing) and the whole seconds elapsed since the start, taken
// from a monotonic clock so that a run across midnight or a clock change
// keeps counting forward.
#pragma once

#include <chrono>

namespace spatialfit {

struct ClockTime {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
  long secondsOfDay() const { return hours * 3600L + minutes * 60L + seconds; }
};

ClockTime clockTimeNow();

class RunClock {
 public:
  RunClock() { start(); }
  void start();
  // Whole seconds since start().
  int cputim() const;
  const ClockTime& startTime() const { return start_; }

 private:
  ClockTime start_;
  std::chrono::steady_clock::time_point t0_;
};

}  // namespace spatialfit
