#pragma once

#include "core/prelude.h"

/// A plain object made on first use.
template <class T>
class Singleton {
 public:
  static T& Instance() { return Global<T>(); }
};
