#include "parallel.h"

#include <algorithm>
#include <cstdlib>

namespace spatialfit {

Pool::Pool(int threads) : threads_(threads < 1 ? 1 : threads) {
  for (int w = 1; w < threads_; ++w) workers_.emplace_back([this, w] { workerLoop(w); });
}

Pool::~Pool() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void Pool::runShare(int worker) {
  for (;;) {
    int begin;
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (error_ || next_ > n_) return;
      begin = next_;
      next_ += block_;
    }
    int end = std::min(n_, begin + block_ - 1);
    try {
      for (int i = begin; i <= end; ++i) (*fn_)(i, worker);
    } catch (...) {
      std::lock_guard<std::mutex> lock(mu_);
      if (!error_) error_ = std::current_exception();
      return;
    }
  }
}

void Pool::workerLoop(int worker) {
  long seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mu_);
      wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
      if (quit_) return;
      seen = generation_;
    }
    runShare(worker);
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (--busy_ == 0) done_.notify_all();
    }
  }
}

void Pool::forEach(int n, const std::function<void(int, int)>& fn, int block) {
  if (n <= 0) return;
  if (threads_ == 1 || n == 1) {
    for (int i = 1; i <= n; ++i) fn(i, 0);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mu_);
    fn_ = &fn;
    n_ = n;
    block_ = block < 1 ? 1 : block;
    next_ = 1;
    error_ = nullptr;
    busy_ = threads_ - 1;
    ++generation_;
  }
  wake_.notify_all();
  runShare(0);
  std::unique_lock<std::mutex> lock(mu_);
  done_.wait(lock, [&] { return busy_ == 0; });
  fn_ = nullptr;
  if (error_) std::rethrow_exception(error_);
}

int threadsFromEnvironment() {
  if (const char* s = std::getenv("SPATIALFIT_THREADS")) {
    int v = std::atoi(s);
    if (v > 0) return v;
  }
  unsigned hc = std::thread::hardware_concurrency();
  return hc == 0 ? 1 : static_cast<int>(hc);
}

}  // namespace spatialfit
