/*
 * Splits one system-clock reading into local time fields, and has cputim() count elapsed time, not
 * processor time, from the latest start().
 */
#include "runclock.h"

#include <ctime>

namespace spatialfit {

ClockTime clockTimeNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  // Uses the same reading as t, so no second can tick over between them; 987 ms gives 98
  // hundredths.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  ClockTime c;
  c.hours = tm.tm_hour;
  c.minutes = tm.tm_min;
  c.seconds = tm.tm_sec;
  c.hundredths = static_cast<int>(ms / 10);
  return c;
}

void RunClock::start() {
  start_ = clockTimeNow();
  t0_ = std::chrono::steady_clock::now();
}

int RunClock::cputim() const {
  // The cast truncates, so 59.9 s counts as 59.
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t0_).count());
}

}  // namespace spatialfit
