/*
 * Shows one subtitle line by handing its text to a scenario text driver. `Init` must bind that
 * driver before `StartMessage` can type; `StartMessage` also starts a loop that follows the voice,
 * and hiding the line ends it through `OnDisable`.
 */
#include "chat_phone/phone/phone_message.h"

#include "content/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"

namespace TAVRO::Phone {
namespace {

constexpr float kLineFadeSeconds = 0.25f;

}  // namespace

COMPONENT(Phone::Message)

void Message::Init(Ref<Adv::Main> main) {
  // Calls can share one screen, so the previous call's driver goes before a new one takes the same
  // box.
  DeleteAdvMessage();
  advMessage = New<Adv::Message>(main, messageBox);
}

void Message::DeleteAdvMessage() {
  if (advMessage) Destroy(advMessage);
  advMessage = nullptr;
}

Step Message::StartMessage(std::string text, bool bNextSelect, bool bPlayTapSe) {
  gameObject()->SetActive(true);
  TweenAlpha::Begin(gameObject(), 0, 1, kLineFadeSeconds);
  if (goSoundWaveOn && goSoundWaveOff) {
    // Lines can follow each other without a `Hide` between them; without this stop the loops would
    // pile up.
    if (coSoundWave) coSoundWave.Stop();
    coSoundWave = StartCoroutine(SoundWave());
  }
  messageBox->IsPlayMessageSound = false;
  SetActive(goNext, true);
  if (advMessage) {
    co_await advMessage->PlayMessage("", text, nullptr, nullptr, true, bNextSelect, bPlayTapSe,
                                     true);
  }
  SetActive(goNext, !bNextSelect);
}

void Message::Hide() { gameObject()->SetActive(false); }

void Message::OnDisable() {
  if (coSoundWave) coSoundWave.Stop();
  coSoundWave = {};
  SetSoundWave(false);
}

Step Message::SoundWave() {
  while (true) {
    SetSoundWave(::Sound::Manager::isPlayVoice());
    co_await NextFrame();
  }
}

void Message::SetSoundWave(bool on) {
  SetActive(goSoundWaveOn, on);
  SetActive(goSoundWaveOff, !on);
}

}  // namespace TAVRO::Phone
