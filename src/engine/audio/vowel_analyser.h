#pragma once

#include <memory>

#include "engine/audio/sound_emitter.h"
#include "engine/object/weak.h"

namespace engine {

/// How far each of the five vowels is formed, 0 to 1; all 0 in silence.
struct VowelAmounts {
  float a = 0;
  float i = 0;
  float u = 0;
  float e = 0;
  float o = 0;
};

/// Tells which vowel a voice is saying, for a mouth to follow. It listens to one emitter's sounds
/// on the audio thread, about sixty times a second: it finds the first two formants as the
/// loudest bands of the smoothed spectrum, weighs each vowel by how near its formants lie, and
/// scales the result by loudness. The main thread reads the latest amounts whole.
///
/// It holds neither the emitter nor the mixer: a channel destroyed first leaves it reading
/// silence, and its own end, or Detach, takes it out of the mixer, so that nothing it refers to
/// outlives what it belongs to.
class VowelAnalyser {
 public:
  /// Sounds up to `maxSamplingRate` frames a second, which sets how much is analysed at once.
  /// Throws std::invalid_argument for a rate that is not positive.
  explicit VowelAnalyser(int maxSamplingRate = 48000);
  ~VowelAnalyser();
  VowelAnalyser(const VowelAnalyser&) = delete;
  VowelAnalyser& operator=(const VowelAnalyser&) = delete;

  /// Listens to `emitter` from now on, in place of any before.
  void Attach(SoundEmitter& emitter);
  /// Stops listening; the amounts fall to 0.
  void Detach();
  /// Listening to an emitter that has not been destroyed.
  bool isAttached() const;
  /// The latest amounts, never torn between two analyses; 0 once the emitter is destroyed.
  VowelAmounts GetInfo() const;

 private:
  class Listener;

  int windowFrames_;
  std::shared_ptr<Listener> listener_;
  Weak<SoundEmitter> emitter_;
};

}  // namespace engine
