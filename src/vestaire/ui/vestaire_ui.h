#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animator.h"
#include "net/master/master_collection.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header
namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}
namespace TAVRO::SceneVestaire::UI {
class BackGroundManager;
namespace CharacterSelect {
class CharacterSelectUI;
}
namespace DressupMenu {
class DressupMenuManager;
}

/// The set-as-home button: usable while the character shown is not the home character.
class SetUpSettingsUI : public UIBase {
 public:
  void SetButtonInteractable(bool flag);
  bool ButtonInteractable() const { return buttonInteractable; }
  void UpdateText();
  Step PlayButtonProc();

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> button;
  bool buttonInteractable = false;
  OptionalRef<engine::Animator> animator;
  OptionalRef<Text> buttonText1;
  OptionalRef<Text> buttonText2;
  OptionalRef<GameObject> rootSetBefore;
  OptionalRef<GameObject> rootSetAfter;
  FIELDS(SetUpSettingsUI, button, animator, buttonText1, buttonText2, rootSetBefore, rootSetAfter)
};

/// Holds the dialogs of the dress-up screen: the how-to-get routes of a locked item.
class VestaireModalManager : public UIBase {
 public:
  static Ref<VestaireModalManager> Instance();
  void Initialize() {}
  /// Remembers the item for the scene's return, then opens its routes once they are known.
  Step OpenHowToGetReward(Shared<Network::Response::MasterCollection::List> collection,
                          int chara_id);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<Transform> root;
  FIELDS(VestaireModalManager, root)
};

/// The dress-up screen: the character select, the item menu, the character over his background,
/// the message box he speaks in, the header and the set-as-home button. The static members act on
/// the live screen and do nothing without one, except setRotationButtonActive.
class VestaireUI : public UIBase {
 public:
  /// Seconds the message box stays after its last page.
  static constexpr float TimeForCloseMsgWid = 2.0f;

  static Ref<VestaireUI> Instance();
  static void Initialize(std::string title, Action<> prev_scene_action, Action<> back_home_action);
  static void SetActive(bool active);
  static bool IsBgLoaded();
  static void UpdateHeaderView();
  static void InitDressupMenuMngToggle();
  static void UpdateSelectCharacterIcons();
  static void SetCharacterName(std::string charaName);
  static void SetInteractableSettingsButton(bool bInteractable);
  static void CreateBackGround(int bgId);
  /// Shows or hides the buttons that open the full-body view.
  static void setRotationButtonActive(bool active);
  static void PlayMessages(std::vector<std::string> msgs);
  static void StopDrawMessageProc();
  static void SetActiveEffectSetHomeChara(bool active);

  Ref<SceneTouch::UI::TouchMessageBoxUI> MessageBox() const { return messageBox; }
  Ref<SetUpSettingsUI> SettingsButton() const { return setUpSettingsUI; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build(std::string title, Action<> prev_scene_action, Action<> back_home_action);
  void RefreshHeader();
  Step DrawMessageProc();
  void OnTapScreen();

  OptionalRef<CharacterSelect::CharacterSelectUI> characterSelectUI;
  OptionalRef<DressupMenu::DressupMenuManager> dressupMenuMng;
  OptionalRef<SetUpSettingsUI> setUpSettingsUI;
  OptionalRef<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> layoutTitle;
  OptionalRef<VestaireModalManager> modalMng;
  OptionalRef<BackGroundManager> backGroundUI;
  OptionalRef<Button> eventTriggerScreen;
  OptionalRef<Text> captionText;
  OptionalRef<GameObject> effectSetHomeChara;
  std::vector<OptionalRef<GameObject>> rotationButtons;

  Action<> prevSceneAction;
  Action<> backHomeAction;
  bool isTapScreen = false;
  Coroutine drawMessageProc;
  int LineCountMessageBox = 3;
  FIELDS(VestaireUI, characterSelectUI, dressupMenuMng, setUpSettingsUI, messageBox, headerCommon,
         layoutTitle, modalMng, backGroundUI, eventTriggerScreen, captionText, effectSetHomeChara,
         rotationButtons)
};

}  // namespace TAVRO::SceneVestaire::UI
