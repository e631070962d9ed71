/*
 * Runs started steps as routines. Start makes a routine, and Begin lists it with the scheduler and
 * runs it to its first wait; after that PollAll visits the list in the Steps and EndOfFrame
 * phases. Suspend records the wait, Advance asks it and resumes the frame, and End wakes the
 * routines that wait for this one. While Advance runs, its routine is the scheduler's current one,
 * which is how awaited steps and waits find it.
 */
#include "engine/step/routine.h"

#include "engine/base/global.h"
#include "engine/base/type_name.h"
#include "engine/step/frame.h"
#include "engine/step/frame_demand.h"
#include "engine/step/time.h"
#include "engine/step/waits.h"

namespace engine {
namespace {

struct Scheduler {
  /// In the order they began.
  std::vector<Ref<Routine>> routines;
  Routine* current = nullptr;
  bool isEndOfFrame = false;
};

void PollSteps() { Routine::PollAll(false); }
void PollEndOfFrameSteps() { Routine::PollAll(true); }

}  // namespace

FRAME_SYSTEM(Phase::Steps, PollSteps)
FRAME_SYSTEM(Phase::EndOfFrame, PollEndOfFrameSteps)

void detail::ContinueWith(std::coroutine_handle<> frame) { Routine::Current().ContinueWith(frame); }

// An outermost step with an object reports here, under that object's type name. Any other keeps
// the exception, for the parent's await_resume or for Advance to rethrow.
void detail::PromiseBase::unhandled_exception() noexcept {
  if (const Object* self = self_.object(); self && !parent) {
    return ReportCurrentException(TypeName(typeid(*self)));
  }
  error_ = std::current_exception();
}

void detail::PromiseBase::RethrowError() const {
  if (error_) std::rethrow_exception(error_);
}

Routine::Routine(detail::StepBase step) : step_(std::move(step)), next_(step_.frame()) {}

Routine& Routine::Current() {
  Routine* current = Global<Scheduler>().current;
  if (!current) throw std::logic_error("no step is running");
  return *current;
}

void Routine::PollAll(bool atEndOfFrame) {
  auto& scheduler = Global<Scheduler>();
  scheduler.isEndOfFrame = atEndOfFrame;
  // By index: routines begin while others run.
  for (size_t i = 0; i < scheduler.routines.size(); ++i) {
    Routine& routine = *scheduler.routines[i];
    if (routine.untilEndOfFrame_ == atEndOfFrame && routine.earliestFrame_ <= Time::frameCount()) {
      routine.Advance();
    }
  }
  scheduler.isEndOfFrame = false;
  // Erased only after the loop, since erasing inside it would shift routines not yet polled.
  std::erase_if(scheduler.routines, [](const Ref<Routine>& routine) { return routine->IsOver(); });
}

void Routine::StopEverything() {
  for (const Ref<Routine>& routine : std::exchange(Global<Scheduler>().routines, {}))
    routine->Stop();
}

std::optional<double> Routine::SecondsUntilTimer() {
  std::optional<double> soonest;
  for (const Ref<Routine>& routine : Global<Scheduler>().routines) {
    const std::optional<double> left =
        routine->wait_ && !routine->stopped_ ? routine->wait_->SecondsLeft() : std::nullopt;
    if (left && (!soonest || *left < *soonest)) soonest = left;
  }
  return soonest;
}

void Routine::Begin() {
  Global<Scheduler>().routines.emplace_back(this);
  Advance();
}

void Routine::Stop() {
  stopped_ = true;
  // A frame cannot be destroyed while it runs, so the routine is only marked; Advance calls Stop
  // again once the frame has suspended.
  if (running_) return;
  const Ref<Routine> self = this;  // The frames may hold the last handle.
  wait_ = nullptr;
  // Declared after `self`, so the frames go while the routine still lives. `step_` is already
  // empty by then, so a Stop called from their destructors destroys nothing twice.
  const detail::StepBase dropped = std::move(step_);
}

void Routine::Suspend(std::coroutine_handle<> frame, Wait& wait, bool untilEndOfFrame) {
  waiting_ = frame;
  wait_ = &wait;
  untilEndOfFrame_ = untilEndOfFrame;
  // A wait begun in frame 7 is first polled in frame 8. An end-of-frame wait begun before the last
  // poll of frame 7 is still met by that poll.
  const bool isLaterThisFrame = untilEndOfFrame && !Global<Scheduler>().isEndOfFrame;
  earliestFrame_ = Time::frameCount() + (isLaterThisFrame ? 0 : 1);
}

// Nested steps hand over through `next_`, so the machine stack does not grow with their depth.
void Routine::Advance() {
  if (stopped_ || running_) return;
  const Ref<Routine> self = this;
  auto& scheduler = Global<Scheduler>();
  // A step may start or wake another from inside, so the outer routine is put back afterwards.
  Routine* const outer = std::exchange(scheduler.current, this);
  running_ = true;
  const bool sound = Guarded([this] {
    const bool fromTick = wait_ && wait_->IsTick();
    // IsOver may run game code that stops this routine, so `stopped_` is read after it.
    if (wait_ && wait_->IsOver() && !stopped_) {
      wait_ = nullptr;
      next_ = waiting_;
    }
    const bool resumed = static_cast<bool>(next_);
    while (next_) std::exchange(next_, nullptr).resume();
    // A step that goes on may change what shows, or start more; one that only looks each frame
    // whether it has work does not keep the screen from resting.
    if (resumed && !(fromTick && wait_ && wait_->IsTick())) FrameDemand::Continue();
    // Without a wait the outermost step has ended, and an exception it kept surfaces here. A
    // default-made step has no promise.
    if (!wait_ && step_.promise()) step_.promise()->RethrowError();
  });
  running_ = false;
  scheduler.current = outer;
  if (stopped_) {
    Stop();
  } else if (!sound || !wait_) {
    End();
  }
}

void Routine::End() {
  // Comes first, because the waiters ask IsOver when they advance. They go on at once, whatever
  // their `earliestFrame_`.
  Stop();
  for (const Weak<Routine>& waiter : std::exchange(waiters_, {})) {
    if (waiter) waiter->Advance();
  }
}

Coroutine StepHost::Start(detail::StepBase step) {
  std::erase_if(routines_, [](const Ref<Routine>& routine) { return routine->IsOver(); });
  const Ref<Routine> routine = New<Routine>(std::move(step));
  routines_.push_back(routine);
  routine->Begin();  // May free this host.
  return routine->IsOver() ? Coroutine() : Coroutine(routine);
}

void StepHost::StopAll() {
  for (const Ref<Routine>& routine : std::exchange(routines_, {})) routine->Stop();
}

}  // namespace engine
