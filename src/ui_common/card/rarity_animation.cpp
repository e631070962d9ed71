/*
 * Chooses the loop clip for a card's rarity and plays it once its object is active in the
 * hierarchy. Restart stops the coroutine in the caller's handle before storing the new one, so an
 * earlier start still waiting on that handle cannot play its clip later.
 */
#include "ui_common/card/rarity_animation.h"

#include "core/scene/scene_manager.h"

namespace TAVRO::Common::Card {

std::string RarityAnimation::ClipName(CardSize cardSize, bool bURPlus) {
  if (!bURPlus) return "Nomal_Loop";
  switch (cardSize) {
    case CardSize::S:
      return "UR+_Loop_S";
    case CardSize::M:
      return "UR+_Loop_M";
    default:
      return "UR+_Loop_L";
  }
}

Step RarityAnimation::Play(Ref<Animation> anim, CardSize cardSize, bool bURPlus) {
  while (anim && !anim->gameObject()->activeInHierarchy()) co_await NextFrame();
  // The wait also ends when the animation has gone, hence the second test.
  if (!anim) co_return;
  anim->SetEnabled(true);
  anim->Play(ClipName(cardSize, bURPlus));
}

void RarityAnimation::Restart(Coroutine& handle, Ref<Animation> anim, CardSize cardSize,
                              bool bURPlus) {
  handle.Stop();
  handle = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      Play(std::move(anim), cardSize, bURPlus));
}

}  // namespace TAVRO::Common::Card
