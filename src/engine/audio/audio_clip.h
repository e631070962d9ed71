#pragma once

#include <functional>
#include <memory>

#include "engine/audio/playback.h"
#include "engine/audio/sound_bytes.h"
#include "engine/object/object.h"

namespace engine {

/// A sound. A short one is decoded whole when it loads, a long one as it plays, from its file. As
/// a resource it loads at once, as an asset of a bundle on a worker.
class AudioClip : public Object {
 public:
  /// Sounds longer than this, in seconds, such as music, play from their files.
  static constexpr double kStreamedAbove = 4;

  explicit AudioClip(std::shared_ptr<const Samples> samples) : samples_(std::move(samples)) {}
  AudioClip(SoundFile file, double seconds) : file_(std::move(file)), seconds_(seconds) {}

  /// Reads the start of the file on any thread, and the whole of a short one. The result, which
  /// makes the clip, runs on the main thread. Throws when it is no sound file.
  static std::function<Ref<AudioClip>()> Load(SoundFile file);

  /// In seconds.
  float length() const { return static_cast<float>(samples_ ? samples_->seconds() : seconds_); }
  bool isStreamed() const { return !samples_; }
  /// A run through the sound from `startSeconds`, for the mixer.
  std::shared_ptr<Playback> Start(double startSeconds) const;

 private:
  std::shared_ptr<const Samples> samples_;
  SoundFile file_;
  double seconds_ = 0;
};

}  // namespace engine
