#include "home/icons/kinds/gacha_menu_ui.h"

#include "content/localize/localize_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(GachaMenuUI)
MENU_ICON_KIND(Gacha, GachaMenuUI)

GachaMenuUI::GachaMenuUI() {
  loadSceneId = SceneId::SceneGacha;
  splashTexType = ToInt(SplashScreen::TextureType::GACHA);
  isAutoUpdatePlayableInfo = true;
}

void GachaMenuUI::_UpdatePlayableInfo() {
  using Tutorial::TutorialManager;
  // The prologue's lesson on the gacha points at it.
  if (TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                      Tutorial::TutorialStep::Home2)) {
    SetBadgeCount(1);
  } else {
    SetBadgeCount(AppMenuManager::IsFinishedQuestTutorial()
                      ? Data::GachaDataManager::GetFreeGachaCount()
                      : Data::GachaDataManager::GetQuestTutorialFreeGachaCount());
  }
  // An icon hidden while it is uninstalled shows none of its parts: a refresh would bring the
  // free-draw mark back over the empty slot.
  if (!BadgeEventIcon || hidden) return;
  BadgeEventIcon->SetActive(Data::GachaDataManager::IsCountFreeRunning());
  SetText(BadgeEventIconText, Localize::LocalizeManager::Get("HOME_COUNTGACHA_BADGE"));
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
