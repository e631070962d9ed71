#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Sound in the mixer's format: left and right in turn. A frame is one sample of each.
struct Samples {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  /// Reads the bytes of a sound file, on any thread. Throws when they are not one.
  static std::shared_ptr<const Samples> Decode(std::string_view file);

  size_t frames() const { return data.size() / kChannels; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }

  std::vector<int16_t> data;
};

}  // namespace engine
