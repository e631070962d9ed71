#pragma once

#include <array>
#include <vector>

#include "engine/anim/animation.h"
#include "missions/screens/mission_screen_ui_base.h"

namespace TAVRO::SceneMission {

class MissionListItemUIBase;

/// The daily missions: the day's orders as a list, and the rewards for a count of received orders
/// as slots on a gauge, with their own claim buttons and a button that claims everything achieved.
class MissionScreenToDailyUI : public MissionScreenUIBase {
 public:
  /// The gauge position of each threshold; the first is the start, at nothing received.
  static constexpr std::array<float, 5> rateValueList = {0, 0.33f, 0.66f, 1, 1};

  void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
            Action<> tabBadgeAct, Action<> returnHomeAct) override;
  void CreateView() override;
  void GetAfterReload() override;

  void GetMissionReward(int orderId, Ref<GameObject> tabBlock);
  Step GetProc(int orderId, Ref<GameObject> tabBlock);

  /// Where the gauge stands with `received` daily orders against the thresholds (the first 0);
  /// `top` is the largest. Empty segments are passed over; past the last gauge position it is
  /// full. None when the gauge is left as it is.
  static std::optional<float> GaugeValue(const std::vector<int64_t>& thresholds, int64_t received,
                                         int64_t top, bool hasCountRewards);

 private:
  void ShowCountReward(size_t slot, const Shared<MissionData>& data);

  OptionalRef<Text> infoText;
  OptionalRef<Text> ToatalTitleText;
  OptionalRef<Text> ToatalNumText;
  OptionalRef<Text> receiveAllBtnText;
  OptionalRef<Button> receiveAllBtn;
  OptionalRef<Slider> gauge;
  Ref<MissionListItemUIBase> panelPrefab;
  std::vector<Ref<GameObject>> achieveNumRewardObj;
  std::vector<Ref<Button>> achieveNumRewardBtn;
  std::vector<Ref<Animation>> achieveNumRewardAnim;
  std::vector<Ref<Text>> achieveNumRewardOnText;
  std::vector<Ref<Text>> achieveNumRewardOFFText;
  std::vector<Ref<Text>> achieveNeedNumText;
  std::vector<Ref<GameObject>> achieveNumRewardOffObj;
  std::vector<Ref<GameObject>> achieveNumRewardGetOffObj;
  std::vector<Ref<GameObject>> achieveNumRewardColorDisable;
  std::vector<Ref<GameObject>> achieveNumRewardPopDisable;
  std::vector<Ref<GameObject>> achieveNumRewardTabBlock;
  FIELDS(MissionScreenToDailyUI, infoText, ToatalTitleText, ToatalNumText, receiveAllBtnText,
         receiveAllBtn, gauge, panelPrefab, achieveNumRewardObj, achieveNumRewardBtn,
         achieveNumRewardAnim, achieveNumRewardOnText, achieveNumRewardOFFText, achieveNeedNumText,
         achieveNumRewardOffObj, achieveNumRewardGetOffObj, achieveNumRewardColorDisable,
         achieveNumRewardPopDisable, achieveNumRewardTabBlock)
};

}  // namespace TAVRO::SceneMission
