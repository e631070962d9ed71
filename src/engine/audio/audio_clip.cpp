#include "engine/audio/audio_clip.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

Ref<AudioClip> LoadAudioClip(const Path& file) {
  return New<AudioClip>(Samples::Decode(ReadFile(file).value_or("")));
}

}  // namespace

RESOURCE_LOADER(AudioClip, ".flac", LoadAudioClip)

}  // namespace engine
