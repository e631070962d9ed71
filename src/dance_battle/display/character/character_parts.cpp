/*
 * Creates dancers from a prefab, turns taps on them into skill requests and plays the spot light's
 * clips. Tags link the first two: a new dancer's tap area takes its parent's tag, and a tap is
 * matched to a team position by the tag of the object hit.
 */
#include "dance_battle/display/character/character_parts.h"

#include "dance_battle/display/character/character_control.h"
#include "dance_battle/system/battle_system.h"

namespace TAVRO::SceneBattle::Character {

COMPONENT(CharacterGenerator)
COMPONENT(CharacterCollider)
COMPONENT(SpotLight)

Ref<CharacterControl> CharacterGenerator::CreateChara(const Ref<Transform>& parent) {
  const auto figure = Instantiate<CharacterControl>(Instance()->characterPrefab, parent);
  SetActive(figure->gameObject(), true);
  // Without this tag a tap on the new dancer could not be matched to a position.
  if (const auto area = figure->Collider()) area->gameObject()->tag = parent->gameObject()->tag;
  return figure;
}

int CharacterCollider::GetTouchCharaPos(std::string_view tag) {
  if (tag == kCenterTag) return static_cast<int>(CharaPosition::CENTER);
  if (tag == kRightTag) return static_cast<int>(CharaPosition::RIGHT);
  if (tag == kLeftTag) return static_cast<int>(CharaPosition::LEFT);
  return -1;
}

void CharacterCollider::OnPointerClick(const PointerEventData& /*data*/) {
  const int position = GetTouchCharaPos(gameObject()->tag);
  // Any tag but the three player tags gives -1, so such taps are dropped before the cast.
  if (position >= 0) BattleSystem::PlaySkill(static_cast<CharaPosition>(position));
}

void SpotLight::Start() {
  UIBase::Start();
  SetEnable(anim, true);
  if (!anim) return;
  // Each beat lights the spot once; a looping clip would keep it pulsing after the beat.
  for (const Ref<AnimationState>& state : anim->states()) state->loop = false;
}

void SpotLight::Play(std::string_view clip) {
  if (anim) anim->Play(clip);
}

}  // namespace TAVRO::SceneBattle::Character
