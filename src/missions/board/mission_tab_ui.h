#pragma once

#include "core/ui/ui_base.h"
#include "net/master/master_mission.h"
#include "net/records/mission.h"

namespace TAVRO::Common::Tab {
class TabToggle;
}

namespace TAVRO::SceneMission {

/// One tab of the board's strip: a toggle of the board's group with a logo or a name, a count
/// badge, a "new" badge and a blocker that keeps the selected tab from being chosen again.
class MissionTabUI : public UIBase {
 public:
  using MasterTab = Network::Response::MasterMission::Tab;
  using UserTab = Network::Response::MissionTab::List;
  /// The id of the tab that holds the time-limited AP reward.
  static constexpr int kLimitedTimeTabId = -999;
  /// The tab's logo by its code.
  static constexpr std::string_view imagePath = "Mission/Logo/{0}_{1}";

  /// A mission tab; `missionNum` (the tab's missions the player has) names the character tab.
  Step Init(Shared<MasterTab> tab, Ref<ToggleGroup> toggleGroup, Action<int, Action<>> tabAction,
            Shared<UserTab> userTabData, int missionNum);
  /// The time-limited AP reward's tab.
  Step Init(Ref<ToggleGroup> toggleGroup, Action<> tabAction);

  void TabBadge(int num);
  void SetUserTabData(Shared<UserTab> userTabData) { tabData_user_ = std::move(userTabData); }
  void NotSelect(bool isNotSelect) { SetActive(tapBlock, isNotSelect); }
  bool isOn() const;
  void SetIsOn(bool on);
  /// The logo when there is one, else the name.
  Ref<Transform> rect() const;

  const Shared<MasterTab>& tabData() const { return tab; }
  const Shared<UserTab>& tabData_user() const { return tabData_user_; }
  bool IsLimitedTime() const { return isLimitedTime; }

 private:
  void Join(const Ref<ToggleGroup>& toggleGroup, Action<bool> onChange);
  Step LoadLogo(std::string code, bool hideName);
  void OnChanged(bool on);

  OptionalRef<Common::Tab::TabToggle> toggle;
  OptionalRef<RawImage> logoIcon;
  OptionalRef<Text> nameText;
  OptionalRef<Text> badgeText;
  OptionalRef<GameObject> badgeObj;
  OptionalRef<GameObject> badgePlusObj;
  OptionalRef<GameObject> newBadgeObj;
  OptionalRef<GameObject> tapBlock;
  FIELDS(MissionTabUI, toggle, logoIcon, nameText, badgeText, badgeObj, badgePlusObj, newBadgeObj,
         tapBlock)

  bool isLimitedTime = false;
  Shared<MasterTab> tab;
  Shared<UserTab> tabData_user_;
  Action<int, Action<>> missionAction;
  Action<> limitedAction;
};

/// Server pictures of the missions: the name of the player's language follows their base name.
std::string LanguagePicture(std::string_view pattern, std::string_view code);

}  // namespace TAVRO::SceneMission
