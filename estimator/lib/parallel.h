// A small fixed pool of worker threads. forEach hands out the indices
// 1..n in blocks; work on one index must touch only that index's outputs,
// so results do not depend on the number of threads or on the schedule.
//
//   Pool pool(threadsFromEnvironment());
//   pool.forEach(nrcall, [&](int j, int worker) { estimateRollCall(j, ctx[worker]); });
//
// The maximiser of the scale and weight phases calls forEach once per
// evaluation, a few milliseconds apart: idle workers first spin for a short
// while on the next call before they go to sleep, so that such calls do not
// wait for threads to wake up. A call ends when its indices are done: a
// worker that was not scheduled in time (a busy machine) is not waited for,
// and one that comes late finds the call closed and does nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace spatialfit {

class Pool {
 public:
  explicit Pool(int threads);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  int threads() const { return threads_; }
  // fn(index, worker) for index = 1..n; worker is 0..threads()-1. The first
  // exception thrown by fn is rethrown here after every worker stopped.
  // Not reentrant: fn must not call forEach.
  void forEach(int n, const std::function<void(int, int)>& fn, int block = 1);

 private:
  void workerLoop(int worker);
  void runShare(int worker);

  int threads_;
  std::vector<std::thread> workers_;
  std::mutex mu_;
  std::condition_variable wake_, done_;
  std::atomic<long> generation_{0};
  std::atomic<bool> open_{false};   // the call takes workers
  std::atomic<int> inside_{0};      // workers that joined the call and have not left
  std::atomic<int> left_{0};        // indices not yet done
  std::atomic<int> next_{1};
  std::atomic<bool> failed_{false};
  bool quit_ = false;
  const std::function<void(int, int)>* fn_ = nullptr;
  int n_ = 0, block_ = 1;
  std::exception_ptr error_;
};

// SPATIALFIT_THREADS when set to a positive number, at most the number of
// processors; else every core.
int threadsFromEnvironment();

}  // namespace spatialfit
