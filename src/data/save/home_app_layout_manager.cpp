/*
 * Maintains the numbered icon slots behind the home screen, kept in step with the master table,
 * the release date of the weekly quest and the running events. CheckVersion can empty the app
 * list, AddIcons fills it up, and RemoveWeekQuest and FixIcons then trim what AddIcons added
 * without looking at dates or events. The lists hold shared slots, so the helpers can filter a
 * list and still write to the slots it holds. Changes to the app list and dock rely on renumbering
 * to keep each page counting from 1.
 */
#include "data/save/home_app_layout_manager.h"

#include "data/home/app_icon_paths.h"
#include "data/home/event_icon_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using Network::HomeIcon;
using Slot = HomeAppLayoutManager::LayoutData;
using Placement = HomeAppLayoutManager::AppPlacementType;
using MasterIconRow = Response::MasterHomeIcon::List;

// The page stays 0. The number is the list's size plus one, which sorts the slot last on that page
// if the list was renumbered before: with 5 slots no number exceeds 5, and the new one gets 6.
void AppendSlot(Rows<Slot>& slots, HomeIcon app, Placement placement = Placement::List) {
  using Home::AppIconPaths;
  slots.push_back(MakeShared<Slot>(
      {.appType = app,
       .layoutNumber = static_cast<int>(slots.size()) + 1,
       .iconTexPath = app == HomeIcon::Event
                          ? ""
                          : AppIconPaths::GetTexPath(AppIconPaths::HomeIconToTexType(app), ""),
       .placementType = placement}));
}

// Numbers 2 and 5 on page 0 and 4 on page 1 become 1 and 2 on page 0 and 1 on page 1.
void ResetLayoutNumber(Rows<Slot>& slots) {
  SortBy(slots, [](const Slot& slot) { return std::pair(slot.pageNo, slot.layoutNumber); });
  const Slot* previous = nullptr;
  for (const auto& slot : slots) {
    // The previous slot already carries its new number here, so adding one leaves no gap.
    slot->layoutNumber =
        previous && previous->pageNo == slot->pageNo ? previous->layoutNumber + 1 : 1;
    previous = slot.get();
  }
}

Rows<Slot> SlotsOf(const Rows<Slot>& slots, HomeIcon app) {
  return FilterRows(slots, [&](const Slot& slot) { return slot.appType == app; });
}

// Takes out the one slot that was found; a second slot of the same type stays.
void RemoveFirstSlot(Rows<Slot>& slots, HomeIcon app) {
  std::erase(slots, FindFirst(slots, &Slot::appType, app));
}

int Largest(const Rows<Slot>& slots, int Slot::*field) {
  int largest = 0;
  for (const auto& slot : slots) largest = std::max(largest, (*slot).*field);
  return largest;
}

// Without a date from the server the quest counts as not released.
bool IsWeekQuestReleased() {
  const auto release =
      ServerSettingManager::GetDateTime(Network::ServerSettingType::WeekQuestRelease);
  return release && *release <= GameTimer::Now();
}

}  // namespace

// The app list and the dock stay empty and the version 0, so the first CheckVersion takes its
// rebuilding path.
HomeAppLayoutManager::HomeAppLayoutManager() {
  for (HomeIcon app : {HomeIcon::Phone, HomeIcon::Chat, HomeIcon::Vestaire})
    AppendSlot(layoutLefts, app);
}

void HomeAppLayoutManager::CheckVersion() {
  // Without a master row the icon never gets a slot, and each build would wipe the layout anew.
  const bool weekQuestArrives = IsWeekQuestReleased() &&
                                SlotsOf(layoutAppList, HomeIcon::Weekquest).empty() &&
                                FindFirst(CurrentMaster().master_home_icon.list,
                                          &MasterIconRow::type, ToInt(HomeIcon::Weekquest));
  // A rebuild costs the player's arrangement, but lets AddIcons lay out the whole list in master
  // order; otherwise it would append the arriving quest at the end.
  if (version == CurrentVersion && !layoutDockAppList.empty() && !weekQuestArrives) return;

  layoutAppList.clear();
  layoutDockAppList.clear();
  // AddIcons fills only the app list, so the dock has to get its icons here.
  for (HomeIcon app : {HomeIcon::Quest, HomeIcon::Gacha, HomeIcon::Card})
    AppendSlot(layoutDockAppList, app, Placement::Dock);
  version = CurrentVersion;
}

// Dropping ended events before AddIcons runs means a new event gets a fresh slot at the end of
// page 0. If the old slot were still there, FixIcons would hand its place to the new event.
void HomeAppLayoutManager::RemoveEndedEvent(const Rows<EventIconData>& icons,
                                            const Rows<EventIconData>& rivivalGachas) {
  std::erase_if(layoutAppList, [&](const Shared<Slot>& slot) {
    if (slot->appType == HomeIcon::Revivalgacha) return rivivalGachas.empty();
    return slot->appType == HomeIcon::Event &&
           (slot->eventId == 0 || !FindFirst(icons, &EventIconData::EventID, slot->eventId));
  });
  ResetLayoutNumbers();
}

void HomeAppLayoutManager::AddIcons(const Response::MasterHomeIcon& master) {
  auto rows = NonNullRows(master.list);
  // Page and sort decide only the order of appending; neither is copied into the slot.
  SortBy(rows, [](const MasterIconRow& row) { return std::pair(row.page, row.sort); });
  size_t eventRows = 0;
  for (const auto& row : rows) {
    const HomeIcon app{row->type};
    // The nth event row asks for n event slots, any other row for one. With one event slot present
    // and three event rows, the first row adds nothing and the other two add one each.
    const size_t wanted = app == HomeIcon::Event ? ++eventRows : 1;
    if (SlotsOf(layoutAppList, app).size() < wanted) AppendSlot(layoutAppList, app);
  }
  ResetLayoutNumber(layoutAppList);
}

// Has to follow AddIcons, which adds the quest's slot whatever the date. The missing slot is also
// how CheckVersion notices that the quest has arrived.
void HomeAppLayoutManager::RemoveWeekQuest() {
  if (IsWeekQuestReleased()) return;
  RemoveFirstSlot(layoutAppList, HomeIcon::Weekquest);
  ResetLayoutNumbers();
}

// Slots already bound to a running event keep it and their place. With events 7, 8 and 9 and slots
// bound to 8, 0, 0 and 0, the first stays, the next two get 7 and 9, and the last is dropped.
// Events beyond the number of slots get none.
void HomeAppLayoutManager::FixIcons(const Rows<EventIconData>& eventIcons,
                                    const Rows<EventIconData>& revivalGachas) {
  if (revivalGachas.empty()) RemoveFirstSlot(layoutAppList, HomeIcon::Revivalgacha);

  Rows<EventIconData> unplaced = eventIcons;
  Rows<Slot> freeSlots;
  for (const auto& slot : SlotsOf(layoutAppList, HomeIcon::Event)) {
    const auto icon = FindFirst(unplaced, &EventIconData::EventID, slot->eventId);
    if (icon && slot->eventId != 0) {
      // Each event is used up by its first slot, so a second slot bound to the same event counts
      // as free.
      std::erase(unplaced, icon);
    } else {
      freeSlots.push_back(slot);
    }
  }
  for (size_t i = 0; i < freeSlots.size(); ++i) {
    if (i < unplaced.size()) {
      freeSlots[i]->eventId = unplaced[i]->EventID();
    } else {
      std::erase(layoutAppList, freeSlots[i]);
    }
  }
  ResetLayoutNumber(layoutAppList);
}

Rows<Slot>* HomeAppLayoutManager::EditableList(Home::AppCreatePosType type) {
  if (type == Home::AppCreatePosType::List) return &layoutAppList;
  return type == Home::AppCreatePosType::Dock ? &layoutDockAppList : nullptr;
}

// The slot's own page and number, not its position in the vector, decide where the renumbering
// puts it.
void HomeAppLayoutManager::AddLayout(Home::AppCreatePosType type, Shared<Slot> data) {
  if (Rows<Slot>* slots = EditableList(type); slots && !Contains(*slots, data))
    slots->push_back(std::move(data));
  ResetLayoutNumbers();
}

bool HomeAppLayoutManager::RemoveLayoutData(Home::AppCreatePosType type, Shared<Slot> data) {
  Rows<Slot>* slots = EditableList(type);
  if (!slots || std::erase(*slots, data) == 0) return false;
  ResetLayoutNumbers();
  return true;
}

void HomeAppLayoutManager::ResetLayoutNumbers() {
  ResetLayoutNumber(layoutAppList);
  ResetLayoutNumber(layoutDockAppList);
}

int HomeAppLayoutManager::MaxRightPageNo() const { return Largest(layoutRights, &Slot::pageNo); }

Rows<Slot> HomeAppLayoutManager::GetPageData(int pageNo) const {
  return FilterRows(layoutRights, [&](const Slot& slot) { return slot.pageNo == pageNo; });
}

// A page without slots gives 0.
int HomeAppLayoutManager::GetMaxRightLayoutNumber(int page) const {
  return Largest(GetPageData(page), &Slot::layoutNumber);
}

void HomeAppLayoutManager::ResetLeftLayoutNumber() { ResetLayoutNumber(layoutLefts); }
void HomeAppLayoutManager::ResetRightLayoutNumber() { ResetLayoutNumber(layoutRights); }

// A null entry of a stored list reads as no slot at all, and the first renumbering would read it.
void HomeAppLayoutManager::OnAfterDeserialize() {
  for (Rows<Slot>* slots : {&layoutLefts, &layoutRights, &layoutAppList, &layoutDockAppList})
    *slots = NonNullRows(*slots);
}

}  // namespace TAVRO::Data
