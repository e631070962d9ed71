/*
 * Runs the day dialog: Open sets up the tabs, fills in the first day and starts the two coroutines
 * that follow the all-quest period and the boost. A tab that turns on calls OnChangeDay, which
 * rebuilds the items and switches the move button between its open and closed looks. Whether a day
 * is open comes from the map given to Open, the items come from the cached master table, and the
 * timers read the stored map. The ways of closing take back the back action and show the header's
 * way back again.
 */
#include "weekly_quest/quest_select/attribute_modal/modal_attribute.h"

#include <algorithm>
#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/time/game_timer.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "net/response_cache.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/loading/toast_common.h"
#include "weekly_quest/header/header_view_controller.h"

namespace TAVRO::SceneWeekQuest::QuestSelect::AttributeModal {
namespace {

using App::GameTimer;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// In days: the remaining time is given in days from here up and as a clock below.
constexpr double kDaysShownFrom = 2;

// No stored map counts as no boost.
bool IsBoostNow() {
  const auto map = Data::WeekQuestMapDataManager::Data();
  return map && map->IsBoost(GameTimer::Now());
}

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::AttributeModal::AttributeTab)
COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::AttributeModal::AttributeItem)
COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::AttributeModal::ModalAttribute)

void AttributeTab::Awake() {
  UIBase::Awake();
  SetText(textOpen, LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_OPEN"));
  AddToggleListener(toggle, {this, &AttributeTab::ToggleChanged});
}

void AttributeTab::Init(bool bOpen) {
  open = bOpen;
  SetActive(textOpen, bOpen);
  for (const Ref<GameObject>& mark : goClose) SetActive(mark, !bOpen);
}

void AttributeTab::ToggleChanged(bool value) {
  // A tab turning off is silent, so changing days does not sound for the tab left behind.
  if (value && !IsMuteSe) SePlayer::PlaySE(SeId::Select);
  if (OnToggleChange) OnToggleChange(value);
}

void AttributeItem::Init(int id) {
  itemId = id;
  if (itemS) itemS->Init(id);
}

void ModalAttribute::Awake() {
  ModalBase::Awake();
  SetText(textMove, LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_BUTTON_MOVE"));
  SetText(textMoveDisable, LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_BUTTON_MOVE"));
  SetText(textAllQuest, LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_ALLQUEST_TEXT"));
  // The template stays hidden; SetItems switches on each copy it makes.
  SetActive(itemPrefab, false);
}

Step ModalAttribute::Open(Shared<WeekQuestMap> weekQuestMap, int initWeekNo,
                          Ref<Header::HeaderViewController> appHeader) {
  // Holds a reference for as long as the coroutine waits, here and in Close.
  const Ref<ModalAttribute> self = this;
  map = std::move(weekQuestMap);
  header = std::move(appHeader);
  if (header) header->SetVisibleBackApp(false);
  SetTabs(initWeekNo);
  // SetTabs turns the first tab on before SetTab attaches its callback, so the first day has to be
  // filled in by hand.
  OnChangeDay(initWeekNo);
  // Judged once, on opening; the timer takes the mark down when the period ends.
  const bool allOpen = map && map->IsOpenAllQuest(GameTimer::Now());
  SetActive(goAllDay, allOpen);
  if (allOpen) StartCoroutine(AllQuestTimer());
  StartCoroutine(ViewBoost());
  co_await ModalBase::Open();
  // A closed day's press only explains itself: the button stays for another day.
  if (buttonMove) buttonMove->SetButtonListener({this, &ModalAttribute::OnTapMove}, false);
  SetButtonListener(buttonBack, {this, &ModalAttribute::OnClose});
  BackButtonManager::SetBackAction({this, &ModalAttribute::OnClose});
  if (buttonBg) buttonBg->Init("", {this, &ModalAttribute::OnClose}, true);
}

bool ModalAttribute::IsOpenDay(int weekNo) const {
  // A day is open when the map's week list holds an entry with its number; with no map, each day
  // is closed.
  return map && map->week.FindIndex([&](const auto& week) { return week->week_no == weekNo; }) >= 0;
}

bool ModalAttribute::IsClosedDayShown() const { return goCloseMask && goCloseMask->activeSelf(); }

void ModalAttribute::SetTabs(int initWeekNo) {
  if (initWeekNo >= 0 && initWeekNo < static_cast<int>(tabs.size()) && tabs[initWeekNo]) {
    const Ref<AttributeTab>& tab = tabs[initWeekNo];
    // Muted because the program, not the player, turns this tab on. It is also locked, so that
    // pressing the shown day cannot turn it off.
    tab->IsMuteSe = true;
    tab->SetIsOn(true);
    tab->SetIsInteractable(false);
    tab->IsMuteSe = false;
  }
  for (int n = 0; n < static_cast<int>(tabs.size()); ++n) SetTab(tabs[n], n);
}

void ModalAttribute::SetTab(const Ref<AttributeTab>& tab, int weekNo) {
  if (!tab) return;
  tab->Init(IsOpenDay(weekNo));
  // The tab is looked up again rather than held: a tab holding itself would never be freed.
  tab->OnToggleChange = {this, [this, weekNo](bool isOn) {
                           if (weekNo < static_cast<int>(tabs.size()) && tabs[weekNo])
                             tabs[weekNo]->SetIsInteractable(!isOn);
                           // Going from day 1 to day 3, tab 1 gets false and merely becomes
                           // pressable again; tab 3 gets true, is locked and loads its day.
                           if (isOn) OnChangeDay(weekNo);
                         }};
}

void ModalAttribute::OnChangeDay(int weekNo) {
  const auto& tables = Network::ResponseCache::Tables();
  // Until the master table is there, the day and its items stay as they were.
  if (tables.master_week_quest.list.IsNull()) return;
  currentWeekNo = weekNo;
  SetItems(weekNo);
  const bool open = IsOpenDay(weekNo);
  SetText(textTime, LocalizeManager::Get(open ? "WEEKQUEST_ATTRIBUTEMODAL_TIME_OPEN"
                                              : "WEEKQUEST_ATTRIBUTEMODAL_TIME_CLOSE"));
  SetActive(goMoveRoot, open);
  SetActive(goMoveDisable, !open);
  SetActive(goCloseMask, !open);
  SetText(textAttribute, LocalizeManager::Get(Format("WEEKQUEST_ATTRIBUTEMODAL_DAY{0}", weekNo)));
}

void ModalAttribute::SetItems(int weekNo) {
  // The old copies are destroyed before the list lets go of them, or they would stay in the scroll
  // area.
  for (const Ref<AttributeItem>& item : items)
    if (item) Destroy(item->gameObject());
  items.clear();
  std::vector<int> ids;
  for (const auto& row : Network::ResponseCache::Tables().master_week_quest.list) {
    if (row->week_no != weekNo) continue;
    // Each item is listed once, in order of first appearance: rewards 5, 7, 5, 9 give 5, 7, 9.
    for (const auto& reward : row->reward)
      if (std::ranges::find(ids, reward->item_id) == ids.end()) ids.push_back(reward->item_id);
  }
  const Ref<Transform> content = scrollItems ? scrollItems->content : transform();
  for (const int id : ids) {
    const auto item = Instantiate<AttributeItem>(itemPrefab, content);
    if (!item) continue;
    SetActive(item, true);
    item->Init(id);
    items.push_back(item);
  }
  // Back to the top, as the last day's list may have been scrolled down.
  if (scrollItems) scrollItems->SetVerticalNormalizedPosition(1);
}

void ModalAttribute::OnTapMove() {
  // The disabled look that OnChangeDay sets serves as the test for a closed day; the dialog stays
  // open after the toast.
  if (goMoveDisable && goMoveDisable->activeSelf()) {
    Common::ToastCommonManager::SetToastCommon(
        LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_TOAST_MOVE"));
    return;
  }
  if (OnMove) OnMove(currentWeekNo);
  // Removed before the closing starts, so the back key cannot call OnClose during it. Close
  // repeats this for callers that come to it directly.
  BackButtonManager::DelBackAction({this, &ModalAttribute::OnClose});
  StartCoroutine(Close());
}

void ModalAttribute::OnClose() {
  SePlayer::PlaySE(SeId::Cancel);
  BackButtonManager::DelBackAction({this, &ModalAttribute::OnClose});
  StartCoroutine(Close());
}

void ModalAttribute::ShowBackApp() {
  if (header) header->SetVisibleBackApp(true);
}

Step ModalAttribute::Close() {
  const Ref<ModalAttribute> self = this;
  BackButtonManager::DelBackAction({this, &ModalAttribute::OnClose});
  co_await ModalBase::Close();
  // The way back returns once the closing has finished. Destroying comes last, as nothing of the
  // dialog is needed after it.
  ShowBackApp();
  Destroy(gameObject());
}

void ModalAttribute::CloseImmediate() {
  ShowBackApp();
  BackButtonManager::DelBackAction({this, &ModalAttribute::OnClose});
  Destroy(gameObject());
}

Step ModalAttribute::AllQuestTimer() {
  while (true) {
    // Read anew each frame, so a map stored while the dialog is open moves the end of the
    // countdown.
    const auto stored = Data::WeekQuestMapDataManager::Data();
    if (stored && !stored->all_close.empty()) {
      const TimeSpan remaining = stored->AllClose() - GameTimer::Now();
      if (remaining < TimeSpan{}) {
        SetActive(goAllDay, false);
        co_return;
      }
      // With 2 days 5 hours left the text gets 2. With 1 day 20:05:09 left it gets 44, "05" and
      // "09", since the hours are the total and not the part beyond whole days.
      if (remaining.TotalDays() >= kDaysShownFrom) {
        SetText(textAllQuestTime,
                Format(LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_ALLQUEST_DAYS"),
                       static_cast<int>(std::floor(remaining.TotalDays()))));
      } else {
        SetText(
            textAllQuestTime,
            Format(LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_ALLQUEST_TIMES"),
                   static_cast<int>(std::floor(remaining.TotalHours())),
                   Format("{0:00}", remaining.Minutes()), Format("{0:00}", remaining.Seconds())));
      }
    }
    co_await NextFrame();
  }
}

// Follows one boost from start to end, so the marks also appear when it begins while the dialog is
// open.
Step ModalAttribute::ViewBoost() {
  for (const Ref<GameObject>& mark : goBoosts) SetActive(mark, false);
  co_await While([] { return !IsBoostNow(); });
  for (const Ref<GameObject>& mark : goBoosts) SetActive(mark, true);
  co_await While([] { return IsBoostNow(); });
  for (const Ref<GameObject>& mark : goBoosts) SetActive(mark, false);
}

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::AttributeModal
