#pragma once

#include "core/prelude.h"

/// A ring of copies made up front, for short-lived effects. A copy still in use is handed out again
/// when the ring wraps.
template <class T>
class CacheObjectList {
 public:
  CacheObjectList(const Ref<GameObject>& original, int max) { Regist(original, max); }

  void Regist(const Ref<GameObject>& original, int max) {
    while (std::ssize(list) < max) {
      const Ref<GameObject> copy = Instantiate(original);
      copy->SetActive(false);
      list.push_back(copy->GetComponent<T>());
    }
    nextIndex = 0;
  }

  Ref<T> Get() {
    Ref<T> copy = list.at(nextIndex);
    copy->gameObject()->SetActive(true);
    nextIndex = (nextIndex + 1) % list.size();
    return copy;
  }

  void Clear() {
    for (const Ref<T>& copy : list) Destroy(copy->gameObject());
    list.clear();
    nextIndex = 0;
  }

 private:
  std::vector<Ref<T>> list;
  size_t nextIndex = 0;
};
