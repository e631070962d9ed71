#pragma once

#include "core/ui/ui_base.h"
#include "net/master/master_mission.h"

namespace TAVRO::Common::Tab {
class TabToggle;
}

namespace TAVRO::SceneMission {

/// A mission to pick on the chain and character screens: its title, icon and badge.
class MissionSelectItemUI : public UIBase {
 public:
  using MasterMissionRow = Network::Response::MasterMission::Tab::Mission;
  /// The server's icon of a mission, by the code the selector is given.
  static constexpr std::string_view imageIconPath = "Mission/icon/{0}";

  /// `onSelect` is given the mission id when the selector turns on.
  void Init(Shared<MasterMissionRow> mission, Action<int> onSelect, std::string iconPath);
  void TabBadge(int num);
  void NotSelect(bool isNotSelect);
  bool isOn() const;
  /// Sets the state and plays the tab's clip, telling no one.
  void SetIsOn(bool value);
  /// Switches the selector on as a tap would: its change runs, and with it the select action.
  void SwitchOn();
  int mission_Id() const { return mission ? mission->mission_id : 0; }

 private:
  void OnChanged(bool on);

  OptionalRef<Text> titleText;
  OptionalRef<Text> badgeText;
  OptionalRef<GameObject> badgeObj;
  OptionalRef<GameObject> badgePlusObj;
  OptionalRef<RawImage> imageIcon;
  OptionalRef<Image> toggleImage;
  OptionalRef<Common::Tab::TabToggle> toggle;
  FIELDS(MissionSelectItemUI, titleText, badgeText, badgeObj, badgePlusObj, imageIcon, toggleImage,
         toggle)

  Shared<MasterMissionRow> mission;
  Action<int> onSelect;
};

}  // namespace TAVRO::SceneMission
