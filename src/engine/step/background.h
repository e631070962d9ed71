// Work on other threads. It must take its inputs by value and touch no Object that others know.
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "engine/step/waits.h"

namespace engine {

/// Held while something outside the frame loop is at work, such as a worker or a transfer. A
/// stepped clock waits for it, so that game time does not race ahead of real work.
class PendingWork {
 public:
  /// How a stepped clock waits for it. A transfer may need a frame to take in what it received,
  /// so the first waits for it are short. A worker, such as a decoder on a thread of its own, moves
  /// on by itself: each frame waits for it as long as a frame lasts, so that game time keeps to
  /// about its pace however slowly it goes.
  enum class Kind { Transfer, Worker };

  explicit PendingWork(Kind kind);
  ~PendingWork();
  PendingWork(const PendingWork&) = delete;
  PendingWork& operator=(const PendingWork&) = delete;

  static int Count();
  static int Count(Kind kind);
  /// How many have ended since the process began.
  static int64_t EndedCount();
  /// Returns when none is left, when one ends, or after `limit`.
  static void WaitForProgress(std::chrono::microseconds limit);

 private:
  Kind kind_;
};

/// Runs `work` on a worker thread, in the order given; an exception is reported.
void PostToBackground(std::function<void()> work);
/// Blocks until all posted work is done, and ends the workers.
void FinishBackgroundWork();

/// Work that began when this was made. Poll it, or `co_await` it for its result. Dropping it does
/// not stop the work.
template <class Result>
class [[nodiscard]] BackgroundTask final : public Wait {
 public:
  template <class Work>
  explicit BackgroundTask(Work work) {
    PostToBackground([state = state_, work = std::make_shared<Work>(std::move(work))] {
      try {
        if constexpr (std::is_void_v<Result>) {
          (*work)();
        } else {
          state->result.emplace((*work)());
        }
      } catch (...) {
        state->error = std::current_exception();
      }
      state->done = true;
    });
  }

  bool IsOver() override { return state_->done; }
  /// Once over: the work's result, or its exception thrown again.
  Result Take() {
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<Result>) return std::move(state_->result.value());
  }

  // Always a frame, so that the order of events does not depend on how fast the worker was.
  bool await_ready() { return false; }
  Result await_resume() { return Take(); }

 private:
  struct State {
    std::atomic<bool> done = false;
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    std::exception_ptr error;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// `std::string plain = co_await InBackground([bytes] { return Decipher(bytes); });`
template <class Work>
BackgroundTask<std::invoke_result_t<Work&>> InBackground(Work work) {
  return BackgroundTask<std::invoke_result_t<Work&>>(std::move(work));
}

}  // namespace engine
