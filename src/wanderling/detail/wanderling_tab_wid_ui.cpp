/*
 * Shows one event of the re-run list and leads the player into it. SetEvent fills what the event
 * and re-run rows tell at once and asks for the detail; SetEventDetail adds the costs, the
 * progress and the open, rule and reward actions once the reply is in. OpenEvent hands the rows to
 * the opener given to Init, or goes to the shop when no cost can be met and no free start is
 * offered. After a start, OnStarted switches the buttons and loads the detail again. Init must
 * come before SetEvent, whose rows the later steps read.
 */
#include "wanderling/detail/wanderling_tab_wid_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "core/ui/text/text_button.h"
#include "data/events/event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/anim/animator.h"
#include "events/entry.h"
#include "home/entry.h"
#include "net/api/event.h"
#include "net/api/notice.h"
#include "net/records/language_suffix.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "wanderling/detail/wanderling_cat_anim_ui.h"
#include "wanderling/event_top_opener.h"
#include "wanderling/wanderling_api_manager.h"

namespace TAVRO::SceneWanderling {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

using Localize::LocalizeManager;
using Network::ItemType;
using PhoneUI = SceneHome::UI::PhoneUIManager;
using SceneQuest::UI::Event::EventRulePage;
using SceneQuest::UI::Event::RewardConfirmModal;

constexpr std::string_view kDayPattern = "yyyy/MM/dd";
constexpr std::string_view kMinutePattern = "yyyy/MM/dd HH:mm";
/// From two whole days on, the free offer's end is told in days.
constexpr int kFreeDaysFrom = 2;
constexpr std::string_view kGoHighlight = "Highlighted 0";

// Event times are turned into the device's local time before they are written out.
std::string LocalDate(const DateTime& time, std::string_view pattern) {
  return time.ToLocalTime().ToString(pattern);
}

void PlayDecide() { SePlayer::PlaySE(SeId::DecideSmall); }

/// The phone frame draws over dialogs of the app while they are open.
struct PhoneOverDialog {
  // Stays -1 when there was no phone frame at construction; Restore then changes nothing, even if
  // a frame has appeared since.
  int previous = -1;
  PhoneOverDialog() {
    if (const Ref<PhoneUI> phone = PhoneUI::Instance()) {
      previous = ToInt(phone->CurrentRenderType());
      phone->SetCurrentRenderType(PhoneUI::RenderType::TypeUI);
    }
  }
  // Has to be called by hand when the dialog closes, as no destructor does it. The instance is
  // fetched afresh because the frame may have gone in the meantime.
  void Restore() const {
    const Ref<PhoneUI> phone = PhoneUI::Instance();
    if (phone && previous >= 0)
      phone->SetCurrentRenderType(static_cast<PhoneUI::RenderType>(previous));
  }
};

}  // namespace

COMPONENT(::TAVRO::SceneWanderling::WanderlingTabWidUI)

void WanderlingTabWidUI::Init(OpenAction open, Action<int> opened) {
  // Both actions are kept for later taps: openAct opens the confirm dialog, openEvent tells the
  // owner that a re-run has started. The captions set below are the same for every event, so
  // SetEvent leaves them alone.
  openAct = std::move(open);
  openEvent = std::move(opened);
  const auto caption = [](const Ref<Text>& text, std::string_view key) {
    SetText(text, LocalizeManager::Get(key));
  };
  caption(ruleButtonText, "WANDERLING_RULE_BUTTON");
  caption(rewardButtonText, "WANDERLING_REWARD_BUTTON");
  caption(playNumTitleText, "WANDERLING_PLAY_NUM_TITLE");
  caption(breakthroughRateTitleText, "WANDERLING_BREAKTHROUGH_RATE_TITLE");
  caption(getRateTitleText, "WANDERLING_GET_RATE_TITLE");
  caption(eventOpenButtonText, "WANDERLING_EVENT_OPEN_BUTTON");
  caption(eventOpenButtonText_Free, "WANDERLING_EVENT_OPEN_BUTTON_FREE");
  caption(eventGoButtonText, "WANDERLING_EVENT_GO_BUTTON");
  caption(eventOpenButtonText_endEvent, "WANDERLING_EVENT_OPEN_BUTTON_END_EVENT");
  caption(eventGoButtonText_endEvent, "WANDERLING_EVENT_GO_BUTTON_END_EVENT");
  caption(textBoxGachaComplite, "WANDERLING_BOXGACHA_COMPLETE");
  for (const auto& text : {eventNameText, holdingPeriodText, reproducePeriodText, playNumText,
                           breakthroughRateText, getRateText})
    SetText(text, "");
}

// The closing moment itself still counts as running, since the test is strict. An event that is
// not in a re-run is never an ended one, whatever its close time holds.
bool WanderlingTabWidUI::IsEndedRevival() const {
  return isRevial() && revaivalEvent->CloseDatetime() < App::GameTimer::Now();
}

// Works in two passes: the texts and buttons that need only the two rows are set here, and
// everything from the detail is blanked until SetEventDetail fills it. Both rows must be non-null.
void WanderlingTabWidUI::SetEvent(MasterEventRow event, RevivalRow revival) {
  eventData = event;
  revaivalEvent = revival;
  selectEventId = event->id;
  SetText(eventNameText, event->long_title.empty() ? event->title : event->long_title);

  // The id is captured by value, so the go action belongs to the event it was made for and does
  // not follow selectEventId.
  const int id = event->id;
  const Action<> goEvent{this, [this, id] {
                           PlayDecide();
                           StartCoroutine(GoEvent(id));
                         }};
  const bool ended = IsEndedRevival();
  // The two layouts exclude each other: the second is for a re-run that is over and has its own
  // pair of open and go buttons.
  SetActive(eventBtnLayout1, !ended);
  SetActive(eventBtnLayout2, ended);
  // The open buttons get their action once the detail is in.
  SetButtonListener(eventOpenButton, nullptr);
  SetButtonListener(eventOpenButton_endEvent, nullptr);
  if (ended) {
    // The ended layout keeps its go button, so the event can still be entered from here after the
    // re-run has closed.
    SetButtonListener(eventGoButton_endEvent, goEvent);
  } else {
    // Outside the ended layout just one of the pair shows: go while the re-run is on, open when
    // there is none.
    SetActive(eventGoButton, isRevial());
    SetActive(eventOpenButton, !isRevial());
    SetButtonListener(eventGoButton, goEvent);
  }

  SetText(holdingPeriodText,
          Format(LocalizeManager::Get("WANDERLING_HOLDING_PERIOD"),
                 LocalDate(event->Start(), kDayPattern), LocalDate(event->End(), kDayPattern)));

  if (revival->is_free == 1) {
    // An earlier countdown is stopped first, so two of them never write the same label in turn.
    freeCloseCount.Stop();
    freeCloseCount = StartCoroutine(FreeCloseCount());
    catAnimation->SetFreeMark();
    SetActive(eventOpenButtonText_Free, true);
    SetActive(eventOpenButtonText_ticketIcon, false);
  } else {
    // The countdown of a free event shown before would go on telling its offer on this one.
    freeCloseCount.Stop();
    // An empty handle also tells OnEnable that there is no countdown to pick up for this event.
    freeCloseCount = {};
    SetActive(eventFreeRimit, false);
    // The can-be-started mark covers two cases, an event with no re-run and one whose re-run is
    // over.
    catAnimation->SetMark(!isRevial() || ended);
    SetActive(eventOpenButtonText_Free, false);
    SetActive(eventOpenButtonText_ticketIcon, true);
  }

  // Blanked so that figures of the event shown before do not stand beside the new title while the
  // request is out.
  for (const auto& text : {reproducePeriodText, playNumText, breakthroughRateText, getRateText,
                           textBoxNum, textExecutionNum})
    SetText(text, "");
  SetActive(getRateText, true);
  for (const auto& object :
       {eventOpenButtonText_CostItem, eventOpenButtonText_endEvent_CostItem, goBoxGachaLayout,
        textBoxGachaComplite->gameObject(), goMarkLoop, goMarkBoxGacha})
    SetActive(object, false);
  SetActive(getRateText->transform()->parent()->gameObject(), false);
  SetEventLoadData();
}

// Asks for the detail of selectEventId, so that field must be set first. Besides SetEvent, a
// successful start, a closed reward dialog and a return from the event page come through here to
// refresh the figures.
void WanderlingTabWidUI::SetEventLoadData() {
  StartCoroutine(WanderlingApiManager::RevivaDetail(
      selectEventId, {this, &WanderlingTabWidUI::SetEventDetail}, true));
  RewardConfirmModal::UpdateViewForBoxGacha(rewardConfirmModal);
}

void WanderlingTabWidUI::SetEventDetail() {
  // The callback brings no data, so the reply is taken from the response cache and has to be
  // matched with the event on show.
  const auto reply = Network::ResponseCache::Get<Network::Api::EventGetRevivalDetail>();
  // A late reply for an event shown before is not this panel's.
  if (!reply || !reply->revival_detail || reply->revival_detail->event_id != selectEventId ||
      !eventData || !revaivalEvent)
    return;
  const RevivalDetailRow detail = reply->revival_detail;
  // Only the first release row is used. It may be null, and the rule and reward actions then play
  // their sound and open nothing.
  const ReleaseRow release = reply->release_event && !reply->release_event->list.empty()
                                 ? reply->release_event->list.front()
                                 : nullptr;
  const RevivalRow revival = revaivalEvent;
  // The rows are captured by value, so the tap opens with the very detail that was matched above.
  const Action<> open{this,
                      [this, detail, release, revival] { OpenEvent(detail, release, revival); }};
  SetButtonListener(eventOpenButton, open);
  SetButtonListener(eventOpenButton_endEvent, open);

  // A running re-run shows its exact start and end to the minute; otherwise the line tells the
  // number of days from the detail.
  if (isRevial()) {
    SetText(reproducePeriodText, Format(LocalizeManager::Get("WANDERLING_REPRODUCE_PERIOD"),
                                        LocalDate(detail->StartDatetime(), kMinutePattern),
                                        LocalDate(detail->CloseDatetime(), kMinutePattern)));
  } else {
    SetText(reproducePeriodText,
            LocalizeManager::FormatPlural("WANDERLING_REPRODUCE_DAY", detail->revival_days));
  }
  SetText(playNumText, LocalizeManager::FormatPlural("WANDERLING_PLAY_NUM", detail->revival_count));
  // Widened: a count times 100 may pass the int range.
  const int64_t rate = detail->quest_progress_max == 0 ? 0
                                                       : int64_t{detail->quest_progress_count} *
                                                             100 / detail->quest_progress_max;
  // The share is rounded down: 7 of 9 quests give 700 / 9 = 77, and 199 of 200 give 99, so 100
  // appears only when the count has reached the maximum. A maximum of 0 gives 0 instead of a
  // division by zero.
  SetText(breakthroughRateText, Format(LocalizeManager::Get("WANDERLING_BREAKTHROUGH_RATE"), rate));
  SetText(getRateText,
          Format(LocalizeManager::Get("WANDERLING_GET_REWARD"), detail->reward_progress_page,
                 detail->reward_progress_count, detail->reward_progress_max));
  SetCostBlocks(*detail);

  const MasterEventRow event = eventData;
  SetButtonListener(ruleButton, {this, [this, event, release] {
                                   PlayDecide();
                                   if (release) StartCoroutine(CreateEventRule(event, release));
                                 }});
  SetRewardButtons(release);
}

// Fills the prices under both open buttons, the normal and the ended one, so it need not know
// which layout is active. A free start hides both blocks and leaves the numbers as they are.
void WanderlingTabWidUI::SetCostBlocks(const Network::Response::RevivalDetail& detail) {
  const bool shown = revaivalEvent->is_free != 1;
  SetActive(eventOpenButtonText_CostItem, shown);
  SetActive(eventOpenButtonText_endEvent_CostItem, shown);
  if (!shown) return;
  for (const auto& number :
       {eventOpenButtonText_CostItem1Num, eventOpenButtonText_CostItem2Num,
        eventOpenButtonText_endEvent_CostItem1Num, eventOpenButtonText_endEvent_CostItem2Num})
    SetActive(number, false);
  const auto show = [](const Ref<Text>& number, int count) {
    SetText(number, std::to_string(count));
    SetActive(number, true);
  };
  // An event item goes to the first number and a card to the second. These are prices, shown
  // whether or not the player can pay them; costs of other kinds or without a local item are
  // passed over.
  for (const auto& cost : detail.cost) {
    const auto item = cost ? Data::ItemDataManager::Get(cost->item_id) : nullptr;
    if (!item) continue;
    if (item->ItemType() == ToInt(ItemType::Event)) {
      show(eventOpenButtonText_CostItem1Num, cost->need_count);
      show(eventOpenButtonText_endEvent_CostItem1Num, cost->need_count);
    } else if (item->ItemType() == ToInt(ItemType::NoctaCard)) {
      show(eventOpenButtonText_CostItem2Num, cost->need_count);
      show(eventOpenButtonText_endEvent_CostItem2Num, cost->need_count);
    }
  }
  // The objects' own flags are read, because one of the two layouts is inactive and nothing in it
  // would count as visible. The separator thus shows only between two prices: with the event item
  // alone it stays off.
  const auto bothShown = [](const Ref<Text>& a, const Ref<Text>& b) {
    return a->gameObject()->activeSelf() && b->gameObject()->activeSelf();
  };
  SetActive(eventOpenButtonText_CostItemOrObj,
            bothShown(eventOpenButtonText_CostItem1Num, eventOpenButtonText_CostItem2Num));
  SetActive(eventOpenButtonText_endEvent_CostItemOrObj,
            bothShown(eventOpenButtonText_endEvent_CostItem1Num,
                      eventOpenButtonText_endEvent_CostItem2Num));
}

// A box gacha event trades the reward rate and its button for a box counter and a button of its
// own. Both buttons run the same action, so the reward dialog is reached either way.
void WanderlingTabWidUI::SetRewardButtons(ReleaseRow release) {
  const MasterEventRow event = eventData;
  const Action<> rewards{this, [this, event, release] {
                           PlayDecide();
                           if (release) StartCoroutine(CreateRewardConfirmModal(event, release));
                         }};
  const Ref<GameObject> rateParent = getRateText->transform()->parent()->gameObject();
  const bool isBoxGacha = event->type == ToInt(Network::EventType::BoxGacha);
  SetActive(rateParent, !isBoxGacha);
  SetActive(getRateText, !isBoxGacha);
  SetActive(buttonBoxGacha, isBoxGacha);
  SetActive(rewardButton, !isBoxGacha);
  if (!isBoxGacha) {
    SetButtonListener(rewardButton, rewards);
    return;
  }
  SetActive(goMarkBoxGacha, true);
  SetActive(goBoxGachaLayout, true);
  // Without box data the layout is still shown, but the counter stays as SetEvent blanked it.
  if (release && release->box_gacha) {
    SetActive(textBoxNum, false);
    SetActive(goMarkLoop, false);
    SetBoxGachaNum(*release->box_gacha);
  }
  buttonBoxGacha->Init(LocalizeManager::Get("WANDERLING_BOXGACHA_LIST"), rewards);
}

// Sums over all series how many boxes are emptied and how many there are to empty. A plain series
// of 5 boxes with its third one current adds 5 to the sum and 2 to the count, or 3 once that third
// box is empty too.
WanderlingTabWidUI::BoxProgress WanderlingTabWidUI::CountBoxes(
    const Network::Response::BoxGacha& boxGacha) {
  BoxProgress progress;
  for (const auto& series : boxGacha.list) {
    if (!series) continue;
    const auto master = series->Master();
    const bool loops = master && master->IsLoop();
    const int boxes = series->box.size();
    // A looping series never ends, so its last box is not counted as one to empty.
    progress.sum += !master || loops ? boxes - 1 : boxes;
    auto current = series->GetCurrentBox();
    // With no current box the first one stands in: its index 0 adds nothing, and it counts only if
    // it has nothing left.
    if (!current && !series->box.empty()) current = series->box.front();
    if (!current) continue;
    const int index = series->box.FindIndex([&](const auto& box) { return box == current; });
    // The index equals the number of boxes before the current one, which are taken as emptied.
    if (index >= 0) progress.count += index;
    const bool isLast = index == boxes - 1;
    // The last box of a loop is outside the sum, so emptying it must not count. A loop of 5 boxes
    // adds 4 to the sum, and standing on the last adds 4 to the count, which makes it complete.
    if (isLast && master && loops) continue;
    if (series->GetBoxRemainingNum(current->box_id) == 0) ++progress.count;
  }
  return progress;
}

void WanderlingTabWidUI::SetBoxGachaNum(const Network::Response::BoxGacha& boxGacha) {
  const BoxProgress progress = CountBoxes(boxGacha);
  // Not a test for equality: a series without a master row leaves its last box out of the sum but
  // can still count it when empty, so the count may pass the sum.
  const bool complete = progress.count >= progress.sum;
  SetActive(textExecutionNum, !complete);
  SetActive(textBoxGachaComplite, complete);
  if (!complete) {
    SetText(textExecutionNum, Format(LocalizeManager::Get("WANDERLING_BOXGACHA_EXECUTION_NUM"),
                                     progress.count, progress.sum));
  }
}

// Opens the confirm dialog as soon as one cost can be met; the dialog works out for itself which
// ways to offer. Only when no cost is met and no free start is offered does the tap lead to the
// shop.
void WanderlingTabWidUI::OpenEvent(RevivalDetailRow revivalData, ReleaseRow releaseData,
                                   RevivalRow revivalEventData) {
  PlayDecide();
  const Action<> done{this, &WanderlingTabWidUI::OnStarted};
  int shortage = 0;
  for (const auto& cost : revivalData->cost) {
    const auto item = cost ? Data::ItemDataManager::Get(cost->item_id) : nullptr;
    if (!item) continue;
    if (item->ItemType() == ToInt(ItemType::Event) &&
        item->Data->TotalCount() >= cost->need_count) {
      openAct(revivalData, releaseData, revivalEventData, done);
      return;
    }
    if (item->ItemType() == ToInt(ItemType::NoctaCard)) {
      const int total = Data::ItemDataManager::NoctaCardTotalCount();
      if (total >= cost->need_count) {
        openAct(revivalData, releaseData, revivalEventData, done);
        return;
      }
      // Only cards have a shortage to report: a need of 10 with 7 owned leaves 3 for the shop. The
      // loop goes on, since a later cost may still be met.
      shortage = cost->need_count - total;
    }
  }
  // Comes after the costs without harm, because a free start opens the same dialog with the same
  // rows.
  if (revivalEventData->is_free == 1) {
    openAct(revivalData, releaseData, revivalEventData, done);
    return;
  }
  StartCoroutine(Shop::ShopShortageController::ShortageProc(shortage, ItemType::NoctaCard, nullptr,
                                                            nullptr, nullptr, true, nullptr));
}

// Runs as the confirm dialog's end action, so only after the server has accepted the start.
void WanderlingTabWidUI::OnStarted() {
  SetActive(eventGoButton, true);
  SetActive(eventOpenButton, false);
  // Started from the ended layout, the panel keeps that layout until it shows the event again; a
  // second start of a running re-run is refused by the server.
  catAnimation->SetMark(false);
  // The figures on show date from before the start; loading the detail again brings those of the
  // re-run now open.
  SetEventLoadData();
  if (openEvent) openEvent(selectEventId);
}

// Writes the time left of the free offer every frame. The loop ends when the row's is_free drops
// to 0, not when the clock reaches the end; past that time the last text stays until the flag
// changes.
Step WanderlingTabWidUI::FreeCloseCount() {
  const Ref<WanderlingTabWidUI> self = this;
  const RevivalRow revival = revaivalEvent;
  // With no end given, or one already reached, there is nothing to count and the label is hidden.
  // The free mark is left as it is.
  if (!revival || revival->free_close_datetime.empty() ||
      revival->FreeCloseDatetime() <= App::GameTimer::Now()) {
    SetActive(eventFreeRimit, false);
    co_return;
  }
  SetActive(eventFreeRimit, true);
  const DateTime end = revival->FreeCloseDatetime();
  while (self && revival->is_free != 0) {
    const TimeSpan remaining = end - App::GameTimer::Now();
    if (remaining.Days() >= kFreeDaysFrom) {
      SetText(eventFreeRimitText,
              Format(LocalizeManager::Get("WANDERLING_ICON_FREE_DAYS"), remaining.Days()));
    } else if (remaining > TimeSpan{}) {
      // Total hours, not the hours part, as up to two days are told this way: 1 day 5 hours 20
      // minutes reads 29 hours 20 minutes, where the part alone would lose the day.
      const int hours = static_cast<int>(remaining.TotalHours());
      SetText(eventFreeRimitText, Format(LocalizeManager::Get("WANDERLING_ICON_FREE_TIME"), hours,
                                         remaining.Minutes(), remaining.Seconds()));
    }
    co_await NextFrame();
  }
  if (!self) co_return;
  SetActive(eventOpenButtonText_CostItem, true);
  SetActive(eventFreeRimit, false);
  SetActive(eventOpenButtonText_Free, false);
  // Also takes the free mark off, as SetMark turns off its image whichever of the other two it
  // shows.
  catAnimation->SetMark(true);
}

void WanderlingTabWidUI::OnEnable() {
  UIBase::OnEnable();
  // Steps stop while the panel is hidden; the countdown picks up again.
  if (freeCloseCount) freeCloseCount = StartCoroutine(FreeCloseCount());
}

Step WanderlingTabWidUI::CreateEventRule(MasterEventRow event, ReleaseRow releaseEvent) {
  const Ref<WanderlingTabWidUI> self = this;
  if (!eventRuleModalPrefab) co_return;
  // The notice of the view is not waited for, and the view is recorded on the device at once,
  // without looking at the reply.
  if (releaseEvent->is_url_view == 0) {
    const auto viewed = New<Network::Api::InfoViewEventUrl>();
    viewed->post_data.event_id = releaseEvent->id;
    viewed->Send(false);
    Data::EventDataManager::SetEventRuleView(releaseEvent->id, 1);
  }
  std::vector<EventRulePage> pages;
  // Pages outside their period, and those flagged to be hidden in a re-run, are left out.
  for (const auto& page : releaseEvent->text) {
    if (!page || !page->IsInPeriod() || page->revival_hide != 0) continue;
    // The page number is padded to two digits: code ev12, page 3 and a suffix _en would give
    // ev12_03_en.png.
    pages.push_back(
        {Format("{0}_{1:00}{2}.png", event->code, page->page, Network::Response::LanguageSuffix()),
         page->message});
  }
  const Ref<GameObject> dialog = Instantiate(eventRuleModalPrefab.get());
  if (!dialog) co_return;
  // Raised only once the dialog exists: an early return above would otherwise leave the phone
  // frame in the changed mode, with nobody to restore it.
  const PhoneOverDialog phone;
  co_await SceneQuest::UI::Event::OpenEventRule(dialog, std::move(pages), "");
  phone.Restore();
  Home::SetLauncherEnable(true);
  // The dialog may have been destroyed during the wait, so its reference is tested again.
  if (dialog) Destroy(dialog);
}

// Loads the event item's icon before the dialog is built, because the dialog takes the texture as
// an argument at its start. An event without such an item, or whose item has no local record,
// opens with no icon.
Step WanderlingTabWidUI::CreateRewardConfirmModal(MasterEventRow event,
                                                  ReleaseRow /*releaseEvent*/) {
  const Ref<WanderlingTabWidUI> self = this;
  if (!rewardConfirmModalPrefab) co_return;
  Ref<Texture> icon;
  const auto meta = Network::ResponseCache::MetaGetData();
  const auto eventItem = meta ? meta->GetMasterEventItem(event->id) : nullptr;
  if (eventItem && Data::ItemDataManager::Get(eventItem->item_id)) {
    const auto master = Network::ResponseCache::GetMasterItem(eventItem->item_id);
    // Starts as true without a master row, since no load is begun then and the wait below would
    // not end.
    bool arrived = !master;
    if (master) {
      OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(),
                                           {this,
                                            [&icon, &arrived](Ref<Texture> texture) {
                                              icon = texture;
                                              // Kept apart from the texture, so the wait ends on
                                              // any answer, even one that brings no picture.
                                              arrived = true;
                                            }},
                                           OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                           {}, true);
    }
    co_await While([&] { return self && !arrived; });
    if (!self) co_return;
  }
  // Held in a member so that SetEventLoadData can refresh the box view of the dialog while it is
  // open.
  rewardConfirmModal = RewardConfirmModal::CreateRewardConfirmModal(rewardConfirmModalPrefab.get());
  if (!rewardConfirmModal) co_return;
  // Shared, because the dialog closes after this coroutine has returned; a local object would be
  // gone by then, and the earlier render type with it.
  const auto phone = MakeShared<PhoneOverDialog>();
  const Action<> closed{this, [this, phone] {
                          phone->Restore();
                          Common::Loading::LoadingManager::SetTouchBlock(false);
                          if (isRevial()) SetEventLoadData();
                          rewardConfirmModal = nullptr;
                        }};
  const Action<> toHome{this, [] { Home::PlayHomeScene(false, false, false, 0); }};
  RewardConfirmModal::StartRewardConfirmModal(RewardConfirmModal::Host::Dialog, rewardConfirmModal,
                                              Data::EventDataManager::GetByEventID(event->id),
                                              RewardConfirmModal::TabType::HantReward, toHome,
                                              nullptr, closed, icon, false, true, isRevial());
}

// Opens the event's page, which gets the detail reload as its callback, then puts the go button
// into its highlighted state. An event without local data does nothing.
Step WanderlingTabWidUI::GoEvent(int eventID) {
  const Ref<WanderlingTabWidUI> self = this;
  const auto event = Data::EventDataManager::GetByEventID(eventID);
  if (!event) co_return;
  co_await OpenEventTop(event, {this, &WanderlingTabWidUI::SetEventLoadData});
  co_await NextFrame();
  if (!self) co_return;
  // Picked after the waits, from the layout active at that moment. With neither layout active, or
  // no animator on the button, nothing is played.
  const Ref<Button> shown = eventBtnLayout1->activeSelf()   ? eventGoButton
                            : eventBtnLayout2->activeSelf() ? eventGoButton_endEvent
                                                            : nullptr;
  if (const auto animator = shown ? shown->GetComponent<Animator>() : nullptr)
    animator->Play(kGoHighlight);
}

// The one list behind both TapStop and WaitTap, so whatever is blocked is also released; a button
// that should take part belongs here.
std::vector<Ref<Selectable>> WanderlingTabWidUI::TapButtons() const {
  return {ruleButton,      rewardButton,
          eventGoButton,   eventGoButton_endEvent,
          eventOpenButton, eventOpenButton_endEvent};
}

// Blocks the listed buttons until WaitTap is run; nothing in this class releases them otherwise.
void WanderlingTabWidUI::TapStop() {
  for (const auto& button : TapButtons()) SetButtonInteractable(button, false);
}

// Gives the buttons back two frames after the call, so a tap made in that time does not reach
// them.
Step WanderlingTabWidUI::WaitTap() {
  const Ref<WanderlingTabWidUI> self = this;
  co_await NextFrame();
  co_await NextFrame();
  if (!self) co_return;
  for (const auto& button : TapButtons()) SetButtonInteractable(button, true);
}

}  // namespace TAVRO::SceneWanderling
