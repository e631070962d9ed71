/*
 * Fills the event hub from one event record and keeps it in step with that record. Initialize
 * stores the event and the opener's callbacks, loads the pictures, writes the texts, wires the
 * buttons and then shows or hides the panels by the event's status. Later changes come in through
 * UpdateBadgeInfo, UpdateMyRank and SetNowBoxGachaPoint, or through TakeRecordAnew followed by
 * ReapplyDisplay when the whole record was replaced. Much of the template is optional, so widgets
 * are tested before they are called. Enabling and disabling the hub also switches the phone
 * frame's render type and puts it back.
 */
#include "events/hub/event_top_modal_ui.h"

#include "content/localize/localize_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/behaviour/game_object_extension.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/canvas_extension.h"
#include "core/ui/text/text_button.h"
#include "dance_battle/ui/event_boost_info_ui.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/save/save_data.h"
#include "data/store_support.h"
#include "events/hub/event_top_header_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "home/entry.h"
#include "home/icons/badge_num_icon.h"
#include "phone_frame/phone_ui_manager.h"
#include "platform/analytics/event_manager.h"
#include "quest/ui/event/hant_point_info_ui.h"
#include "ui_common/modal/ui_effect_captured_image.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(EventTopModalUI)

namespace {

using Localize::LocalizeManager;
using Network::EventStatus;
using OrbisUtil::Scene::SceneManager;
using SceneHome::UI::PhoneUIManager;

/// What a figure reads while it is not known.
constexpr std::string_view kNoFigure = "-";
// Rates are factors, so 1 changes nothing and only a rate above it is shown as a boost.
constexpr float kNoBonusRate = 1.0f;
/// The tint of the icons of an event that has ended.
constexpr Color kEndedGrey{156 / 255.0f, 156 / 255.0f, 156 / 255.0f, 1};
// Place of the box gacha's widgets in the two boost lists; other events take place 0.
constexpr int kBoxGachaWidgets = 1;

std::string Localized(std::string_view key, const FormatArgument& value) {
  return FormatList(LocalizeManager::Get(key), {value});
}

/// The event's end (or any date) as the player's clock shows it.
std::string DateText(std::string_view key, DateTime when) {
  // The fields are taken from the local time, so one moment can show a different day or hour to
  // players in different time zones.
  const DateTime local = when.ToLocalTime();
  return FormatList(LocalizeManager::Get(key),
                    {local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute()});
}

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects) UIBase::SetActive(object, active);
}

}  // namespace

// The order matters: the event and the tag are set first because the later steps read them, and
// the boost widgets are picked before InitBoostInfo shows them.
void EventTopModalUI::Initialize(Shared<Data::EventData> event, Action<> closeEvent,
                                 Action<> toHome, Action<> badge, bool isFromQuestMap,
                                 bool isFromAnniversary) {
  eventData = std::move(event);
  toHomeEvent = std::move(toHome);
  badgeEvent = std::move(badge);
  tagName = SceneManager::CurrentSceneId() == SceneId::SceneHomeNew ? "home" : "";
  const bool isBox = eventData && eventData->IsBoxGacha();
  const size_t widget = isBox ? kBoxGachaWidgets : 0;
  // A template with too few widgets yields null here: with a single entry, a box gacha asks for
  // place 1 and gets none, and its boost is then not shown.
  hantLimitBoostUI = widget < hantLimitBoostUIs.size() ? hantLimitBoostUIs[widget] : nullptr;
  hantCardBoostUI = widget < hantCardBoostUIs.size() ? hantCardBoostUIs[widget] : nullptr;
  // A box gacha counts its own points: the hunt panel is not used.
  if (isBox) {
    // Dropping the reference is what switches the panel off: the later uses test it for null.
    hantPointInfoUI = nullptr;
    SetNowBoxGachaPoint();
  }
  const auto master = eventData ? eventData->MasterData() : nullptr;
  if (master) Home::SetEventIconTexture(toMapButtonEventImage.get(), eventData->EventId());
  LoadBanners();
  PlaceEffect();
  LoadPointIcon();
  if (anmInOut && eventData && eventData->Data) {
    // Types below 2, or no master row, play type 1; type 3 plays "EventTop_In_Type03". The closing
    // animation is the same for all.
    const int type = master && master->animation_type >= 2 ? master->animation_type : 1;
    anmInOut->SetAnimationName(Format("EventTop_In_Type{0:00}", type), "EventTop_Out");
  }
  SetFixedTexts();
  SetDateText();
  SetAllButtonListener();
  SetNextRewardInfo();
  SetRankingInfo();
  if (hantPointInfoUI) hantPointInfoUI->Initialize(eventData, false, nullptr, nullptr);
  // PlaceEffect has added nothing when effects are off; this takes away the particles the template
  // brings itself.
  if (!Data::SaveData::Instance().userData.IsEffect())
    OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(gameObject());
  // The header receives the close action, which the hub does not keep; Close therefore has to go
  // through the header.
  if (eventTopHeaderUI)
    eventTopHeaderUI->Initialize(std::move(closeEvent), toHomeEvent, isFromQuestMap,
                                 isFromAnniversary);
  InitBoostInfo();
  // Has to follow InitBoostInfo, which may show the card boost: for an event not yet begun or
  // already over, this step hides it again.
  SetActiveObjByEventStatus();
  if (eventData && eventData->Data) StartEndWatches();
  UIBase::SetActive(ReproduceMark.get(), IsRerun());
  if (buttonPickup) UIBase::SetActive(buttonPickup->gameObject(), HasPickup());
  if (eventData) OpenPageEventTracking();
}

bool EventTopModalUI::HasPickup() const {
  if (!eventData || !eventData->Data) return false;
  const auto& appeal = eventData->Data->appeal_card;
  return appeal && appeal->CardCount() > 0;
}

// Reports the opening of the page. The caller must have tested eventData; a birthday event that
// also has hunt rewards sends both reports.
void EventTopModalUI::OpenPageEventTracking() const {
  using Tracking = Util::Ad::Event::Manager;
  if (IsExistHantRewardData()) Tracking::Event_OpenHunt(eventData->EventId());
  const auto master = eventData->MasterData();
  if (master && master->type == ToInt(Network::EventType::CharacterBirthDay))
    Tracking::Event_OpenCharacterBirthday(eventData->EventId());
}

void EventTopModalUI::SetFixedTexts() {
  // Pairs each optional text of the template with its key, so a new fixed caption needs only a new
  // row. The pickup button sets its text through its own method and stands apart.
  const std::pair<OptionalRef<Text>*, std::string_view> texts[] = {
      {&nowRankTitleText, "EVENT_TOP_NOW_RANK_TITLE"},
      {&hantItemTitleText, "EVENT_TOP_NOW_HANT_ITEM_TITLE"},
      {&nextRewardTitleText, "EVENT_TOP_NEXT_REWARD_TITLE"},
      {&totalHantPointText, "EVENT_TOP_NOW_HANT_ITEM_TOTAL_TITLE"},
      {&prereleaseText, "EVENT_TOP_EVENT_PRERELEASE_TEXT"},
      {&textCountdown, "EVENT_RELEASE_TIME_TEXT"},
      {&hantRewardCheckButtonText, "EVENT_TOP_POINT_REWARD_BUTTON_TEXT"},
      {&rankingRewardCheckButtonText, "EVENT_TOP_RANKING_REWARD_BUTTON_TEXT"},
      {&toMapButtonText, "EVENT_TOP_MAP_BUTTON_TEXT"},
      {&buttonBoxGachaText, "EVENT_TOP_BOXGACHA_GO_BUTTON"},
      {&buttonBoxGachaListText, "EVENT_TOP_BOXGACHA_LIST_BUTTON"},
      {&textBoxGachaTitle, "EVENT_TOP_BOXGACHA_TITLE"},
      {&textTotalTitle, "EVENT_TOP_BOXGACHA_TOTAL_TITLE"},
      {&textHaveTitle, "EVENT_TOP_BOXGACHA_HAVE_TITLE"},
      {&eventRuleButtonText, "EVENT_TOP_EVENT_RULE_BUTTON_TEXT"},
      {&hantRewardInfoButtonText, "EVENT_TOP_HANT_REWARD_INFO_BUTTON_TEXT"},
      {&eventGachaButtonText, "EVENT_TOP_GACHA_BUTTON_TEXT"},
      {&eventEndText, "EVENT_TOP_EVENT_END_TEXT"},
      {&textComplete, "EVENT_TOP_HANT_COMPLETE"}};
  for (const auto& [text, key] : texts) SetText(text->get(), LocalizeManager::Get(key));
  if (buttonPickup) buttonPickup->SetText(LocalizeManager::Get("EVENT_TOP_PICKUP"));
}

// Shows the event's end date, or, once the event is closed, the date until which rewards can be
// claimed.
void EventTopModalUI::SetDateText() {
  if (!eventDatesText) return;
  const auto master = eventData ? eventData->MasterData() : nullptr;
  Color colour = eventDatesText->color;
  // The colour starts as the current one and is written back only if the code can be read, so a
  // malformed value keeps the template's colour. Without a master row it is white.
  if (TryParseHtmlColor(master ? master->text_period_color : "#FFFFFF", colour))
    eventDatesText->color = colour;
  if (!eventData) return;
  if (eventData->EventStatus() == EventStatus::Close)
    SetBrowseTermText();
  else if (master && eventData->Data)
    SetText(eventDatesText.get(), DateText("EVENT_TOP_EVENT_DATE", eventData->Data->End()));
}

void EventTopModalUI::SetBrowseTermText() {
  // Without hunt data there is no reward end to show, and the text keeps what it had.
  if (!IsExistHantData()) return;
  SetText(eventDatesText.get(),
          DateText("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_TEXT", eventData->Hunt()->RewardEnd()));
}

void EventTopModalUI::SetAllButtonListener() {
  SetButtonListener(hantRewardCheckButton.get(), {this, &EventTopModalUI::OnHantRewardCheckButton});
  SetButtonListener(rankingRewardCheckButton.get(),
                    {this, &EventTopModalUI::OnRankingRewardCheckButton});
  SetButtonListener(eventRuleButton.get(), {this, &EventTopModalUI::OnEventRuleButton});
  if (buttonBoxGacha) buttonBoxGacha->SetButtonListener({this, &EventTopModalUI::OnToBoxGacha});
  if (buttonBoxGachaList)
    buttonBoxGachaList->SetButtonListener({this, &EventTopModalUI::OnBoxGachaList});
  SetButtonListener(hantRewardInfoButton.get(), {this, &EventTopModalUI::OnHantRewardInfo});
  SetButtonListener(eventGachaButton.get(), {this, &EventTopModalUI::OnEventGachaButton});
  if (buttonPickup) buttonPickup->SetButtonListener({this, &EventTopModalUI::OnPickup});
  // The choice of handler is fixed at this moment. When a map opens later, the listeners must be
  // set again, which ReapplyDisplay does.
  const bool open = eventData && eventData->Data && eventData->Data->is_open == 1;
  SetButtonListener(toMapButton.get(), open ? Action<>{this, &EventTopModalUI::OnToMapButton}
                                            : Action<>{this, &EventTopModalUI::MapNotOpen});
}

// Brings the reward side of the hub up to date, for instance after a claim: the completed panel
// replaces the next reward once all are taken, and the button's badge shows how many can be
// claimed, or hides at 0.
void EventTopModalUI::UpdateBadgeInfo() {
  if (!eventData) return;
  if (eventData->IsComplete()) {
    UIBase::SetActive(goRewardRoot.get(), false);
    UIBase::SetActive(goCompleteRoot.get(), true);
    if (hantPointInfoUI) hantPointInfoUI->SetComplete();
  }
  // The points panel counts the same rewards: after a claim here it would still offer the one
  // just taken.
  if (hantPointInfoUI) hantPointInfoUI->UpdateBadgeInfo();
  if (!hantRewardCheckButtonBadge) return;
  const int count = eventData->AllCanGetHantRewardNum();
  hantRewardCheckButtonBadge->SetBadgeNum(count);
  UIBase::SetActive(hantRewardCheckButtonBadge.get(), count > 0);
}

// Whether the player has scored in the event. A box gacha may hold its points in the hunt record
// only, so that is looked at as well. The caller must have tested eventData.
bool EventTopModalUI::HasPoints() const {
  if (eventData->NowHantPoint() > 0) return true;
  const auto hunt = eventData->Hunt();
  return eventData->IsBoxGacha() && hunt && hunt->point > 0;
}

// True for every status except Prerelease, so an event that has ended counts as open here.
bool EventTopModalUI::IsOpenEvent() const {
  return eventData && eventData->Data && eventData->EventStatus() != EventStatus::Prerelease;
}

bool EventTopModalUI::IsExistHantData() const {
  return eventData && eventData->IsHunt() && eventData->Hunt();
}

// A hunt whose reward list is null or empty counts as having none, which keeps an empty panel off
// the hub.
bool EventTopModalUI::IsExistHantRewardData() const {
  return IsExistHantData() && !eventData->Hunt()->reward.IsNull() &&
         !eventData->Hunt()->reward.empty();
}

bool EventTopModalUI::IsExistRankingData() const {
  return eventData && eventData->Data && eventData->Data->ranking;
}

bool EventTopModalUI::IsExistRankingRewardData() const {
  if (!IsExistRankingData()) return false;
  const auto& rewards = eventData->Data->ranking->reward;
  return !rewards.IsNull() && !rewards.empty();
}

// With ranking data the player's rank is shown; without it, an event not yet begun shows a dash
// and any other leaves the text alone.
void EventTopModalUI::SetRankingInfo() {
  if (!eventData || !eventData->Data) return;
  if (IsExistRankingData()) {
    UpdateMyRank(eventData->NowRank());
  } else if (eventData->EventStatus() == EventStatus::Prerelease) {
    SetText(nowRankText.get(), std::string(kNoFigure));
  }
}

void EventTopModalUI::UpdateMyRank(int rank) {
  if (!eventData) return;
  // A rank means something only for a player with points: rank 5 with no points reads "-", and so
  // does a rank of 0.
  SetText(nowRankText.get(), rank < 1 || !HasPoints() ? std::string(kNoFigure)
                                                      : Localized("EVENT_TOP_NOW_RANK_TEXT", rank));
}

void EventTopModalUI::InitBoostInfo() {
  // Both are hidden first, so the early return for a closed event or a missing row leaves no boost
  // showing.
  UIBase::SetActive(hantLimitBoostUI, false);
  UIBase::SetActive(hantCardBoostUI, false);
  if (!eventData || !eventData->Data || eventData->Data->status == ToInt(EventStatus::Close))
    return;
  UIBase::SetActive(hantCardBoostUI, eventData->HantSpecialRate() > kNoBonusRate);
  const auto hunt = eventData->Hunt();
  const auto boost = hunt ? hunt->boost : nullptr;
  const DateTime now = App::GameTimer::Now();
  // The start belongs to the boost and the end does not: one from 12:00 to 13:00 runs at 12:00
  // sharp and is over at 13:00 sharp. A rate of 1 is no boost even inside its time.
  const bool running = boost && eventData->HantLimitedTimeRate() > kNoBonusRate &&
                       boost->Start() <= now && now < boost->End();
  UIBase::SetActive(hantLimitBoostUI, running);
  if (hantLimitBoostUI)
    hantLimitBoostUI->SetInfo(LocalizeManager::Get("EVENT_HANT_BOOST_TEXT"),
                              fmt::format("{}", eventData->HantLimitedTimeRate()));
  if (!running) return;
  endLimitHantBoostTime = boost->End();
  // ReapplyDisplay comes through here again, so the earlier countdown is stopped first; otherwise
  // two would run at once.
  coUpdateLimitHantBoostEndDateTime.Stop();
  coUpdateLimitHantBoostEndDateTime = StartCoroutine(UpdateHantLimitBoostTime());
  isStartUpdateLimitHantBoostDateTime = true;
}

// Chooses the panels by what the event has and the buttons by its status. An event not yet begun
// has its buttons disabled and stops there. Otherwise they are enabled first, and an ended event
// then loses the map and gacha buttons while the reward buttons stay usable for claims.
void EventTopModalUI::SetActiveObjByEventStatus() {
  if (!eventData || !eventData->Data) return;
  UIBase::SetActive(hantObj.get(), IsExistHantRewardData() && !eventData->IsBoxGacha());
  UIBase::SetActive(goBoxGachaRoot.get(), eventData->IsBoxGacha());
  UIBase::SetActive(rankingObj.get(), IsExistRankingRewardData());
  // The button sits among the hub's buttons, not in the ranking panel: shown for an event without
  // rank rewards, or for a re-run (whose ranking tabs the dialog hides), it would open the dialog
  // on a page of rank rewards that the player cannot win, empty or with no tab to come back to.
  if (rankingRewardCheckButton)
    UIBase::SetActive(rankingRewardCheckButton->gameObject(),
                      IsExistRankingRewardData() && !IsRerun());
  const EventStatus status = eventData->EventStatus();
  UIBase::SetActive(prereleaseObj.get(), status == EventStatus::Prerelease);
  if (status == EventStatus::Prerelease) {
    SetActiveButtonDisabled(true);
    UIBase::SetActive(hantCardBoostUI, false);
    return;
  }
  SetActiveButtonDisabled(false);
  if (status == EventStatus::Close) SetEventEndAction();
}

// Mind the sense of the flag: true switches on the disabled look and turns the buttons off.
void EventTopModalUI::SetActiveButtonDisabled(bool active) {
  SetAllActive(hantRewardCheckButtonDisabledObjs, active);
  SetAllActive(rankingRewardCheckButtonDisabledObjs, active);
  SetAllActive(toMapButtonDisabledObjs, active);
  SetButtonInteractable(hantRewardCheckButton.get(), !active);
  SetButtonInteractable(rankingRewardCheckButton.get(), !active);
  SetButtonInteractable(toMapButton.get(), !active);
  UIBase::SetActive(eventGachaButtonDisabled.get(), active);
  SetButtonInteractable(eventGachaButton.get(), !active);
  // Decides whether the card button appears at all. With cards, either the button or its disabled
  // picture shows, never both; without cards, neither does.
  const bool hasCards = HasRewardCards();
  SetButtonInteractable(hantRewardInfoButton.get(), !active);
  if (hantRewardInfoButton)
    UIBase::SetActive(hantRewardInfoButton->gameObject(), !active && hasCards);
  UIBase::SetActive(hantRewardInfoButtonDisabled.get(), active && hasCards);
}

bool EventTopModalUI::HasEventGacha() const {
  return eventData && eventData->Data && eventData->Data->gacha &&
         eventData->Data->gacha->gacha_id > 0;
}

// One card in either list is enough, the same two lists that OnHantRewardInfo passes on.
bool EventTopModalUI::HasRewardCards() const {
  return eventData && (!eventData->AllRankingRewards_CardDatas().empty() ||
                       !eventData->AllHantRewards_CardDatas().empty());
}

// Must run after SetActiveButtonDisabled(false), which would otherwise enable the map and gacha
// buttons again.
void EventTopModalUI::SetEventEndAction() {
  SetAllActive(toMapButtonDisabledObjs, true);
  SetButtonInteractable(toMapButton.get(), false);
  UIBase::SetActive(eventGachaButtonDisabled.get(), true);
  SetButtonInteractable(eventGachaButton.get(), false);
  UIBase::SetActive(hantCardBoostUI, false);
  UIBase::SetActive(eventEndMarkObj.get(), true);
  SetAllActive(eventEndFilters, true);
  SetColor(toMapButtonEventImage.get(), kEndedGrey);
  for (const Ref<RawImage>& icon : itemHantIcons) SetColor(icon, kEndedGrey);
  // Whatever the clock says a moment after the end, the term is now the time left to claim.
  SetBrowseTermText();
}

// Hides or shows the hub together with an open reward dialog, which is an object of its own and
// would otherwise stay on screen.
void EventTopModalUI::SetActive(bool flag) {
  UIBase::SetActive(gameObject(), flag);
  if (rewardConfirmModalUI) {
    UIBase::SetActive(rewardConfirmModalUI->gameObject(), flag);
    rewardConfirmModalUI->SetModalActive(flag);
  }
  // Points may have been spent while the hub was hidden, so they are read again on the way back.
  if (flag) SetNowBoxGachaPoint();
}

// Writes the points held, the points earned in total, the number of draws they allow and the price
// of a draw. It runs for events of other kinds too, where the figures simply stay unknown.
void EventTopModalUI::SetNowBoxGachaPoint() {
  if (!eventData) return;
  const bool before = eventData->EventStatus() == EventStatus::Prerelease;
  const auto box = Data::BoxGachaDataManager::Get(eventData->EventId());
  const auto state = box ? box->Data : nullptr;
  const auto hunt = eventData->Hunt();
  const auto points = [&](bool known, int value) {
    // An unknown figure goes through the same sentence with a dash in place of the number.
    return known ? Localized("EVENT_TOP_GETPOINT_TEXT", value)
                 : Localized("EVENT_TOP_GETPOINT_TEXT", std::string(kNoFigure));
  };
  // Both arguments are worked out even when the figure is unknown, hence the second test of state
  // before its point is read.
  SetText(textHavePoint.get(), points(state && !before, state ? state->point : 0));
  SetText(textTotalPoint.get(), points(hunt && !before, hunt ? hunt->point : 0));
  const int draws = box ? box->GetExecutableCount() : 0;
  if (boxGachaBadgeNum) {
    boxGachaBadgeNum->SetBadgeNum(draws);
    UIBase::SetActive(boxGachaBadgeNum.get(), draws > 0);
  }
  const auto master = state ? Data::CurrentMaster().GetBoxGacha(state->box_gacha_id) : nullptr;
  // The price is the first entry of the cost list; if any link to it is missing, the text stays as
  // it was.
  if (master && !master->cost.IsNull() && !master->cost.empty() && master->cost[0])
    SetText(textBoxGachaInfo.get(),
            Localized("EVENT_TOP_BOXGACHA_INFO", master->cost[0]->need_count));
}

void EventTopModalUI::CanvasGroupAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

// True makes the hub visible and lets it take taps; false makes it transparent and lets taps pass
// through. The object stays active, and the header is told separately.
void EventTopModalUI::SetTouchBlockRaycast(bool flag) {
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = flag;
    canvasGroup->alpha = flag ? 1 : 0;
  }
  if (eventTopHeaderUI) eventTopHeaderUI->SetTouchBlockRaycast(flag);
}

void EventTopModalUI::Capture() {
  if (uIEffectCapturedImage) uIEffectCapturedImage->Capture();
}

void EventTopModalUI::ReleaseCaptureTex() {
  if (uIEffectCapturedImage) uIEffectCapturedImage->ReleaseCaptureTex();
}

// The action may run before this call returns, so whatever it touches has to be ready beforehand.
void EventTopModalUI::SetActionDidCaptureTex(Action<> action) {
  if (uIEffectCapturedImage) {
    uIEffectCapturedImage->SetActionDidCaptureTex(std::move(action));
  } else if (action) {
    // Without a backdrop there is nothing to wait for.
    action();
  }
}

void EventTopModalUI::Close() {
  if (eventTopHeaderUI) eventTopHeaderUI->OnCloseButton();
}

// Repeats the steps of Initialize that depend on the event's changing data, in the same order.
// Pictures, effect, fixed captions and the header are left as they are.
void EventTopModalUI::ReapplyDisplay() {
  SetAllButtonListener();
  SetDateText();
  SetNextRewardInfo();
  SetRankingInfo();
  if (hantPointInfoUI) hantPointInfoUI->Initialize(eventData, false, nullptr, nullptr);
  InitBoostInfo();
  SetActiveObjByEventStatus();
}

bool EventTopModalUI::TakeRecordAnew() {
  // The reply replaced the event's row in the store: take the event anew by its id, so that what
  // the hub shows and the rows it hands on read the server's latest word. The old row would keep
  // an opened map's button saying the map is not open.
  if (!eventData) return false;
  const int id = eventData->Data ? eventData->EventId() : -1;
  const auto fresh = Data::EventDataManager::GetByEventID(id);
  // If the store no longer knows the event, the old record is kept and the caller learns that
  // nothing changed.
  if (!fresh) return false;
  eventData = fresh;
  return true;
}

void EventTopModalUI::Awake() {
  UIBase::Awake();
  if (canvas) {
    SceneManager::RegisterCanvas(canvas.get(), false);
    CanvasExtension::SetCanvasCamera(canvas.get(), gameObject()->layer);
  }
  // Registered once for the hub's whole life, hidden or not; OnDestroy removes it by passing the
  // same object and method.
  Home::RegistOnLauncherPress({this, &EventTopModalUI::OnLauncherAppEvent}, true, true);
}

// The handler is looked up at the press, so SetLauncherEvent may set it after Awake has registered
// this method.
void EventTopModalUI::OnLauncherAppEvent() {
  if (onLauncherEvent) onLauncherEvent();
}

void EventTopModalUI::OnEnable() {
  UIBase::OnEnable();
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance()) {
    // Kept apart from prevRenderTypeByOpenModal, so that a dialog opened over the hub does not
    // overwrite the type to restore when the hub goes.
    prevRenderTypeByEventTop = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeModal);
  }
  // Hiding the hub ends the coroutines that run on it, so its time displays have to be started
  // again each time it is shown.
  RestartWatches();
}

// Gives the phone frame back the type it had before the hub was shown; a negative value means none
// was stored.
void EventTopModalUI::OnDisable() {
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
      phone && prevRenderTypeByEventTop >= 0)
    phone->SetCurrentRenderType(static_cast<PhoneUIManager::RenderType>(prevRenderTypeByEventTop));
  UIBase::OnDisable();
}

void EventTopModalUI::OnDestroy() {
  coUpdateEventEndDateTime.Stop();
  coUpdateEventRewardEndDateTime.Stop();
  coUpdateLimitHantBoostEndDateTime.Stop();
  Home::UnRegistOnLauncherPress({this, &EventTopModalUI::OnLauncherAppEvent});
  UIBase::OnDestroy();
}

}  // namespace TAVRO::SceneQuest::UI::Event
