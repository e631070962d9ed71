/*
 * Lists the re-runs that have opened as tabs under a year filter and shows the selected one in one
 * of two panels that slide past each other. Init collects the years and calls SetList, which
 * filters and sorts the rows, hands them to the lazy scroller and starts FirstSelect. Selecting a
 * tab comes back through SetEvent, which fills the current panel; tab taps, arrows and swipes all
 * end there. Arrows and swipes turn the page themselves and set `isMove`, so that SetEvent does
 * not turn it again.
 */
#include "wanderling/list/wanderling_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "net/response_cache.h"
#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"
#include "wanderling/detail/wanderling_tab_wid_ui.h"
#include "wanderling/entry.h"
#include "wanderling/list/wanderling_filter_toggle_ui.h"
#include "wanderling/list/wanderling_tab_toggle_ui.h"

namespace TAVRO::SceneWanderling {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

using Localize::LocalizeManager;
using Network::TutorialType;
using NoticeWid = SceneHome::UI::NoticeWid::NoticeWidManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr float kPaddingTop = 0;
constexpr float kPaddingBottom = 50;
constexpr float kArrowOpen = 270;
constexpr float kArrowClosed = 90;

// The moment itself counts: a re-run dated 12:00 is listed from 12:00 sharp.
bool IsOpenYet(const Network::Response::RevivalEvent::List& row) {
  return row.RevivalDatetime() <= App::GameTimer::Now();
}

}  // namespace

COMPONENT(::TAVRO::SceneWanderling::WanderlingUI)

void WanderlingUI::Awake() {
  UIBase::Awake();
  lazyScrollController =
      New<::UI::LazyScrollController>(scrollRect, kPaddingTop, kPaddingBottom, true);
  pool = OrbisUtil::ObjectPool<WanderlingTabToggleUI>(togglePrefab);
}

void WanderlingUI::OnDestroy() {
  if (lazyScrollController) lazyScrollController->Dispose();
  pool.Clear();
  UIBase::OnDestroy();
}

void WanderlingUI::Init(OpenAction openAct, Action<int> setYearAct) {
  setYear = std::move(setYearAct);
  // The prefab sits in the scene beside its copies and serves as their measure, so it is hidden
  // rather than shown as a tab.
  SetActive(togglePrefab, false);
  // Both panels get the same callbacks, since either may be the one on screen when an event is
  // started.
  view01->Init(openAct, {this, &WanderlingUI::ChangeOpen});
  view02->Init(openAct, {this, &WanderlingUI::ChangeOpen});
  SetText(itineraryText, LocalizeManager::Get("WANDERLING_ITINERARY"));
  SetText(filterButtonText, LocalizeManager::Get("WANDERLING_FILTER_ALL"));

  years.clear();
  const auto rows = CachedRevivalRows();
  if (!rows.empty()) {
    for (const auto& row : rows) {
      if (!row || !IsOpenYet(*row)) continue;
      const auto event = Network::ResponseCache::GetMasterEvent(row->event_id);
      if (!event) continue;
      const int year = StartYear(*event);
      if (std::ranges::find(years, year) == years.end()) years.push_back(year);
    }
    // Newest year first, with 0 for all years put in front: 2021, 2023 and 2022 become 0, 2023,
    // 2022, 2021.
    std::ranges::sort(years, std::greater<>());
    years.insert(years.begin(), 0);
    int& selectYear = SceneWanderling::option().selectYear;
    // A requested year is applied only if some listed event started in it; otherwise the list
    // shows all years.
    if (selectYear != 0 && std::ranges::find(years, selectYear) != years.end()) {
      SetList(selectYear);
      SetText(filterButtonText, WanderlingFilterToggleUI::YearText(selectYear));
      selectYear = 0;
    } else {
      SetList(years.front());
      SetText(filterButtonText, LocalizeManager::Get("WANDERLING_FILTER_ALL"));
    }
  }

  SetButtonListener(filterButton, {this, &WanderlingUI::ToggleFilter});
  SetEventTriggerOnClick(filterCloseObj, {this, [this] {
                                            SePlayer::PlaySE(SeId::DecideSmall);
                                            FilterOff();
                                          }});
  SetButtonListener(leftButton, {this, &WanderlingUI::SelectLeft});
  SetButtonListener(rightButton, {this, &WanderlingUI::SelectRight});
  // Reads `years`, so it has to come after they are collected.
  CreateFilter();
  if (eventTrigger) {
    eventTrigger->onBeginDrag = {this, &WanderlingUI::OnBeginDrag};
    eventTrigger->onDrag = {this, &WanderlingUI::OnDrag};
    eventTrigger->onEndDrag = {this, &WanderlingUI::OnEndDrag};
  }
  SetButtonListener(helpButton, {this, [this] {
                                   SePlayer::PlaySE(SeId::DecideSmall);
                                   StartCoroutine(CreateTutorialModal(false));
                                 }});
  if (TutorialManager::IsTutorial(TutorialType::Revival, TutorialStep::Start))
    StartCoroutine(CreateTutorialModal(true));
}

bool WanderlingUI::IsInYear(const Network::Response::RevivalEvent::List& row,
                            const Network::Response::MasterEvent::List& event, int year) {
  // A row with `is_revival` 1 passes every filter: an event of 2021 that has been started also
  // shows under 2023.
  return year == 0 || row.is_revival == 1 || StartYear(event) == year;
}

void WanderlingUI::SetList(int year) {
  const auto cached = CachedRevivalRows();
  // Without a cached reply the tabs and the stored year stay as they were; an empty reply goes on
  // and clears the tabs.
  if (cached.IsNull()) return;
  if (setYear) setYear(year);
  SceneWanderling::year() = year;

  // The sort works on a copy and leaves the order of the cached rows alone.
  const Array<RevivalRow> rows = cached.Clone();
  rows.Sort(&WanderlingUI::SortEvent);
  // Emptied before FirstSelect starts, because that waits for the pool to fill and could otherwise
  // pick a tab of the previous list.
  pool.Clear();

  bool preselected = false;
  int& wanted = SceneWanderling::option().selectEventId;
  if (wanted != 0) {
    const auto row = FindCachedRevival(wanted);
    const auto event = row ? Network::ResponseCache::GetMasterEvent(wanted) : nullptr;
    if (row && event && IsInYear(*row, *event, year)) {
      StartCoroutine(FirstSelect(event->id));
      preselected = true;
    }
  }
  // Cleared whether or not it could be used, so that a later change of the year does not jump back
  // to this event. `wanted` is a reference, so this writes to the shared option.
  wanted = 0;

  Array<Shared<::UI::LazyScrollItem>> items = Array<Shared<::UI::LazyScrollItem>>::Empty();
  const Vec2 tabSize = togglePrefab->transform()->rect().size();
  for (const auto& row : rows) {
    if (!row || !IsOpenYet(*row)) continue;
    const auto event = Network::ResponseCache::GetMasterEvent(row->event_id);
    if (!event || !IsInYear(*row, *event, year)) continue;
    // `items` is empty only until the first row has passed the filter, so without a requested
    // event the first tab is the one selected.
    if (items.empty() && !preselected) StartCoroutine(FirstSelect(event->id));
    const int index = items.size();
    const Vec3 pos = GetItemPos(index);
    auto item = MakeShared<::UI::LazyScrollItem>();
    item->pos = pos;
    // The row is as tall as a tab, so every tab counts as in view: the row is short, and the
    // horizontal layout places the tabs.
    item->size = tabSize;
    // Each item captures its own event and row, so a tab can be filled whenever it comes into view
    // without another search of the cache.
    item->onEnter = {this, [this, event, row, index](Vec3 at) -> Ref<Component> {
                       return AddItem(event, row, index, at);
                     }};
    item->onExit = {this,
                    [this](Ref<Component> tab) { pool.Return(tab.As<WanderlingTabToggleUI>()); }};
    items.Add(item);
  }
  lazyScrollController->SetItem(items);
  scrollRect->SetNormalizedPosition({0, 0});
  lazyScrollController->OnScrollValueChanged({0, 0});
  // One build with a single tab hides the arrows for good; a later build does not bring them
  // back, as the screen has always done.
  if (items.size() <= 1) {
    SetActive(leftButton, false);
    SetActive(rightButton, false);
  }
}

// Started re-runs come first, the one closing soonest ahead; the others follow, latest re-run date
// first. With A and B started and closing on the 5th and the 3rd, and C and D not started and
// dated the 1st and the 10th, the order is B, A, D, C. Equal dates compare false both ways, as a
// sort needs.
bool WanderlingUI::SortEvent(const RevivalRow& a, const RevivalRow& b) {
  const bool aRevival = a->is_revival == 1;
  const bool bRevival = b->is_revival == 1;
  if (aRevival != bRevival) return aRevival;
  if (aRevival) return a->CloseDatetime() < b->CloseDatetime();
  return a->RevivalDatetime() > b->RevivalDatetime();
}

Vec3 WanderlingUI::GetItemPos(int index) const {
  Vec3 pos{0, 0, 0};
  // Without a horizontal layout the tabs stack downwards: at a height of 80, index 2 lies at y
  // -160. With one, both values are replaced: spacing 10, left padding 20 and a root 100 high give
  // index 2 x -40 and y 50.
  pos.y = -(togglePrefab->transform()->rect().height * static_cast<float>(index));
  if (const auto layout = toggleRoot->GetComponent<HorizontalLayoutGroup>()) {
    pos.x = -(layout->spacing * static_cast<float>(index) + layout->padding.left);
    pos.y = toggleRoot->transform()->rect().height / 2;
  }
  return pos;
}

Ref<Component> WanderlingUI::AddItem(MasterEventRow event, RevivalRow revival, int /*index*/,
                                     Vec3 pos) {
  const Ref<WanderlingTabToggleUI> tab = pool.Get(togglePrefab->transform()->parent());
  tab->gameObject()->name = fmt::format("Tab{}", event->id);
  // A pooled tab may still carry another event, so it is filled anew each time; its select action
  // leads to SetEvent.
  tab->Init(event, revival, {this, &WanderlingUI::SetEvent});
  tab->transform()->SetLocalPosition(pos);
  return tab;
}

// Tabs exist only once the scroller has asked for them, so this waits frame by frame, first for
// any tab and then for the wanted one. The wait ends by itself if the screen is destroyed.
Step WanderlingUI::FirstSelect(int eventId) {
  const Ref<WanderlingUI> self = this;
  while (self && pool.All().empty()) co_await NextFrame();
  while (self) {
    const int index = TabIndexOf(eventId);
    if (index >= 0) {
      pool.All()[index]->Select();
      // Divided by the number of tabs, not by the last index: among 8 tabs, index 2 scrolls to
      // 0.25 and index 7 to 0.875.
      scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(index) /
                                                  static_cast<float>(pool.All().size()));
      co_return;
    }
    co_await NextFrame();
  }
}

// The index follows the pool's order, which is also the order the arrows step through. Gives -1
// when no tab shows the event.
int WanderlingUI::TabIndexOf(int eventId) const {
  const auto& tabs = pool.All();
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i] && tabs[i]->eventId() == eventId) return static_cast<int>(i);
  }
  return -1;
}

void WanderlingUI::TurnPage(std::string_view outClip, std::string_view inClip) {
  const Ref<Animation> current = isFirstSelect ? viewAnim01 : viewAnim02;
  // The panel that leaves is picked before this flip and the one that comes in after it.
  isFirstSelect = !isFirstSelect;
  const Ref<Animation> next = isFirstSelect ? viewAnim01 : viewAnim02;
  current->Play(outClip);
  next->Play(inClip);
}

void WanderlingUI::SetEvent(MasterEventRow event, RevivalRow revival) {
  selectEventId_ = event->id;
  // A tapped tab turns the page here, while the arrows have already turned it. A second turn would
  // flip back to the panel that had just left.
  if (!isMove) TurnPage("Swipe_C_L", "Swipe_R_C");
  CurrentView()->SetEvent(event, revival);
  // Used up by this one selection, so the next direct tap turns the page again.
  isMove = false;
}

void WanderlingUI::SelectTab(int index) {
  isMove = true;
  // Select calls SetEvent before it returns, so `isMove` has to be set by then.
  pool.All()[index]->Select();
}

void WanderlingUI::SelectLeft() {
  const int count = static_cast<int>(pool.All().size());
  if (count <= 1) return;
  const int current = TabIndexOf(selectEventId_);
  // Wraps around: with 5 tabs, index 0 goes to 4. An event without a tab (-1) goes to the last one
  // too.
  const int target = current <= 0 ? count - 1 : current - 1;
  isMove = true;
  TurnPage("Swipe_C_R", "Swipe_L_C");
  SelectTab(target);
}

void WanderlingUI::SelectRight() {
  const int count = static_cast<int>(pool.All().size());
  if (count <= 1) return;
  const int current = TabIndexOf(selectEventId_);
  // Wraps the other way: with 5 tabs, index 4 goes to 0, and so does an event without a tab.
  const int target = current < 0 || current >= count - 1 ? 0 : current + 1;
  isMove = true;
  // Turned before the tab is selected, because SetEvent then fills the current panel without
  // turning the page.
  TurnPage("Swipe_C_L", "Swipe_R_C");
  SelectTab(target);
}

// `bChecked` limits a drag to one page turn; it is set when the page turns and cleared when the
// next drag begins.
void WanderlingUI::OnBeginDrag(const PointerEventData& /*data*/) { bChecked = false; }

void WanderlingUI::OnDrag(const PointerEventData& data) {
  if (bChecked) return;
  // A drag steep enough to be no page turn, or too short to be a drag at all, is no swipe.
  const std::optional<int> step = Common::SidewaysStep(
      data.position - data.pressPosition, Common::SettingValue::swipeJudgmentDistance());
  // Nothing decided yet; the next drag event is judged again, still measured from where the press
  // began.
  if (!step) return;
  // Both panels stop taking taps before the step is looked at, so a drag that yields 0 blocks them
  // as well. Such a drag leaves `bChecked` unset and may still turn the page later.
  view01->TapStop();
  view02->TapStop();
  if (*step == 0) return;
  *step > 0 ? SelectLeft() : SelectRight();
  bChecked = true;
}

void WanderlingUI::OnEndDrag(const PointerEventData& /*data*/) {
  // Both panels are released, as OnDrag stops both; each runs the wait as its own coroutine.
  view01->StartCoroutine(view01->WaitTap());
  view02->StartCoroutine(view02->WaitTap());
}

// Called by a panel when its event has started. The cached row is changed first, so that a list
// built later sees the event as started and without a free start; the tab, if there is one, is
// told afterwards, as Revival reads the flag from its row.
void WanderlingUI::ChangeOpen(int eventId) {
  if (const auto row = FindCachedRevival(eventId)) {
    row->is_revival = 1;
    row->is_free = 0;
  }
  const int index = TabIndexOf(eventId);
  if (index >= 0) pool.All()[index]->Revival();
}

// Only the current panel asks for its detail again; the tabs are not rebuilt.
void WanderlingUI::Reload() { CurrentView()->SetEventLoadData(); }

void WanderlingUI::ToggleFilter() {
  SePlayer::PlaySE(SeId::DecideSmall);
  if (filterObj->activeSelf()) {
    FilterOff();
  } else {
    OpenFilter();
  }
}

void WanderlingUI::OpenFilter() {
  SetActive(filterObj, true);
  SetArrow(kArrowOpen);
  // While the filter is open, the back button closes it. FilterOff takes the same action off
  // again, whichever way the filter is closed.
  BackButtonManager::SetBackAction({this, &WanderlingUI::FilterOff});
}

void WanderlingUI::FilterOff() {
  SetActive(filterObj, false);
  SetArrow(kArrowClosed);
  BackButtonManager::DelBackAction({this, &WanderlingUI::FilterOff});
}

void WanderlingUI::SetArrow(float degrees) {
  filterButtonArrowImageTransform->SetLocalEulerAngles({0, 0, degrees});
}

void WanderlingUI::CreateFilter() {
  SetActive(filterPrefab, false);
  // The screen is built again at every return to the app: the entries of the last build would
  // stay beside the new ones, each year listed twice.
  for (const auto& entry : filters) {
    if (entry) Destroy(entry->gameObject());
  }
  filters.clear();
  // With no year collected, the filter still offers the entry for all years.
  const std::vector<int> shown = years.empty() ? std::vector<int>{0} : years;
  for (const int year : shown) {
    const Ref<WanderlingFilterToggleUI> entry =
        Instantiate<WanderlingFilterToggleUI>(filterPrefab, filterPrefab->transform()->parent());
    entry->gameObject()->name = fmt::format("Year{}", year);
    SetActive(entry, true);
    entry->Init(year, {this, [this](int chosen) {
                         SetList(chosen);
                         FilterOff();
                         SetText(filterButtonText, WanderlingFilterToggleUI::YearText(chosen));
                       }});
    // Kept so that the next build can destroy it.
    filters.push_back(entry);
  }
}

Step WanderlingUI::CreateTutorialModal(bool isTutorial) {
  const Ref<WanderlingUI> self = this;
  // Notice toasts are held back while the modal is open and allowed again after it closes.
  NoticeWid::SetEnableNoticeToast(false);
  co_await NextFrame();
  co_await TutorialManager::OpenModal(TutorialType::Revival, TutorialStep::Start, nullptr,
                                      !isTutorial, true);
  // Only the automatic first showing moves the tutorial on; opening it from the help button leaves
  // the progress alone.
  if (isTutorial)
    TutorialManager::SetTutorialStep(TutorialType::Revival, TutorialStep::AdvPrologue, true);
  NoticeWid::SetEnableNoticeToast(true);
}

}  // namespace TAVRO::SceneWanderling
