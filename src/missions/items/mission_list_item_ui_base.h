/*
 * Holds one mission order's widgets, the callbacks handed over by the screen that shows it, and a
 * little state of its own. The widget references come first and are listed in FIELDS, while the
 * mission, callbacks and flags below that list are plain runtime members. Rewards are drawn
 * through MissionRewardItemUI children, kept either as single references or in a list.
 */
#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "missions/entry.h"
#include "missions/mission_data_controller.h"

namespace TAVRO::SceneMission {

// Named here without its header, since the class is only referred to through reference types in
// the members below.
class MissionRewardItemUI;

/// One order of a mission, as a row of a list or a cell of a panel: its title, period, progress
/// and rewards, the claim buttons and the go-button that jumps to where the order is done.
class MissionListItemUIBase : public UIBase {
 public:
  using MissionData = MissionDataController::MissionData;

  // The actions come by value, so the item can keep copies that outlast the caller's own. The
  // re-create action is not among them and arrives through SetAct.
  virtual void Init(Shared<MissionData> mission, Action<> reload, Action<> returnHome,
                    Action<> loadEnd, StopButtonFunction stopBtnFunc, bool IsViewGetModal,
                    int eventType, Action<> afterReward, bool isPanel);
  void SetAct(Action<> reCreate) { reCreateAct = std::move(reCreate); }
  Ref<Button> GetBtn() const;
  void SetColor(const std::string& bgColor, const std::string& bgClearColor);
  /// Locks an order still in progress once its mission has closed.
  void LockMove();

  void OnClick();
  void OnClick_OnlyGet();
  Step GetProc();
  void ViewReward();
  void ViewCardInfo();

  int orderId() const;
  bool isAnim() const;
  // Gives a reference to the item's own pointer, so copy it to keep the mission beyond the item's
  // life.
  const Shared<MissionData>& Mission() const { return mission; }

 private:
  int Status() const;
  bool GoRuleHolds() const;
  void RewardView();
  void Progress();
  void Buttons();
  void Jump();

  OptionalRef<Animation> anim;
  OptionalRef<Animation> clearAnim;
  OptionalRef<Animation> disableAnim;
  OptionalRef<Text> infoText;
  OptionalRef<Text> num_text;
  OptionalRef<Text> period_text;
  OptionalRef<Text> periodHead_text;
  OptionalRef<Text> rewardTitleText;
  OptionalRef<Text> itemNumText;
  OptionalRef<Text> btnText;
  OptionalRef<Text> clearbtnText;
  OptionalRef<Text> getBtnText;
  OptionalRef<Button> btn;
  OptionalRef<Button> getBtn;
  OptionalRef<Button> rewardIconBtn;
  OptionalRef<Button> rewardItemBtn;
  OptionalRef<Button> badgeBtn;
  OptionalRef<Slider> gauge;
  OptionalRef<Image> bgImage;
  OptionalRef<Image> bgClearImage;
  OptionalRef<GameObject> btn_disable;
  OptionalRef<GameObject> getBtn_disable;
  OptionalRef<GameObject> clearBase_disable;
  OptionalRef<GameObject> btn_disableBase;
  OptionalRef<GameObject> getBtn_disableBase;
  OptionalRef<GameObject> clearBase_disableBase;
  OptionalRef<GameObject> clearBtnBase;
  OptionalRef<GameObject> disable;
  OptionalRef<GameObject> rewardItem_disable;
  OptionalRef<GameObject> disable_panel;
  OptionalRef<GameObject> badge;
  OptionalRef<GameObject> bgObj;
  OptionalRef<GameObject> clearBgObj;
  OptionalRef<GameObject> tapBlockObj;
  OptionalRef<GameObject> missionEndObj;
  OptionalRef<MissionRewardItemUI> rewardItem;
  OptionalRef<MissionRewardItemUI> rewardIcon;
  std::vector<Ref<MissionRewardItemUI>> rewardItemList;
  OptionalRef<GameObject> cardDetailsModalPrefab;
  OptionalRef<GameObject> rewardGetModalPrefab;
  Color clearNumTextColor{0, 0, 0, 0};
  // Each widget reference above and the text colour is named here, so a newly added reference
  // needs an entry as well as a declaration.
  FIELDS(MissionListItemUIBase, anim, clearAnim, disableAnim, infoText, num_text, period_text,
         periodHead_text, rewardTitleText, itemNumText, btnText, clearbtnText, getBtnText, btn,
         getBtn, rewardIconBtn, rewardItemBtn, badgeBtn, gauge, bgImage, bgClearImage, btn_disable,
         getBtn_disable, clearBase_disable, btn_disableBase, getBtn_disableBase,
         clearBase_disableBase, clearBtnBase, disable, rewardItem_disable, disable_panel, badge,
         bgObj, clearBgObj, tapBlockObj, missionEndObj, rewardItem, rewardIcon, rewardItemList,
         cardDetailsModalPrefab, rewardGetModalPrefab, clearNumTextColor)

  Shared<MissionData> mission;
  Action<> reloadAct;
  Action<> returnHomeAct;
  Action<> reCreateAct;
  Action<> afterRewardAct;
  Action<> loadEndAct;
  StopButtonFunction stopBtnFun;
  int eventType = 0;
  // Starts at -1, which differs from both the achieved status 1 and the received status 2 that
  // MissionApiManager works with.
  int oldStatus = -1;
  bool isViewGetModal = false;
  bool isPanel = false;
  // Of the reward icon's setters only MissionRewardItemUI::Set reports back through a callback;
  // waiting on SetCard, SetExp or SetCollection would never end.
  int pendingIcons = 0;
};

}  // namespace TAVRO::SceneMission
