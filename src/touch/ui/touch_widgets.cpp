/*
 * Drives three touch-scene widgets: the particle burst for a reaction grade, the count of actions
 * left with its marks, and the ignore button. Each one is filled by its Initialize before use,
 * since that call builds the effect map, gathers the marks or sets the button's listener. The
 * counter reads its numbers from TouchSystem whenever it is refreshed, while the burst and the
 * button act on what the caller passes.
 */
#include "touch/ui/touch_widgets.h"

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"
#include "touch/system/touch_system.h"

namespace TAVRO::SceneTouch::UI {
namespace {

std::string Grouped(int count) { return Format("{0:#,0}", count); }

}  // namespace

COMPONENT(ReActionEffectManager)
COMPONENT(TouchRimitCountUI)
COMPONENT(TouchIgnoreButtonUI)
COMPONENT(RelationInfoUI_Debug)
COMPONENT(SuggestionAndTableUI_Debug)
COMPONENT(ReActionInfoUI_Debug)
COMPONENT(TouchDebug)

void ReActionEffectManager::Initialize() {
  allEffect.clear();
  const std::pair<ReactionResult, Ref<ParticleSystem>> effects[] = {
      {ReactionResult::VERYGOOD, effectVeryGood},
      {ReactionResult::GOOD, effectGood},
      {ReactionResult::NORMAL, effectNormal},
      {ReactionResult::BAD, effectBad},
      {ReactionResult::VERYBAD, effectVeryBad}};
  for (const auto& [result, effect] : effects) {
    // A grade with no effect assigned gets no entry, so SetActiveEffect leaves the screen as it is
    // for that grade.
    if (effect) allEffect[result] = effect;
  }
}

void ReActionEffectManager::SetActiveEffect(ReactionResult reActionResult) {
  const auto found = allEffect.find(reActionResult);
  if (found == allEffect.end()) return;
  // Activated before Play because Update hides the object once its burst has ended.
  found->second->gameObject()->SetActive(true);
  found->second->Play();
}

void ReActionEffectManager::Update() {
  // A burst that has ended is hidden, so that the next one of its grade starts anew.
  for (const auto& [result, effect] : allEffect) {
    if (effect && effect->gameObject()->activeSelf() && !effect->IsAlive())
      effect->gameObject()->SetActive(false);
  }
}

void TouchRimitCountUI::Awake() {
  UIBase::Awake();
  DrawMaxCount(0);
  DrawCount(0);
}

void TouchRimitCountUI::DrawMaxCount(int count) {
  drawMaxCount = count;
  if (textTotal) SetText(textTotal, Grouped(count));
}

void TouchRimitCountUI::DrawCount(int count) {
  drawCount = count;
  if (textCount) SetText(textCount, Grouped(count));
}

Ref<Transform> TouchRimitCountUI::BaseImageRect() const {
  return baseImage ? baseImage->transform() : nullptr;
}

void TouchRimitCountUI::Initialize(int maxCount) {
  DrawMaxCount(maxCount);
  DrawCount(maxCount);
  if (!layoutCountMark) return;
  // Inactive marks are gathered too, as PlayMark is what switches them on. The search also covers
  // the layout's own object, whose animation is no mark.
  for (const auto& animation : layoutCountMark->GetComponentsInChildren<Animation>(true)) {
    if (animation->gameObject() != layoutCountMark->gameObject()) countMarks.push_back(animation);
  }
}

void TouchRimitCountUI::PlayMark(int index) {
  // Index -1 comes from UpdateRimitCountMarks when nothing has been spent, and a layout may hold
  // fewer marks than there are actions.
  if (index < 0 || index >= static_cast<int>(countMarks.size())) return;
  countMarks[index]->gameObject()->SetActive(true);
  countMarks[index]->Play(kMarkClip);
}

void TouchRimitCountUI::UpdateRimitCountMarks() {
  const int left = TouchSystem::RimitActionCount();
  DrawCount(left);
  // Marks count from 0: with a maximum of 5 and 3 left, 5 - 3 - 1 = 1 plays the second mark, for
  // the second action spent.
  PlayMark(TouchSystem::RimitActionMax() - left - 1);
}

void TouchRimitCountUI::SetRimitCountMarks() {
  const int max = TouchSystem::RimitActionMax();
  const int left = TouchSystem::RimitActionCount();
  if (max == left) return;
  DrawCount(left);
  // With a maximum of 5 and 3 left, marks 0 and 1 play together.
  for (int i = 0; i < max - left; ++i) PlayMark(i);
}

void TouchIgnoreButtonUI::Initialize(Action<> buttonPushAction) {
  SetButtonListener(nextButton, std::move(buttonPushAction));
  if (textButton) SetText(textButton, Localize::LocalizeManager::Get("SKINSHIP_BUTTON_IGNORE"));
}

void TouchIgnoreButtonUI::SetInteractable(bool flg, bool set_diable_image) {
  SetButtonInteractable(nextButton, flg);
  // The disabled pictures need both a switched-off button and the caller's request, so enabling
  // the button hides them whatever the second argument is.
  const bool showDisabled = set_diable_image && !flg;
  if (baseDisable) baseDisable->SetActive(showDisabled);
  if (filterDisable) filterDisable->SetActive(showDisabled);
  if (!flg && animator) animator->SetBool("Highlighted", true);
}

}  // namespace TAVRO::SceneTouch::UI
