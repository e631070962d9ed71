#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// Whether the game keeps more and more objects alive as play goes on. Counts are taken in the
/// run's scene at rest, since a story or an app holds far fewer or far more objects than it, and
/// beside the built-in resources, which each feature loads on its first visit and keeps for good.
class GrowthWatch {
 public:
  /// Counts the live objects now, `frame` frames into the run.
  void Count(int frame);
  /// Fails the test when the last stretch kept clearly more than any before it.
  void Check() const;

 private:
  /// Each stretch of play and the fewest live objects seen in it.
  std::vector<std::pair<size_t, size_t>> fewestByStretch_;
};
