/*
 * Keeps the playbacks it has handed to the mixer and controls them through their fields. `Emit`
 * steers a playback before adding it, so it starts with the right gain; `LateUpdate` drops those
 * that ended and passes volume, mute and loop to the rest. One tap, made on demand, serves both
 * output and spectrum readings.
 */
#include "engine/audio/sound_emitter.h"

#include <algorithm>

namespace engine {

bool SoundEmitter::isPlaying() const {
  return std::ranges::any_of(sounds_, [](const Emitted& sound) {
    return !sound.playback->ended && !sound.playback->paused;
  });
}

float SoundEmitter::Level() const {
  float level = 0;
  for (const Emitted& sound : sounds_) level = std::max(level, sound.playback->Level());
  return level;
}

void SoundEmitter::GetOutputData(std::span<float> into, int channel) {
  Tap()->Read(Mixer::Instance().mixedFrames(), channel, into);
}

std::shared_ptr<SampleTap> SoundEmitter::Tap() {
  if (!tap_) {
    tap_ = std::make_shared<SampleTap>();
    // Sounds already under way join here; later ones get the tap in `Emit`.
    for (const Emitted& sound : sounds_) sound.playback->TapInto(tap_);
  }
  return tap_;
}

void SoundEmitter::GetSpectrumData(std::span<float> bins, int channel, FFTWindow window) {
  Spectrum& spectrum = Spectrum::For(bins.size(), window);
  analysed_.resize(2 * bins.size());
  GetOutputData(analysed_, channel);
  spectrum.Analyse(analysed_, bins);
}

void SoundEmitter::Stop() {
  for (const Emitted& sound : sounds_) sound.playback->ended = true;
  sounds_.clear();
}

std::shared_ptr<Playback> SoundEmitter::Emit(std::shared_ptr<Playback> playback, bool mayLoop) {
  // A sound begun while this is inactive is marked as ended before the mixer gets it, and the
  // caller still has a playback to hold.
  playback->ended = !isActiveAndEnabled();
  playback->TapInto(tap_);
  Steer(sounds_.emplace_back(Emitted{playback, mayLoop}));
  Mixer::Instance().Add(playback);
  return playback;
}

void SoundEmitter::LateUpdate() {
  std::erase_if(sounds_, [](const Emitted& sound) { return sound.playback->ended.load(); });
  for (const Emitted& sound : sounds_) Steer(sound);
}

void SoundEmitter::Steer(const Emitted& sound) const {
  sound.playback->gain = mute ? 0 : Clamp01(volume);
  sound.playback->loop = loop && sound.mayLoop;
}

void SoundEmitter::SetPaused(bool paused) {
  for (const Emitted& sound : sounds_) sound.playback->paused = paused;
}

}  // namespace engine
