#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "missions/screens/mission_screen_ui_base.h"

namespace TAVRO::SceneMission {

class MissionListItemUIBase;

/// One page of the panel screen: one mission drawn as a panel whose cells are its orders, locked
/// while the mission before it in the tab still has an order not received.
class MissionPanelListUI : public MissionScreenUIBase {
 public:
  void SetAct(Action<> reCreate, Action<> reload, Action<> nextCheck);
  void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
            Action<> tabBadgeAct, Action<> returnHomeAct) override;
  void CreateView() override;
  void GetAfterReload() override;
  /// Draws the cells again with the current data, in place.
  void Reload();
  void PlayAnim(std::string_view animName);
  void LockMove();

  int missionId() const { return missionId_; }
  bool isPlaying() const { return panelAnim && panelAnim->isPlaying(); }
  bool IsAnim() const;
  bool IsLocked() const;

 private:
  void InitCell(const Ref<MissionListItemUIBase>& cell, const Shared<MissionData>& data);
  void ShowLock();

  OptionalRef<Animation> panelAnim;
  OptionalRef<Text> LockText;
  OptionalRef<GameObject> lockObj;
  std::vector<Ref<MissionListItemUIBase>> panels;
  FIELDS(MissionPanelListUI, panelAnim, LockText, lockObj, panels)

  Action<> reloadAct;
  Action<> reCreateAction;
  Action<> nextCheckAct;
  int missionId_ = 0;
};

}  // namespace TAVRO::SceneMission
