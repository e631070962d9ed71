#include "home/ui/home_ui.h"

#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "home/popups/app_opener.h"
#include "home/popups/birthday_message_modal.h"
#include "home/ui/chara_none_ui.h"
#include "home/ui/date_time_ui.h"
#include "home/ui/lock_screen_ui.h"

namespace TAVRO::Home {
namespace {

/// Above this the badge shows this and a plus.
constexpr int kBadgeMax = 99;

std::string_view ClipOf(HomeUI::HomeAnimationNumber num) {
  switch (num) {
    case HomeUI::HomeAnimationNumber::HOME_IN:
      return "Home_In";
    case HomeUI::HomeAnimationNumber::HOME_OUT:
      return "Home_Out";
    case HomeUI::HomeAnimationNumber::HOME_START:
      return "Home_Start";
  }
  return {};
}

}  // namespace

COMPONENT(HomeUI)

void HomeUI::Initialize() {
  if (dateTimeUI) dateTimeUI->StartDateTimeCount();
  SetButtonListener(buttonPresent, {this, [] { Popup::OpenHomeApp(Network::HomeIcon::Mail); }});
  UpdateViewPresentIcon();
}

void HomeUI::UpdateViewPresentIcon() {
  const int waiting = static_cast<int>(Data::PresentDataManager::GetsByUnGetPresent().size()) +
                      (Data::InfoDataManager::IsUnreadInfo() ? 1 : 0);
  SetActive(rootPresentIcon, waiting > 0);
  SetActive(rootPresentBadge, waiting > 0);
  SetText(textPresentBadge, Format("{0}", std::min(waiting, kBadgeMax)));
  SetActive(textPresentBadgePlus, waiting > kBadgeMax);
}

void HomeUI::SetAvtiveUI(UINumber ui, bool active) {
  switch (ui) {
    case UINumber::LOCK_SCREEN:
      lockScreen->gameObject()->SetActive(active);
      break;
    case UINumber::MESSAGEBOX:
      if (messageBoxRoot) messageBoxRoot->SetActive(active);
      break;
  }
}

void HomeUI::SetActiveCanvas(CanvasNumber canvas, bool active) {
  const Ref<GameObject>& root = canvas == CanvasNumber::BG      ? canvasBG
                                : canvas == CanvasNumber::CHARA ? canvasChara
                                                                : canvasUI;
  root->SetActive(active);
}

Step HomeUI::PlayLockScreenAnimation() { co_await lockScreen->PlayUnlockAnimation(); }

Step HomeUI::PlayHomeAnimation(HomeAnimationNumber num, Action<> callback) {
  const std::string clip(ClipOf(num));
  if (clip.empty()) co_return;
  if (homeAnim && homeAnim->Play(clip))
    co_await While([this, clip] { return homeAnim && homeAnim->IsPlaying(clip); });
  if (callback) callback();
}

Step HomeUI::OpenCharaNoneUI() {
  if (charaNone) co_await charaNone->Open();
}

Step HomeUI::CloseCharaNoneUI() {
  if (charaNone) co_await charaNone->Close();
}

Ref<Modal::BirthdayMessageModal> HomeUI::OpenBirthdayMessageModal() {
  using Modal::BirthdayMessageModal;
  const Ref<GameObject> prefab = Resources::Load<GameObject>(BirthdayMessageModal::kTemplatePath);
  if (!prefab || !root) return nullptr;
  const Ref<GameObject> dialog = Instantiate(prefab, root);
  const Ref<BirthdayMessageModal> wish = dialog->GetComponent<BirthdayMessageModal>();
  if (!wish) Destroy(dialog);
  return wish;
}

}  // namespace TAVRO::Home
