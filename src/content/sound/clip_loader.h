#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/audio/audio_clip.h"

namespace Sound {

/// Loads the clip of an id from its bundle; each gives none when that fails.
class ClipLoader {
 public:
  static StepOf<Ref<AudioClip>> Bgm(std::string id, std::string tag);
  static StepOf<Ref<AudioClip>> Se(std::string id);
  static StepOf<Ref<AudioClip>> Voice(std::string id);
};

}  // namespace Sound
