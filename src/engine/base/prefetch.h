#pragma once

#include <cstddef>

namespace engine {

/// Asks the processor to begin loading every line of `object` into the cache. For walks over
/// thousands of objects that lie apart in memory, which otherwise wait on each one in turn: asked
/// for a step ahead, an object arrives while the one before it is being read. It changes nothing
/// but timing, and a null pointer is allowed.
template <class T>
void Prefetch(const T* object) {
  constexpr size_t kCacheLine = 64;
  const char* bytes = reinterpret_cast<const char*>(object);
  if (!bytes) return;
  for (size_t offset = 0; offset < sizeof(T); offset += kCacheLine)
    __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + sizeof(T) - 1);
}

/// Asks for the one line that holds `byte`, for a walk that reads a single field of each object.
inline void PrefetchLine(const void* byte) {
  if (byte) __builtin_prefetch(byte);
}

}  // namespace engine
