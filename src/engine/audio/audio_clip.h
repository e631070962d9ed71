#pragma once

#include <functional>
#include <memory>

#include "engine/audio/playback.h"
#include "engine/audio/short_sound.h"
#include "engine/audio/sound_bytes.h"
#include "engine/object/object.h"

namespace engine {

/// A sound. A short one is held whole, as a ShortSound reads it, a long one decoded as it plays,
/// from its file. As a resource it loads at once, as an asset of a bundle on a worker.
class AudioClip : public Object {
 public:
  /// Sounds longer than this, in seconds, such as music, play from their files.
  static constexpr double kStreamedAbove = 4;

  explicit AudioClip(std::shared_ptr<const Samples> samples)
      : sound_(std::make_shared<ShortSound>(std::move(samples))) {}
  explicit AudioClip(std::shared_ptr<const ShortSound> sound) : sound_(std::move(sound)) {}
  AudioClip(SoundFile file, double seconds) : file_(std::move(file)), seconds_(seconds) {}

  /// Reads the start of the file on any thread, and what a short one needs now. The result, which
  /// makes the clip, runs on the main thread. Throws when it is no sound file.
  static std::function<Ref<AudioClip>()> Load(SoundFile file);

  /// In seconds.
  float length() const { return static_cast<float>(sound_ ? sound_->seconds() : seconds_); }
  bool isStreamed() const { return !sound_; }
  /// Null for a streamed one.
  const ShortSound* sound() const { return sound_.get(); }
  /// A run through the sound from `startSeconds`, for the mixer.
  std::shared_ptr<Playback> Start(double startSeconds) const;

 private:
  std::shared_ptr<const ShortSound> sound_;
  SoundFile file_;
  double seconds_ = 0;
};

}  // namespace engine
