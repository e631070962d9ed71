// For the sources of audio/ alone.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/sound_bytes.h"

namespace engine {

/// Turns a sound file into the mixer's format a piece at a time, on one thread at a time.
class SoundDecoder {
 public:
  /// What reads one kind of file.
  class Source {
   public:
    virtual ~Source() = default;
    virtual bool DecodeMore(std::vector<int16_t>& samples) = 0;
    virtual double length() const = 0;
    /// Whether `length` is exactly what decoding gives, to the frame.
    virtual bool hasExactLength() const { return false; }
  };

  /// Throws when the bytes are not a sound file.
  explicit SoundDecoder(std::unique_ptr<SoundBytes> bytes);
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;
  ~SoundDecoder();

  /// Appends the frames of the next piece of the file; false once it is all decoded. Throws when
  /// the file is broken.
  bool DecodeMore(std::vector<int16_t>& samples) { return source_->DecodeMore(samples); }
  /// In seconds, as the file tells it; 0 when it does not.
  double length() const { return source_->length(); }
  bool hasExactLength() const { return source_->hasExactLength(); }

 private:
  std::unique_ptr<Source> source_;
};

}  // namespace engine
