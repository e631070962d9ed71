/*
 * Decodes a sound file whole into memory, asking the decoder for more until it reports the end.
 */
#include "engine/audio/samples.h"

#include "engine/audio/sound_decoder.h"

namespace engine {

std::shared_ptr<const Samples> Samples::Decode(std::string_view file) {
  SoundDecoder decoder(ReadSoundFrom(file));
  return DecodeAll(decoder);
}

std::shared_ptr<const Samples> Samples::DecodeAll(SoundDecoder& decoder) {
  auto samples = std::make_shared<Samples>();
  while (decoder.DecodeMore(samples->data)) {
  }
  // Piecewise growth may leave spare capacity.
  samples->data.shrink_to_fit();
  return samples;
}

}  // namespace engine
