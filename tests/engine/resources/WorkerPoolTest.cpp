/*
 * Checks two promises of WorkerPool: its jobs run at the same time on threads of its own, and its
 * destructor waits until all submitted jobs have run. Both tests end the pool by closing a block
 * and look at the results afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "engine/resources/WorkerPool.h"

namespace engine {
namespace {

TEST(WorkerPoolTest, JobsRunBesideTheCallerOnSeveralThreads) {
  std::vector<std::future<std::thread::id>> ran;
  std::atomic<int> waiting{0};
  {
    WorkerPool pool(3);
    for (int i = 0; i < 3; ++i) {
      // A promise cannot be copied, but the shared pointer can, and it keeps the promise alive
      // until the job has set it.
      auto job = std::make_shared<std::promise<std::thread::id>>();
      ran.push_back(job->get_future());
      pool.Submit([job, &waiting] {
        // Every job holds its thread until all three have started: they can only finish side by side.
        ++waiting;
        while (waiting.load() < 3) std::this_thread::yield();
        job->set_value(std::this_thread::get_id());
      });
    }
    for (auto& result : ran) {
      ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
  }
  // The three jobs were alive together, so no thread id can have been reused and three different
  // ids mean three threads.
  std::set<std::thread::id> threads;
  for (auto& result : ran) threads.insert(result.get());
  EXPECT_EQ(threads.size(), 3u);
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST(WorkerPoolTest, EndingRunsEveryJobStillWaiting) {
  std::atomic<int> done{0};
  {
    // With one thread and a millisecond per job, jobs are still queued when the block ends; the
    // destructor has to run them.
    WorkerPool pool(1);
    for (int i = 0; i < 20; ++i)
      pool.Submit([&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++done;
      });
  }
  EXPECT_EQ(done.load(), 20);
}

}  // namespace
}  // namespace engine
