#pragma once

#include <algorithm>
#include <vector>

#include "core/prelude.h"

namespace OrbisUtil {

/// The few most recently used entries.
template <class T>
class LRUCache {
 public:
  explicit LRUCache(int num) : capacity(num) {
    if (num < 1) throw std::invalid_argument("a cache holds at least one entry");
  }

  /// Puts the entry at the front, dropping the oldest when it is new and the cache is full.
  void Add(const T& entry) {
    if (const auto held = std::ranges::find(cache, entry); held != cache.end()) {
      std::rotate(cache.begin(), held, held + 1);
      return;
    }
    if (std::ssize(cache) >= capacity) {
      OnRemoveCache(cache.back());
      cache.pop_back();
    }
    cache.insert(cache.begin(), entry);
  }

  /// The first equal entry. Does not call OnRemoveCache.
  void Remove(const T& entry) {
    if (const auto held = std::ranges::find(cache, entry); held != cache.end()) cache.erase(held);
  }

  Action<T> OnRemoveCache;

 private:
  std::vector<T> cache;
  int capacity;
};

}  // namespace OrbisUtil
