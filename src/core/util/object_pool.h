#pragma once

#include "core/behaviour/behaviour_base.h"

namespace OrbisUtil {

/// Copies of one template, so that a list can be refilled without making new rows.
template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;
  explicit ObjectPool(const Ref<GameObject>& original) : original(original) {}

  /// An active copy. One that comes from the pool keeps the parent it had.
  Ref<T> Get(const Ref<Transform>& parent) {
    Ref<T> copy;
    if (pool.empty()) {
      copy = all.emplace_back(BehaviourBase::Instantiate<T>(original, parent));
    } else {
      copy = pool.back();
      pool.pop_back();
    }
    BehaviourBase::SetActive(copy, true);
    return copy;
  }

  /// Each copy is given back once.
  void Return(const Ref<T>& copy) {
    if (!copy) return;
    BehaviourBase::SetActive(copy, false);
    pool.push_back(copy);
  }

  void Clear() {
    for (const Ref<T>& copy : all) {
      if (copy) Destroy(copy->gameObject());
    }
    all.clear();
    pool.clear();
  }
  void Dispose() { Clear(); }

  /// In use or pooled, in the order they were made.
  const std::vector<Ref<T>>& All() const { return all; }

 private:
  Ref<GameObject> original;
  std::vector<Ref<T>> all;
  std::vector<Ref<T>> pool;
};

}  // namespace OrbisUtil
