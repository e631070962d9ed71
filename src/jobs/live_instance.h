#pragma once

#include "core/prelude.h"

namespace TAVRO::SceneJOBS {

/// The one live object of a kind that the jobs app's parts reach each other by: the first made
/// while none is held claims it, and it is let go when that object goes. Callers test it for
/// presence, as the parts of a screen may be left out.
template <class T>
class LiveInstance {
 public:
  static Ref<T> Get() { return Slot().Lock(); }
  static void Claim(T* self) {
    if (!Slot().Lock()) Slot() = Ref<T>(self);
  }
  static void Release(const T* self) {
    if (Slot().Lock().get() == self) Slot() = {};
  }

 private:
  struct Holder {
    Weak<T> instance;
  };
  static Weak<T>& Slot() { return Global<Holder>().instance; }
};

}  // namespace TAVRO::SceneJOBS
