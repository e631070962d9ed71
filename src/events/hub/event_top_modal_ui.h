#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/events/event_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"

namespace TAVRO::Modal {
class ModalCommon;
class UIEffectCapturedImage;
}  // namespace TAVRO::Modal
namespace TAVRO::SceneBattle::UI {
class EventBoostInfoUI;
}
namespace TAVRO::SceneHome::UI::MenuIcon {
class BadgeNumIcon;
}
namespace UI {
class TextButton;
}
namespace OrbisUtil::Animation {
class AnimationInOut;
}

namespace TAVRO::SceneQuest::UI::Event {

class EventTopHeaderUI;
class HantPointInfoUI;
class RewardConfirmModalUI;

/// The hub of one event: its banners, term, points, next reward, rank and boosts, and the
/// buttons to its map and rewards. It watches the event's start and end while it is shown.
class EventTopModalUI : public UIBase {
 public:
  /// Where the event's map leads back to: the quest map, the re-run app on top of the home, or the
  /// home.
  static SceneId FromScene();
  void Initialize(Shared<Data::EventData> eventData, Action<> closeEvent, Action<> toHomeEvent,
                  Action<> badgeEvent, bool isFromQuestMap, bool isFromAnniversary);
  void SetActive(bool flag);
  void UpdateBadgeInfo();
  void UpdateMyRank(int rank);
  /// The opacity of the whole hub.
  void CanvasGroupAlpha(float alpha);
  void SetTouchBlockRaycast(bool flag);
  /// The blocker over the hub's taps while a dialog of its own is open.
  void SetActiveBlockTap(bool active) { UIBase::SetActive(blockTap.get(), active); }

  void Capture();
  void ReleaseCaptureTex();
  void SetActionDidCaptureTex(Action<> action);

  int EventID() const { return eventData ? eventData->EventId() : 0; }
  bool IsExistEventData() const { return static_cast<bool>(eventData); }
  /// The event has server data and has begun.
  bool IsOpenEvent() const;
  /// A hunt event with its hunt row.
  bool IsExistHantData() const;
  /// A hunt event with at least one page of hunt rewards.
  bool IsExistHantRewardData() const;
  bool IsExistRankingData() const;
  /// The event ranks its players and rewards at least one rank range.
  bool IsExistRankingRewardData() const;
  Shared<Data::EventData> EventData() const { return eventData; }
  void SetLauncherEvent(Action<> action) { onLauncherEvent = std::move(action); }
  /// As the header's close button.
  void Close();
  void PauseUpdateEventRewardEndDateTime();
  void ResumeUpdateEventRewardEndDateTime();
  /// The event's rule pages; the first time, the server is told they were seen.
  Step CreateEventRule();
  /// The reward dialog this hub opened last, while it exists.
  Ref<RewardConfirmModalUI> RewardConfirmModal() const { return rewardConfirmModalUI; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadBanners();
  /// Loads "EventBanner/<code>/<imagePath>"; `onFinish` gets the picture, or none when it failed.
  void LoadBannerImage(Action<Ref<Texture>> onFinish, std::string imagePath);
  /// Sets the picture on the image once it arrives; without one, tries `fallback` when given.
  void LoadBannerInto(const Ref<RawImage>& image, std::string path, std::string fallback);
  /// The particles of the event's master row, over the banner.
  void PlaceEffect();
  void LoadPointIcon();
  bool IsRerun() const;
  void OnLauncherAppEvent();
  void SetFixedTexts();
  void SetDateText();
  /// Until when a hunt's rewards may still be claimed.
  void SetBrowseTermText();
  void SetAllButtonListener();
  void SetNextRewardInfo();
  /// The next reward's icon, in place of the one shown before.
  void PlaceNextRewardIcon(const Data::EventData::NextHantRewardData& next);
  /// The detail of the next reward holds the browse-term watch while it is shown.
  void OnOpenRewardDetail();
  void OnCloseRewardDetail();
  void SetRankingInfo();
  void InitBoostInfo();
  void SetActiveObjByEventStatus();
  void SetActiveButtonDisabled(bool active);
  void SetEventEndAction();
  bool HasPoints() const;
  void ReapplyDisplay();
  /// After a refresh: the store's newer copy of the event, when it still has one; true then.
  bool TakeRecordAnew();
  /// Tells the analytics that the player looked at a hunt or a character's birthday.
  void OpenPageEventTracking() const;
  /// The box gacha's held and total points, the draws they pay for, and the price of one.
  void SetNowBoxGachaPoint();

  static void PlayButtonSE();
  void OnHantRewardCheckButton();
  void OnRankingRewardCheckButton();
  void OnToMapButton();
  /// A box-gacha event's way to its box gachas.
  void OnToBoxGacha();
  /// The reward dialog, which turns to the box-gacha tab for a box-gacha event.
  void OnBoxGachaList();
  void OnEventGachaButton();
  void OnHantRewardInfo();
  void OnPickup();
  /// The event has a gacha of its own for the gacha button to open.
  bool HasEventGacha() const;
  bool HasRewardCards() const;
  /// The event's server data names cards for the featured-card showcase.
  bool HasPickup() const;
  void OnEventRuleButton();
  void OnOpenOrCloseModalEvent(bool isOpen);
  void MapNotOpen();
  Step ToMap();
  /// Leaving the re-run app for the quest map leaves it the way back to this top.
  void LeaveReRunAppForMap() const;
  Step ToHome();
  Step CreateRewardConfirmModal(int tabType);

  Step UpdateReleaseTime();
  Step CheckEventEndDate();
  Step CheckEventRewardEndDate();
  Step CloseAttentionModal();
  Step UpdateHantLimitBoostTime();
  void RestartWatches();
  /// The end-of-event watch, and for a hunt with a map the reward-end watch, from now on.
  void StartEndWatches();

  OptionalRef<Canvas> canvas;
  OptionalRef<CanvasGroup> canvasGroup;
  OptionalRef<Modal::UIEffectCapturedImage> uIEffectCapturedImage;
  OptionalRef<GameObject> blockTap;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Transform> effectParent;
  /// One particle effect for each `effect_type` from 1.
  std::vector<OptionalRef<GameObject>> effectType_Prefab;
  OptionalRef<EventTopHeaderUI> eventTopHeaderUI;
  OptionalRef<RawImage> eventBanner_BG_Image;
  OptionalRef<RawImage> eventBanner_Main_Image;
  OptionalRef<RawImage> eventBanner_Logo_Image;
  OptionalRef<RawImage> eventBanner_Header_Image;
  std::vector<Ref<RawImage>> eventBanner_TitleBase_01_Images;
  std::vector<Ref<RawImage>> eventBanner_TitleBase_02_Images;
  OptionalRef<GameObject> ReproduceMark;
  OptionalRef<Text> eventDatesText;
  OptionalRef<GameObject> prereleaseObj;
  OptionalRef<Text> prereleaseText;
  OptionalRef<Text> textCountdown;
  OptionalRef<Text> textCountdownNum;
  OptionalRef<Text> eventEndText;
  OptionalRef<GameObject> eventEndMarkObj;
  std::vector<Ref<GameObject>> eventEndFilters;
  std::vector<Ref<SceneBattle::UI::EventBoostInfoUI>> hantLimitBoostUIs;
  std::vector<Ref<GameObject>> hantCardBoostUIs;
  std::vector<Ref<Text>> eventLimitDateText;
  OptionalRef<GameObject> hantObj;
  OptionalRef<Text> hantItemTitleText;
  OptionalRef<HantPointInfoUI> hantPointInfoUI;
  OptionalRef<Text> totalHantPointText;
  std::vector<Ref<RawImage>> itemHantIcons;
  OptionalRef<Text> nextRewardTitleText;
  OptionalRef<Text> rewardNameText;
  OptionalRef<Text> rewardNumText;
  OptionalRef<GameObject> itemS_Prefab;
  OptionalRef<GameObject> cardS_Prefab;
  OptionalRef<GameObject> cardParts_S_Prefab;
  OptionalRef<Transform> rewardItemParent;
  OptionalRef<GameObject> goRewardRoot;
  OptionalRef<GameObject> goCompleteRoot;
  OptionalRef<Text> textComplete;
  OptionalRef<Button> hantRewardCheckButton;
  OptionalRef<Text> hantRewardCheckButtonText;
  std::vector<Ref<GameObject>> hantRewardCheckButtonDisabledObjs;
  OptionalRef<SceneHome::UI::MenuIcon::BadgeNumIcon> hantRewardCheckButtonBadge;
  OptionalRef<GameObject> rankingObj;
  OptionalRef<Text> nowRankTitleText;
  OptionalRef<Text> nowRankText;
  OptionalRef<Button> rankingRewardCheckButton;
  OptionalRef<Text> rankingRewardCheckButtonText;
  std::vector<Ref<GameObject>> rankingRewardCheckButtonDisabledObjs;
  OptionalRef<Button> toMapButton;
  OptionalRef<Text> toMapButtonText;
  std::vector<Ref<GameObject>> toMapButtonDisabledObjs;
  OptionalRef<Image> toMapButtonEventImage;
  OptionalRef<GameObject> rewardConfirmModalPrefab;
  OptionalRef<GameObject> eventRuleModalPrefab;
  // The card list, card detail and showcase are made by their own features' openers from these
  // same templates; the hub and its reward icon read them only to know whether they can open.
  OptionalRef<GameObject> missionCardListModalPrefab;
  OptionalRef<GameObject> cardDetailsModalPrefab;
  OptionalRef<GameObject> modalPickupPrefab;
  OptionalRef<Button> eventRuleButton;
  OptionalRef<Text> eventRuleButtonText;
  OptionalRef<GameObject> goBoxGachaRoot;
  OptionalRef<::UI::TextButton> buttonBoxGacha;
  OptionalRef<Text> buttonBoxGachaText;
  OptionalRef<::UI::TextButton> buttonBoxGachaList;
  OptionalRef<Text> buttonBoxGachaListText;
  OptionalRef<Text> textBoxGachaTitle;
  OptionalRef<Text> textTotalTitle;
  OptionalRef<Text> textHaveTitle;
  OptionalRef<Text> textHavePoint;
  OptionalRef<Text> textTotalPoint;
  OptionalRef<Text> textBoxGachaInfo;
  OptionalRef<SceneHome::UI::MenuIcon::BadgeNumIcon> boxGachaBadgeNum;
  OptionalRef<Button> eventGachaButton;
  OptionalRef<Text> eventGachaButtonText;
  OptionalRef<GameObject> eventGachaButtonDisabled;
  OptionalRef<Button> hantRewardInfoButton;
  OptionalRef<Text> hantRewardInfoButtonText;
  OptionalRef<GameObject> hantRewardInfoButtonDisabled;
  OptionalRef<::UI::TextButton> buttonPickup;
  FIELDS(EventTopModalUI, canvas, canvasGroup, uIEffectCapturedImage, blockTap, anmInOut,
         effectParent, effectType_Prefab, eventTopHeaderUI, eventBanner_BG_Image,
         eventBanner_Main_Image, eventBanner_Logo_Image, eventBanner_Header_Image,
         eventBanner_TitleBase_01_Images, eventBanner_TitleBase_02_Images, ReproduceMark,
         eventDatesText, prereleaseObj, prereleaseText, textCountdown, textCountdownNum,
         eventEndText, eventEndMarkObj, eventEndFilters, hantLimitBoostUIs, hantCardBoostUIs,
         eventLimitDateText, hantObj, hantItemTitleText, hantPointInfoUI, totalHantPointText,
         itemHantIcons, nextRewardTitleText, rewardNameText, rewardNumText, itemS_Prefab,
         cardS_Prefab, cardParts_S_Prefab, rewardItemParent, goRewardRoot, goCompleteRoot,
         textComplete, hantRewardCheckButton, hantRewardCheckButtonText,
         hantRewardCheckButtonDisabledObjs, hantRewardCheckButtonBadge, rankingObj,
         nowRankTitleText, nowRankText, rankingRewardCheckButton, rankingRewardCheckButtonText,
         rankingRewardCheckButtonDisabledObjs, toMapButton, toMapButtonText,
         toMapButtonDisabledObjs, toMapButtonEventImage, rewardConfirmModalPrefab,
         eventRuleModalPrefab, missionCardListModalPrefab, cardDetailsModalPrefab,
         modalPickupPrefab, eventRuleButton, eventRuleButtonText, goBoxGachaRoot, buttonBoxGacha,
         buttonBoxGachaText, buttonBoxGachaList, buttonBoxGachaListText, textBoxGachaTitle,
         textTotalTitle, textHaveTitle, textHavePoint, textTotalPoint, textBoxGachaInfo,
         boxGachaBadgeNum, eventGachaButton, eventGachaButtonText, eventGachaButtonDisabled,
         hantRewardInfoButton, hantRewardInfoButtonText, hantRewardInfoButtonDisabled, buttonPickup)

  Shared<Data::EventData> eventData;
  Action<> toHomeEvent;
  Action<> badgeEvent;
  Action<> onLauncherEvent;
  std::string tagName;
  Ref<SceneBattle::UI::EventBoostInfoUI> hantLimitBoostUI;
  Ref<GameObject> hantCardBoostUI;
  Ref<Texture> hantIconTex;
  int prevRenderTypeByEventTop = -1;
  int prevRenderTypeByOpenModal = -1;
  Coroutine coUpdateEventEndDateTime;
  Coroutine coUpdateEventRewardEndDateTime;
  Coroutine coUpdateLimitHantBoostEndDateTime;
  Coroutine coUpdateReleaseTime;
  bool isStartUpdateDateTime = false;
  bool isStartUpdateLimitHantBoostDateTime = false;
  DateTime endLimitHantBoostTime;
  bool bOpenExpire = false;
  Ref<Modal::ModalCommon> attentionModal;
  Ref<RewardConfirmModalUI> rewardConfirmModalUI;
};

}  // namespace TAVRO::SceneQuest::UI::Event
