/*
 * Wires the overlay's button and toggle at start and writes the play's clock readings into its
 * texts. ToggleMenu flips the open flag, and UpdateMenuButton then brings the panel and the
 * button's label into line with it.
 */
#include "debug/in_game_debug_menu.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

COMPONENT(InGameDebugMenu)

void InGameDebugMenu::Start() {
  buttonDebugMenu->onClick.AddListener({this, &InGameDebugMenu::ToggleMenu});
  UpdateMenuButton();
  toggleEnableDebugMenuBG->onValueChanged.AddListener({this, &InGameDebugMenu::ShowBackground});
  // Set after the listener is added, so that a change made here can reach ShowBackground.
  toggleEnableDebugMenuBG->SetIsOn(true);
  textEnableDebugMenuBGToggle->text = "デバッグメニューの背景表示";
}

void InGameDebugMenu::UpdateMenuButton() {
  rootDebugMenu->SetActive(isOpenDebugMenu);
  // The label tells what the next press will do: it offers to hide the menu while it is open.
  textDebugMenuButton->text = isOpenDebugMenu ? "デバッグメニュー非表示" : "デバッグメニュー表示";
}

void InGameDebugMenu::SetGameTimers(float gameTime, float notesTime, float bgmTime, float offset) {
  textGameTimer->text = Format("マネージャ側の経過時間:{0:F5}", gameTime);
  textNotesTimer->text = Format("ノーツ側の経過時間:{0:F5}", notesTime);
  textBgmTimer->text = Format("サウンド側の経過時間:{0:F5}", bgmTime);
  textOffsetTime->text = Format("経過時間のオフセット(サウンド除く)\n{0:F5}", offset);
}

void InGameDebugMenu::ToggleMenu() {
  isOpenDebugMenu = !isOpenDebugMenu;
  UpdateMenuButton();
}

void InGameDebugMenu::ShowBackground(bool on) { imageDebugMenuBG->SetEnabled(on); }
