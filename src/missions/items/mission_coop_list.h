#pragma once

#include <vector>

#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "missions/mission_data_controller.h"

namespace TAVRO::SceneMission {

class MissionRewardItemUI;

/// One tier of a cooperation mission: the total that reaches it, its rewards and its claim.
class MissionCoopListItem : public UIBase {
 public:
  using MissionData = MissionDataController::MissionData;

  void Init(const Shared<MissionData>& missionData, bool bJoin);
  void SetItems(const Shared<MissionData>& missionData);
  void SetViews(const Shared<MissionData>& missionData, bool bJoin);

  Action<int> OnGet;

 private:
  std::vector<Ref<MissionRewardItemUI>> rewardItems;
  OptionalRef<Text> textBorderNum;
  OptionalRef<GameObject> goNotClear;
  OptionalRef<GameObject> goPresentButton;
  OptionalRef<GameObject> goClear;
  OptionalRef<Button> buttonGet;
  FIELDS(MissionCoopListItem, rewardItems, textBorderNum, goNotClear, goPresentButton, goClear,
         buttonGet)

  int orderId = 0;
};

/// A cooperation mission's tiers: the gauge over them, everyone's total, up to five tier rows and
/// the button that goes where the mission is played.
class MissionCoopList : public UIBase {
 public:
  using MissionDataList = MissionDataController::MissionDataList;
  static constexpr size_t kShownTiers = 5;

  void Init(const Shared<MissionDataList>& missionData);
  void CreateView(const Shared<MissionDataList>& missionData);
  void SetSlider();
  void SetTotal();
  void SetJoinText(bool bEventOpen);
  void SetEventClose();
  void SetChallengeButton(bool bEnable);

  Action<> OnChallenge;
  Action<int> OnGet;
  const std::vector<Ref<MissionCoopListItem>>& Items() const { return items; }

 private:
  Ref<MissionCoopListItem> itemPrefab;
  OptionalRef<Text> textSubtitle;
  OptionalRef<Text> textTotalNum;
  OptionalRef<Text> textComplete;
  OptionalRef<Text> textMissionInfo;
  OptionalRef<Slider> sliderGauge;
  OptionalRef<Animation> animChallenge;
  OptionalRef<::UI::TextButton> buttonChallenge;
  OptionalRef<GameObject> goBeforeJoin;
  OptionalRef<Text> textBeforeJoin;
  FIELDS(MissionCoopList, itemPrefab, textSubtitle, textTotalNum, textComplete, textMissionInfo,
         sliderGauge, animChallenge, buttonChallenge, goBeforeJoin, textBeforeJoin)

  Shared<MissionDataList> missionData;
  std::vector<Ref<MissionCoopListItem>> items;
};

/// Where a count stands on a ladder of tiers: i + the share of the way from tier i - 1 to tier i,
/// for the first tier i not reached; `max` once every tier is.
float CoopGaugeValue(std::vector<int64_t> needs, int64_t progress, float max);

}  // namespace TAVRO::SceneMission
