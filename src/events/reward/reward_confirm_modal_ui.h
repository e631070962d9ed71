/*
 * Holds the interface and the state of an event's reward dialog, which divides its content between
 * four tabs. A caller awaits Initialize, handing over the event data and the three actions by
 * which the dialog reports back, and can then read the active tab, the hunt page and the hunt
 * rows. The toggle handlers and the private methods that fill the tabs work on the widgets named
 * in FIELDS, and share the members below that list as their state. The pause and resume pair holds
 * the watch of the browse term while something else lies over the dialog.
 */
#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "events/entry.h"

namespace TAVRO::Modal {
// These types appear here just as the targets of Ref and OptionalRef, so a declaration is enough.
// A source that calls into one of them has to include its full header itself.
class UIEffectCapturedImage;
}
namespace TAVRO::Common::Tab {
class TabToggle;
}
namespace TAVRO::SceneHome::UI::MenuIcon {
class BadgeNumIcon;
}
namespace OrbisUtil::Animation {
class AnimationInOut;
}
namespace UI {
// This namespace is the global UI, not the UI inside TAVRO::SceneQuest. The member below therefore
// spells it ::UI::TextButton, as a plain UI:: would be looked up in the inner namespace first and
// fail.
class TextButton;
}

namespace TAVRO::SceneQuest::UI::Event {

class HantRewardInfoUI;
class PageView;
class RankingRewardInfoUI;
namespace Ranking {
class RankingUI;
}
namespace BoxGacha {
class BoxGachaUI;
}

/// What one event gives: its hunt rewards page by page to claim, its ranking rewards, its live
/// ranking and its box gachas, a tab each. While it is open it watches the end of the term in
/// which hunt rewards may still be claimed, and then sends the player home.
class RewardConfirmModalUI : public UIBase {
 public:
  using TabType = RewardConfirmModal::TabType;

  /// Opens on `tabType` (a box-gacha event turns the hunt tab into its box-gacha tab). The step
  /// ends once the opening clip has played.
  Step Initialize(Shared<Data::EventData> eventData, TabType tabType, Action<> toHomeEvent,
                  Action<> badgeEvent, Action<> closeEvent, Ref<Texture> hantIconTex,
                  bool isFromQuestMap, bool _isWanderling, bool isRevival);

  /// Told every rank that the ranking tab learns.
  Action<int> myRankUpdateEvent;
  void UpdateMyRank(int rank);
  /// Hides or shows what the dialog opened, with the event hub.
  void SetModalActive(bool f);
  /// Whether the dialog has come in and is not going: its buttons answer only then.
  bool IsOpened() const { return isOpened && !isClosing; }
  void UpdateViewForBoxGacha();
  void closeAction();
  // A step, so a caller can wait for it to end; closeAction returns nothing that could be waited
  // on.
  Step CloseModal();
  // Goes in a pair with the resume below, the same pair of actions that RewardIconMaker runs
  // around an icon's detail. A pause left without its resume would leave the watch of the term
  // held.
  void PauseUpdateEventRewardEndDateTime();
  void ResumeUpdateEventRewardEndDateTime();

  // The four handlers take the toggle's new state, because choosing a tab in a toggle group also
  // switches the former one off. A handler can therefore be told false as well as true.
  void OnHantRewardToggle(bool isOn);
  void OnRankingRewardToggle(bool isOn);
  void OnRankingToggle(bool isOn);
  void OnBoxGachaToggle(bool isOn);

  TabType NowActiveTabType() const { return nowActiveTabType; }
  int NowActiveHantRewardPageNo() const { return nowActiveHantRewardPageNo; }
  // Gives out the dialog's own list, not a copy. A reference or an iterator kept while the rows
  // are rebuilt would be left pointing at rows that are gone, so read it afresh after a change of
  // page.
  const std::vector<Ref<HantRewardInfoUI>>& HantRewardRows() const { return hantRewardInfoUIs; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Frame, tabs and texts.
  Step CreateScrollViewContents(TabType tabType, int huntPageNo);
  void SetActiveAllScrollView(TabType tabType);
  void ClearScrollViewContents(TabType tabType);
  void SetAllTabToggleInfo();
  void InitToggleIsOn(TabType tabType);
  void SetAllToggleInteractable(TabType selectTab);
  void SetAllText(TabType tabType);
  void SetTextTabTitle(TabType tabType);
  void SetAttentionText(TabType tabType);
  void SetPointTexts();
  void SetCharaBirthdayObj();
  void LoadImage();
  void SetIcons(const Ref<Texture>& texture);
  void OnTab(TabType tab);
  bool IsJoined() const;
  // Static because it needs nothing but the list handed to it, so one helper can serve the several
  // object lists below.
  static void SetActiveListObj(const std::vector<Ref<GameObject>>& list, bool active);
  // The watch itself, written as a step so that it can run beside the dialog; coCheckCanBrowse is
  // the handle to stop it by.
  Step CheckCanBrowse();
  Step LeaveForHome(Ref<GameObject> dialog);
  void OpenHowToGet(int collectionId);
  void HideRankingTabs();

  // Hunt rewards.
  void InitHantRewardPageInfo();
  void SetAllHantRewardPageButton();
  void OnLeftHantRewardPageButton();
  void OnRightHantRewardPageButton();
  void OnCommonHantRewardPageButton();
  Step CreateHantRewardContents(int page_no);
  void AutoScroll(int rewardNum, float hantRewardInfoUI_Height);
  // This form gets no answer from its caller and has to find it in the dialog's own state; the
  // form below is told the answer.
  void SetInteractableAllReceiptButton();
  void SetInteractableAllReceiptButton(bool active);
  void OnAllReceiptButton();
  Step AllHantRewardReceipt();

  // Ranking rewards.
  Step CreateRankingRewardContents();

  // Box gacha.
  void SetBoxGachaSettings(bool bRevival);
  void SetBoxGachaTabs();
  void OnChangeGacha(int boxGachaId);
  void OnBoxGachaGo();
  void SetBoxGachaBadge();

  // Apart from animationInOut, the single widgets here are OptionalRef and may be left empty, so
  // test one before reaching through it.
  OptionalRef<HantRewardInfoUI> hantRewardInfoPrefab;
  OptionalRef<RankingRewardInfoUI> rankingRewardInfoPrefab;
  OptionalRef<RankingRewardInfoUI> rankingRewardInfoPrefab2;
  OptionalRef<Canvas> canvas;
  OptionalRef<Button> backGroundButton;
  OptionalRef<Modal::UIEffectCapturedImage> uIEffectCapturedImage;
  Ref<OrbisUtil::Animation::AnimationInOut> animationInOut;
  OptionalRef<CanvasGroup> canvasGroup;
  OptionalRef<Button> closeButton;
  OptionalRef<Text> closeButtonText;
  // Two looks exist, normal and birthday, with a base object and a list of body objects for each.
  // A change of look has to touch these four members together, or parts of both would show.
  OptionalRef<GameObject> baseNormal;
  OptionalRef<GameObject> baseBirthday;
  std::vector<Ref<GameObject>> bodyNormals;
  std::vector<Ref<GameObject>> bodyBirthdays;
  OptionalRef<GameObject> hantRewardObj;
  OptionalRef<GameObject> rankingRewardObj;
  OptionalRef<Ranking::RankingUI> rankingObj;
  OptionalRef<BoxGacha::BoxGachaUI> boxGachaObj;
  // Three bottom objects stand against four tab bodies, so the two groups cannot be paired off one
  // to one when a tab is added or switched.
  OptionalRef<GameObject> hantRewardBottomObj;
  OptionalRef<GameObject> rankingBottomObj;
  OptionalRef<GameObject> boxGachaBottomObj;
  OptionalRef<Button> allReceiptButton;
  OptionalRef<Text> allReceiptButtonText;
  std::vector<Ref<GameObject>> allReceiptButtonDisabledObjs;
  OptionalRef<Text> tabTitleText;
  OptionalRef<Text> attentionText;
  OptionalRef<Text> textUpdateTime;
  OptionalRef<Text> nowHantPointTitleText;
  OptionalRef<Text> nowHantPointText;
  OptionalRef<GameObject> goNowHuntItemTotalRoot;
  OptionalRef<Text> nowHantPointTotalTitleText;
  OptionalRef<Text> nowHantPointTotalText;
  OptionalRef<GameObject> goNowRankRoot;
  OptionalRef<Text> nowRankTitleText;
  OptionalRef<Text> nowRankText;
  OptionalRef<RawImage> itemIcon;
  OptionalRef<RawImage> itemIconTotal;
  OptionalRef<ToggleGroup> tabToggleGroup;
  OptionalRef<Common::Tab::TabToggle> hantRewardToggle;
  OptionalRef<Common::Tab::TabToggle> rankingRewardToggle;
  OptionalRef<Common::Tab::TabToggle> rankingToggle;
  OptionalRef<Common::Tab::TabToggle> boxGachaToggle;
  OptionalRef<Text> hantRewardToggleName;
  OptionalRef<Text> rankingRewardToggleName;
  OptionalRef<Text> rankingToggleName;
  OptionalRef<Text> boxGachaToggleName;
  OptionalRef<ScrollRect> hantRewardScrollViewRect;
  OptionalRef<PageView> hantRewardPageView;
  OptionalRef<ScrollRect> rankingRewardScrollViewRect;
  OptionalRef<::UI::TextButton> buttonBoxGacha;
  OptionalRef<SceneHome::UI::MenuIcon::BadgeNumIcon> boxGachaBadgeNum;
  std::vector<Ref<GameObject>> goBoxGachaOnObjs;
  std::vector<Ref<GameObject>> goTitleNormals;
  OptionalRef<GameObject> goMultiBoxGachaTabRoot;
  std::vector<Ref<Common::Tab::TabToggle>> toggleBoxGachas;
  // Names the widgets and templates declared above. The members after it are run-time state, stay
  // out of the list and start from their own initial values.
  FIELDS(RewardConfirmModalUI, hantRewardInfoPrefab, rankingRewardInfoPrefab,
         rankingRewardInfoPrefab2, canvas, backGroundButton, uIEffectCapturedImage, animationInOut,
         canvasGroup, closeButton, closeButtonText, baseNormal, baseBirthday, bodyNormals,
         bodyBirthdays, hantRewardObj, rankingRewardObj, rankingObj, boxGachaObj,
         hantRewardBottomObj, rankingBottomObj, boxGachaBottomObj, allReceiptButton,
         allReceiptButtonText, allReceiptButtonDisabledObjs, tabTitleText, attentionText,
         textUpdateTime, nowHantPointTitleText, nowHantPointText, goNowHuntItemTotalRoot,
         nowHantPointTotalTitleText, nowHantPointTotalText, goNowRankRoot, nowRankTitleText,
         nowRankText, itemIcon, itemIconTotal, tabToggleGroup, hantRewardToggle,
         rankingRewardToggle, rankingToggle, boxGachaToggle, hantRewardToggleName,
         rankingRewardToggleName, rankingToggleName, boxGachaToggleName, hantRewardScrollViewRect,
         hantRewardPageView, rankingRewardScrollViewRect, buttonBoxGacha, boxGachaBadgeNum,
         goBoxGachaOnObjs, goTitleNormals, goMultiBoxGachaTabRoot, toggleBoxGachas)

  Shared<Data::EventData> eventData;
  // None until a tab has been chosen, so that no real tab counts as the one already shown when the
  // dialog opens.
  TabType nowActiveTabType = TabType::None;
  // Starts at 1, not 0, so turning it into the index of a zero-based list takes one off: page 1 is
  // element 0.
  int nowActiveHantRewardPageNo = 1;
  std::vector<Ref<HantRewardInfoUI>> hantRewardInfoUIs;
  std::vector<Ref<RankingRewardInfoUI>> rankingRewardInfoUIs;
  Action<> toHomeEvent;
  Action<> badgeEvent;
  Action<> closeEvent;
  // Kept as a member so that a method outside the running step can stop it or ask whether it still
  // runs.
  Coroutine coCheckCanBrowse;
  Ref<Texture> hantIconTex;
  bool isFromQuestMap = false;
  bool isRevivalNotOpen = false;
  bool isWanderling = false;
  std::vector<Ref<GameObject>> modalObjs;
  Shared<Data::BoxGachaData> boxGachaData;
  int currentBoxGachaId = 0;
  bool bChangeScene = false;
  // Read together with isClosing: false and false means still coming in, true and false means
  // open, true and true means going. IsOpened() is true for the middle pair alone, so closing does
  // not depend on clearing this flag.
  bool isOpened = false;
  bool isClosing = false;
};

}  // namespace TAVRO::SceneQuest::UI::Event
