#include "content/sound/clip_loader.h"

namespace Sound {

// Stands in until the bundle manager is built.
StepOf<Ref<AudioClip>> ClipLoader::Bgm(std::string, std::string) { co_return nullptr; }
StepOf<Ref<AudioClip>> ClipLoader::Se(std::string) { co_return nullptr; }
StepOf<Ref<AudioClip>> ClipLoader::Voice(std::string) { co_return nullptr; }

}  // namespace Sound
