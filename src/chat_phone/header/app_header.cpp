/*
 * Puts the title bar, the bond button and the currency display into the state of an app's first
 * screen.
 */
#include "chat_phone/header/app_header.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"

namespace TAVRO::ChatPhone {

void SetAppTop(Common::Header::TitleBase& title, Common::Header::HeaderCommon& headerCommon,
               Common::Header::BondsListButton& bonds, std::string titleKey, SceneId app,
               Action<> onPrevApp) {
  title.SetTitle(Localize::LocalizeManager::Get(titleKey));
  // The scene passed in is the app being shown, such as ScenePhone for the phone; the name of the
  // app before it is looked up from that.
  title.SetBackAppMode(SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(app),
                       std::move(onPrevApp), true);
  title.SetNozoki(false);
  bonds.gameObject()->SetActive(true);
  bonds.BondsListOff();
  headerCommon.SetCurrencyVisible(Common::Header::CurrencyType::Billing, false);
}

}  // namespace TAVRO::ChatPhone
