#pragma once

#include <memory>
#include <mutex>

#include "engine/audio/samples.h"
#include "engine/audio/sound_bytes.h"

namespace engine {

class SoundDecoder;

/// A sound held whole for the mixer. One whose file is WAV in the mixer's own format, whose length
/// its header tells exactly, is read from the file when it is first played: a screen names sounds
/// it may never play, as the title names each character's call and plays one. Any other is
/// decoded at once.
class ShortSound {
 public:
  explicit ShortSound(std::shared_ptr<const Samples> samples);
  /// `decoder` has read the start of `file`. Throws when the rest cannot be decoded now.
  ShortSound(SoundFile file, SoundDecoder& decoder);

  size_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / Samples::kRate; }
  /// Reads the file on the first call, on any thread. A file that cannot be read then is
  /// reported and plays as far as it was read.
  std::shared_ptr<const Samples> samples() const;
  bool isRead() const;

 private:
  mutable SoundFile file_;
  size_t frames_ = 0;
  mutable std::mutex mutex_;
  mutable std::shared_ptr<const Samples> samples_;
};

}  // namespace engine
