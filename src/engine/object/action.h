#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/object/weak.h"

namespace engine {

/// Names the owner of a callback that keeps it and runs even after it is destroyed.
template <class T>
struct Keep {
  Keep(T* object) : object(object) {}
  Keep(const Ref<T>& object) : object(object) {}
  Ref<T> object;
};

/// Stands for the owner of a lambda that captures only values and Refs.
inline constexpr struct NoOwner {
} kNoOwner;

namespace detail {

struct CallbackBody {
  virtual ~CallbackBody() = default;

  bool diesWithOwner = false;
  WeakBase owner;
  RefBase keptOwner;
  /// The bytes of the method or function pointer; all zero for a lambda.
  std::array<char, sizeof(void (Object::*)())> identity{};
};

/// The part of Func that does not depend on the signature.
class CallbackBase {
 public:
  /// False when empty or when the owner is gone.
  explicit operator bool() const { return body_ && (!body_->diesWithOwner || body_->owner); }
  /// Equal for copies, and for the same method of the same owner or the same function.
  bool operator==(const CallbackBase& other) const;
  bool operator==(std::nullptr_t) const { return !*this; }

 protected:
  void Own(CallbackBody* body, const Object* owner, bool diesWithOwner);

  std::shared_ptr<CallbackBody> body_;
};

template <class T>
concept MustBeAwaited = requires { typename T::MustBeAwaited; };

template <class Owner, class Function, class... Arguments>
struct CallResult {
  using type = std::invoke_result_t<Function&, Arguments...>;
};
template <class Owner, class Function, class... Arguments>
  requires std::is_member_function_pointer_v<Function>
struct CallResult<Owner, Function, Arguments...> {
  using type = std::invoke_result_t<Function, Owner*, Arguments...>;
};

/// A callback whose result is dropped must not return a step, which would then never run: call
/// StartCoroutine in the callback instead. Checked in the constructors' constraints, because a
/// body that is never instantiated would check nothing.
template <class Result, class Owner, class Function, class... Arguments>
concept KeepsSteps =
    !std::is_void_v<Result> ||
    !MustBeAwaited<typename CallResult<Owner, Function, Arguments...>::type>;

}  // namespace detail

/// A stored callback. It cannot be made without saying whom it belongs to:
///
///     {this, &Shop::Close}         comparable; skipped once `this` is destroyed or freed
///     {this, [this] { ... }}       likewise, but equal only to its copies
///     {Keep(this), &Shop::Close}   keeps the owner and always runs
///     &Shop::StaticFunction        or a lambda without captures
///     {kNoOwner, [id] { ... }}     for static code
///
/// Calling an empty or skipped one does nothing and gives a default result.
template <class Result, class... Arguments>
class Func : public detail::CallbackBase {
 public:
  Func() = default;
  Func(std::nullptr_t) {}

  template <class Function>
    requires std::is_convertible_v<Function, Result (*)(Arguments...)>
  Func(Function function) {
    Bind<Object>(nullptr, false, static_cast<Result (*)(Arguments...)>(function));
  }
  template <class Function>
    requires detail::KeepsSteps<Result, Object, Function, Arguments...>
  Func(NoOwner, Function function) {
    Bind<Object>(nullptr, false, std::move(function));
  }
  template <std::derived_from<Object> Owner, class Function>
    requires detail::KeepsSteps<Result, Owner, Function, Arguments...>
  Func(Owner* owner, Function function) {
    Bind<Owner>(owner, true, std::move(function));
  }
  template <class Owner, class Function>
    requires detail::KeepsSteps<Result, Owner, Function, Arguments...>
  Func(const Ref<Owner>& owner, Function function) {
    Bind<Owner>(owner.object(), true, std::move(function));
  }
  template <class Owner, class Function>
    requires detail::KeepsSteps<Result, Owner, Function, Arguments...>
  Func(const Keep<Owner>& owner, Function function) {
    Bind<Owner>(owner.object.object(), false, std::move(function));
  }

  Result operator()(Arguments... arguments) const {
    if (!*this) return Result();
    // The call may overwrite this callback or drop the last reference to its owner.
    const std::shared_ptr<detail::CallbackBody> body = body_;
    const RefBase owner = body->owner.object();
    return static_cast<Body&>(*body).Call(std::forward<Arguments>(arguments)...);
  }

 private:
  struct Body : detail::CallbackBody {
    virtual Result Call(Arguments... arguments) = 0;
  };

  template <class Owner, class Function>
  struct BodyOf final : Body {
    explicit BodyOf(Function function) : function(std::move(function)) {}

    decltype(auto) Apply(Arguments&&... arguments) {
      if constexpr (std::is_member_pointer_v<Function>) {
        auto* self = static_cast<Owner*>(this->owner.object());
        return (self->*function)(std::forward<Arguments>(arguments)...);
      } else {
        return function(std::forward<Arguments>(arguments)...);
      }
    }
    Result Call(Arguments... arguments) override {
      return static_cast<Result>(Apply(std::forward<Arguments>(arguments)...));
    }

    Function function;
  };

  template <class Owner, class Function>
  void Bind(const Object* owner, bool diesWithOwner, Function function) {
    auto* body = new BodyOf<Owner, Function>(std::move(function));
    if constexpr (std::is_member_pointer_v<Function> || std::is_pointer_v<Function>) {
      std::memcpy(body->identity.data(), &body->function, sizeof(Function));
    }
    Own(body, owner, diesWithOwner);
  }
};

template <class... Arguments>
using Action = Func<void, Arguments...>;

}  // namespace engine
