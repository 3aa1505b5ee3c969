// The worker pool: every index once per call, whatever the thread count and
// block size, with the work done when forEach returns; the first exception
// reaches the caller and the pool goes on working.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "parallel.h"

using spatialfit::Pool;

TEST(Pool, EveryIndexOnceAndDoneOnReturn) {
  for (int threads : {1, 2, 8}) {
    Pool pool(threads);
    std::vector<std::atomic<int>> hits(200);
    // Many short calls in a row, as the maximiser makes them: a worker late
    // for one call must not run its indices again or touch the next call's.
    for (int call = 0; call < 3000; ++call) {
      const int n = 1 + call % 197, block = 1 + call % 5;
      for (auto& h : hits) h.store(0);
      std::atomic<int> badWorker{0};
      pool.forEach(
          n,
          [&](int i, int worker) {
            if (worker < 0 || worker >= threads) badWorker.store(1);
            hits[i].fetch_add(1);
          },
          block);
      ASSERT_EQ(badWorker.load(), 0) << threads << " threads, call " << call;
      for (int i = 0; i < 200; ++i)
        ASSERT_EQ(hits[i].load(), i >= 1 && i <= n ? 1 : 0)
            << threads << " threads, call " << call << " (n " << n << ", block " << block << "), index " << i;
    }
  }
}

TEST(Pool, SlowIndexIsWaitedFor) {
  // One index far slower than the rest: the call still ends only after it.
  Pool pool(4);
  for (int call = 0; call < 20; ++call) {
    std::atomic<int> done{0};
    const int slow = 1 + call % 10;
    pool.forEach(10, [&](int i, int) {
      if (i == slow) std::this_thread::sleep_for(std::chrono::milliseconds(3));
      done.fetch_add(1);
    });
    EXPECT_EQ(done.load(), 10) << "call " << call;
  }
}

TEST(Pool, FirstExceptionReachesTheCallerAndThePoolGoesOn) {
  Pool pool(6);
  for (int round = 0; round < 50; ++round) {
    std::atomic<int> after{0};
    try {
      pool.forEach(100, [&](int i, int) {
        if (i == 37) throw std::runtime_error("index 37");
        after.fetch_add(1);
      });
      ADD_FAILURE() << "no exception in round " << round;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "index 37");
    }
    std::vector<std::atomic<int>> hits(51);
    pool.forEach(50, [&](int i, int) { hits[i].fetch_add(1); }, 3);
    for (int i = 1; i <= 50; ++i) ASSERT_EQ(hits[i].load(), 1) << "round " << round << ", index " << i;
  }
}

TEST(Pool, ThreadsFromEnvironment) {
  const unsigned hc = std::thread::hardware_concurrency();
  const int cores = hc == 0 ? 1 : static_cast<int>(hc);
  struct Case {
    const char* value;  // nullptr: unset
    int expected;
  };
  const Case cases[] = {
      {nullptr, cores}, {"1", 1},       {"abc", cores},   {"0", cores},
      {"-3", cores},    {"100000", cores}, {"99999999999999999999", cores},
  };
  for (const Case& c : cases) {
    if (c.value)
      setenv("SPATIALFIT_THREADS", c.value, 1);
    else
      unsetenv("SPATIALFIT_THREADS");
    EXPECT_EQ(spatialfit::threadsFromEnvironment(), c.expected) << (c.value ? c.value : "(unset)");
  }
  // A count within the processors is taken as it is.
  if (cores >= 2) {
    setenv("SPATIALFIT_THREADS", "2", 1);
    EXPECT_EQ(spatialfit::threadsFromEnvironment(), 2);
  }
  unsetenv("SPATIALFIT_THREADS");
}
