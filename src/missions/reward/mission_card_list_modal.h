#pragma once

#include <optional>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "data/events/mission_card_list_modal_data.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/master/master_mission.h"

namespace TAVRO::SceneMission {

class MissionCardListPickUpInfoUI;
class MissionCardListNormalInfoUI;

/// The list of reward cards: each card in detail, each collection as an icon with its name. The
/// mission screens open it on a tab's, a mission's or one order's rewards; the event top opens it
/// with a tab of ranking rewards and one of hunt rewards.
class MissionCardListModal : public UIBase {
 public:
  using MissionCardListModalData = Mission::MissionCardListModalData;
  using MasterMissionRow = Network::Response::MasterMission::Tab::Mission;
  using MasterOrderRow = MasterMissionRow::Order;
  NESTED_ENUM(TabType, RankingReward = 0, HuntReward = 1)

  /// The template every opener makes the dialog from, without a parent.
  static constexpr std::string_view kTemplatePath = "Mission/MissionCardListModal";

  /// The event top's two lists; `closeEvent` runs once the dialog has closed. Opens nothing when
  /// the template is missing, and then runs `closeEvent` at once.
  static void Open(const std::vector<MissionCardListModalData>& rankingCards,
                   const std::vector<MissionCardListModalData>& huntCards,
                   engine::Action<> closeEvent);

  /// A dialog made from `prefab` without a parent; none without a template or the dialog in it.
  static Ref<MissionCardListModal> Create(const Ref<GameObject>& prefab);

  /// Per mission: its card, or its collection when it gives no card.
  void Init(const std::vector<Shared<MasterMissionRow>>& missions);
  /// Per order: its card. `missionName` may be none, which leaves out the mission block.
  void Init(const std::vector<Shared<MasterOrderRow>>& orders, const std::string& missionCode,
            const std::optional<std::string>& missionName);
  void Init(const std::vector<MissionCardListModalData>& list);
  void Init(const std::vector<MissionCardListModalData>& rankingRewardCardList,
            const std::vector<MissionCardListModalData>& huntRewardCardList);
  /// One card at `level`; an unknown card leaves the list empty.
  void Init(int cardId, int cardType, int level, const std::optional<std::string>& missionName,
            const std::optional<std::string>& missionNameHead);

  void CreateCardList(const std::vector<MissionCardListModalData>& list, bool isWaitView);
  void ClearCreatedCardList();
  void SetAllTabToggleInfo(std::vector<MissionCardListModalData> onToggleRankingReward,
                           std::vector<MissionCardListModalData> onToggleHuntReward);
  void SetAllToggleInteractable(TabType selectTab);
  void Close();

  Action<> closeEvent;
  const std::vector<Ref<GameObject>>& Items() const { return items; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Title, close button and backdrop.
  void InitFrame();
  Step WaitView();
  /// Outlives the dialog it destroys, to run `closeEvent` after it.
  static Step CloseProc(Ref<MissionCardListModal> dialog, Action<> onClosed);
  void OnTab(TabType tab, bool on, const std::vector<MissionCardListModalData>& list);

  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> titleText;
  OptionalRef<Text> toggle_RankinRewardText;
  OptionalRef<Text> toggle_HuntRewardText;
  OptionalRef<::UI::TextButton> closeButton;
  Ref<MissionCardListPickUpInfoUI> pickupView;
  Ref<MissionCardListNormalInfoUI> normalView;
  OptionalRef<EventTrigger> eventTriggerBack;
  Ref<Transform> rootObj;
  OptionalRef<GameObject> tabObj;
  OptionalRef<GameObject> titleObj;
  OptionalRef<ToggleGroup> tabToggleGroup;
  OptionalRef<Toggle> toggle_RankinReward;
  OptionalRef<Toggle> toggle_HuntReward;
  OptionalRef<ScrollRect> scrollRect;
  FIELDS(MissionCardListModal, animInOut, titleText, toggle_RankinRewardText, toggle_HuntRewardText,
         closeButton, pickupView, normalView, eventTriggerBack, rootObj, tabObj, titleObj,
         tabToggleGroup, toggle_RankinReward, toggle_HuntReward, scrollRect)

  std::vector<Ref<GameObject>> items;
  bool closing = false;
};

}  // namespace TAVRO::SceneMission
