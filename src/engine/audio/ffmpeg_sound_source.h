// For the sources of audio/ alone, as it brings in FFmpeg.
#pragma once

#include "engine/audio/ffmpeg.h"
#include "engine/audio/sound_decoder.h"

namespace engine {

/// Decodes any sound file that FFmpeg knows: compressed, or WAV in another format than the
/// mixer's.
class FfmpegSoundSource final : public SoundDecoder::Source {
 public:
  /// `start` is what was read of the file already. Throws when the bytes are not a sound file.
  FfmpegSoundSource(std::unique_ptr<SoundBytes> bytes, std::string start);

  bool DecodeMore(std::vector<int16_t>& samples) override;
  double length() const override;

 private:
  /// FFmpeg's reading: the bytes read before, and then the rest.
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
