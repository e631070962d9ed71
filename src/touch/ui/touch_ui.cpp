/*
 * Forwards calls from the rest of the visit to the widgets of its screen. Awake publishes the
 * instance, which the static GetIsMessaging and SetPickup look up themselves; Initialize then sets
 * up the widgets and wires taps, the ignore button and the leave button. The Step methods are
 * coroutines that finish when the awaited widget's animation or messages do. SetActiveUI governs
 * visibility and SetIgnoreButtonInteractable governs clicks, and both make the leave button follow
 * the ignore button.
 */
#include "touch/ui/touch_ui.h"

#include "content/sound/se_player.h"
#include "touch/character/touch_character.h"
#include "touch/item/return_present_item.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "touch/scene/scene_touch.h"
#include "touch/system/touch_system.h"
#include "touch/ui/item_menu/touch_item_menu_ui.h"
#include "touch/ui/touch_widgets.h"

namespace TAVRO::SceneTouch::UI {
namespace {

struct TouchUISlot {
  Weak<TouchUI> instance;
};
// A weak reference: looking the screen up does not keep it alive, and the result can be null.
Weak<TouchUI>& TouchUIInstance() { return Global<TouchUISlot>().instance; }

}  // namespace

COMPONENT(TouchUI)

Ref<TouchUI> TouchUI::Instance() { return TouchUIInstance(); }

void TouchUI::Awake() {
  UIBase::Awake();
  if (!TouchUIInstance()) TouchUIInstance() = this;
}

void TouchUI::OnDestroy() {
  TouchUIInstance() = nullptr;
  UIBase::OnDestroy();
}

void TouchUI::Initialize(int actionRimitNum, int /*chara_id*/) {
  if (messageBoxUI) {
    messageBoxUI->IsPlayMessageSound = false;
    messageBoxUI->Initialize();
    messageBoxUI->IsTouch = [] { return TouchSystem::IsTap(); };
  }
  if (rimitCountUI) rimitCountUI->Initialize(actionRimitNum);
  if (itemMenuUI) itemMenuUI->Initialize();
  if (ignoreButtonUI) ignoreButtonUI->Initialize([] { TouchSystem::ExecuteIgnore(); });
  if (reActionEffectManager) reActionEffectManager->Initialize();
  InitLeaveButton();
}

void TouchUI::InitLeaveButton() {
  SetButtonListener(leaveButton, {this, &TouchUI::Leave}, true);
  // Locked until SetIgnoreButtonInteractable opens it together with the ignore button.
  SetButtonInteractable(leaveButton, false);
}

void TouchUI::Leave() {
  // The scene is looked up at the moment of the click, so a click with no scene does nothing.
  if (const Ref<SceneTouch> root = SceneTouch::Instance()) root->EndSceneCommand();
}

Ref<GameObject> TouchUI::ObjectOf(TouchUINumber number) const {
  // Generic because each widget has its own type; a missing one gives null, which SetActiveUI
  // skips.
  const auto objectOf = [](const auto& widget) -> Ref<GameObject> {
    return widget ? widget->gameObject() : nullptr;
  };
  switch (number) {
    case TouchUINumber::IGNORE_BUTTON:
      return objectOf(ignoreButtonUI);
    case TouchUINumber::RETURN_PRESENT:
      return objectOf(returnPresentItem);
    case TouchUINumber::ITEM_MENU:
      return objectOf(itemMenuUI);
    case TouchUINumber::MESSAGE_BOX:
      return objectOf(messageBoxUI);
    case TouchUINumber::RIMIT_COUNT:
      return objectOf(rimitCountUI);
  }
  return nullptr;
}

void TouchUI::SetActiveUI(TouchUINumber number, bool active) {
  if (const Ref<GameObject> object = ObjectOf(number)) object->SetActive(active);
  // The leave button has no number of its own and follows the ignore button, except in the
  // tutorial: SetActiveUI(IGNORE_BUTTON, true) then shows the one and hides the other.
  if (number == TouchUINumber::IGNORE_BUTTON && leaveButton)
    leaveButton->gameObject()->SetActive(active && !SceneTouch::IsPlayingProlpgueTutorial());
}

void TouchUI::SetMessageText(const std::vector<std::string>& messages) {
  if (messageBoxUI) messageBoxUI->DrawMessages(messages);
}

void TouchUI::SetNameText(std::string name) {
  if (messageBoxUI) messageBoxUI->DrawName(std::move(name));
}

bool TouchUI::GetIsMessaging() {
  const Ref<TouchUI> ui = Instance();
  // False when there is no screen or no box, so a caller waiting for messages to end does not
  // hang.
  return ui && ui->messageBoxUI && ui->messageBoxUI->IsMessaging;
}

Step TouchUI::DrawMessageProc(std::vector<Action<>> beginEvents) {
  if (!messageBoxUI) co_return;
  co_await messageBoxUI->DrawMessageProc(true, std::move(beginEvents), true, true);
}

Step TouchUI::PlayFadeInMessageBox() {
  if (!messageBoxUI) co_return;
  // Switched on before the fade, which would otherwise run on a hidden box.
  messageBoxUI->gameObject()->SetActive(true);
  co_await messageBoxUI->FadeInMessageBox(1);
}

Step TouchUI::PlayFadeOutMessageBox() {
  if (!messageBoxUI) co_return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
  co_await messageBoxUI->FadeOutMessageBox(1);
  // Tested again because the box may have gone during the fade.
  if (messageBoxUI) messageBoxUI->gameObject()->SetActive(false);
}

void TouchUI::SetItemMenuInteractable(bool flag, bool set_filter) {
  if (itemMenuUI) itemMenuUI->SetInteractable(flag, set_filter);
}

void TouchUI::SetButtonInteractableShopButton(bool flag) {
  if (itemMenuUI) itemMenuUI->SetButtonInteractableShopButton(flag);
}

void TouchUI::SetIgnoreButtonInteractable(bool flag, bool set_disable_image) {
  if (ignoreButtonUI) ignoreButtonUI->SetInteractable(flag, set_disable_image);
  // set_disable_image is passed to the ignore button alone.
  SetButtonInteractable(leaveButton, flag);
}

void TouchUI::SetPickup() {
  const Ref<TouchUI> ui = Instance();
  if (ui && ui->itemMenuUI) ui->itemMenuUI->SetPickup();
}

void TouchUI::UpdateViews() {
  if (itemMenuUI) itemMenuUI->UpdateView();
}

void TouchUI::UpdateRimitCountMarks() {
  if (rimitCountUI) rimitCountUI->UpdateRimitCountMarks();
}

void TouchUI::SetRimitCountMarks() {
  if (rimitCountUI) rimitCountUI->SetRimitCountMarks();
}

int TouchUI::GetRelationGaugeMaxValue() const {
  const Ref<Character::TouchCharacter> chara = TouchSystem::Character();
  // 0 means that there is no character, so a caller must check it before dividing by it.
  return chara ? chara->GetRelationAllInfo().needRelationValue : 0;
}

// Without a present box iconLoaded is dropped uncalled, so a caller should check
// HasReturnPresentIcon before waiting for it.
void TouchUI::CreateReturnPresentItem(Shared<Data::ItemData> item, int count, Action<> iconLoaded) {
  if (returnPresentItem)
    returnPresentItem->SetItemObject(std::move(item), count, std::move(iconLoaded));
}

void TouchUI::CreateReturnPresentItem(Shared<Network::Response::CardResult> card,
                                      Action<> iconLoaded) {
  if (returnPresentItem) returnPresentItem->SetCardObject(std::move(card), std::move(iconLoaded));
}

bool TouchUI::HasReturnPresentIcon() const {
  return returnPresentItem && returnPresentItem->HasIcon();
}

Step TouchUI::PlayAppearPresentAnimation() {
  if (!returnPresentItem) co_return;
  // Switched on here, so the caller need not call SetActiveUI with RETURN_PRESENT first.
  returnPresentItem->gameObject()->SetActive(true);
  co_await returnPresentItem->PlayAppearBoxAnimation();
}

Step TouchUI::PlayOpenPresentAnimation() {
  if (!returnPresentItem) co_return;
  co_await returnPresentItem->PlayOpenPresentAnimation();
}

void TouchUI::ReleaseReturnPresent() {
  if (returnPresentItem) returnPresentItem->ReleaseItemObject();
}

void TouchUI::SetActiveReActionEffect(ReactionResult result) {
  if (reActionEffectManager) reActionEffectManager->SetActiveEffect(result);
}

void TouchUI::SetCurtain(const Ref<Texture>& texture) {
  if (!textureCurtain) return;
  // A null texture hides the curtain and leaves its last picture assigned; any other texture shows
  // the curtain with that picture.
  textureCurtain->gameObject()->SetActive(static_cast<bool>(texture));
  if (texture) SetTexture(textureCurtain, texture);
}

}  // namespace TAVRO::SceneTouch::UI
