/*
 * Starts the effect of a used special item and lets callers poll for its end. CreateItemEffect
 * records the animation of the object it made, and IsFinishSpecialItemEffect watches that record;
 * the effect object's lifetime is counted separately by ItemEffect.
 */
#include "touch/item/item_effect_creator.h"

#include "content/sound/se_player.h"
#include "engine/scene/instantiate.h"
#include "net/enums/card.h"
#include "touch/input/touch_manager.h"

namespace TAVRO::SceneTouch::ItemEffect {

COMPONENT(ItemEffectCreator)
COMPONENT(ItemEffect)

void ItemEffectCreator::CreateItemEffect(int specialType, const Ref<Transform>& parent,
                                         Vec3 position) {
  const Ref<ItemEffectCreator> self = Instance();
  // Forgetting the previous effect first means that a type without an effect, or a missing
  // template, reports as finished at once.
  self->specialItemEffectAnim = nullptr;
  if (specialType != ToInt(Network::ReactionItemSpecialType::Whip) || !self->whipEffect) return;
  const Ref<GameObject> effect = Instantiate(Ref<GameObject>(self->whipEffect), parent);
  effect->SetActive(true);
  effect->transform()->SetPosition({position.x, position.y, 0});
  self->specialItemEffectAnim = effect->GetComponent<Animation>();
  if (self->effectAnimation) self->effectAnimation->Play(kWhipNoise);
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::meeting016);
  TouchManager::SetIsPlaySpecialItemSE(true);
}

bool ItemEffectCreator::IsFinishSpecialItemEffect() {
  // Asking must not depend on the creator: without an instance nothing can be playing.
  if (!IsExistInstance()) return true;
  const Ref<ItemEffectCreator> self = Instance();
  if (!self->specialItemEffectAnim) return true;
  if (self->specialItemEffectAnim->isPlaying()) return false;
  self->specialItemEffectAnim = nullptr;
  return true;
}

void ItemEffect::Update() {
  age += Time::deltaTime();
  // Age adds up frame times, so with frames of 0.5 seconds the object goes on its fourth update.
  if (age >= kLifeSeconds) Destroy(gameObject());
}

}  // namespace TAVRO::SceneTouch::ItemEffect
