/*
 * Runs the reward dialog from opening to closing: it sets up the tabs and texts, fills the chosen
 * list, plays the opening clip and then watches for the end of the browse term. A tab change goes
 * from the toggle handler through OnTab to CreateScrollViewContents, which picks the builder for
 * that tab. The flags isOpened, isClosing and bChangeScene decide who owns the back key and how
 * the dialog goes away. The long steps are coroutines, so the dialog can be destroyed while one
 * waits; they hold a reference to it and test that reference before going on.
 */
#include "events/reward/reward_confirm_modal_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/animation/animation_in_out.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/canvas_extension.h"
#include "engine/assets/resources.h"
#include "events/entry.h"
#include "events/ranking/ranking_ui.h"
#include "events/reward/box_gacha_ui.h"
#include "events/reward/hant_reward_info_ui.h"
#include "events/reward/ranking_reward_info_ui.h"
#include "home/entry.h"
#include "net/api/ranking.h"
#include "net/response_cache.h"
#include "quest/map/quest_system.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/ui_effect_captured_image.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(RewardConfirmModalUI)

namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::EventStatus;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Shown in place of a rank or a point total that does not exist.
constexpr std::string_view kNoFigure = "-";

// Groups the digits in thousands, so 1234567 becomes 1,234,567, and 0 still prints as 0.
std::string Figure(int value) { return Format("{0:#,0}", value); }

// A rerun counts here both while it is open and after it has closed; Initialize hides the ranking
// tabs for either.
bool IsRerunStatus(int status) {
  return status == ToInt(EventStatus::RevivalRelease) || status == ToInt(EventStatus::RevivalClose);
}

}  // namespace

Weak<RewardConfirmModalUI> RewardConfirmModal::CreateRewardConfirmModal(Ref<GameObject> prefab) {
  return UIBase::Instantiate<RewardConfirmModalUI>(prefab);
}

// Host decides what carries the opening flow. A persistent flow runs on the scene manager's
// instance and can outlive the dialog, which is one reason Initialize tests self after its waits.
// If the dialog is already gone, nothing starts and none of the callbacks is kept.
void RewardConfirmModal::StartRewardConfirmModal(
    Host host, const Weak<RewardConfirmModalUI>& dialog, Shared<Data::EventData> eventData,
    TabType tabType, Action<> toHomeEvent, Action<> badgeEvent, Action<> closeEvent,
    Ref<Texture> hantIconTex, bool isFromQuestMap, bool isWanderling, bool isRevival) {
  const Ref<RewardConfirmModalUI> modal = dialog;
  if (!modal) return;
  Step flow = modal->Initialize(std::move(eventData), tabType, std::move(toHomeEvent),
                                std::move(badgeEvent), std::move(closeEvent),
                                std::move(hantIconTex), isFromQuestMap, isWanderling, isRevival);
  if (host == Host::Persistent)
    SceneManager::StartCoroutineByInstance(std::move(flow));
  else
    modal->StartCoroutine(std::move(flow));
}

// Does nothing once the dialog is gone, so the holder of the weak reference need not test it
// first.
void RewardConfirmModal::UpdateViewForBoxGacha(const Weak<RewardConfirmModalUI>& dialog) {
  if (const Ref<RewardConfirmModalUI> shown = dialog) shown->UpdateViewForBoxGacha();
}

void RewardConfirmModalUI::Awake() {
  UIBase::Awake();
  if (canvas) {
    SceneManager::RegisterCanvas(canvas.get(), false);
    CanvasExtension::SetCanvasCamera(canvas.get(), gameObject()->layer);
  }
}

void RewardConfirmModalUI::OnEnable() {
  UIBase::OnEnable();
  // Until the dialog has its own back action, the back key would reach the screen below. Hidden
  // with the hub, it lost its back action; shown again without it, the back key would close the
  // hub beneath the open dialog.
  if (isOpened && !isClosing)
    BackButtonManager::SetBackAction({this, &RewardConfirmModalUI::closeAction});
  else if (!isOpened)
    BackButtonManager::BackStop(true);
}

void RewardConfirmModalUI::OnDisable() {
  // The back action is removed here only when it is the topmost one. If something opened later has
  // put its own action above it, the stack is left alone, and OnDestroy deletes the action without
  // this test.
  const auto& actions = BackButtonManager::backActions();
  if (!actions.empty() && actions.back() == Action<>{this, &RewardConfirmModalUI::closeAction})
    BackButtonManager::DelBackAction({this, &RewardConfirmModalUI::closeAction});
  UIBase::OnDisable();
}

void RewardConfirmModalUI::OnDestroy() {
  coCheckCanBrowse.Stop();
  // Taken down before it had opened, the dialog would leave the back key stopped for good.
  if (!isOpened) BackButtonManager::BackStop(false);
  BackButtonManager::DelBackAction({this, &RewardConfirmModalUI::closeAction});
  // These dialogs were opened beside this one, under its parent, so they would not go away with it
  // by themselves.
  for (const Ref<GameObject>& dialog : modalObjs) {
    if (dialog) Destroy(dialog);
  }
  modalObjs.clear();
  UIBase::OnDestroy();
}

// The order of the steps matters. The data and flags come first because the tab, text and button
// setters read them, then the tabs, then the contents, and the opening clip last. Closing, paging
// and the term watch are connected only after the clip.
Step RewardConfirmModalUI::Initialize(Shared<Data::EventData> event, TabType tabType,
                                      Action<> toHome, Action<> badge, Action<> close,
                                      Ref<Texture> icon, bool fromQuestMap, bool _isWanderling,
                                      bool isRevival) {
  const Ref<RewardConfirmModalUI> self = this;
  EventTopModalSetting::SetActiveLauncher(false);
  eventData = std::move(event);
  toHomeEvent = std::move(toHome);
  badgeEvent = std::move(badge);
  closeEvent = std::move(close);
  isFromQuestMap = fromQuestMap;
  isWanderling = _isWanderling;
  // A picture handed in by the opener is used at once. Without one the icon is loaded from the
  // item's master data.
  if (icon) {
    SetIcons(icon);
    hantIconTex = icon;
  } else {
    LoadImage();
  }
  // Transparent until the background has been captured, so the dialog does not appear in its own
  // backdrop. The capture callback restores the alpha, and the line after the opening clip does so
  // when there is no capture.
  if (canvasGroup) canvasGroup->alpha = 0;
  // With None as the current tab, the first CreateScrollViewContents call cannot be taken for a
  // repeat of the tab already shown.
  nowActiveTabType = TabType::None;
  // True only for a wanderling event opened without a revival. It keeps the claim-all button off
  // and is passed on to the hunt rows.
  isRevivalNotOpen = isWanderling && !isRevival;
  if (eventData && eventData->IsBoxGacha()) {
    // An event with a box gacha never shows the hunt tab, as SetAllTabToggleInfo hides it, so a
    // request for that tab is turned to the box gacha before anything reads tabType.
    if (tabType == TabType::HantReward) tabType = TabType::BoxGacha;
    boxGachaData = Data::BoxGachaDataManager::Get(eventData->EventId());
    SetBoxGachaSettings(isRevival);
  }
  if (rankingObj) {
    rankingObj->Init(eventData, textUpdateTime.get());
    rankingObj->myRankUpdateEvent = {this, &RewardConfirmModalUI::UpdateMyRank};
    rankingObj->OnClickIcon = {this, &RewardConfirmModalUI::OpenHowToGet};
  }
  // The starting tab is switched on before SetAllTabToggleInfo attaches the handlers. The other
  // way round, this first change could run OnTab, with its sound and a second request for
  // contents.
  InitToggleIsOn(tabType);
  SetAllTabToggleInfo();
  InitHantRewardPageInfo();
  SetAllText(tabType);
  SetButtonListener(allReceiptButton.get(), {this, &RewardConfirmModalUI::OnAllReceiptButton});
  SetInteractableAllReceiptButton();
  SetAllToggleInteractable(tabType);
  SetCharaBirthdayObj();
  SetActive(hantRewardPageView.get(), eventData && eventData->IsLoop());
  SetActive(goNowRankRoot.get(), eventData && eventData->IsExistRanking() && !isWanderling);
  SetActive(goNowHuntItemTotalRoot.get(), eventData && eventData->IsBoxGacha());
  // Must follow SetAllTabToggleInfo, which would show the ranking tabs again for an event that has
  // a ranking.
  if (isWanderling || (eventData && eventData->Data && IsRerunStatus(eventData->Data->status)))
    HideRankingTabs();
  // The list is filled while the dialog is still invisible, so the player does not see it being
  // built.
  co_await CreateScrollViewContents(tabType, -1);
  if (!self) co_return;
  if (eventData && eventData->IsBoxGacha()) SetBoxGachaTabs();
  if (uIEffectCapturedImage) {
    uIEffectCapturedImage->SetActionDidCaptureTex({this, [this] {
                                                     if (canvasGroup) canvasGroup->alpha = 1;
                                                   }});
    uIEffectCapturedImage->Capture();
    // The quest map is switched a frame after the capture is asked for, so that the picture can
    // still contain it.
    co_await NextFrame();
    if (!self) co_return;
    if (isFromQuestMap) QuestSystem::SetActiveCanvasGroup(false, true, false);
  }
  co_await animationInOut->In(nullptr, false, 1);
  if (!self) co_return;
  if (canvasGroup) canvasGroup->alpha = 1;
  // From here on the back key belongs to the dialog. OnEnable takes the back action again after
  // hiding, and OnDestroy no longer has a stopped back key to release.
  isOpened = true;
  BackButtonManager::SetBackAction({this, &RewardConfirmModalUI::closeAction});
  // The buttons are connected only now, so a tap during the opening clip cannot start CloseModal
  // on a half-open dialog.
  SetButtonListener(closeButton.get(), {this, &RewardConfirmModalUI::closeAction});
  SetButtonListener(backGroundButton.get(), {this, &RewardConfirmModalUI::closeAction});
  if (hantRewardPageView) {
    hantRewardPageView->OnLeft = {this, &RewardConfirmModalUI::OnLeftHantRewardPageButton};
    hantRewardPageView->OnRight = {this, &RewardConfirmModalUI::OnRightHantRewardPageButton};
  }
  // Stopping first keeps a single watch running, and so a single end-of-term dialog.
  coCheckCanBrowse.Stop();
  coCheckCanBrowse = StartCoroutine(CheckCanBrowse());
}

void RewardConfirmModalUI::HideRankingTabs() {
  if (rankingRewardToggle) SetActive(rankingRewardToggle->gameObject(), false);
  if (rankingToggle) SetActive(rankingToggle->gameObject(), false);
}

void RewardConfirmModalUI::LoadImage() {
  if (!eventData) return;
  const auto item = Data::ItemDataManager::Get(eventData->HantItemId());
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  // Both icons stay hidden until the picture arrives, and remain hidden if the load brings none.
  SetActive(itemIcon.get(), false);
  SetActive(itemIconTotal.get(), false);
  OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(),
                                       {this,
                                        [this](Ref<Texture> picture) {
                                          // Returning here leaves hantIconTex as it was, so later
                                          // users of it get no picture from a failed load.
                                          if (!picture) return;
                                          SetIcons(picture);
                                          SetActive(itemIcon.get(), true);
                                          SetActive(itemIconTotal.get(), true);
                                          hantIconTex = picture;
                                        }},
                                       OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                       "");
}

void RewardConfirmModalUI::SetIcons(const Ref<Texture>& texture) {
  SetTexture(itemIcon.get(), texture);
  SetTexture(itemIconTotal.get(), texture);
}

// ---- Tabs

void RewardConfirmModalUI::InitToggleIsOn(TabType tabType) {
  // At most one tab is turned on. A tabType of None turns them all off.
  const std::pair<OptionalRef<Common::Tab::TabToggle>*, TabType> tabs[] = {
      {&hantRewardToggle, TabType::HantReward},
      {&rankingRewardToggle, TabType::RankingReward},
      {&rankingToggle, TabType::Ranking},
      {&boxGachaToggle, TabType::BoxGacha}};
  for (const auto& [tab, type] : tabs) {
    if (*tab) (*tab)->SetOn(type == tabType, true);
  }
}

// Decides which tabs the event has and connects those alone. A hidden tab gets no group and no
// handler, so it takes no part in the selection.
void RewardConfirmModalUI::SetAllTabToggleInfo() {
  if (!tabToggleGroup || !eventData) return;
  const auto hunt = eventData->Hunt();
  // The hunt tab needs at least one reward page and an event without a box gacha. An event with
  // both hunt pages and a box gacha therefore shows the box gacha tab only.
  const bool huntPages = hunt && !hunt->reward.IsNull() && !hunt->reward.empty() &&
                         eventData->IsHunt() && !eventData->IsBoxGacha();
  const auto ranking = eventData->Data ? eventData->Data->ranking : nullptr;
  const bool rankingRewards = ranking && !ranking->reward.IsNull() && !ranking->reward.empty();
  using Handler = void (RewardConfirmModalUI::*)(bool);
  const std::tuple<OptionalRef<Common::Tab::TabToggle>*, bool, Handler> tabs[] = {
      {&hantRewardToggle, huntPages, &RewardConfirmModalUI::OnHantRewardToggle},
      {&rankingRewardToggle, rankingRewards, &RewardConfirmModalUI::OnRankingRewardToggle},
      {&rankingToggle, eventData->IsExistRanking(), &RewardConfirmModalUI::OnRankingToggle},
      {&boxGachaToggle, eventData->IsBoxGacha(), &RewardConfirmModalUI::OnBoxGachaToggle}};
  for (const auto& [tab, shown, handler] : tabs) {
    if (!*tab || !(*tab)->Toggle()) continue;
    SetActive((*tab)->gameObject(), shown);
    if (!shown) continue;
    (*tab)->Toggle()->SetGroup(tabToggleGroup.get());
    // The dialog plays the selection sound itself, once per change of tab.
    (*tab)->IsMuteSe = true;
    (*tab)->OnToggleChange = {this, handler};
  }
}

// The selected tab is made untouchable, so it cannot be tapped off, which would leave no tab
// selected.
void RewardConfirmModalUI::SetAllToggleInteractable(TabType selectTab) {
  const std::pair<OptionalRef<Common::Tab::TabToggle>*, TabType> tabs[] = {
      {&hantRewardToggle, TabType::HantReward},
      {&rankingRewardToggle, TabType::RankingReward},
      {&rankingToggle, TabType::Ranking},
      {&boxGachaToggle, TabType::BoxGacha}};
  for (const auto& [tab, type] : tabs) {
    if (*tab) (*tab)->SetIsInteractable(type != selectTab);
  }
}

// Passes -1 as the page, so a hunt list that was already built keeps the page the player had
// turned to.
void RewardConfirmModalUI::OnTab(TabType tab) {
  SePlayer::PlaySE(SeId::Select);
  SetTextTabTitle(tab);
  SetActive(attentionText.get(), tab != TabType::Ranking);
  SetAttentionText(tab);
  SetAllToggleInteractable(tab);
  StartCoroutine(CreateScrollViewContents(tab, -1));
}

void RewardConfirmModalUI::OnHantRewardToggle(bool isOn) {
  // A change of tab reports to two toggles, one going off and one going on. Acting on the second
  // alone gives one sound and one rebuild, and the other three handlers follow the same rule.
  if (isOn) OnTab(TabType::HantReward);
}
void RewardConfirmModalUI::OnRankingRewardToggle(bool isOn) {
  if (isOn) OnTab(TabType::RankingReward);
}
void RewardConfirmModalUI::OnRankingToggle(bool isOn) {
  if (isOn) OnTab(TabType::Ranking);
}
void RewardConfirmModalUI::OnBoxGachaToggle(bool isOn) {
  if (isOn) OnTab(TabType::BoxGacha);
}

// Shows the views of a tab and fills its list. A page of -1 means no particular page, and for the
// tab already shown it does nothing. Turning to page 2 of the hunt tab passes 2, so the call goes
// on although the tab is the same.
Step RewardConfirmModalUI::CreateScrollViewContents(TabType tabType, int huntPageNo) {
  if (tabType == nowActiveTabType && huntPageNo == -1) co_return;
  const Ref<RewardConfirmModalUI> self = this;
  // Set before the first wait, so a second request for the same tab during that wait returns
  // early.
  nowActiveTabType = tabType;
  SetActiveAllScrollView(tabType);
  switch (tabType) {
    case TabType::HantReward:
      co_await CreateHantRewardContents(huntPageNo);
      break;
    case TabType::RankingReward:
      co_await CreateRankingRewardContents();
      break;
    case TabType::Ranking:
      if (rankingObj) co_await rankingObj->CreateContents(hantIconTex);
      break;
    case TabType::BoxGacha:
      // The box gacha view has only just been activated above and gets one frame before it is
      // filled. The dialog may be gone after that frame, hence the test of self.
      co_await NextFrame();
      if (self && boxGachaObj) boxGachaObj->CreateContents(boxGachaData, currentBoxGachaId);
      break;
    case TabType::None:
      break;
  }
}

void RewardConfirmModalUI::SetActiveAllScrollView(TabType tabType) {
  // The normal titles and the hidden tab row are the default for every tab. The box gacha case at
  // the end overrides them when its list has several entries.
  SetActiveListObj(goTitleNormals, true);
  SetActive(goMultiBoxGachaTabRoot.get(), false);
  const bool hunt = tabType == TabType::HantReward;
  const bool ranking = tabType == TabType::Ranking;
  const bool box = tabType == TabType::BoxGacha;
  SetActive(hantRewardObj.get(), hunt);
  SetActive(rankingRewardObj.get(), tabType == TabType::RankingReward);
  if (rankingObj) SetActive(rankingObj->gameObject(), ranking);
  SetActive(hantRewardBottomObj.get(), hunt);
  SetActive(rankingBottomObj.get(), ranking);
  SetActive(attentionText.get(), !ranking);
  SetActive(textUpdateTime.get(), ranking);
  if (boxGachaObj) SetActive(boxGachaObj->gameObject(), box);
  SetActive(boxGachaBottomObj.get(), box);
  SetActiveListObj(goBoxGachaOnObjs, box);
  const auto& record = boxGachaData ? boxGachaData->Data : nullptr;
  if (box && record && !record->list.IsNull()) {
    const int count = record->list.size();
    // A list of one keeps the normal titles and no inner tabs. A list of two or more swaps the
    // titles for the tab row.
    SetActiveListObj(goTitleNormals, count < 2);
    SetActive(goMultiBoxGachaTabRoot.get(), count > 1);
  }
}

// The destroyed rows last until the end of the frame, but the vectors are emptied at once. The
// builders test the vectors, so a new page can be built straight after this call.
void RewardConfirmModalUI::ClearScrollViewContents(TabType tabType) {
  switch (tabType) {
    case TabType::HantReward:
      for (const Ref<HantRewardInfoUI>& row : hantRewardInfoUIs) {
        if (row) Destroy(row->gameObject());
      }
      hantRewardInfoUIs.clear();
      break;
    case TabType::RankingReward:
      for (const Ref<RankingRewardInfoUI>& row : rankingRewardInfoUIs) {
        if (row) Destroy(row->gameObject());
      }
      rankingRewardInfoUIs.clear();
      break;
    case TabType::Ranking:
      if (rankingObj) rankingObj->ClearContents();
      break;
    default:
      break;
  }
}

void RewardConfirmModalUI::SetActiveListObj(const std::vector<Ref<GameObject>>& list, bool active) {
  for (const Ref<GameObject>& object : list) SetActive(object, active);
}

// ---- Texts

void RewardConfirmModalUI::SetAllText(TabType tabType) {
  SetTextTabTitle(tabType);
  SetText(hantRewardToggleName.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_HANT_REWARD_TAB_TEXT"));
  SetText(rankingRewardToggleName.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_RANKING_REWARD_TAB_TEXT"));
  SetText(rankingToggleName.get(), LocalizeManager::Get("REWARD_CONFIRM_MODAL_RANKING_TAB_TEXT"));
  SetText(boxGachaToggleName.get(), LocalizeManager::Get("REWARD_CONFIRM_MODAL_BOXGACHA_TAB_TEXT"));
  const bool box = eventData && eventData->IsBoxGacha();
  const std::string_view now = "REWARD_CONFIRM_MODAL_NOW_HANT_POINT_TITLE";
  const std::string_view total = "REWARD_CONFIRM_MODAL_NOW_HANT_POINT_TOTAL_TITLE";
  // The two captions trade places for a box gacha event, in step with the figures in
  // SetPointTexts. Changing one without the other would put a figure under the wrong caption.
  SetText(nowHantPointTitleText.get(), LocalizeManager::Get(box ? total : now));
  SetText(nowHantPointTotalTitleText.get(), LocalizeManager::Get(box ? now : total));
  SetText(nowRankTitleText.get(), LocalizeManager::Get("REWARD_CONFIRM_MODAL_NOW_RANK_TITLE"));
  SetAttentionText(tabType);
  SetText(closeButtonText.get(), LocalizeManager::Get("EVENT_MODAL_CLOSE_BUTTON"));
  SetText(allReceiptButtonText.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_ALL_RECEIPT_BUTTON_TEXT"));
  SetPointTexts();
  // This is the rank known when the dialog opens. UpdateMyRank replaces it when the ranking
  // reports a newer one.
  if (eventData && eventData->Hunt())
    SetText(nowRankText.get(), eventData->NowRank() > 0 && IsJoined() ? Figure(eventData->NowRank())
                                                                      : std::string(kNoFigure));
}

// Both fields start as dashes, which remain when the event has no hunt data. SetModalActive calls
// this again when the dialog comes back, since points may have been spent meanwhile.
void RewardConfirmModalUI::SetPointTexts() {
  SetText(nowHantPointText.get(), std::string(kNoFigure));
  SetText(nowHantPointTotalText.get(), std::string(kNoFigure));
  const auto hunt = eventData ? eventData->Hunt() : nullptr;
  if (!hunt) return;
  const std::string held = Figure(eventData->NowHantPoint());
  const std::string gathered = Figure(hunt->point);
  const bool box = eventData->IsBoxGacha();
  // With 300 points held and 1200 gathered, a plain hunt shows 300 first and 1,200 as the second
  // figure. A box gacha event shows 1,200 first and 300 second.
  SetText(nowHantPointText.get(), box ? gathered : held);
  SetText(nowHantPointTotalText.get(), box ? held : gathered);
}

// For a looping event the title holds the page number, so nowActiveHantRewardPageNo must be up to
// date before this is called.
void RewardConfirmModalUI::SetTextTabTitle(TabType tabType) {
  switch (tabType) {
    case TabType::HantReward:
      SetText(tabTitleText.get(),
              eventData && eventData->IsLoop()
                  ? FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_HANT_REWARD_TITLE"),
                               {nowActiveHantRewardPageNo})
                  : LocalizeManager::Get("REWARD_CONFIRM_MODAL_HANT_REWARD_TITLE1"));
      break;
    case TabType::RankingReward:
      SetText(tabTitleText.get(),
              LocalizeManager::Get("REWARD_CONFIRM_MODAL_RANKING_REWARD_TITLE"));
      break;
    case TabType::Ranking:
      SetText(tabTitleText.get(), LocalizeManager::Get("RANKING_MODAL_TITLE"));
      break;
    case TabType::BoxGacha:
      SetText(tabTitleText.get(), LocalizeManager::Get("REWARD_CONFIRM_MODAL_BOXGACHA_TITLE"));
      break;
    case TabType::None:
      break;
  }
}

void RewardConfirmModalUI::SetAttentionText(TabType tabType) {
  std::string_view key;
  if (tabType == TabType::HantReward) key = "REWARD_CONFIRM_MODAL_HANT_REWARD_ATTENTION_TEXT";
  if (tabType == TabType::RankingReward) key = "REWARD_CONFIRM_MODAL_RANKING_REWARD_ATTENTION_TEXT";
  if (tabType == TabType::BoxGacha) key = "REWARD_CONFIRM_MODAL_BOXGACHA_ATTENTION_TEXT";
  // The ranking tab has no attention text. Its key stays empty and the old words are left in
  // place, out of sight because the text object is hidden on that tab.
  if (!key.empty()) SetText(attentionText.get(), LocalizeManager::Get(key));
}

// Points in hand prove that the player took part. In a box gacha event points can be spent, so
// gathered points count too: 0 held and 500 gathered is joined there, but not in a plain hunt.
bool RewardConfirmModalUI::IsJoined() const {
  const auto hunt = eventData ? eventData->Hunt() : nullptr;
  return eventData &&
         (eventData->NowHantPoint() > 0 || (eventData->IsBoxGacha() && hunt && hunt->point > 0));
}

// The text falls back to a dash for a rank of 0 or a player who has not joined, while the opener's
// callback receives the number unchanged.
void RewardConfirmModalUI::UpdateMyRank(int rank) {
  SetText(nowRankText.get(), rank > 0 && IsJoined() ? Figure(rank) : std::string(kNoFigure));
  if (myRankUpdateEvent) myRankUpdateEvent(rank);
}

// Without master data the birthday and normal parts keep the state they already have.
void RewardConfirmModalUI::SetCharaBirthdayObj() {
  const auto master = eventData ? eventData->MasterData() : nullptr;
  if (!master) return;
  const bool birthday = master->type == ToInt(Network::EventType::CharacterBirthDay);
  SetActive(baseBirthday.get(), birthday);
  SetActive(baseNormal.get(), !birthday);
  SetActiveListObj(bodyBirthdays, birthday);
  SetActiveListObj(bodyNormals, !birthday);
}

void RewardConfirmModalUI::OpenHowToGet(int collectionId) {
  const auto reply = Network::ResponseCache::Get<Network::Api::RankingGetList>();
  const int order = canvas ? canvas->sortingOrder : 0;
  // Runs on the scene manager's instance, so hiding this dialog does not cut the flow short. The
  // dialog's own sorting order is passed along, or 0 when it has no canvas.
  SceneManager::StartCoroutineByInstance(TAVRO::Modal::ModalManager::OpenHowToGetReward(
      collectionId, reply ? reply->target_access : nullptr, transform()->parent(), false, order, 0,
      {this, [this] {
         // The destinations that move to another scene keep their dialogs with this one.
         modalObjs = TAVRO::Modal::ModalManager::ObjectList();
       }}));
}

// ---- Browse term, hiding and closing

Step RewardConfirmModalUI::CheckCanBrowse() {
  // Only a hunt with its data present has a browse term to watch. A wanderling event is left out
  // as well.
  if (!eventData || !eventData->Data || !eventData->IsHunt() || !eventData->Hunt() || isWanderling)
    co_return;
  // The end of the term is read again every frame, because AllHantRewardReceipt can replace
  // eventData while this loop runs. A remainder of exactly 0 already counts as over.
  while ((eventData->Hunt()->RewardEnd() - App::GameTimer::Now()).TotalSeconds() > 0)
    co_await NextFrame();
  // The button's action is needed before the dialog it closes exists. Both share this holder,
  // which is filled once the dialog has been opened, and the weak reference inside does not keep
  // the dialog alive.
  const auto shown = std::make_shared<Weak<TAVRO::Modal::ModalCommon>>();
  const Ref<TAVRO::Modal::ModalCommon> dialog = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::S, "",
      LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_TEXT"),
      LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT"),
      {this, [this, shown] {
         if (const Ref<TAVRO::Modal::ModalCommon> open = *shown)
           StartCoroutine(LeaveForHome(open->gameObject()));
       }});
  if (!dialog) co_return;
  // The button must not finish the dialog by itself, since LeaveForHome waits for its closing and
  // then destroys it.
  dialog->IsAutoFinish = false;
  *shown = dialog;
}

// Closes the end-of-term dialog first, then tells the opener, and moves to the home scene only
// once the loading screen has been set up. If the dialog has already gone, the way home is still
// taken.
Step RewardConfirmModalUI::LeaveForHome(Ref<GameObject> dialog) {
  const Ref<TAVRO::Modal::ModalCommon> common =
      dialog ? dialog->GetComponent<TAVRO::Modal::ModalCommon>() : nullptr;
  if (common) co_await common->Finish();
  if (dialog) Destroy(dialog);
  if (toHomeEvent) toHomeEvent();
  co_await LoadingManager::SetScreenCaptureLoading(false);
  Home::PlayHomeScene(false, false, false, 0);
}

// Handed to the reward rows, which can hold back the end-of-term dialog until they call the
// matching resume.
void RewardConfirmModalUI::PauseUpdateEventRewardEndDateTime() { coCheckCanBrowse.Stop(); }

void RewardConfirmModalUI::ResumeUpdateEventRewardEndDateTime() {
  // Before opening has finished, Initialize will start the watch itself. During closing CloseModal
  // has stopped it, and a late resume must not start it again.
  if (!isOpened || isClosing) return;
  coCheckCanBrowse.Stop();
  coCheckCanBrowse = StartCoroutine(CheckCanBrowse());
}

// Hides or shows the dialogs opened from this one, unless a move to the box gacha is under way, in
// which case the dialog ends here without its closing clip.
void RewardConfirmModalUI::SetModalActive(bool f) {
  if (bChangeScene) {
    // The box gacha is taking the screen: the dialog ends with the hub's hiding, at the end of
    // this frame rather than inside it.
    Destroy(gameObject());
    if (closeEvent) closeEvent();
    return;
  }
  SetActiveListObj(modalObjs, f);
  if (!f) return;
  // The player may have drawn or spent points while the dialog was hidden, so the badge and the
  // point figures are read again on return.
  SetBoxGachaBadge();
  if (eventData) SetPointTexts();
}

void RewardConfirmModalUI::closeAction() {
  // A second tap while the dialog closes would destroy it twice and run the opener's close twice.
  if (isClosing) return;
  StartCoroutine(CloseModal());
}

Step RewardConfirmModalUI::CloseModal() {
  // Set before the first wait, so closeAction ignores further taps and OnEnable does not take the
  // back key again.
  isClosing = true;
  // A term that ends during the close clip would open its dialog for a dialog about to go, and
  // that dialog's button, whose action dies with this one, would do nothing: the player stuck.
  coCheckCanBrowse.Stop();
  BackButtonManager::DelBackAction({this, &RewardConfirmModalUI::closeAction});
  LoadingManager::SetTouchBlock(true);
  SePlayer::PlaySE(SeId::Select);
  SePlayer::PlaySE(SeId::ShowPopup);
  if (uIEffectCapturedImage) {
    // The quest map comes back before the captured picture is released, so there is no moment with
    // neither behind the dialog.
    if (isFromQuestMap) QuestSystem::SetActiveCanvasGroup(true, true, true);
    uIEffectCapturedImage->ReleaseCaptureTex();
  }
  const Ref<RewardConfirmModalUI> self = this;
  co_await animationInOut->Out(nullptr, false, 1);
  const Action<> closed = closeEvent;
  if (self) Destroy(gameObject());
  // The launcher that Initialize switched off is restored before the opener's callback, so that
  // callback finds it active.
  EventTopModalSetting::SetActiveLauncher(true);
  if (closed) closed();
}

}  // namespace TAVRO::SceneQuest::UI::Event
