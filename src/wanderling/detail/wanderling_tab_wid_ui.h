#pragma once

#include "core/ui/ui_base.h"
#include "net/records/box_gacha.h"
#include "wanderling/detail/wanderling_cat_anim_ui.h"
#include "wanderling/wanderling_rows.h"

namespace UI {
class TextButton;
}
namespace TAVRO::SceneQuest::UI::Event {
class RewardConfirmModalUI;
}

namespace TAVRO::SceneWanderling {

/// One detail panel of the re-run app: the event's name and periods, how often it ran and how far
/// the player got, what starting it costs, and the buttons for its rules, its rewards, starting it
/// and going to it. The list screen has two and slides between them.
class WanderlingTabWidUI : public UIBase {
 public:
  /// How far the player got through an event's box gachas: boxes emptied of all boxes.
  struct BoxProgress {
    int count = 0;
    int sum = 0;
  };

  /// `openAct` opens the start dialog; `openEvent` tells the list that an event now runs.
  void Init(OpenAction openAct, Action<int> openEvent);
  void SetEvent(MasterEventRow eventData, RevivalRow revival);
  /// Asks for the shown event's detail and fills the panel from the reply.
  void SetEventLoadData();
  void OpenEvent(RevivalDetailRow revivalData, ReleaseRow releaseData, RevivalRow revivalEventData);
  Step FreeCloseCount();
  Step CreateEventRule(MasterEventRow eventData, ReleaseRow releaseEvent);
  Step CreateRewardConfirmModal(MasterEventRow eventData, ReleaseRow releaseEvent);
  Step GoEvent(int eventID);
  /// The buttons stop taking taps while a swipe may turn the page; WaitTap gives them back.
  void TapStop();
  Step WaitTap();
  void SetBoxGachaNum(const Network::Response::BoxGacha& boxGacha);
  static BoxProgress CountBoxes(const Network::Response::BoxGacha& boxGacha);

  int SelectEventId() const { return selectEventId; }
  /// A running re-run, or one that ran and is over.
  bool isRevial() const { return revaivalEvent && revaivalEvent->is_revival == 1; }

 protected:
  void OnEnable() override;

 private:
  bool IsEndedRevival() const;
  void SetEventDetail();
  void SetCostBlocks(const Network::Response::RevivalDetail& detail);
  void SetRewardButtons(ReleaseRow release);
  void OnStarted();
  std::vector<Ref<Selectable>> TapButtons() const;

  Ref<Text> eventNameText;
  Ref<Text> holdingPeriodText;
  Ref<Text> reproducePeriodText;
  Ref<Text> playNumTitleText;
  Ref<Text> playNumText;
  Ref<Text> breakthroughRateTitleText;
  Ref<Text> breakthroughRateText;
  Ref<Text> getRateTitleText;
  Ref<Text> getRateText;
  Ref<WanderlingCatAnimUI> catAnimation;
  Ref<GameObject> eventBtnLayout1;
  Ref<GameObject> eventBtnLayout2;
  Ref<Button> ruleButton;
  Ref<Text> ruleButtonText;
  Ref<Button> rewardButton;
  Ref<Text> rewardButtonText;
  Ref<Button> eventOpenButton;
  Ref<Text> eventOpenButtonText;
  Ref<Text> eventOpenButtonText_Free;
  Ref<GameObject> eventOpenButtonText_CostItem;
  Ref<Text> eventOpenButtonText_CostItem1Num;
  Ref<Text> eventOpenButtonText_CostItem2Num;
  Ref<GameObject> eventOpenButtonText_CostItemOrObj;
  Ref<GameObject> eventOpenButtonText_ticketIcon;
  Ref<Button> eventGoButton;
  Ref<Text> eventGoButtonText;
  Ref<Button> eventOpenButton_endEvent;
  Ref<Text> eventOpenButtonText_endEvent;
  Ref<GameObject> eventOpenButtonText_endEvent_CostItem;
  Ref<Text> eventOpenButtonText_endEvent_CostItem1Num;
  Ref<Text> eventOpenButtonText_endEvent_CostItem2Num;
  Ref<GameObject> eventOpenButtonText_endEvent_CostItemOrObj;
  Ref<Button> eventGoButton_endEvent;
  Ref<Text> eventGoButtonText_endEvent;
  Ref<GameObject> eventFreeRimit;
  Ref<Text> eventFreeRimitText;
  Ref<GameObject> goBoxGachaLayout;
  Ref<Text> textBoxNum;
  Ref<GameObject> goMarkLoop;
  Ref<Text> textExecutionNum;
  Ref<Text> textBoxGachaComplite;
  Ref<::UI::TextButton> buttonBoxGacha;
  Ref<GameObject> goMarkBoxGacha;
  OptionalRef<GameObject> eventRuleModalPrefab;
  OptionalRef<GameObject> rewardConfirmModalPrefab;
  FIELDS(WanderlingTabWidUI, eventNameText, holdingPeriodText, reproducePeriodText,
         playNumTitleText, playNumText, breakthroughRateTitleText, breakthroughRateText,
         getRateTitleText, getRateText, catAnimation, eventBtnLayout1, eventBtnLayout2, ruleButton,
         ruleButtonText, rewardButton, rewardButtonText, eventOpenButton, eventOpenButtonText,
         eventOpenButtonText_Free, eventOpenButtonText_CostItem, eventOpenButtonText_CostItem1Num,
         eventOpenButtonText_CostItem2Num, eventOpenButtonText_CostItemOrObj,
         eventOpenButtonText_ticketIcon, eventGoButton, eventGoButtonText, eventOpenButton_endEvent,
         eventOpenButtonText_endEvent, eventOpenButtonText_endEvent_CostItem,
         eventOpenButtonText_endEvent_CostItem1Num, eventOpenButtonText_endEvent_CostItem2Num,
         eventOpenButtonText_endEvent_CostItemOrObj, eventGoButton_endEvent,
         eventGoButtonText_endEvent, eventFreeRimit, eventFreeRimitText, goBoxGachaLayout,
         textBoxNum, goMarkLoop, textExecutionNum, textBoxGachaComplite, buttonBoxGacha,
         goMarkBoxGacha, eventRuleModalPrefab, rewardConfirmModalPrefab)

  OpenAction openAct;
  Action<int> openEvent;
  MasterEventRow eventData;
  RevivalRow revaivalEvent;
  int selectEventId = 0;
  Coroutine freeCloseCount;
  Weak<SceneQuest::UI::Event::RewardConfirmModalUI> rewardConfirmModal;
};

}  // namespace TAVRO::SceneWanderling
