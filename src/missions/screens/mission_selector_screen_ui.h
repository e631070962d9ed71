#pragma once

#include <vector>

#include "missions/screens/mission_screen_ui_base.h"

namespace TAVRO::SceneMission {

class MissionListItemUIBase;
class MissionSelectItemUI;

/// The screens whose tab holds several missions at once: a strip of selectors above the orders of
/// the mission picked. The chain and character screens differ in how the strip is made.
class MissionSelectorScreenUI : public MissionScreenUIBase {
 public:
  void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
            Action<> tabBadgeAct, Action<> returnHomeAct) override;
  void CreateView() override;
  void GetAfterReload() override;
  void TabBadge();
  void TabActive();

  const std::vector<Ref<MissionSelectItemUI>>& Selectors() const { return missionSelectTab; }

 protected:
  /// Makes and fills the strip, and starts switching on the selector to show.
  virtual void SetSelectTab() = 0;
  /// The template of the list items; none for no list.
  virtual Ref<MissionListItemUIBase> ItemTemplate() const = 0;
  /// The character screen builds even without a data list, as an empty list.
  virtual bool NeedsDataList() const { return true; }
  /// Switches `selector` on once the screen is visible.
  void StartTabOn(const Ref<MissionSelectItemUI>& selector);
  void OnSelect(int missionId);

  std::vector<Ref<MissionSelectItemUI>> missionSelectTab;
  std::vector<int> selectorMissions;

 private:
  Step TabOn(Ref<MissionSelectItemUI> selector);
};

/// The chain missions: one selector per mission of the tab, with the mission's icon; the strip
/// grows by copying its second selector.
class MissionScreenToContinuousUI : public MissionSelectorScreenUI {
 protected:
  void SetSelectTab() override;
  Ref<MissionListItemUIBase> ItemTemplate() const override;

 private:
  std::vector<Ref<MissionListItemUIBase>> panelPrefab;
  FIELDS(MissionScreenToContinuousUI, missionSelectTab, panelPrefab)
};

/// The character missions: a fixed slot per character the player has a bond with, in ascending
/// id, each showing the tab's mission for that character.
class MissionScreenToCharaUI : public MissionSelectorScreenUI {
 protected:
  void SetSelectTab() override;
  Ref<MissionListItemUIBase> ItemTemplate() const override { return panelPrefab; }
  bool NeedsDataList() const override { return false; }

 private:
  Ref<MissionListItemUIBase> panelPrefab;
  FIELDS(MissionScreenToCharaUI, missionSelectTab, panelPrefab)
};

}  // namespace TAVRO::SceneMission
