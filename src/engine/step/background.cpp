/*
 * Runs posted work on a few threads and counts what is pending, so that others can wait for it.
 * Each job carries a PendingWork from the moment it is queued; a worker takes the job, runs it
 * under Guarded and drops it, which lowers the count and wakes those in WaitForProgress. The pool
 * and the counts have separate mutexes.
 */
#include "engine/step/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/global.h"

namespace engine {
namespace {

constexpr size_t kWorkerCount = 4;

// Not a Global: those that hold pending work are torn down in any order.
struct PendingCount {
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;
  int workers = 0;
  int64_t endedCount = 0;

  static PendingCount& Get() {
    // Never deleted, so that a PendingWork destroyed late in shutdown still finds its mutex.
    static auto* pending = new PendingCount;
    return *pending;
  }
};

class WorkerPool {
 public:
  ~WorkerPool() { Finish(); }

  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queue_.push_back({std::make_unique<PendingWork>(PendingWork::Kind::Worker), std::move(work)});
    // Threads start one per post until there are kWorkerCount. None starts during Finish, which
    // clears threads_ without holding the lock.
    if (!finishing_ && threads_.size() < kWorkerCount) threads_.emplace_back([this] { Serve(); });
    wake_.notify_one();
  }

  void Finish() {
    SetFinishing(true);
    // Joins the threads, which leave once the queue is empty. Holding the mutex here would block
    // them from taking the remaining jobs.
    threads_.clear();
    SetFinishing(false);
  }

 private:
  struct Job {
    // Declared first and so destroyed last: what `work` holds is released before the job counts as
    // ended.
    std::unique_ptr<PendingWork> pending;
    std::function<void()> work;
  };

  void SetFinishing(bool finishing) {
    const std::lock_guard lock(mutex_);
    finishing_ = finishing;
    wake_.notify_all();
  }

  std::optional<Job> TakeJob() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
    // Empty after the wait means the pool is finishing; until then queued jobs are still handed
    // out.
    if (queue_.empty()) return std::nullopt;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    return job;
  }

  void Serve() {
    while (const std::optional<Job> job = TakeJob()) Guarded(job->work);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<std::jthread> threads_;
  bool finishing_ = false;
};

}  // namespace

PendingWork::PendingWork(Kind kind) : kind_(kind) {
  PendingCount& pending = PendingCount::Get();
  const std::lock_guard lock(pending.mutex);
  ++pending.count;
  if (kind == Kind::Worker) ++pending.workers;
}

PendingWork::~PendingWork() {
  PendingCount& pending = PendingCount::Get();
  const std::lock_guard lock(pending.mutex);
  --pending.count;
  if (kind_ == Kind::Worker) --pending.workers;
  ++pending.endedCount;
  pending.ended.notify_all();
}

int PendingWork::Count() {
  const std::lock_guard lock(PendingCount::Get().mutex);
  return PendingCount::Get().count;
}

int PendingWork::Count(Kind kind) {
  PendingCount& pending = PendingCount::Get();
  const std::lock_guard lock(pending.mutex);
  return kind == Kind::Worker ? pending.workers : pending.count - pending.workers;
}

int64_t PendingWork::EndedCount() {
  const std::lock_guard lock(PendingCount::Get().mutex);
  return PendingCount::Get().endedCount;
}

void PendingWork::WaitForProgress(std::chrono::microseconds limit) {
  PendingCount& pending = PendingCount::Get();
  std::unique_lock lock(pending.mutex);
  // May return early, so callers have to check the counts again. With nothing pending it does not
  // wait at all.
  if (pending.count > 0) pending.ended.wait_for(lock, limit);
}

void PostToBackground(std::function<void()> work) { Global<WorkerPool>().Post(std::move(work)); }
void FinishBackgroundWork() { Global<WorkerPool>().Finish(); }

}  // namespace engine
