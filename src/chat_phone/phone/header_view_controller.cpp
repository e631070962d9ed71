#include "chat_phone/phone/header_view_controller.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/behaviour/layer.h"
#include "core/extensions/extensions.h"
#include "core/input/back_button_manager.h"
#include "scenario/menu/menu_manager.h"

namespace TAVRO::Phone {

COMPONENT(Phone::HeaderViewController)

void HeaderViewController::Awake() {
  // The home button sounds as the common header's does.
  SetButtonListener(buttonHome,
                    {this,
                     [this] {
                       Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                       if (OnHome) OnHome();
                     }},
                    true);
  advMenuPrefab->SetActive(false);
  SetText(textFriendNum, "");
}

// Each face of the header arms the back button for one press.
void HeaderViewController::ArmBackButton() {
  SetButtonListener(buttonBack, {this, &HeaderViewController::OnBackPressed}, true);
}

void HeaderViewController::OnBackPressed() {
  if (onBackToTop || OnPrevApp) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
  if (onBackToTop) {
    BackButtonManager::DelItemBackAction(onBackToTop);
    std::exchange(onBackToTop, nullptr)();
    return;
  }
  if (OnPrevApp) OnPrevApp();
}

void HeaderViewController::SetTop() {
  if (onBackToTop) BackButtonManager::DelItemBackAction(std::exchange(onBackToTop, nullptr));
  ArmBackButton();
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
  ArmBackButton();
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
  Extensions::SetLayerRecursively(made, ToInt(OrbisUtil::Layer::Modal));
  made->SetActive(false);
  const Ref<Adv::MenuManager> menu = made->GetComponent<Adv::MenuManager>();
  // The menu lies over the call screen, which takes the taps on its lines itself: the menu's
  // catcher of taps would keep them from the call's own buttons.
  if (menu) menu->SetColliderEnable(false);
  return menu;
}

}  // namespace TAVRO::Phone
