#include "engine/audio/streamed_playback.h"

#include <algorithm>

#include "engine/audio/sound_decoder.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

/// How far the main thread decodes ahead: a second costs some 170 KiB, and outlasts any pause of
/// the frame loop that a player would forgive.
constexpr size_t kAheadFrames = Samples::kRate;

}  // namespace

StreamedPlayback::StreamedPlayback(SoundFile file, double startSeconds)
    : file_(std::move(file)),
      skip_(static_cast<size_t>(std::max(startSeconds, 0.0) * Samples::kRate)),
      position_(skip_) {}

StreamedPlayback::~StreamedPlayback() = default;

void StreamedPlayback::DecodeAhead() {
  const std::lock_guard lock(mutex_);
  // In pieces of half of what is kept ahead, which spares moving the rest down each frame.
  if (ended || waitingFrames() >= kAheadFrames / 2) return;
  Fill(kAheadFrames);
}

void StreamedPlayback::Advance(size_t frames, float* mix) {
  const std::lock_guard lock(mutex_);
  while (frames > 0 && !ended) {
    PassBoundary();
    if (ended) break;
    if (waitingFrames() == 0) Fill(frames);
    const size_t next = runStarts_.empty() ? end_.value_or(decoded_) : runStarts_.front();
    const size_t count = std::min({frames, waitingFrames(), next - heard_});
    if (count == 0) {
      ended = true;
      break;
    }
    Hear(mix, std::span(buffer_).subspan(unheard_, count * Samples::kChannels));
    unheard_ += count * Samples::kChannels;
    heard_ += count;
    position_ += count;
    frames -= count;
  }
  if (!ended) PassBoundary();
}

void StreamedPlayback::PassBoundary() {
  if (!runStarts_.empty() && heard_ == runStarts_.front()) {
    if (!loop) {
      ended = true;
      return;
    }
    runStarts_.pop_front();
    position_ = 0;
  } else if (end_ && heard_ == *end_) {
    // The loop may have been asked for after the end was decoded.
    if (loop && decoded_ > 0) {
      runStarts_.push_back(*std::exchange(end_, std::nullopt));
      PassBoundary();
    } else {
      ended = true;
    }
  }
}

void StreamedPlayback::Fill(size_t frames) {
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(unheard_));
  unheard_ = 0;
  while (waitingFrames() < frames && !end_) {
    if (DecodePiece()) continue;
    decoder_.reset();
    // A run that gave nothing would loop for good.
    if (loop && std::exchange(runFrames_, 0) > 0) {
      skip_ = 0;
      runStarts_.push_back(decoded_);
    } else {
      // A run that could not begin leaves the clock at the end of the one before.
      if (!runStarts_.empty() && runStarts_.back() == decoded_) runStarts_.pop_back();
      end_ = decoded_;
    }
  }
}

bool StreamedPlayback::DecodePiece() {
  try {
    if (!decoder_) decoder_ = std::make_unique<SoundDecoder>(file_());
    const size_t before = buffer_.size();
    const bool more = decoder_->DecodeMore(buffer_);
    const size_t frames = (buffer_.size() - before) / Samples::kChannels;
    runFrames_ += frames;
    const size_t skipped = std::min(frames, skip_);
    buffer_.erase(
        buffer_.begin() + static_cast<std::ptrdiff_t>(before),
        buffer_.begin() + static_cast<std::ptrdiff_t>(before + skipped * Samples::kChannels));
    skip_ -= skipped;
    decoded_ += frames - skipped;
    return more;
  } catch (const std::exception& error) {
    // The mixer may be the caller, which must not throw; the sound ends where it broke.
    ReportError(error.what());
    skip_ = 0;
    loop = false;
    return false;
  }
}

float StreamedPlayback::Level() const {
  if (paused || held || ended) return 0;
  const std::lock_guard lock(mutex_);
  const size_t frames = std::min(kLevelFrames, decoded_ - heard_);
  return PeakOf(std::span(buffer_).subspan(unheard_, frames * Samples::kChannels));
}

}  // namespace engine
