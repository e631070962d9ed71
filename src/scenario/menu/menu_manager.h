#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"
#include "scenario/message.h"
#include "scenario/select/text/view.h"

namespace TAVRO::Adv {

class AdvCoroutineManager;
class PlaySetting;
namespace Menu {
/// What a backlog row holds: a story line, a chosen answer, a chat line or a call line.
ENUM(LogType, AdvText = 0, AdvSelect = 1, Chat = 2, Phone = 3)
class LogViewController;
class HaveMoney;
class ToggleMenu;
class AutoButton;
}  // namespace Menu

/// The controls of a running scenario: the tap catcher, the auto button, the fold-out menu with
/// backlog, volume, skip, hide window and share, and the flags that every waiting command reads.
class MenuManager : public UIBase {
 public:
  using LogType = Menu::LogType;
  /// Raised with the new mode whenever the auto button changes it.
  using AutoPlayChangeEvent = Event<AutoPlayType>;

  /// Called when the window is hidden and when it comes back; the runner moves the menu and the
  /// message box off the screen and back.
  Action<> WillDisableUI;
  Action<> DidDisableUI;

  void Init(Ref<PlaySetting> setting, Ref<AdvCoroutineManager> host);
  /// The layouts of a story, a chat and a call.
  void SetAdvMode();
  void SetSnsMode();
  void SetPhoneMode();
  /// Whether taps on the story go through to the tap catcher.
  void SetColliderEnable(bool enable);
  void StartAutoPlayTimer();
  void StopAutoPlayTimer();
  void AddAutoPlayChanged(Action<AutoPlayType> listener) {
    onAutoPlayChanged.AddListener(listener);
  }
  void RemoveAutoPlayChanged(const Action<AutoPlayType>& listener) {
    onAutoPlayChanged.RemoveListener(listener);
  }
  /// Off, then Normal, then Fast, then Off again.
  void OnAuto();
  void AddLog(LogType type, std::string name, std::string text, bool bAdv);
  void EnableHaveMoney();
  void DisableHaveMoney();
  /// Each holds the scenario while it is open.
  Step OpenLog();
  Step OpenVolume();
  /// Hides the window until the next touch.
  Step DisableUI();
  /// Shares a picture of the scene, with the logo and without the menu.
  Step Share();
  /// Moves the menu's own controls off the screen for a picture, and back.
  void BeforeShare();
  void AfterShare();

  /// The auto timer has run out: a waiting page may go on.
  bool IsMessageContinuable = false;
  AutoPlayType CurrentAutoPlayType = AutoPlayType::Off;
  /// A tap that no waiter has taken yet.
  bool IsClick = false;
  bool IsSkip = false;
  bool IsPause = false;
  bool IsDisableSkip = false;

  OptionalRef<Select::Text::View> textSelectView;
  Ref<Select::Text::View> TextSelectView() const { return textSelectView; }

 protected:
  void Awake() override;

 private:
  Step AutoPlayTimer();
  void RefreshAutoLook();
  /// Runs a step that holds the scenario while it lasts; nothing while another holds it.
  Step Paused(Step body);
  Step ShowLog();
  Step ShowVolume();
  void StartOnHost(Step step);

  /// The sound settings dialog.
  OptionalRef<GameObject> optionSoundPrefab;
  OptionalRef<Menu::ToggleMenu> toggleMenu;
  OptionalRef<Menu::AutoButton> autoButton;
  OptionalRef<Menu::AutoButton> autoButtonSns;
  OptionalRef<Menu::HaveMoney> haveMoney;
  OptionalRef<Button> eventTrigger;
  OptionalRef<Menu::LogViewController> logVC;
  OptionalRef<GameObject> goLogo;
  OptionalRef<Text> textCopyRight;

  AutoPlayChangeEvent onAutoPlayChanged;
  // Weak: the setting holds the menu, and the host ends with the play.
  Weak<PlaySetting> settings;
  Weak<AdvCoroutineManager> host;
  float timer = 0;
  Coroutine coTimer;
  std::vector<std::pair<Ref<Transform>, Vec3>> savedActives;

  FIELDS(MenuManager, optionSoundPrefab, toggleMenu, autoButton, autoButtonSns, haveMoney,
         eventTrigger, textSelectView, logVC, goLogo, textCopyRight)
};

}  // namespace TAVRO::Adv
