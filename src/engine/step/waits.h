// What a step can `co_await`, besides another step.
#pragma once

#include <optional>

#include "engine/step/routine.h"

namespace engine {

/// Asked once when the wait begins, unless it always takes a frame, and then once per frame.
class [[nodiscard("a wait must be awaited")]] Wait {
 public:
  virtual bool IsOver() = 0;
  /// Real seconds until a wait for time is over; nothing for a wait on anything else.
  virtual std::optional<double> SecondsLeft() const { return std::nullopt; }
  /// Whether it waits for a frame alone, as a step that looks each frame for work does.
  virtual bool IsTick() const { return false; }

  bool await_ready() { return IsOver(); }
  void await_suspend(std::coroutine_handle<> frame) {
    Routine::Current().Suspend(frame, *this, false);
  }
  void await_resume() {}

 protected:
  ~Wait() = default;
};

class [[nodiscard]] NextFrame final : public Wait {
 public:
  bool await_ready() { return false; }
  bool IsOver() override { return true; }
  bool IsTick() const override { return true; }
};

/// After this frame has been drawn.
class [[nodiscard]] EndOfFrame final : public Wait {
 public:
  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> frame) {
    Routine::Current().Suspend(frame, *this, true);
  }
  bool IsOver() override { return true; }
  bool IsTick() const override { return true; }
};

/// Until the step is stopped.
class [[nodiscard]] Forever final : public Wait {
 public:
  bool IsOver() override { return false; }
};

/// Game time, which the time scale slows or stops. Takes at least a frame.
class [[nodiscard]] Seconds final : public Wait {
 public:
  explicit Seconds(double seconds);
  bool await_ready() { return false; }
  bool IsOver() override;
  /// Nothing while time stands still.
  std::optional<double> SecondsLeft() const override;

 private:
  double end_;
};

/// Real time, whatever the time scale.
class [[nodiscard]] RealSeconds final : public Wait {
 public:
  explicit RealSeconds(double seconds);
  bool IsOver() override;
  std::optional<double> SecondsLeft() const override;

 private:
  double end_;
};

/// Takes no frame when the condition is false at once. The lambda lives in the step's own frame,
/// so it may capture by reference.
template <class Condition>
class [[nodiscard]] While final : public Wait {
 public:
  explicit While(Condition condition) : condition_(std::move(condition)) {}
  bool IsOver() override { return !condition_(); }

 private:
  Condition condition_;
};

template <class Condition>
class [[nodiscard]] Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(condition_()); }

 private:
  Condition condition_;
};

/// An operation that a step can await through its Ref. Awaiting an empty Ref ends at once.
class Waitable : public Object {
 public:
  /// Polled when the wait begins and once per frame after that; the poll may do the work.
  virtual bool KeepWaiting() = 0;
};

class [[nodiscard]] WaitForOperation final : public Wait {
 public:
  explicit WaitForOperation(Ref<Waitable> operation) : operation_(std::move(operation)) {}
  bool IsOver() override { return !operation_ || !operation_->KeepWaiting(); }

 private:
  Ref<Waitable> operation_;
};

class [[nodiscard]] WaitForCoroutine final : public Wait {
 public:
  explicit WaitForCoroutine(Coroutine coroutine) : coroutine_(std::move(coroutine)) {}
  void await_suspend(std::coroutine_handle<> frame) {
    coroutine_.routine()->WakeCurrentAtEnd();
    Wait::await_suspend(frame);
  }
  bool IsOver() override { return !coroutine_.IsRunning(); }

 private:
  Coroutine coroutine_;
};

template <std::derived_from<Waitable> Operation>
WaitForOperation operator co_await(const Ref<Operation>& operation) {
  return WaitForOperation(operation);
}

inline WaitForCoroutine operator co_await(const Coroutine& coroutine) {
  return WaitForCoroutine(coroutine);
}

}  // namespace engine
