/*
 * Holds either decoded samples or the means to read them later. A decoder that knows its exact
 * length settles only the frame count, and the first `samples` call reads the file under the lock;
 * any other sound is decoded on construction.
 */
#include "engine/audio/short_sound.h"

#include <cmath>

#include "engine/audio/sound_decoder.h"
#include "engine/base/errors.h"

namespace engine {

ShortSound::ShortSound(std::shared_ptr<const Samples> samples)
    : frames_(samples->frames()), samples_(std::move(samples)) {}

ShortSound::ShortSound(SoundFile file, SoundDecoder& decoder) {
  if (decoder.hasExactLength()) {
    file_ = std::move(file);
    // An exact length is whole frames divided by the rate, so rounding restores their count where
    // truncation could lose one.
    frames_ = static_cast<size_t>(std::llround(decoder.length() * Samples::kRate));
    return;
  }
  samples_ = Samples::DecodeAll(decoder);
  frames_ = samples_->frames();
}

std::shared_ptr<const Samples> ShortSound::samples() const {
  const std::lock_guard lock(mutex_);
  if (samples_) return samples_;
  auto read = std::make_shared<Samples>();
  try {
    SoundDecoder decoder(file_());
    while (decoder.DecodeMore(read->data)) {
    }
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
  // The length was given out before: a file cut since is played with silence to its end.
  read->data.resize(frames_ * Samples::kChannels);
  samples_ = std::move(read);
  file_ = nullptr;
  return samples_;
}

bool ShortSound::isRead() const {
  const std::lock_guard lock(mutex_);
  return samples_ != nullptr;
}

}  // namespace engine
