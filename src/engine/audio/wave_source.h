// For the sources of audio/ alone.
#pragma once

#include <string>

#include "engine/audio/sound_decoder.h"

namespace engine {

/// The start of a sound file, read as far as it takes to tell whether it is WAV in the mixer's own
/// format, whose samples can be taken as they stand.
struct SoundFileStart {
  /// Every byte read, which a reader of another kind begins with.
  std::string bytes;
  bool plainWave = false;
  /// Of samples after `bytes`, as the file claims.
  size_t dataBytes = 0;
};

/// Throws when the file cannot be read.
SoundFileStart ReadSoundFileStart(SoundBytes& file);

/// Reads the samples of a WAV file in the mixer's format with no decoder, after its start.
class WaveSource final : public SoundDecoder::Source {
 public:
  WaveSource(std::unique_ptr<SoundBytes> file, const SoundFileStart& start);

  /// A file that ends early is played as far as it goes.
  bool DecodeMore(std::vector<int16_t>& samples) override;
  double length() const override;
  /// The file's samples are taken as they stand, as far as the file goes.
  bool hasExactLength() const override { return true; }

 private:
  std::unique_ptr<SoundBytes> file_;
  /// Of those the file claims, as far as it goes.
  size_t presentBytes_;
  size_t unreadBytes_;
};

}  // namespace engine
