/*
 * Runs the dialog that explains a locked part, and the tips dialog reached from its help button.
 * The singleton keeps references to both, so the static calls can close, hide or show them without
 * being handed a dialog. Opening the first switches the phone frame to its UI render type, and
 * closing it puts the earlier type back. CloseAllModal is the path for leaving the map: it closes
 * both dialogs in turn, then runs the caller's action.
 */
#include "quest/ui/next_open_require_modal_setting.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/canvas_extension.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "quest/ui/next_open_tips_modal_ui.h"
#include "quest/ui/quest_sound_system.h"
#include "ui_common/modal/modal_common.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(NextOpenRequireModalUI)
COMPONENT(NextOpenRequireModalSetting)

namespace {

using Localize::LocalizeManager;
using SceneHome::UI::PhoneUIManager;

}  // namespace

// Its camera is picked again after each scene load.
void NextOpenRequireModalUI::Awake() {
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas.get(), false);
  CanvasExtension::SetCanvasCamera(canvas.get());
}

// Fills the body once after it is instantiated. Without a star requirement the two star counts are
// not used, and the gauge and help button get no setup.
void NextOpenRequireModalUI::Initialize(Action<> closeEvent, std::string sentence,
                                        bool isActiveStarNeed, int nowHaveStarNum,
                                        int starNeedNum) {
  SetText(textSentence.get(), std::move(sentence));
  SetActive(starNeed.get(), isActiveStarNeed);
  if (isActiveStarNeed) {
    // Holding 1200 of 1500 stars reads 1,200/1,500.
    SetText(starNeedNumText.get(), Format("{0:#,0}/{1:#,0}", nowHaveStarNum, starNeedNum));
    if (gauge) {
      // The slider serves as a display only, so the player must not be able to drag it.
      gauge->interactable = false;
      // The maximum is set before the value, because a slider limits its value to its range: 30
      // stars set against an old maximum of 1 would be cut to 1.
      gauge->maxValue = static_cast<float>(starNeedNum);
      SetSliderValue(gauge.get(), static_cast<float>(nowHaveStarNum));
    }
    SetButtonListener(helpButton.get(),
                      {this, [] {
                         NextOpenRequireModalSetting::StartCoroutineByInstance(
                             NextOpenRequireModalSetting::CreateNextOpenTipsModal());
                       }});
  }
  // Help leads to the tips, which are offered for star requirements only.
  SetActive(helpButton.get(), isActiveStarNeed);
  SetButtonListener(blackBase.get(), std::move(closeEvent), true);
}

// Forwards to the instance, since the opening stores its dialog and the earlier render type in
// members.
Step NextOpenRequireModalSetting::CreateNextOpenRequireModal(std::string requireText,
                                                             bool isActiveStarNeed,
                                                             int nowHaveStarNum, int starNeedNum) {
  co_await Instance()->_CreateNextOpenRequireModal(requireText, isActiveStarNeed, nowHaveStarNum,
                                                   starNeedNum);
}

Step NextOpenRequireModalSetting::_CreateNextOpenRequireModal(std::string requireText,
                                                              bool isActiveStarNeed,
                                                              int nowHaveStarNum, int starNeedNum) {
  // A missing template ends the opening before the render type is touched, so there is nothing to
  // put back.
  const Ref<GameObject> original = Resources::Load<GameObject>(kTemplatePath);
  if (!original) co_return;
  const Ref<GameObject> dialog = Instantiate(original);
  if (!dialog) co_return;
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance()) {
    // Read before the switch below; CloseModal needs this value to restore the frame.
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  QuestSoundSystem::PlaySE(SeId::ShowPopup);
  // Shared by the dark backdrop and the frame's button, so both ways out restore the render type.
  const Action<> close{this, [] { Instance()->StartCoroutine(CloseModal()); }};
  nextOpenRequireModalUI = dialog->GetComponent<NextOpenRequireModalUI>();
  if (nextOpenRequireModalUI)
    nextOpenRequireModalUI->Initialize(close, requireText, isActiveStarNeed, nowHaveStarNum,
                                       starNeedNum);
  modalCommon = dialog->GetComponent<Modal::ModalCommon>();
  blur = dialog->GetComponent<::Common::Modal::ModalBlur>();
  if (!modalCommon) co_return;
  // The frame must not finish by itself on a press: CloseModal restores the render type first,
  // then finishes it.
  modalCommon->IsAutoFinish = false;
  // Only a star requirement has a title; other locks show their sentence alone.
  modalCommon->Init1Button(
      isActiveStarNeed ? LocalizeManager::Get("QUEST_NEXT_OPEN_REQUIRE_MODAL_PART_TITLE") : "", "",
      LocalizeManager::Get("QUEST_NEXT_OPEN_REQUIRE_MODAL_CONF_BUTTON"), close);
}

Step NextOpenRequireModalSetting::CloseModal() {
  if (!IsExistInstance()) co_return;
  const Ref<NextOpenRequireModalSetting> self = Instance();
  const Ref<Modal::ModalCommon> frame = self->modalCommon;
  // Also the exit for a repeated close: once the frame is destroyed this reads as empty, and the
  // render type is not restored twice.
  if (!frame) co_return;
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance())
    phone->SetCurrentRenderType(
        static_cast<PhoneUIManager::RenderType>(self->prevRenderTypeByOpenModal));
  // The frame's end destroys the dialog, which empties modalCommon.
  co_await frame->Finish();
}

Step NextOpenRequireModalSetting::CreateNextOpenTipsModal() {
  const Ref<GameObject> original = Resources::Load<GameObject>(NextOpenTipsModalUI::kTemplatePath);
  if (!original) co_return;
  const Ref<NextOpenTipsModalUI> tips = Instantiate<NextOpenTipsModalUI>(original);
  if (!tips) co_return;
  // Kept so that CloseAllModal and SetActiveAllModal can reach the tips.
  Instance()->nextOpenHelpModalUI = tips;
  const auto chapter = Network::ResponseCache::Get<Network::Api::QuestGetChapter>();
  const auto record = chapter ? chapter->tips : nullptr;
  // With no chapter reply cached, or no tips in it, the dialog still opens with an empty list.
  tips->Init(record ? record->list : Array<Shared<Network::Response::TipRow>>());
}

Step NextOpenRequireModalSetting::CloseAllModal(Action<> onFinish) {
  co_await CloseModal();
  // Checked again because the wait above can span many frames, in which the instance may have
  // gone.
  if (IsExistInstance()) {
    // The member is emptied before the wait, so a second call during the closing does not find the
    // same tips.
    if (const Ref<NextOpenTipsModalUI> tips =
            std::exchange(Instance()->nextOpenHelpModalUI, nullptr))
      co_await tips->CloseModal();
  }
  // Runs even when no dialog was open, so a caller can rely on it to move on.
  if (onFinish) onFinish();
}

// Hides or shows whichever dialogs exist without closing them; the references and the saved render
// type stay.
void NextOpenRequireModalSetting::SetActiveAllModal(bool active) {
  if (!IsExistInstance()) return;
  if (Instance()->nextOpenRequireModalUI)
    Instance()->nextOpenRequireModalUI->gameObject()->SetActive(active);
  if (Instance()->nextOpenHelpModalUI)
    Instance()->nextOpenHelpModalUI->gameObject()->SetActive(active);
}

}  // namespace TAVRO::SceneQuest::UI
