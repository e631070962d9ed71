#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"
#include "scenario/message.h"

namespace TAVRO::Adv {

class AdvCoroutineManager;
class PlaySetting;
namespace Menu {
class LogViewController;
class HaveMoney;
}  // namespace Menu

/// The controls of a running scenario: the tap catcher, auto, skip and the backlog, and the flags
/// that every waiting command reads.
class MenuManager : public UIBase {
 public:
  NESTED_ENUM(LogType, AdvText = 0, AdvSelect = 1, Phone = 2)

  void Init(Ref<PlaySetting> setting, Ref<AdvCoroutineManager> host);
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
  /// Holds the scenario while the backlog is open.
  Step OpenLog();

  /// The auto timer has run out: a waiting page may go on.
  bool IsMessageContinuable = false;
  AutoPlayType CurrentAutoPlayType = AutoPlayType::Off;
  /// A tap that no waiter has taken yet.
  bool IsClick = false;
  bool IsSkip = false;
  bool IsPause = false;
  bool IsDisableSkip = false;

  OptionalRef<GameObject> textSelectView;

 protected:
  void Awake() override;

 private:
  Step AutoPlayTimer();
  void RefreshAutoLook();

  OptionalRef<Button> tapCatcher;
  OptionalRef<Button> autoButton;
  OptionalRef<Text> autoLabel;
  OptionalRef<Button> skipButton;
  OptionalRef<Button> logButton;
  OptionalRef<Menu::LogViewController> logVC;
  OptionalRef<Menu::HaveMoney> haveMoney;

  Event<AutoPlayType> onAutoPlayChanged;
  // Weak: the setting holds the menu, and the host ends with the play.
  Weak<PlaySetting> settings;
  Weak<AdvCoroutineManager> host;
  float timer = 0;
  Coroutine coTimer;

  FIELDS(MenuManager, tapCatcher, autoButton, autoLabel, skipButton, logButton, logVC, haveMoney,
         textSelectView)
};

}  // namespace TAVRO::Adv
