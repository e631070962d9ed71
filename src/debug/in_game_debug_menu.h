#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

/// The rhythm game's overlay with its clocks. It starts closed, with its background shown.
class InGameDebugMenu : public Component {
 public:
  /// Shows or hides the menu as `isOpenDebugMenu` says, and names the button after it.
  void UpdateMenuButton();
  /// All in seconds, shown with five decimals.
  void SetGameTimers(float gameTime, float notesTime, float bgmTime, float offset);

 protected:
  void Start() override;

 private:
  void ToggleMenu();
  void ShowBackground(bool on);

  Ref<GameObject> rootDebugMenu;
  Ref<Image> imageDebugMenuBG;
  Ref<Toggle> toggleEnableDebugMenuBG;
  Ref<Text> textEnableDebugMenuBGToggle;
  Ref<Button> buttonDebugMenu;
  Ref<Text> textDebugMenuButton;
  Ref<Text> textGameTimer;
  Ref<Text> textNotesTimer;
  Ref<Text> textBgmTimer;
  Ref<Text> textOffsetTime;
  bool isOpenDebugMenu = false;
  FIELDS(InGameDebugMenu, rootDebugMenu, imageDebugMenuBG, toggleEnableDebugMenuBG,
         textEnableDebugMenuBGToggle, buttonDebugMenu, textDebugMenuButton, textGameTimer,
         textNotesTimer, textBgmTimer, textOffsetTime)
};
