#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SoundDecoder;

/// Sound in the mixer's format: left and right in turn. A frame is one sample of each.
struct Samples {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  /// What a sample of 1.0 is.
  static constexpr float kFullScale = 32768;

  /// Reads the bytes of a sound file, on any thread. Throws when they are not one.
  static std::shared_ptr<const Samples> Decode(std::string_view file);
  /// What is left of the file.
  static std::shared_ptr<const Samples> DecodeAll(SoundDecoder& decoder);

  size_t frames() const { return data.size() / kChannels; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }

  std::vector<int16_t> data;
};

}  // namespace engine
