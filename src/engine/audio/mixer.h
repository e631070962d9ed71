#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/sample_tap.h"
#include "engine/audio/samples.h"

namespace engine {

/// Something that the mixer plays. The device's thread reads it while the main thread steers it.
class Sounding {
 public:
  virtual ~Sounding() = default;

  /// Moves on by `frames` from frame `at` of the mixer's clock, adding them to `mix` unless that
  /// is null.
  void Run(uint64_t at, size_t frames, float* mix) {
    heardAt_ = at;
    Advance(frames, mix);
  }
  /// Moves on by `frames`, adding them to `mix` unless that is null.
  virtual void Advance(size_t frames, float* mix) = 0;
  /// On the main thread, once a frame: gets ready what is heard next.
  virtual void DecodeAhead() {}

  /// Also keeps what it makes in `tap`, before the gain; null stops that.
  void TapInto(std::shared_ptr<SampleTap> tap) { tap_.store(std::move(tap)); }
  /// All that has been heard of it, across the runs of a loop.
  uint64_t framesHeard() const { return framesHeard_; }

  std::atomic<float> gain = 1;
  std::atomic<bool> paused = false;
  /// Handed to the mixer but not yet let go: silent, and its clock stands.
  std::atomic<bool> held = false;
  /// Set by whoever ends it; the mixer then lets go.
  std::atomic<bool> ended = false;

 protected:
  /// Where on the mixer's clock the frames of this run begin.
  uint64_t heardAt() const { return heardAt_; }
  /// The next frames are heard: they are added to `mix`, unless that is null, which then points
  /// past them.
  void Hear(float*& mix, std::span<const int16_t> samples);

 private:
  std::atomic<std::shared_ptr<SampleTap>> tap_;
  /// Where on the mixer's clock the next frame heard lies.
  uint64_t heardAt_ = 0;
  std::atomic<uint64_t> framesHeard_ = 0;
};

/// Sound that is fed while it plays. It is silent when it runs dry.
class SoundStream final : public Sounding {
 public:
  void Advance(size_t frames, float* mix) override;
  void Feed(std::span<const int16_t> samples);
  void Clear();
  double queuedSeconds() const;

 private:
  mutable std::mutex mutex_;
  std::vector<int16_t> queue_;
};

/// Sums all that sounds. With a window, the audio device pulls from it; headless, or when there is
/// no device, each frame moves it on by the frame's length.
class Mixer {
 public:
  /// Frames a second that the device plays, and so the rate that a spectrum's bins divide.
  static constexpr int kOutputRate = Samples::kRate;

  static Mixer& Instance();
  Mixer();
  ~Mixer();

  void Add(std::shared_ptr<Sounding> sounding);
  /// Takes the next frames out, as the device does.
  void Mix(std::span<float> output);
  /// The mixer's clock: frames mixed since it began, with or without a device.
  uint64_t mixedFrames() const { return mixedFrames_; }
  /// Does nothing while a device keeps the time.
  void PassTime(double seconds);
  /// Called by the frame alone.
  void DecodeAhead();

 private:
  void OpenDevice();
  void Advance(size_t frames, float* mix);

  std::mutex mutex_;
  std::vector<std::shared_ptr<Sounding>> sounding_;
  // The frame's copy of `sounding_`, kept so that a frame allocates nothing for it.
  std::vector<std::shared_ptr<Sounding>> decoding_;
  uint32_t device_ = 0;
  double owedFrames_ = 0;
  std::atomic<uint64_t> mixedFrames_ = 0;
};

}  // namespace engine
