// For the sources of audio/ alone, as it brings in FFmpeg.
#pragma once

#include "engine/audio/ffmpeg.h"
#include "engine/audio/sound_bytes.h"

namespace engine {

/// Turns a sound file into the mixer's format a piece at a time, on one thread at a time.
class SoundDecoder {
 public:
  /// Throws when the bytes are not a sound file.
  explicit SoundDecoder(std::unique_ptr<SoundBytes> bytes);
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  /// Appends the frames of the next piece of the file; false once it is all decoded. Throws when
  /// the file is broken.
  bool DecodeMore(std::vector<int16_t>& samples);
  /// In seconds, as the file tells it; 0 when it does not.
  double length() const;

 private:
  /// FFmpeg's reading: the first bytes, which told the container, and then the rest.
  static int ReadBytes(void* self, uint8_t* target, int size);

  std::unique_ptr<SoundBytes> bytes_;
  std::string head_;
  size_t headRead_ = 0;
  ffmpeg::Owned<AVIOContext> io_;
  ffmpeg::Owned<AVFormatContext> input_;
  ffmpeg::Owned<AVCodecContext> decoder_;
  ffmpeg::Owned<AVPacket> packet_;
  ffmpeg::Resampler resampler_;
  bool drained_ = false;
};

}  // namespace engine
