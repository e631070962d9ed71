#pragma once

#include <optional>
#include <vector>

#include "engine/object/weak.h"
#include "engine/step/step.h"

namespace engine {

class Wait;

/// A started step with the steps nested in it. Game code holds it through Coroutine.
class Routine : public Object {
 public:
  explicit Routine(detail::StepBase step);

  /// The routine whose code is running. Throws outside a step.
  static Routine& Current();
  /// Gives every waiting routine its look for this frame.
  static void PollAll(bool atEndOfFrame);
  static void StopEverything();
  /// Real seconds until the first of the waits for time is over; nothing when none waits so.
  static std::optional<double> SecondsUntilTimer();

  /// Runs to the first wait.
  void Begin();
  /// A routine that is running goes on to its next wait and is then dropped.
  void Stop();
  bool IsOver() const { return stopped_; }

  void ContinueWith(std::coroutine_handle<> frame) { next_ = frame; }
  void Suspend(std::coroutine_handle<> frame, Wait& wait, bool untilEndOfFrame);
  /// Resumes the current routine in the frame in which this one ends.
  void WakeCurrentAtEnd() { waiters_.emplace_back(&Current()); }

 private:
  void Advance();
  void End();

  detail::StepBase step_;
  std::coroutine_handle<> next_;
  std::coroutine_handle<> waiting_;
  Wait* wait_ = nullptr;
  std::vector<Weak<Routine>> waiters_;
  int64_t earliestFrame_ = 0;
  bool untilEndOfFrame_ = false;
  bool running_ = false;
  bool stopped_ = false;
};

/// The handle of a started step. It is empty when the step ended inside the call that started it,
/// and otherwise stays set after the end. Anyone may `co_await` it.
class Coroutine {
 public:
  Coroutine() = default;
  Coroutine(std::nullptr_t) {}
  explicit Coroutine(Ref<Routine> routine) : routine_(std::move(routine)) {}

  explicit operator bool() const { return static_cast<bool>(routine_); }
  bool operator==(const Coroutine&) const = default;
  bool IsRunning() const { return routine_ && !routine_->IsOver(); }
  void Stop() const {
    if (routine_) routine_->Stop();
  }
  const Ref<Routine>& routine() const { return routine_; }

 private:
  Ref<Routine> routine_;
};

/// Starts steps and stops those still running when it goes. Every Component has one.
class StepHost {
 public:
  StepHost() = default;
  StepHost(const StepHost&) = delete;
  StepHost& operator=(const StepHost&) = delete;
  ~StepHost() { StopAll(); }

  /// Runs the step to its first wait before it returns.
  Coroutine Start(detail::StepBase step);
  void StopAll();

 private:
  std::vector<Ref<Routine>> routines_;
};

}  // namespace engine
