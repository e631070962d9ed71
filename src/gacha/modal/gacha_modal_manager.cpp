/*
 * Runs the shared life of the gacha's dialogs and makes them from templates. A dialog's Start
 * launches _Start, which either ends after the sound or waits for isFinish and goes through
 * Finish, the same closing path callers can use directly. The manager's getters mostly lead to
 * Make, which loads, instantiates and returns the dialog's component.
 */
#include "gacha/modal/gacha_modal_manager.h"

#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "gacha/bonus/modal_bonus.h"
#include "gacha/card_list/modal_card_list.h"
#include "gacha/history/modal_history.h"
#include "gacha/lot/modal_lot.h"
#include "gacha/modal/modal_gacha_confirm.h"
#include "ui_common/card/card_info_modal.h"

namespace TAVRO::Gacha::Modal {

COMPONENT(Manager)

void ModalBase::Start() {
  UIBase::Start();
  StartCoroutine(_Start());
}

Step ModalBase::_Start() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  // Read once, right after the sound: setting isAutoFinish later does not start the wait.
  if (!isAutoFinish) co_return;
  co_await Until([this] { return isFinish; });
  co_await Finish(true, nullptr);
}

// The order matters: _Finish is awaited while the object still exists, then the object is
// destroyed, and onFinish comes last, so a callback must not count on the dialog when isDestroy is
// true. Without isDestroy the object stays and onFinish still runs.
Step ModalBase::Finish(bool isDestroy, Action<> onFinish) {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  co_await _Finish();
  if (isDestroy) Destroy(gameObject());
  if (onFinish) onFinish();
}

void ModalBase::SetTextButtonInit(const Ref<::UI::TextButton>& button, const std::string& text,
                                  Action<> onClick, bool isOneShot) {
  if (button) button->Init(text, std::move(onClick), isOneShot);
}

void ModalBase::AttachCanvas(const Ref<engine::Canvas>& canvas) {
  if (!canvas) return;
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
}

template <class T>
Ref<T> Manager::Make(std::string_view path, const Ref<Transform>& parent) {
  const Ref<GameObject> original = Resources::Load<GameObject>(path);
  if (!original) return nullptr;
  // Instance() is evaluated only when no parent is given.
  const Ref<GameObject> made = Instantiate(original, parent ? parent : Instance()->transform());
  const Ref<T> dialog = made->GetComponent<T>();
  // A template without the wanted component gives null, and its copy is destroyed so that no
  // ownerless object stays in the scene.
  if (!dialog) Destroy(made);
  return dialog;
}

Ref<ModalGachaConfirm> Manager::GetModalConfirm(const Ref<Transform>& parent) {
  return Make<ModalGachaConfirm>(kConfirmTemplate, parent);
}

Ref<ModalHistory> Manager::GetHistoryModal(const Ref<Transform>& parent) {
  return Make<ModalHistory>(ModalHistory::kTemplatePath, parent);
}

Ref<ModalCardList> Manager::GetCardListModal(const Ref<Transform>& parent) {
  return Make<ModalCardList>(ModalCardList::kTemplatePath, parent);
}

Ref<ModalLot> Manager::GetLotModal(const Ref<Transform>& parent) {
  return Make<ModalLot>(ModalLot::kTemplatePath, parent);
}

Ref<ModalBonus> Manager::GetBonusModal(const Ref<Transform>& parent) {
  return Make<ModalBonus>(ModalBonus::kTemplatePath, parent);
}

Ref<TAVRO::Modal::CardInfoModal> Manager::GetCardInfoModal(const Ref<Transform>& parent) {
  // Does not go through Make: CardInfoModal opens itself, and only the choice of parent is the
  // same.
  return TAVRO::Modal::CardInfoModal::Open(parent ? parent : Instance()->transform());
}

}  // namespace TAVRO::Gacha::Modal
