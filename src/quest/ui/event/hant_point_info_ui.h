#pragma once

#include "core/ui/ui_base.h"
#include "data/events/event_data.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
class BadgeNumIcon;
}
namespace TAVRO::SceneBattle::UI {
class EventBoostInfoUI;
}

namespace TAVRO::SceneQuest::UI::Event {

/// A hunt event's standing: the points gathered, what the next reward still needs (or the
/// completion mark; for a box-gacha event the points now held), the rewards waiting, and the
/// time-limited boost. On the quest map it is a button to the event's reward dialog; in the
/// event hub it only displays.
class HantPointInfoUI : public UIBase {
 public:
  void Initialize(Shared<Data::EventData> eventData, bool isFromQuestMap, Action<> toHomeEvent,
                  Action<> badgeEvent);
  void SetComplete();
  void UpdateBadgeInfo();
  /// After the hunt item's count changed.
  void UpdateHantItemNum();
  void SetActiveHantLimitBoostEffectUI(bool active) {
    SetActive(hantLimitBoostEffectUI.get(), active);
  }
  void InitBoostInfo(const Shared<Data::EventData>& event);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnRewardConfirmModalCreateButton(Action<> toHomeEvent, Action<> badgeEvent);
  void LoadImage();
  Step UpdateHantLimitBoostTime();
  void SetBoostRunning(bool running);
  /// The points text and the next-reward text from a held count.
  void ShowPoints(int held);
  void ShowNextRewardNeed(int needed);
  void SetActiveNextRewardDecorations(bool active);

  OptionalRef<GameObject> rewardConfirmModalPrefab;
  OptionalRef<Button> rewardConfirmModalCreateButton;
  OptionalRef<Text> nextRewardGetText;
  OptionalRef<Text> nowHantPointText;
  OptionalRef<RawImage> itemIcon;
  OptionalRef<GameObject> eventBoostLight;
  OptionalRef<GameObject> eventBoostMark;
  OptionalRef<Animation> eventBoostAnim;
  OptionalRef<GameObject> hantCardBoostUI;
  OptionalRef<GameObject> hantLimitBoostEffectUI;
  OptionalRef<SceneHome::UI::MenuIcon::BadgeNumIcon> hantRewardCheckButtonBadge;
  OptionalRef<Text> eventLimitText;
  OptionalRef<SceneBattle::UI::EventBoostInfoUI> eventBoostObj;
  OptionalRef<Text> textComplete;
  FIELDS(HantPointInfoUI, rewardConfirmModalPrefab, rewardConfirmModalCreateButton,
         nextRewardGetText, nowHantPointText, itemIcon, eventBoostLight, eventBoostMark,
         eventBoostAnim, hantCardBoostUI, hantLimitBoostEffectUI, hantRewardCheckButtonBadge,
         eventLimitText, eventBoostObj, textComplete)

  Shared<Data::EventData> eventData;
  Ref<Texture> hantIconTex;
  DateTime endTime;
  Coroutine coUpdateEndDateTime;
  bool isStartUpdateDateTime = false;
};

}  // namespace TAVRO::SceneQuest::UI::Event
