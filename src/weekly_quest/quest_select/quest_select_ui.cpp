/*
 * Runs the weekly map screen: it chooses the day, fills the pins and opens the order and attribute
 * dialogs. Init takes a map, picks the starting index and starts the countdowns; from then on day
 * changes go through ShowDayAt to SetDay. The index and the map together decide the current week,
 * which the unlock effect and the attribute dialog read, so the index must be set before a day is
 * drawn. Dialogs answer through callbacks, and at most one order dialog and one attribute dialog
 * are remembered at a time.
 */
#include "weekly_quest/quest_select/quest_select_ui.h"

#include <algorithm>
#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/extensions/date_time_extension.h"
#include "core/input/event_system_instance.h"
#include "core/time/game_timer.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/week_quest.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"
#include "weekly_quest/entry.h"
#include "weekly_quest/quest_select/attribute_modal/modal_attribute.h"
#include "weekly_quest/quest_select/order_modal/modal_quest_order.h"
#include "weekly_quest/quest_select/quest_place_obj.h"

namespace TAVRO::SceneWeekQuest::QuestSelect {
namespace {

using App::GameTimer;
using Common::ToastCommonManager;
using Data::WeekQuestMapDataManager;
using Localize::LocalizeManager;
using Network::QueueType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr int kEasy = 1;
constexpr int kNormal = 2;
constexpr int kHard = 3;
// From this many days on, the remaining time is given in whole days instead of hours, minutes and
// seconds.
constexpr double kDaysShownFrom = 2;

/// The weekday of `time` in the server's zone, Sunday 0.
int ServerWeekday(DateTime time) { return DateTimeExtension::ToJst(time).DayOfWeek(); }

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::QuestSelectUI)

void QuestSelectUI::Awake() {
  UIBase::Awake();
  SetText(textAllQuestExplanation, LocalizeManager::Get("WEEKQUEST_ALLQUEST_TEXT"));
  // The screen starts in the restricted look until Init knows whether every day is open.
  SetAllQuest(false);
}

Ref<OrderModal::ModalQuestOrder> QuestSelectUI::OpenOrder() const { return orderModal; }
Ref<AttributeModal::ModalAttribute> QuestSelectUI::OpenAttribute() const { return attributeModal; }

Shared<QuestSelectUI::Week> QuestSelectUI::CurrentWeek() const {
  // One range check for all callers: no map, an empty list or a stray index gives null, and they
  // then do nothing.
  if (!map || currentSelectIndex < 0 || currentSelectIndex >= map->week.size()) return nullptr;
  return map->week[currentSelectIndex];
}

void QuestSelectUI::SetAllQuest(bool flag) {
  for (const Ref<GameObject>& object : allQuestObjects) SetActive(object, flag);
  SetActive(goDayLeftDisable, !flag);
  SetActive(goDayRightDisable, !flag);
  // Both arms of the conditional must be void, hence the cast on Play.
  if (allQuestAnimation) flag ? (void)allQuestAnimation->Play() : allQuestAnimation->Stop();
  SetEnable(allQuestLogo, flag);
}

void QuestSelectUI::CloseOpenDialogs() {
  auto& dialogs = Modal::ModalManager::ObjectList();
  // Removes and destroys just the item detail dialogs; other entries of the shared list stay,
  // including empty ones.
  std::erase_if(dialogs, [](const Ref<GameObject>& dialog) {
    if (!dialog || !dialog->GetComponent<Modal::ModalDetailItem>()) return false;
    Destroy(dialog);
    return true;
  });
  CloseOrderModal();
  CloseAttributeModal();
  TutorialManager::CloseModal();
}

void QuestSelectUI::Init(Shared<WeekQuestMap> weekMap, int initWeekQuestId,
                         Ref<Header::HeaderViewController> appHeader, Ref<GameObject> orderPrefab,
                         Ref<GameObject> attributePrefab) {
  // Done before the fields change, since open dialogs still hold places and weeks of the earlier
  // map.
  CloseOpenDialogs();
  map = std::move(weekMap);
  header = std::move(appHeader);
  orderModalPrefab = std::move(orderPrefab);
  attributeModalPrefab = std::move(attributePrefab);
  if (!map) return;

  // The old loop is stopped before a new one may start, or two of them would write the same text.
  std::exchange(allQuestCountdown, nullptr).Stop();
  const DateTime nextUpdate =
      DateTimeExtension::ToLocalTime(WeekQuestMapDataManager::NextUpdateTime());
  // The hour has no leading zero, as in 5:00, and is in the player's local time, not the server's.
  SetText(textTimeExplanation,
          Format(LocalizeManager::Get("WEEKQUEST_TIME_EXPLANATION"), nextUpdate.ToString("H:mm")));
  currentSelectIndex = 0;
  const DateTime now = GameTimer::Now();
  if (map->IsOpenAllQuest(now)) {
    SetAllQuest(true);
    SetButtonListener(buttonDayLeft, {this, &QuestSelectUI::ChangeDayLeft});
    SetButtonListener(buttonDayRight, {this, &QuestSelectUI::ChangeDayRight});
    if (!map->week.IsNull()) {
      // The map is the store's: the day dialog and the pins look weeks up again by number.
      map->week.Sort(
          [](const Shared<Week>& a, const Shared<Week>& b) { return a->week_no < b->week_no; });
      // The weekday comes from the server's zone, so near midnight it can differ from the one on
      // the player's device.
      const int today = ServerWeekday(now);
      // A map without today's week would leave the index at -1 and show no day at all: the
      // first week is shown then.
      currentSelectIndex = std::max(
          0, map->week.FindIndex([&](const Shared<Week>& week) { return week->week_no == today; }));
      if (initWeekQuestId > 0) {
        if (const auto place = map->GetLocation(initWeekQuestId)) {
          // Searched after the sort, because the index is a position and not a weekday. With weeks
          // 1, 3 and 5 and today 3 the index is 1; a requested quest in week 5 moves it to 2. A
          // quest found in no week leaves today's choice.
          const int found = map->week.FindIndex(
              [&](const Shared<Week>& week) { return week->location.Contains(place); });
          if (found >= 0) currentSelectIndex = found;
        }
      }
      if (const auto week = CurrentWeek()) SetDay(week);
    }
    allQuestCountdown = StartCoroutine(AllQuestCountdown());
  } else {
    SetAllQuest(false);
    // With the other days closed the arrows stay tappable but only explain why. The first week is
    // drawn, which matches the index 0 set above.
    SetButtonListener(buttonDayLeft, {this, &QuestSelectUI::ToastAllQuest});
    SetButtonListener(buttonDayRight, {this, &QuestSelectUI::ToastAllQuest});
    if (!map->week.empty()) SetDay(map->week.front());
  }
  // The boost is independent of whether all days are open, so its countdown starts in both cases.
  std::exchange(boostCountdown, nullptr).Stop();
  boostCountdown = StartCoroutine(BoostCountdown());
  SetButtonListener(buttonHelp, {this, &QuestSelectUI::OnHelp});
  SetButtonListener(buttonAttribute, {this, &QuestSelectUI::OnAttribute});
}

void QuestSelectUI::SetDay(const Shared<Week>& week) {
  SetText(textDay, LocalizeManager::Get(Format("WEEKQUEST_DAY{0}", week->week_no)));
  // Attribute pictures are numbered from 1; a value outside the list shows none.
  const int picture = week->sin - 1;
  // A sin of 1 uses picture 0, while 0 gives -1 and hides the image.
  const bool hasPicture = picture >= 0 && picture < static_cast<int>(spriteAttributes.size());
  if (imageAttribute) {
    SetActive(imageAttribute, hasPicture);
    if (hasPicture) SetSprite(imageAttribute, spriteAttributes[picture]);
  }
  // Collects the pins this day uses, so the second loop can tell which ones to hide.
  std::vector<Ref<QuestPlaceObj>> used;
  for (const auto& location : week->location) {
    const auto pin = std::ranges::find_if(placeObjs, [&](const Ref<QuestPlaceObj>& place) {
      return place && place->LocationCode() == location->location_code;
    });
    // A place whose code has no pin on this screen is passed over.
    if (pin == placeObjs.end()) continue;
    (*pin)->Init(location, week->IsUnlock(*location));
    (*pin)->OnSelect = {this, [this](Shared<Location> place) { OnSelectPlace(place, 0); }};
    used.push_back(*pin);
  }
  for (const Ref<QuestPlaceObj>& pin : placeObjs) {
    if (!pin || std::ranges::find(used, pin) != used.end()) continue;
    pin->Init(nullptr, false);
    // Drops the handler of the day shown before, so a hidden pin leads nowhere.
    pin->OnSelect = nullptr;
  }
  // When this is skipped the levels keep their unviewed mark, so a later call can still play the
  // effect.
  if (IsEnableUnlockAnim && !SceneWeekQuest::IsOpenUpdateModal()) StartCoroutine(PlayUnlock());
}

// Entry for callers that know a quest and perhaps a reward. The item id goes on to the dialog,
// which opens on the tab that gives it; a pin tap passes 0 and gets the first tab.
void QuestSelectUI::OpenOrderModal(int weekQuestId, int itemId) {
  const auto place = map ? map->GetLocation(weekQuestId) : nullptr;
  if (!place) {
    ToastCommonManager::SetToastCommon(LocalizeManager::Get("WEEKQUEST_NO_OPEN"));
    return;
  }
  OnSelectPlace(place, itemId);
}

void QuestSelectUI::OnSelectPlace(Shared<Location> location, int itemId) {
  if (!map || !location || !orderModalPrefab) return;
  // The week is looked up from the place and not from the current index, because OpenOrderModal
  // may ask for a place of another day.
  const auto week = map->GetWeekByLocation(location);
  if (!week) return;
  // Two quick taps on places would stack two order dialogs. Only the second is remembered, so a
  // start and the next set-up of the map close it and leave the first open over the map.
  CloseOrderModal();
  const auto modal = Instantiate<OrderModal::ModalQuestOrder>(orderModalPrefab, transform());
  if (!modal) return;
  // Both callbacks are in place before the dialog starts to open. The place is captured here, as
  // the dialog hands back only the quest.
  modal->OnStart = {this, [this, location](Shared<Location::WeekQuest> quest) {
                      if (quest) OnStartGame(location, quest->week_quest_id);
                    }};
  modal->OnShortage = {this, [this] { OnShortage(); }};
  orderModal = modal;
  // Started on the dialog and not on this screen, so the opening belongs to the object it works
  // on.
  modal->StartCoroutine(modal->Open(week, location, itemId, header));
}

// Plays the effect for levels that are open but not yet seen, reports them as seen, and ends by
// resetting the idle motion of the pins. Levels with nothing new go straight to that reset.
Step QuestSelectUI::PlayUnlock() {
  const auto week = CurrentWeek();
  if (!week) co_return;
  if (week->difficulty.empty()) {
    ResetLocationAnimation();
    co_return;
  }
  std::vector<Coroutine> steps;
  std::vector<int> unlocked;
  for (const auto& level : week->difficulty) {
    // Easy is passed over, as are levels still locked and those already viewed.
    if (level->difficulty_type == kEasy || level->unlock == 0 || level->is_view != 0) continue;
    const auto request = New<Network::Api::WeekQuestViewUnlock>();
    request->post_data.week_no = week->week_no;
    request->post_data.difficulty_type = level->difficulty_type;
    request->Send(QueueType::Less);
    // Marked locally without waiting for a reply, so drawing the same day again does not repeat
    // the effect or the request.
    level->is_view = 1;
    for (const auto& location : week->location) {
      if (location->difficulty_type != level->difficulty_type) continue;
      for (const Ref<QuestPlaceObj>& pin : placeObjs) {
        // Each effect starts here and is only collected, so all pins play at the same time.
        if (pin && pin->LocationCode() == location->location_code)
          steps.push_back(pin->StartCoroutine(pin->PlayUnlock()));
      }
    }
    // Each difficulty is listed once, which keeps it to one toast however many of its places open.
    if (std::ranges::find(unlocked, level->difficulty_type) == unlocked.end())
      unlocked.push_back(level->difficulty_type);
  }
  if (unlocked.empty()) {
    ResetLocationAnimation();
    co_return;
  }
  // Input is off while the effects play and comes back after the toasts. An exit added between the
  // two calls would leave the screen without input.
  EventSystemInstance::SetEnabled(false);
  // The effects already run side by side, so waiting in turn takes as long as the longest: 1 and 3
  // seconds take 3, not 4.
  for (const Coroutine& step : steps) co_await step;
  for (const int type : unlocked) {
    if (type == kHard || type == kNormal)
      ToastCommonManager::SetToastCommon(LocalizeManager::Get(
          type == kHard ? "WEEKQUEST_UNLOCK_TOAST_HARD" : "WEEKQUEST_UNLOCK_TOAST_NORMAL"));
  }
  EventSystemInstance::SetEnabled(true);
  ResetLocationAnimation();
}

void QuestSelectUI::ResetLocationAnimation() {
  // Every pin is reset in one pass, so the open ones begin their waiting clip together.
  for (const Ref<QuestPlaceObj>& pin : placeObjs)
    if (pin) pin->ResetUnlockAnimation();
}

void QuestSelectUI::CloseOrderModal() {
  // Uses the immediate close, so the old dialog does not linger with a closing animation while the
  // next one opens.
  if (const Ref<OrderModal::ModalQuestOrder> modal = orderModal) modal->CloseImmediate();
  orderModal = nullptr;
}

void QuestSelectUI::CloseAttributeModal() {
  if (const Ref<AttributeModal::ModalAttribute> modal = attributeModal) modal->CloseImmediate();
  attributeModal = nullptr;
}

void QuestSelectUI::ShowDayAt(int index) {
  // Must come before SetDay, which may start PlayUnlock, and that reads the week through this
  // index.
  currentSelectIndex = index;
  if (const auto week = CurrentWeek()) SetDay(week);
}

void QuestSelectUI::ChangeDayLeft() {
  SePlayer::PlaySE(SeId::Select);
  // An empty week list has no day to step to.
  if (!map || map->week.empty()) return;
  // Wraps backwards: with seven weeks, index 3 goes to 2 and index 0 goes to 6.
  ShowDayAt(currentSelectIndex - 1 < 0 ? map->week.size() - 1 : currentSelectIndex - 1);
}

void QuestSelectUI::ChangeDayRight() {
  SePlayer::PlaySE(SeId::Select);
  if (!map || map->week.empty()) return;
  // Wraps forwards: with seven weeks, index 6 gives 7 % 7, which is 0.
  ShowDayAt((currentSelectIndex + 1) % map->week.size());
}

void QuestSelectUI::ToastAllQuest() {
  SePlayer::PlaySE(SeId::Select);
  ToastCommonManager::SetToastCommon(LocalizeManager::Get("WEEKQUEST_NO_ALLQUEST"));
}

void QuestSelectUI::OnHelp() {
  StartCoroutine(TutorialManager::OpenModal(Network::TutorialType::WeekQuest, TutorialStep::Start,
                                            nullptr, true, false));
}

void QuestSelectUI::OnAttribute() {
  SePlayer::PlaySE(SeId::Select);
  const auto week = CurrentWeek();
  if (!map || !week || !attributeModalPrefab) return;
  // As with the order dialog: a second one would leave the first open over the map.
  CloseAttributeModal();
  const auto modal = Instantiate<AttributeModal::ModalAttribute>(attributeModalPrefab, transform());
  if (!modal) return;
  modal->OnMove = {this, [this](int weekNo) {
                     if (!map) return;
                     // The dialog reports a week number, which has to be turned into a position.
                     // With weeks 1, 3 and 5, number 5 is index 2; a number not in the list is
                     // ignored.
                     const int index = map->week.FindIndex(
                         [&](const Shared<Week>& row) { return row->week_no == weekNo; });
                     if (index >= 0) ShowDayAt(index);
                   }};
  attributeModal = modal;
  modal->StartCoroutine(modal->Open(map, week->week_no, header));
}

std::string QuestSelectUI::RemainingText(TimeSpan remaining, std::string_view daysKey,
                                         std::string_view timesKey) {
  if (remaining.TotalDays() >= kDaysShownFrom)
    return Format(LocalizeManager::Get(daysKey),
                  static_cast<int>(std::floor(remaining.TotalDays())));
  // Total hours are used because the span may exceed a day: 47 h 5 min 9 s gives 47, 05 and 09,
  // where the hour part alone would be 23. Two days and five hours take the branch above and show
  // 2.
  return Format(LocalizeManager::Get(timesKey),
                static_cast<int>(std::floor(remaining.TotalHours())),
                Format("{0:00}", remaining.Minutes()), Format("{0:00}", remaining.Seconds()));
}

Step QuestSelectUI::AllQuestCountdown() {
  while (true) {
    // Read from the store in each frame, so a changed closing time is picked up. While there is no
    // map or no closing time the text is left alone and the loop keeps waiting.
    const auto stored = WeekQuestMapDataManager::Data();
    if (stored && !stored->all_close.empty()) {
      const TimeSpan remaining = stored->AllClose() - GameTimer::Now();
      // Zero itself is still shown; the screen returns to the restricted look once the time has
      // passed.
      if (remaining < TimeSpan{}) {
        SetAllQuest(false);
        co_return;
      }
      SetText(textAllQuestTime,
              RemainingText(remaining, "WEEKQUEST_ALLQUEST_DAYS", "WEEKQUEST_ALLQUEST_TIMES"));
    }
    co_await NextFrame();
  }
}

Step QuestSelectUI::BoostCountdown() {
  SetActive(goBoostRoot, false);
  // Waits for the boost to begin, which may be long after Init. A missing map simply keeps it
  // waiting.
  co_await While([this] { return !map || !map->IsBoost(GameTimer::Now()); });
  SetActive(goBoostRoot, true);
  // Turned on again here because an earlier run may have hidden it for a boost without a closing
  // time.
  SetActive(textBoostTime, true);
  while (map && map->IsBoost(GameTimer::Now())) {
    // A boost with no closing time keeps its mark but has no countdown to show.
    if (map->boost_close.empty()) {
      SetActive(textBoostTime, false);
    } else {
      const TimeSpan remaining = map->BoostClose() - GameTimer::Now();
      if (remaining < TimeSpan{}) break;
      SetText(textBoostTime,
              RemainingText(remaining, "WEEKQUEST_ALLQUEST_DAYS", "WEEKQUEST_ALLQUEST_TIMES"));
    }
    // Gives control back until the next frame; without it the loop would hold up the whole
    // program.
    co_await NextFrame();
  }
  // Reached when the boost ends, its time runs out or the map is gone. The coroutine is then over,
  // and the next Init starts a new one.
  SetActive(goBoostRoot, false);
}

}  // namespace TAVRO::SceneWeekQuest::QuestSelect
