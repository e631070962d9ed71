/*
 * Makes clips in two steps: Load decodes what is needed and returns a function that creates the
 * object. The resource loader runs both steps at once, while the bundle's maker hands the function
 * on for later. A clip has either decoded samples or a file with its length, and Start picks the
 * kind of playback by that.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/sound_decoder.h"
#include "engine/audio/streamed_playback.h"
#include "engine/bundle/asset_kind.h"

namespace engine {
namespace {

Ref<AudioClip> LoadAudioClip(const Path& file) { return AudioClip::Load(SoundFileAt(file))(); }

AssetMaker DecodeAudioClip(const AssetSource& source) {
  return AudioClip::Load(SoundFileIn(source.archive.shared_from_this(), source.file));
}

}  // namespace

// The pack tool writes what it synthesises as WAV.
constexpr std::string_view kSoundExtensions = ".flac .wav";

RESOURCE_LOADER(AudioClip, kSoundExtensions, LoadAudioClip)
ASSET_KIND(AudioClip, kSoundExtensions, DecodeAudioClip)

std::function<Ref<AudioClip>()> AudioClip::Load(SoundFile file) {
  SoundDecoder decoder(file());
  // Only the length is kept here, and the file is opened again for each playback. A sound of
  // exactly 4 seconds is still held whole.
  if (const double seconds = decoder.length(); seconds > kStreamedAbove) {
    return [file = std::move(file), seconds] { return New<AudioClip>(file, seconds); };
  }
  // Decoded here, outside the returned function, so that the work stays off the thread that makes
  // the clip.
  return [sound = std::make_shared<const ShortSound>(std::move(file), decoder)] {
    return New<AudioClip>(sound);
  };
}

// Each call gives a playback of its own, so one clip can sound several times at once.
std::shared_ptr<Playback> AudioClip::Start(double startSeconds) const {
  if (sound_) return std::make_shared<DecodedPlayback>(sound_->samples(), startSeconds);
  return std::make_shared<StreamedPlayback>(file_, std::clamp(startSeconds, 0.0, seconds_));
}

}  // namespace engine
