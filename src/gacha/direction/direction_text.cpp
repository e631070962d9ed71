/*
 * Lights the characters of the board in a rarity's colour and keeps track of which ones are
 * animating. PlayTextSelect picks or clones a character, Light starts it and records it, and
 * IsPlayingAnim, Skip and Clear work from that record. Clear has to run between reveals, or copies
 * and old entries pile up.
 */
#include "gacha/direction/direction_text.h"

#include "engine/scene/instantiate.h"

namespace TAVRO::Gacha::Direction {
namespace {

// One pass lights the chosen entry and puts out the rest, so no earlier colour stays on. With four
// lights, index 4 puts out all of them and index 5 returns early.
void LightOne(const std::vector<Ref<GameObject>>& lights, int index) {
  if (static_cast<int>(lights.size()) < index) return;
  for (int i = 0; i < static_cast<int>(lights.size()); ++i)
    UIBase::SetActive(lights[i], i == index);
}

}  // namespace

COMPONENT(DirectionText)
COMPONENT(VillaTexts)

void DirectionText::PlaySelectText(Action<> onFinished, bool isImmediate) {
  if (anim) anim->PlaySelectText(std::move(onFinished), isImmediate);
}

void DirectionText::SetLight(DirectionData::RareEffectType effectType) {
  const int index = ToInt(effectType);
  if (index < 0) return;
  LightOne(light1Objs, index);
  LightOne(light2Objs, index);
}

void DirectionText::StopAnimation() {
  if (anim) anim->StopAnimation();
}

void VillaTexts::PlayTextSelect(char c, DirectionData::RareEffectType effectType,
                                bool isDuplicate) {
  // Digits have their own list, '1' at index 0 and '2' at index 1, and are never cloned:
  // isDuplicate has no effect on them.
  if (c == '1' || c == '2') {
    const size_t index = c == '1' ? 0 : 1;
    if (index < specificDirTexts.size()) Light(specificDirTexts[index], effectType);
    return;
  }
  // Expects lowercase: 'c' gives index 2, while 'A' gives a negative index and is ignored.
  const int index = c - 'a';
  if (index < 0 || index >= static_cast<int>(dirTexts.size())) return;
  const Ref<DirectionText>& text = dirTexts[index];
  if (!isDuplicate) return Light(text, effectType);
  // The copy gets the original's parent and local position, so the original keeps the light it
  // already has.
  const Ref<GameObject> clone = Instantiate(text->gameObject(), text->transform()->parent());
  clone->transform()->SetLocalPosition(text->transform()->localPosition());
  cloneObjs.push_back(clone);
  Light(clone->GetComponent<DirectionText>(), effectType);
}

void VillaTexts::Light(const Ref<DirectionText>& text, DirectionData::RareEffectType effectType) {
  if (!text) return;
  text->PlaySelectText(nullptr, false);
  text->SetLight(effectType);
  // Held weakly, so a character destroyed in the meantime is simply passed over by IsPlayingAnim
  // and Skip.
  playingAnimationTexts.push_back(text);
}

bool VillaTexts::IsPlayingAnim() const {
  return std::ranges::any_of(playingAnimationTexts, [](const Weak<DirectionText>& text) {
    const Ref<DirectionText> lit = text;
    return lit && lit->IsPlayingAnim();
  });
}

void VillaTexts::Clear() {
  playingAnimationTexts.clear();
  // The list is emptied before the first Destroy, so it never holds a copy that is already being
  // destroyed.
  for (const Ref<GameObject>& clone : std::exchange(cloneObjs, {})) Destroy(clone);
}

void VillaTexts::Skip() {
  // Stopping has to come before Clear, which forgets the characters to stop.
  for (const Weak<DirectionText>& text : playingAnimationTexts) {
    if (const Ref<DirectionText> lit = text) lit->StopAnimation();
  }
  Clear();
}

}  // namespace TAVRO::Gacha::Direction
