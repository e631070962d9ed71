#include "chat_phone/phone/header_view_controller.h"

#include "chat_phone/header/app_header.h"
#include "core/behaviour/layer.h"
#include "core/extensions/extensions.h"
#include "core/input/back_button_manager.h"
#include "scenario/menu/menu_manager.h"

namespace TAVRO::Phone {
namespace {

using Common::Header::CurrencyType;

}  // namespace

COMPONENT(Phone::HeaderViewController)

void HeaderViewController::Awake() {
  headerCommon->SetHomeButton({this,
                               [this] {
                                 if (OnHome) OnHome();
                               }},
                              true);
  advMenuPrefab->SetActive(false);
  SetText(textFriendNum, "");
}

void HeaderViewController::SetTop() {
  ChatPhone::SetAppTop(*title, *headerCommon, *bondsListButton, "HOME_APP_PHONE",
                       SceneId::ScenePhone, {this, [this] {
                                               if (OnPrevApp) OnPrevApp();
                                             }});
  goUnlock->SetActive(false);
  goFriend->SetActive(false);
}

void HeaderViewController::SetCallList(std::string charaName, int unlockNum, int numMax,
                                       Action<> onBack) {
  title->SetTitle(std::move(charaName));
  title->SetScreenBackMode(onBack, true);
  // The list redraws its header after each call: the way back it pushed before would stay on the
  // back key under the new one, and the back key on the top would run it instead of leaving.
  if (onBackToTop) BackButtonManager::DelItemBackAction(onBackToTop);
  onBackToTop = onBack;
  BackButtonManager::SetBackAction(onBack);
  SetText(textUnlockNum, Format("{0:#,0}/{1:#,0}", unlockNum, numMax));
  goUnlock->SetActive(true);
  bondsListButton->gameObject()->SetActive(false);
  headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
}

void HeaderViewController::SetFriendList(int friendNum, int numMax) {
  SetText(textFriendNum, Format("{0:#,0}/{1:#,0}", friendNum, numMax));
  // The friend list counts its friends whenever its list comes, also while a call list is up (the
  // phone reopened on one, or opened before the friends came): the bond button would then cover
  // the call list's count, and its paid currency would go.
  if (goUnlock->activeSelf()) return;
  bondsListButton->gameObject()->SetActive(true);
  headerCommon->SetCurrencyVisible(CurrencyType::Billing, false);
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
