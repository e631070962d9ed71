#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/global.h"

namespace engine {

/// The components of one type that are enabled now, in the order they were enabled. A component
/// joins in its OnEnable and leaves in its OnDisable; the list is process-wide and torn down with
/// the other globals.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return Global<EnabledList>().items; }
  static void Join(T* item) { Global<EnabledList>().items.push_back(item); }
  static void Leave(T* item) { std::erase(Global<EnabledList>().items, item); }

  std::vector<T*> items;
};

}  // namespace engine
