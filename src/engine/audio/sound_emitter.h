#pragma once

#include <memory>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/audio/sample_tap.h"
#include "engine/audio/spectrum.h"
#include "engine/scene/component.h"

namespace engine {

/// What audio sources and cue sources share. Its sounds stop when it is disabled.
class SoundEmitter : public Component {
 public:
  /// True from the call that plays until the sound ends; false while paused.
  bool isPlaying() const;
  /// How loud its sounds are now, before volume and mute: the input of lip sync.
  float Level() const;
  /// The last `into.size()` samples of `channel` (at most SampleTap::kFrames) that its sounds
  /// made, before volume and mute, oldest first. The first call begins to keep them, and so
  /// reads silence.
  void GetOutputData(std::span<float> into, int channel);
  /// What its sounds make from now on, for an analysis of its own; made on the first call.
  std::shared_ptr<SampleTap> Tap();
  /// The spectrum (engine/audio/spectrum.h) of the last 2 × `bins.size()` samples of `channel`.
  void GetSpectrumData(std::span<float> bins, int channel, FFTWindow window);

  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }

  // Changes reach the sounds at the end of the frame.
  float volume = 1;
  bool mute = false;
  bool loop = false;

 protected:
  /// Hands `playback` to the mixer, steered by this.
  std::shared_ptr<Playback> Emit(std::shared_ptr<Playback> playback, bool mayLoop);
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Emitted {
    std::shared_ptr<Playback> playback;
    bool mayLoop;
  };

  void Steer(const Emitted& sound) const;
  void SetPaused(bool paused);

  std::vector<Emitted> sounds_;
  /// Made on the first reading.
  std::shared_ptr<SampleTap> tap_;
  std::vector<float> analysed_;
  FIELDS(SoundEmitter, volume, mute, loop)
};

}  // namespace engine
