#include "parallel.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace spatialfit {

namespace {

// How long an idle thread keeps looking for the next call before it sleeps.
constexpr std::chrono::microseconds kSpin{200};

inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Spins until ready() or the spin time is over; returns ready().
template <class Ready>
bool spinFor(Ready ready) {
  if (ready()) return true;
  const auto end = std::chrono::steady_clock::now() + kSpin;
  for (int k = 1;; ++k) {
    relax();
    if (ready()) return true;
    if (k % 64 == 0 && std::chrono::steady_clock::now() >= end) return ready();
  }
}

}  // namespace

Pool::Pool(int threads) : threads_(threads < 1 ? 1 : threads) {
  for (int w = 1; w < threads_; ++w) workers_.emplace_back([this, w] { workerLoop(w); });
}

Pool::~Pool() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    quit_ = true;
    generation_.fetch_add(1, std::memory_order_release);
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void Pool::runShare(int worker) {
  while (!failed_.load(std::memory_order_relaxed)) {
    const int begin = next_.fetch_add(block_, std::memory_order_relaxed);
    if (begin > n_) return;
    const int end = std::min(n_, begin + block_ - 1);
    try {
      for (int i = begin; i <= end; ++i) (*fn_)(i, worker);
    } catch (...) {
      std::lock_guard<std::mutex> lock(mu_);
      if (!error_) error_ = std::current_exception();
      failed_.store(true, std::memory_order_release);
      done_.notify_all();
      return;
    }
    if (left_.fetch_sub(end - begin + 1, std::memory_order_acq_rel) == end - begin + 1) {
      std::lock_guard<std::mutex> lock(mu_);
      done_.notify_all();
    }
  }
}

void Pool::workerLoop(int worker) {
  long seen = 0;
  for (;;) {
    if (!spinFor([&] { return generation_.load(std::memory_order_acquire) != seen; })) {
      std::unique_lock<std::mutex> lock(mu_);
      wake_.wait(lock, [&] { return generation_.load(std::memory_order_acquire) != seen; });
    }
    seen = generation_.load(std::memory_order_acquire);
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (quit_) return;
    }
    // Join the call unless it is over; forEach returns only once every
    // worker that joined has left (both sides sequentially consistent: either
    // forEach sees this worker inside or the worker sees the call closed).
    inside_.fetch_add(1, std::memory_order_seq_cst);
    if (open_.load(std::memory_order_seq_cst)) runShare(worker);
    if (inside_.fetch_sub(1, std::memory_order_seq_cst) == 1 && !open_.load(std::memory_order_seq_cst)) {
      std::lock_guard<std::mutex> lock(mu_);
      done_.notify_all();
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
    next_.store(1, std::memory_order_relaxed);
    failed_.store(false, std::memory_order_relaxed);
    left_.store(n, std::memory_order_relaxed);
    error_ = nullptr;
    open_.store(true, std::memory_order_seq_cst);
    generation_.fetch_add(1, std::memory_order_release);
  }
  wake_.notify_all();
  runShare(0);
  auto finished = [&] {
    return left_.load(std::memory_order_acquire) == 0 || failed_.load(std::memory_order_acquire);
  };
  if (!spinFor(finished)) {
    std::unique_lock<std::mutex> lock(mu_);
    done_.wait(lock, finished);
  }
  // Closed: late workers do nothing; those inside finish their blocks (after
  // a failure) or find no index left.
  open_.store(false, std::memory_order_seq_cst);
  auto empty = [&] { return inside_.load(std::memory_order_seq_cst) == 0; };
  if (!spinFor(empty)) {
    std::unique_lock<std::mutex> lock(mu_);
    done_.wait(lock, empty);
  }
  std::exception_ptr err;
  {
    std::lock_guard<std::mutex> lock(mu_);
    fn_ = nullptr;
    err = error_;
    error_ = nullptr;
  }
  if (err) std::rethrow_exception(err);
}

int threadsFromEnvironment() {
  const unsigned hc = std::thread::hardware_concurrency();
  const int cores = hc == 0 ? 1 : static_cast<int>(hc);
  if (const char* s = std::getenv("SPATIALFIT_THREADS")) {
    // More threads than processors only make the spinning workers wait for
    // each other; a mistyped count in the tens of thousands would exhaust
    // the system's threads before the first record is read.
    const long v = std::strtol(s, nullptr, 10);
    if (v > 0) return static_cast<int>(std::min<long>(v, cores));
  }
  return cores;
}

}  // namespace spatialfit
