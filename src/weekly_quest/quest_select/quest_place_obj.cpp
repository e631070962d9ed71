/*
 * Draws one pin of the weekly map and reports taps on it. Awake sets the name from the pin's fixed
 * code, while Init can be called for each day shown and changes the place, stars and lock.
 * PlayUnlock runs the effect and then redraws from the stored lock state, and ResetUnlockAnimation
 * puts the pin into its idle motion or holds it still.
 */
#include "weekly_quest/quest_select/quest_place_obj.h"

#include "content/sound/se_player.h"
#include "net/response_cache.h"

namespace TAVRO::SceneWeekQuest::QuestSelect {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr Color kUnlockedBg = Color::FromBytes(97, 219, 214);
constexpr Color kUnlockedName = Color::FromBytes(22, 31, 52);
// The same dark tone as the name on an open pin, so the lock swaps dark text for a dark
// background.
constexpr Color kLockedBg = Color::FromBytes(22, 31, 52);
constexpr Color kLockedName = Color::White();

/// The colour with the graphic's own alpha.
void Tint(const Ref<Graphic>& graphic, Color color) {
  if (!graphic) return;
  // Keeping the alpha means a graphic that is half transparent stays so when its colour changes.
  color.a = graphic->color.a;
  graphic->color = color;
}

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::QuestPlaceObj)

void QuestPlaceObj::Awake() {
  UIBase::Awake();
  masterLocation = Network::ResponseCache::Tables().GetLocation(locationCode);
  SetText(textPlace, masterLocation ? masterLocation->title : "");
  // Off until PlayUnlock needs it, so the effect does not run by itself when the pin appears.
  SetEnable(unlockAnimator, false);
  SetButtonListener(button, {this, &QuestPlaceObj::Select});
}

void QuestPlaceObj::Select() {
  SePlayer::PlaySE(SeId::Select);
  // Hands out the place of the latest Init. A pin the day does not use has no handler.
  if (OnSelect) OnSelect(location);
}

void QuestPlaceObj::Init(Shared<Location> place, bool unlock) {
  location = std::move(place);
  bUnlock = unlock;
  if (location) {
    SetStar(location->difficulty_type);
    SetQuestActive(true, bUnlock);
  } else {
    SetStar(0);
    SetQuestActive(false, false);
  }
}

void QuestPlaceObj::SetStar(int num) {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) SetActive(stars[i], i < num);
}

void QuestPlaceObj::SetQuestActive(bool bActive, bool unlock) {
  SetActive(imageBg, bActive);
  SetActive(button, bActive);
  if (!bActive) {
    // A hidden pin needs no pin mark or colours; the next active call sets them anew.
    SetActive(goLock, false);
    return;
  }
  SetActive(goLock, !unlock);
  SetActive(goPin, unlock);
  Tint(imageBg, unlock ? kUnlockedBg : kLockedBg);
  Tint(textPlace, unlock ? kUnlockedName : kLockedName);
}

Step QuestPlaceObj::PlayUnlock() {
  if (unlockAnimator) {
    SetEnable(unlockAnimator, true);
    // An animator enabled again goes on where it stopped, so the effect is started afresh.
    unlockAnimator->Play("Unlock", 0);
    // Waits for the length of the state on layer 0, so callers that await this go on after the
    // effect.
    co_await Seconds(unlockAnimator->GetCurrentStateInfo(0).length);
    SetEnable(unlockAnimator, false);
  }
  SetQuestActive(true, bUnlock);
}

void QuestPlaceObj::ResetUnlockAnimation() {
  if (!buttonAnimation) return;
  buttonAnimation->Stop();
  // Only an open pin plays the waiting clip. A locked one is stopped and wound back to the start.
  if (bUnlock) {
    SetEnable(buttonAnimation, false);
    SetEnable(buttonAnimation, true);
    buttonAnimation->Play(kWaitClip);
  } else {
    buttonAnimation->Rewind();
    buttonAnimation->Sample();
  }
}

}  // namespace TAVRO::SceneWeekQuest::QuestSelect
