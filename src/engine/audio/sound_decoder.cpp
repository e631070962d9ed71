#include "engine/audio/sound_decoder.h"

#include "engine/audio/ffmpeg_sound_source.h"
#include "engine/audio/wave_source.h"

namespace engine {

// The game's own sounds are WAV in the mixer's format, which needs no decoder: so a session that
// plays nothing else never loads FFmpeg.
SoundDecoder::SoundDecoder(std::unique_ptr<SoundBytes> bytes) {
  SoundFileStart start = ReadSoundFileStart(*bytes);
  if (start.plainWave) {
    source_ = std::make_unique<WaveSource>(std::move(bytes), start);
  } else {
    source_ = std::make_unique<FfmpegSoundSource>(std::move(bytes), std::move(start.bytes));
  }
}

SoundDecoder::~SoundDecoder() = default;

}  // namespace engine
