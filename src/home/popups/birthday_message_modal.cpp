/*
 * Greets the player with a localized sentence and one button, and closes when that button is
 * pressed. Opening and closing share one helper that starts a clip and waits until it stops
 * playing, so the object is destroyed after the closing clip and not in the middle of it.
 */
#include "home/popups/birthday_message_modal.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"

namespace TAVRO::SceneHome::Modal {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

/// Ends when the clip is over; at once without the player or the clip.
Step PlayBirthdayClip(Ref<Animation> animation, std::string clip) {
  if (!animation || !animation->Play(clip)) co_return;
  co_await While([animation, clip] { return animation && animation->IsPlaying(clip); });
}

}  // namespace

COMPONENT(BirthdayMessageModal)

void BirthdayMessageModal::Awake() {
  SetText(textSentence, LocalizeManager::Get("HOME_MODAL_BIRTHDAY_EVENT_SENTENCE"));
  if (buttonBirthDay) {
    buttonBirthDay->Init(LocalizeManager::Get("HOME_MODAL_BIRTHDAT_EVENT_BUTTON"),
                         {this, [this] { StartCoroutine(Close()); }});
  }
}

void BirthdayMessageModal::OnEnable() {
  // Held in a field so that OnDisable can withdraw the very action that was registered here.
  quitAction = {this, [] { SceneManager::quitAppli(); }};
  BackButtonManager::SetBackAction(quitAction);
}

void BirthdayMessageModal::OnDisable() { BackButtonManager::DelItemBackAction(quitAction); }

Step BirthdayMessageModal::Open() { co_await PlayBirthdayClip(animation, "Tutorial_In_01"); }

Step BirthdayMessageModal::Close() {
  if (!animation) co_return;
  co_await PlayBirthdayClip(animation, "Wid_Out");
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneHome::Modal
