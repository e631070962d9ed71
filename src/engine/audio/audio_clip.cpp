#include "engine/audio/audio_clip.h"

#include "engine/assets/resources.h"
#include "engine/bundle/asset_kind.h"

namespace engine {
namespace {

Ref<AudioClip> LoadAudioClip(const Path& file) {
  return New<AudioClip>(Samples::Decode(ReadFile(file).value_or("")));
}

AssetMaker DecodeAudioClip(const AssetSource& source) {
  return [samples = Samples::Decode(source.Read())] { return New<AudioClip>(samples); };
}

}  // namespace

// The pack tool writes what it synthesises as WAV.
constexpr std::string_view kSoundExtensions = ".flac .wav";

RESOURCE_LOADER(AudioClip, kSoundExtensions, LoadAudioClip)
ASSET_KIND(AudioClip, kSoundExtensions, DecodeAudioClip)

}  // namespace engine
