#include "chat_phone/phone/header_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "scenario/menu/menu_manager.h"

namespace TAVRO::Phone {

COMPONENT(Phone::HeaderViewController)

void HeaderViewController::Awake() {
  SetButtonListener(buttonHome, {this, [this] {
                                   if (OnHome) OnHome();
                                 }});
  SetButtonListener(buttonBack, {this, &HeaderViewController::OnBackPressed});
  advMenuPrefab->SetActive(false);
  SetText(textFriendNum, "");
}

void HeaderViewController::OnBackPressed() {
  if (onBackToTop) {
    BackButtonManager::DelItemBackAction(onBackToTop);
    std::exchange(onBackToTop, nullptr)();
    return;
  }
  if (OnPrevApp) OnPrevApp();
}

void HeaderViewController::SetTop() {
  if (onBackToTop) BackButtonManager::DelItemBackAction(std::exchange(onBackToTop, nullptr));
  SetText(title, Localize::LocalizeManager::Get("HOME_APP_PHONE"));
  SetText(textBack, SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::ScenePhone));
  goUnlock->SetActive(false);
  bondsListButton->gameObject()->SetActive(true);
  bondsListButton->BondsListOff();
  SetActive(goBilling, false);
}

void HeaderViewController::SetCallList(std::string charaName, int unlockNum, int numMax,
                                       Action<> onBack) {
  SetText(title, std::move(charaName));
  SetText(textBack, Localize::LocalizeManager::Get("PHONE_TAB_2"));
  if (onBackToTop) BackButtonManager::DelItemBackAction(onBackToTop);
  onBackToTop = std::move(onBack);
  BackButtonManager::SetBackAction(onBackToTop);
  goUnlock->SetActive(true);
  goFriend->SetActive(false);
  bondsListButton->gameObject()->SetActive(false);
  SetActive(goBilling, true);
  SetText(textUnlockNum, Format("{0:#,0}/{1:#,0}", unlockNum, numMax));
}

void HeaderViewController::SetFriendList(int friendNum, int numMax) {
  SetText(textFriendNum, Format("{0:#,0}/{1:#,0}", friendNum, numMax));
  bondsListButton->gameObject()->SetActive(true);
  SetActive(goBilling, false);
}

Ref<Adv::MenuManager> HeaderViewController::MakeAdvMenu() {
  if (!advMenuPrefab || !transAdvMenuRoot) return nullptr;
  const Ref<GameObject> made = Instantiate(advMenuPrefab, transAdvMenuRoot);
  made->SetActive(false);
  return made->GetComponent<Adv::MenuManager>();
}

}  // namespace TAVRO::Phone
