// Clip events call operations of components by name.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/animation_clip.h"
#include "engine/base/registry.h"

namespace engine {

class Component;

/// One operation that clip events may call: `CLIP_EVENT(BossEnemy, CallRushAttack)` in the class's
/// .cpp file. The operation takes nothing, an int, a float or a string, which the event's `int`,
/// `float` or `string` gives; what it returns is dropped.
struct ClipEventCall {
  std::string_view name;
  /// False when the component is not of the operation's class.
  bool (*invoke)(Component& component, const ClipEvent& event);
};

namespace detail {

template <class Method>
struct ClipEventArgument;
template <class R, class T>
struct ClipEventArgument<R (T::*)()> {
  using Type = void;
};
template <class R, class T, class A>
struct ClipEventArgument<R (T::*)(A)> {
  using Type = std::remove_cvref_t<A>;
};

template <class T, auto Method>
bool InvokeClipEvent(Component& component, const ClipEvent& event) {
  T* target = dynamic_cast<T*>(&component);
  if (!target) return false;
  using Argument = typename ClipEventArgument<decltype(Method)>::Type;
  if constexpr (std::is_void_v<Argument>) {
    (void)(target->*Method)();
  } else if constexpr (std::is_same_v<Argument, int> || std::is_enum_v<Argument>) {
    (void)(target->*Method)(static_cast<Argument>(event.intValue));
  } else if constexpr (std::is_same_v<Argument, float>) {
    (void)(target->*Method)(event.floatValue);
  } else {
    static_assert(
        std::is_same_v<Argument, std::string> || std::is_same_v<Argument, std::string_view>,
        "a clip event passes nothing, an int, a float or a string");
    (void)(target->*Method)(event.stringValue);
  }
  return true;
}

}  // namespace detail
}  // namespace engine

#define CLIP_EVENT(Class, Method)            \
  REGISTER(::engine::ClipEventCall, #Method, \
           &::engine::detail::InvokeClipEvent<Class, &Class::Method>)
