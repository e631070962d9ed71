#pragma once

#include <array>

namespace TAVRO::SceneCardStory {

/// Two pages of a sideways slide: the one shown and the one that slides in next. The owner fills
/// both slots once and then only swaps them.
template <class T>
class DoubleBuffer {
 public:
  T& Current() { return Buffer.at(Index); }
  const T& Current() const { return Buffer.at(Index); }
  T& Back() { return Buffer.at(1 - Index); }
  const T& Back() const { return Buffer.at(1 - Index); }
  void Swap() { Index = 1 - Index; }

  std::array<T, 2> Buffer{};
  /// 0 or 1; an index set to anything else makes the slots throw std::out_of_range.
  int Index = 0;
};

}  // namespace TAVRO::SceneCardStory
