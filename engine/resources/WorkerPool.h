#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that run the engine's slow preparation of resources (decoding images) beside the main
// thread, which keeps the game's code and every call to the graphics device. Jobs start in the order given.
// A job must not touch the scene nor log: it hands its result, failure included, back through what it was
// given (a promise).
class WorkerPool {
 public:
  // At least one thread.
  explicit WorkerPool(int threads);
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  // Runs every job still waiting, then joins the threads, so no promise is left unkept.
  ~WorkerPool();

  // Threads for a machine's cores: half of them, one to four, leaving the rest to the main thread and the
  // graphics driver's own threads.
  static int ThreadsForThisMachine();

  void Submit(std::function<void()> job);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
