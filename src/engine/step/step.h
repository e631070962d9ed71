// Steps: coroutines that the frame loop resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "engine/object/object.h"

namespace engine {
namespace detail {

/// Makes `frame` the next thing that the running routine resumes.
void ContinueWith(std::coroutine_handle<> frame);

class PromiseBase {
 public:
  PromiseBase() = default;
  explicit PromiseBase(const Object* self) : self_(self) {}

  struct ReturnToParent : std::suspend_always {
    std::coroutine_handle<> parent;
    void await_suspend(std::coroutine_handle<>) const noexcept { ContinueWith(parent); }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToParent final_suspend() noexcept { return {{}, parent}; }
  void unhandled_exception() noexcept;
  void RethrowError() const;

  std::coroutine_handle<> parent;

 private:
  RefBase self_;
  std::exception_ptr error_;
};

template <class T>
struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { result.emplace(std::move(value)); }
  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

/// Owns a coroutine frame, and through it the frames of the steps it is awaiting.
class StepBase {
 public:
  StepBase() = default;
  StepBase(std::coroutine_handle<> frame, PromiseBase& promise)
      : frame_(frame), promise_(&promise) {}
  StepBase(StepBase&& other) noexcept { *this = std::move(other); }
  StepBase& operator=(StepBase&& other) noexcept {
    std::swap(frame_, other.frame_);
    std::swap(promise_, other.promise_);
    return *this;
  }
  ~StepBase() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return !frame_; }
  void await_suspend(std::coroutine_handle<> parent) const {
    promise_->parent = parent;
    ContinueWith(frame_);
  }

  std::coroutine_handle<> frame() const { return frame_; }
  PromiseBase* promise() const { return promise_; }

 private:
  std::coroutine_handle<> frame_;
  PromiseBase* promise_ = nullptr;
};

}  // namespace detail

/// A step that gives a value. Nothing runs until it is awaited or given to StartCoroutine; from
/// then on it runs at once, and when it ends its parent goes on in the same frame. An exception
/// passes to the parent, and is reported at the outermost step.
///
/// A member step keeps its object's memory. Parameters are taken by value, and a lambda step may
/// not capture: the compiler refuses both, because the frame outlives the call that made it.
template <class T>
class [[nodiscard("a step must be awaited or started")]] StepOf : public detail::StepBase {
 public:
  using MustBeAwaited = void;
  using StepBase::StepBase;

  T await_resume() const {
    if (promise()) promise()->RethrowError();
    if constexpr (!std::is_void_v<T>) {
      if (!promise()) ThrowNullReference(typeid(StepOf));
      return std::move(*static_cast<detail::Promise<T>*>(promise())->result);
    }
  }
};

/// A default-made one ends at once.
using Step = StepOf<void>;

namespace detail {

template <class T>
concept OwnedByFrame = !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::ranges::view<T>;

template <class T>
concept PinnedReceiver =
    std::is_lvalue_reference_v<T> && std::is_base_of_v<Object, std::remove_cvref_t<T>>;

template <class T>
concept StatelessReceiver =
    std::is_lvalue_reference_v<T> && std::is_empty_v<std::remove_cvref_t<T>>;

template <class First = int, class... Rest>
constexpr bool kAreSafeStepParameters =
    (OwnedByFrame<First> || PinnedReceiver<First> || StatelessReceiver<First>) &&
    (OwnedByFrame<Rest> && ...);

template <class T>
struct StepPromise : Promise<T> {
  StepPromise() = default;
  template <class Self, class... Rest>
    requires std::is_base_of_v<Object, Self>
  explicit StepPromise(const Self& self, const Rest&...) : Promise<T>(&self) {}

  StepOf<T> get_return_object() {
    return {std::coroutine_handle<StepPromise>::from_promise(*this), *this};
  }
};

}  // namespace detail
}  // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::StepOf<T>, Parameters...> {
  static_assert(engine::detail::kAreSafeStepParameters<Parameters...>,
                "a step takes its parameters by value (no reference, pointer or view), is no "
                "capturing lambda, and is a member only of a class derived from Object");
  using promise_type = engine::detail::StepPromise<T>;
};
