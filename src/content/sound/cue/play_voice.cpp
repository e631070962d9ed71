/*
 * Cuts off what the first voice channel is playing and starts the next cue of a fixed list.
 */
#include "content/sound/cue/play_voice.h"

#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/cue/sound_source.h"
#include "engine/input/input.h"

COMPONENT(PlayVoice)

void PlayVoice::Update() {
  if (Input::GetKeyDown(Key::Return)) PlayNext();
}

void PlayVoice::PlayNext() {
  const Ref<SoundSource> voice = CRISoundManager::GetVoice(0);
  if (!lips_) {
    lips_ = std::make_unique<engine::VowelAnalyser>();
    lips_->Attach(*voice->Source());
  }
  voice->StopAll();
  voice->Play(std::string(kCues[index]));
  // After index 3 comes (3 + 1) % 4 = 0, the first cue again.
  index = (index + 1) % static_cast<int>(kCues.size());
}
