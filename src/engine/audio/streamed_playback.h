#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/audio/sound_bytes.h"

namespace engine {

class SoundDecoder;

/// Of a long sound, which plays from its file: the main thread decodes a little ahead of what is
/// heard, and when it falls behind, the mixer decodes what it needs itself. A loop begins the file
/// again as soon as its end is decoded, so it goes on without a gap.
class StreamedPlayback final : public Playback {
 public:
  StreamedPlayback(SoundFile file, double startSeconds);
  ~StreamedPlayback() override;

  void Advance(size_t frames, float* mix) override;
  void DecodeAhead() override;
  double seconds() const override { return static_cast<double>(position_) / Samples::kRate; }
  float Level() const override;

 private:
  /// Decodes until `frames` are waiting to be heard, or the sound is decoded to its end.
  void Fill(size_t frames);
  /// False when the file is at its end, or broken.
  bool DecodePiece();
  /// Whether a run ends at the frame heard next; then the position begins the next run, if any.
  void PassBoundary();
  size_t waitingFrames() const { return decoded_ - heard_; }

  SoundFile file_;
  mutable std::mutex mutex_;
  std::unique_ptr<SoundDecoder> decoder_;
  /// The frames decoded but not yet heard begin at `unheard_`.
  std::vector<int16_t> buffer_;
  size_t unheard_ = 0;
  /// Counted in frames from the start of this playback, across the runs of a loop.
  size_t heard_ = 0;
  size_t decoded_ = 0;
  /// Where each decoded run after the first begins.
  std::deque<size_t> runStarts_;
  /// Where the sound ends, once it is decoded that far without a loop.
  std::optional<size_t> end_;
  /// What is still to be skipped at the start.
  size_t skip_;
  /// Decoded of the file since it was last begun, those skipped included.
  size_t runFrames_ = 0;
  std::atomic<size_t> position_;
};

}  // namespace engine
