/*
 * Decides which app and event icons the home shows, builds the pages and the dock from the saved
 * layout, and handles moving, removing and bringing back an icon. CreateAppMenus clears the grids,
 * has GetAppIconLayouts bring the layout in line with the current events, and hands it to
 * RebuildGrids, after which SettleIcons records where the icons rest. The static switches and page
 * calls go through the one registered instance and do nothing, or give a neutral value, without
 * it. Moving an icon touches both a grid and the shared layout, which have to stay in step.
 */
#include "home/icons/app_menu_manager.h"

#include <algorithm>
#include <set>

#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "data/shop/sale_data_manager.h"
#include "data/store_support.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/layout/layout_controller.h"
#include "home/chara/character_manager.h"
#include "home/chara/reaction_condition.h"
#include "home/icons/app_grid_ui.h"
#include "home/icons/app_icon_dock_ui.h"
#include "home/icons/app_scroll_rect.h"
#include "home/icons/app_uninstall_zone.h"
#include "home/icons/event_menu_ui.h"
#include "home/system/home_system.h"
#include "net/master/master_tables.h"

namespace TAVRO::SceneHome::UI {
namespace {

using Data::EventIconData;
using Data::EventIconManager;
using Network::EventIconType;
using Network::EventStatus;
using Network::HomeIcon;

/// The sort numbers that place the past events around the folder's own row.
constexpr int kRevivalSortBase = 1073741823;
constexpr int kRevivalGachaSortNo = 1610612733;

struct MenuState {
  Ref<AppMenuManager> instance;
};

MenuState& State() { return Global<MenuState>(); }

bool IsType(const EventIconData& icon, EventIconType type) {
  return icon.IconType() == ToInt(type);
}

// An event that is unknown or has no data counts as Prerelease, which is neither of the two states
// tested for past events, so its icon stays among the ordinary ones.
EventStatus EventStatusOf(int eventId) {
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  return event && event->Data ? static_cast<EventStatus>(event->Data->status)
                              : EventStatus::Prerelease;
}

bool IsRevivalGacha(const EventIconData& icon) {
  if (!IsType(icon, EventIconType::Gacha)) return false;
  const auto gacha = Data::GachaDataManager::Get(icon.TargetID(), true);
  return gacha && gacha->Data && gacha->Data->IsRevival();
}

bool IsRevivalEvent(const EventIconData& icon, EventStatus status) {
  return IsType(icon, EventIconType::EventTop) && EventStatusOf(icon.EventID()) == status;
}

bool IsPastEvent(const EventIconData& icon) {
  return IsRevivalEvent(icon, EventStatus::RevivalRelease) ||
         IsRevivalEvent(icon, EventStatus::RevivalClose);
}

bool HasCome(Network::ServerSettingType setting) {
  const auto time = Data::ServerSettingManager::GetDateTime(setting);
  return time && *time <= App::GameTimer::Now();
}

/// Takes the icons that `pick` chooses out of `icons`, keeping the order of both.
template <class Pick>
AppMenuManager::EventIcons TakeOut(AppMenuManager::EventIcons& icons, Pick pick) {
  AppMenuManager::EventIcons taken;
  // Null entries are left in `icons`; those taken are therefore non-null, which lets SortByEnd
  // read them directly.
  std::erase_if(icons, [&](const Shared<EventIconData>& icon) {
    if (!icon || !pick(*icon)) return false;
    taken.push_back(icon);
    return true;
  });
  return taken;
}

// Soonest end first. An event without data sorts last through the largest date, and events with
// the same end keep their order.
void SortByEnd(AppMenuManager::EventIcons& icons) {
  std::ranges::stable_sort(icons, {}, [](const Shared<EventIconData>& icon) {
    const auto event = Data::EventDataManager::GetByEventID(icon->EventID());
    return event && event->Data ? event->Data->End() : DateTime::MaxValue();
  });
}

}  // namespace

COMPONENT(AppMenuManager)

std::string_view AppMenuManager::AppMenuTagNames(Home::AppCreatePosType position) {
  switch (position) {
    case Home::AppCreatePosType::List:
      return "AppListMenu";
    case Home::AppCreatePosType::Dock:
      return "AppDockMenu";
    default:
      return "";
  }
}

std::string_view AppMenuManager::GetLayoutTagName(Home::AppCreatePosType position) {
  switch (position) {
    case Home::AppCreatePosType::Left:
      return "AppLeftMenu";
    case Home::AppCreatePosType::Right:
      return "AppRightMenu";
    default:
      return "";
  }
}

const AppMenuManager::IconLayoutInfo* AppMenuManager::GetLayoutInfo(
    const Ref<Transform>& rect) const {
  const auto found = std::ranges::find(layoutInfos, rect, &IconLayoutInfo::parentRect);
  return found == layoutInfos.end() ? nullptr : &*found;
}

Ref<AppMenuManager> AppMenuManager::Instance() { return State().instance; }

void AppMenuManager::Awake() {
  // The first manager to wake stays the instance; a second one does not replace it, and OnDestroy
  // clears the slot only for the manager that holds it.
  if (!State().instance) State().instance = this;
  uninstallZone->Enable(false);
}

void AppMenuManager::OnDestroy() {
  if (State().instance == this) State().instance = nullptr;
  BehaviourBase::OnDestroy();
}

bool AppMenuManager::IsFinishedCompulsoryTutorial() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::End);
}

bool AppMenuManager::IsFinishedQuestTutorial() {
  return Tutorial::TutorialManager::IsFinishedQuestTutorial();
}

// After the quest tutorial the icons in their period are the base; before it, but after the
// prologue, only the sale icons; earlier still, none. `bQuest` keeps the events that belong to a
// group, which the home drops.
AppMenuManager::EventIcons AppMenuManager::GetActiveEventIcons(bool bQuest) {
  EventIcons icons;
  if (IsFinishedQuestTutorial()) {
    icons = EventIconManager::GetSortedEventIcons();
    // Null icons go first: RemoveSoldoutSale and RemoveInEventGroup below read each icon
    // unchecked.
    std::erase_if(icons, [](const auto& icon) { return !icon || !icon->IsInPeriod(); });
    // Re-run gachas and past events leave the list here whatever the date. If the release date
    // below has not come, they are not put back and so do not show at all.
    const EventIcons gachas = TakeOut(icons, IsRevivalGacha);
    EventIcons running = TakeOut(
        icons, [](const auto& icon) { return IsRevivalEvent(icon, EventStatus::RevivalRelease); });
    EventIcons closed = TakeOut(
        icons, [](const auto& icon) { return IsRevivalEvent(icon, EventStatus::RevivalClose); });
    if (HasCome(Network::ServerSettingType::RevivalRelease)) {
      SortByEnd(running);
      SortByEnd(closed);
      const int n = static_cast<int>(running.size());
      // Running events get the numbers just under the folder's row, closed ones those just above
      // it. With three running, they get 1073741820 to 1073741822, the folder's row has
      // 1073741823, and the first closed event gets 1073741824.
      for (int i = 0; i < n; ++i) running[i]->Data->sort_no = kRevivalSortBase - n + i;
      for (size_t i = 0; i < closed.size(); ++i)
        closed[i]->Data->sort_no = kRevivalSortBase + 1 + static_cast<int>(i);
      std::ranges::copy(running, std::back_inserter(icons));
      icons.push_back(MenuIcon::EventMenuUI::OwnRow(
          EventIconManager::WanderlingEventId, EventIconManager::ExtendEventIconType::Wanderling,
          "HOME_APP_WANDERLING", kRevivalSortBase));
      std::ranges::copy(closed, std::back_inserter(icons));
      // The re-run gachas themselves stay out; one row stands for them all, and only when there is
      // at least one.
      if (!gachas.empty()) {
        icons.push_back(
            MenuIcon::EventMenuUI::OwnRow(EventIconManager::RivivalGachaEventId,
                                          EventIconManager::ExtendEventIconType::RevivalGacha,
                                          "HOME_APP_REPRODUCTIONGACHA", kRevivalGachaSortNo));
      }
    }
  } else if (IsFinishedCompulsoryTutorial()) {
    icons = EventIconManager::GetIconDatas(EventIconType::Sale);
  }
  RemoveSoldoutSale(icons);
  if (!bQuest) RemoveInEventGroup(icons);
  return icons;
}

std::vector<int> AppMenuManager::ActiveEventIds() {
  std::vector<int> ids;
  for (const auto& icon : GetActiveEventIcons(false)) ids.push_back(icon->EventID());
  return ids;
}

// Cuts the icons out of the caller's list. GetActiveEventIcons has already swapped the loose
// re-run gachas for one row of the home's own, so that row is found by its id.
AppMenuManager::EventIcons AppMenuManager::PopRevivalGachas(EventIcons& icons) {
  return TakeOut(icons, [](const EventIconData& icon) {
    return icon.EventID() == EventIconManager::RivivalGachaEventId || IsRevivalGacha(icon);
  });
}

AppMenuManager::EventIcons AppMenuManager::PopRevivalEvents(EventIcons& icons) {
  return TakeOut(icons, [](const EventIconData& icon) {
    return icon.EventID() == EventIconManager::WanderlingEventId || IsPastEvent(icon);
  });
}

AppMenuManager::EventIcons& AppMenuManager::RemoveSoldoutSale(EventIcons& icons) {
  std::erase_if(icons, [](const Shared<EventIconData>& icon) {
    if (!IsType(*icon, EventIconType::Sale)) return false;
    const auto sale = Data::SaleDataManager::Get(icon->TargetID());
    const auto master = sale ? sale->MasterData() : nullptr;
    // A sale whose data or master row is missing goes, just like one that is bought out.
    return !master || master->IsAllPurchased();
  });
  return icons;
}

AppMenuManager::EventIcons& AppMenuManager::RemoveInEventGroup(EventIcons& icons) {
  // The ids are gathered in a pass of their own because a group may stand after its members in the
  // list. If a group lists events 12 and 13, the icons of both go, but a past event stays even
  // when a group names it.
  std::set<int> grouped;
  for (const auto& icon : icons) {
    if (!IsType(*icon, EventIconType::EventGroup) || !icon->Data) continue;
    for (const auto& member : icon->Data->event_group) grouped.insert(member->id);
  }
  std::erase_if(icons, [&](const Shared<EventIconData>& icon) {
    return grouped.contains(icon->EventID()) && !IsPastEvent(*icon);
  });
  return icons;
}

AppMenuManager::AppIconLayouts AppMenuManager::GetAppIconLayouts(bool bSaveLayout) {
  auto& save = Data::SaveData::Instance();
  // The result points at the live layout in the save data, so the changes below take effect in
  // memory even with `bSaveLayout` false; the flag only decides whether they are saved at once.
  AppIconLayouts result{.layout = &save.layoutMng};
  EventIcons icons = GetActiveEventIcons(false);
  // The past ones are taken out before the layout is touched: RemoveEndedEvent and FixIcons get
  // the ordinary events and the gacha row apart, and the past events travel to the grids
  // separately in `revivalEvent`.
  result.revivalGacha = PopRevivalGachas(icons);
  result.revivalEvent = PopRevivalEvents(icons);
  auto& layout = save.layoutMng;
  layout.CheckVersion();
  layout.RemoveEndedEvent(icons, result.revivalGacha);
  layout.AddIcons(Data::CurrentMaster().master_home_icon);
  layout.RemoveWeekQuest();
  layout.FixIcons(icons, result.revivalGacha);
  if (bSaveLayout) save.Save();
  return result;
}

Step AppMenuManager::CreateAppMenus() {
  for (const Ref<AppGridUI>& grid : AllGrids()) grid->Clear();
  appIconDockUI->ClearIcons();
  // It went with the others: brought back, it would be an icon that no longer exists.
  uninstalledIconInfo = nullptr;
  co_await NextFrame();
  menuCreateDate = App::GameTimer::Now();
  if (Data::CurrentMaster().master_home_icon.list.IsNull()) co_return;
  IsEnableScroll(true);
  RebuildGrids(GetAppIconLayouts(true));
  // RebuildGrids only starts the settling; waiting here means the menus count as made once the
  // icons' resting places are recorded.
  co_await While([this] { return settling.IsRunning(); });
}

void AppMenuManager::RebuildGrids(const AppIconLayouts& layouts) {
  // At once: the new pages take the old ones' places in this frame.
  for (const Ref<AppGridUI>& grid : gridRightObjs) DestroyImmediate(grid->gameObject());
  gridRightObjs.clear();
  appIconDockUI->Initilaize(this, *layouts.layout, layouts.revivalEvent);
  // The app list fills its pages in order; each page holds as many as its grid has room for.
  auto rows = layouts.layout->LayoutAppList();
  // `rows` is a copy, so sorting it leaves the save's own order alone; rows with the same number
  // keep their order.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->layoutNumber; });
  size_t placed = 0;
  // Runs at least once, so an empty layout still has a page. With 45 rows and room for 20 on a
  // page, `placed` goes 20, 40, 45 and three pages are made.
  do {
    const Ref<GameObject> page = Instantiate(pagePrefab, pageContent);
    page->SetActive(true);
    page->name = fmt::format("AppPage{}", gridRightObjs.size() + 1);
    const auto grid = page->GetComponent<AppGridUI>();
    grid->SetPosType(Home::AppCreatePosType::List);
    grid->SetPageNo(static_cast<int>(gridRightObjs.size()));
    const size_t taken =
        grid->Init(this, {rows.begin() + static_cast<std::ptrdiff_t>(placed), rows.end()},
                   layouts.revivalEvent);
    placed += taken;
    gridRightObjs.push_back(grid);
    // A grid that takes nothing would leave `placed` unchanged, and the loop would never end.
    if (taken == 0) break;
  } while (placed < rows.size());
  // A rebuild can come while the last one's icons are still settling; only the step for the new
  // pages may go on.
  settling.Stop();
  settling = StartCoroutine(SettleIcons());
}

Step AppMenuManager::SettleIcons() {
  co_await appScroll->Init(gridRightObjs);
  // The layout groups have placed the icons: that is where they rest. The dock row's icons rest
  // where they were made, inside their slots.
  LayoutRebuilder::ForceRebuildLayoutImmediate(appIconDockUI->transform());
  appIconDockUI->GridList()->ResetPosition();
  for (const Ref<AppGridUI>& grid : gridRightObjs) grid->ResetPosition();
}

// The dock's list is included, so switches and view updates reach it; GetIcon, Icons and GridOf
// leave it out, as it repeats the rows of the pages.
std::vector<Ref<AppGridUI>> AppMenuManager::AllGrids() const {
  std::vector<Ref<AppGridUI>> grids = gridRightObjs;
  grids.push_back(appIconDockUI->GridDock());
  grids.push_back(appIconDockUI->GridList());
  return grids;
}

void AppMenuManager::UpdatePlayableInfo(HomeIcon app) {
  for (const Ref<AppGridUI>& grid : AllGrids()) grid->UpdateView(app);
}

void AppMenuManager::UpdateView(HomeIcon homeIcon) {
  if (const auto self = Instance()) self->UpdatePlayableInfo(homeIcon);
}

void AppMenuManager::ResetBadge() {
  if (const auto self = Instance()) {
    for (const Ref<AppGridUI>& grid : self->gridRightObjs) grid->ResetBadge();
  }
}

// Looks through the pages in order and not the dock: an app found only there gives null.
Ref<AppMenuManager::Icon> AppMenuManager::GetIcon(HomeIcon app) const {
  for (const Ref<AppGridUI>& grid : gridRightObjs) {
    if (const auto icon = grid->GetIcon(app)) return icon;
  }
  return nullptr;
}

std::vector<Ref<AppMenuManager::Icon>> AppMenuManager::Icons() const {
  std::vector<Ref<Icon>> all;
  for (const Ref<AppGridUI>& grid : gridRightObjs)
    std::ranges::copy(grid->Icons(), back_inserter(all));
  std::ranges::copy(appIconDockUI->GridDock()->Icons(), back_inserter(all));
  return all;
}

int AppMenuManager::PageOf(const Ref<Icon>& icon) const {
  for (size_t page = 0; page < gridRightObjs.size(); ++page) {
    if (gridRightObjs[page]->IsContainsIcon(icon)) return static_cast<int>(page);
  }
  return -1;
}

// An icon made after the switches were last set has not been told them, as when MoveAppIconToDock
// makes one; without this it could act differently from its neighbours during editing.
void AppMenuManager::ApplySwitches(const Ref<Icon>& icon) const {
  icon->SetEnableLongPress(isEnableLongPressIcon);
  icon->EnableOnPressAction(isEnableIconPressedAction);
}

void AppMenuManager::EnableUnInstallZone(bool enable) {
  if (const auto self = Instance()) self->uninstallZone->Enable(enable);
}

void AppMenuManager::IsEnableLongPressIcon(bool flag) {
  const auto self = Instance();
  if (!self) return;
  self->isEnableLongPressIcon = flag;
  for (const Ref<AppGridUI>& grid : self->AllGrids()) grid->SetEnableLongPress(flag);
}

void AppMenuManager::IsEnablePressIcon(bool flag) {
  const auto self = Instance();
  if (!self) return;
  self->isEnablePressIcon = flag;
  for (const Ref<AppGridUI>& grid : self->AllGrids()) grid->SetEnablePress(flag);
}

void AppMenuManager::IsEnableIconPressedAction(bool flag) {
  const auto self = Instance();
  if (!self) return;
  self->isEnableIconPressedAction = flag;
  for (const Ref<AppGridUI>& grid : self->AllGrids()) grid->SetEnablePressAction(flag);
}

void AppMenuManager::IsEnableAppButton(bool flag) {
  if (const auto self = Instance()) {
    for (const Ref<AppGridUI>& grid : self->AllGrids()) grid->SetEnableButton(flag);
  }
}

void AppMenuManager::IsEnableScroll(bool flag) {
  if (const auto self = Instance()) self->appScroll->horizontal = flag;
}

// Editing swaps the two ways of touching an icon: the long press goes on as the press action goes
// off, and the reverse on leaving. The dock also closes its list, so the editing works on the
// pages and the dock row.
void AppMenuManager::SetEnableAppEditMode(bool enable) {
  const auto self = Instance();
  if (!self) return;
  self->editMode = enable;
  IsEnableLongPressIcon(enable);
  IsEnableIconPressedAction(!enable);
  self->appIconDockUI->SetEnableEditMode(enable);
}

void AppMenuManager::SetEditing(bool editing) {
  SetEnableAppEditMode(editing);
  EnableUnInstallZone(editing);
}

bool AppMenuManager::IsEditMode() {
  const auto self = Instance();
  return self && self->editMode;
}

int AppMenuManager::CurrentPageIndex() {
  const auto self = Instance();
  return self ? self->appScroll->CurrentPageIndex() : 0;
}

int AppMenuManager::PageCount() {
  const auto self = Instance();
  return self ? self->appScroll->PageMax() : 0;
}

bool AppMenuManager::IsPageMoveFinished() {
  const auto self = Instance();
  return self && self->appScroll->IsPageMoveFinished();
}

void AppMenuManager::MovePage(int index) {
  if (const auto self = Instance()) self->appScroll->Move(index);
}

Ref<AppScrollRect> AppMenuManager::AppScroll() {
  const auto self = Instance();
  return self ? Ref<AppScrollRect>(self->appScroll) : nullptr;
}

Ref<AppIconDockUI> AppMenuManager::Dock() {
  const auto self = Instance();
  return self ? Ref<AppIconDockUI>(self->appIconDockUI) : nullptr;
}

HomeIcon AppMenuManager::ExeAppType() { return Character::ReactionCondition::ExeAppType(); }

// Null for an icon of the dock's list, which makes ReOrderAppIcon, MoveAppIconToDock and
// UnInstallAppIcon do nothing with it.
Ref<AppGridUI> AppMenuManager::GridOf(const Ref<Icon>& icon) const {
  for (const Ref<AppGridUI>& grid : gridRightObjs) {
    if (grid->IsContainsIcon(icon)) return grid;
  }
  const auto dock = appIconDockUI->GridDock();
  return dock->IsContainsIcon(icon) ? dock : nullptr;
}

void AppMenuManager::ReOrderAppIcon(const Ref<Icon>& selectIcon, const Ref<Icon>& changedIcon) {
  const auto self = Instance();
  if (!self || !selectIcon || !changedIcon) return;
  const auto from = self->GridOf(selectIcon);
  // A page icon whose target carries another tag is being moved out of the pages, so it joins the
  // dock instead of being reordered in its own grid.
  if (from && from->PosType() == Home::AppCreatePosType::List &&
      changedIcon->gameObject()->tag != selectIcon->gameObject()->tag) {
    MoveAppIconToDock(selectIcon);
    return;
  }
  if (!from || !from->ReorderAppIcon(selectIcon, changedIcon, false)) return;
  auto& save = Data::SaveData::Instance();
  // The numbers are renewed before the save so that it holds the new order; RebuildGrids sorts the
  // pages by them.
  save.layoutMng.ResetLayoutNumbers();
  save.Save();
}

void AppMenuManager::MoveAppIconToDock(const Ref<Icon>& icon) {
  const auto self = Instance();
  if (!self || !icon || !icon->layoutData()) return;
  const Ref<AppGridUI> dock = self->appIconDockUI->GridDock();
  const Ref<AppGridUI> from = self->GridOf(icon);
  // Only an icon of the app pages joins the dock, and only an app the dock lacks.
  if (!from || from->PosType() != Home::AppCreatePosType::List || !dock->CanAppIconPlaced()) return;
  // The old row is kept in hand before the icon goes: it is still needed to find the row in the
  // layout and to fill the new one.
  const auto old = icon->layoutData();
  const bool docked = std::ranges::any_of(
      dock->Icons(), [&](const Ref<Icon>& there) { return there->AppType() == icon->AppType(); });
  if (docked) return;
  from->RemoveAppIcon(icon);
  auto& layout = Data::SaveData::Instance().layoutMng;
  // The page row has to go too, or the next RebuildGrids would put the app back on a page beside
  // its dock icon.
  layout.RemoveLayoutData(Home::AppCreatePosType::List, old);
  const auto row =
      MakeShared<Data::HomeAppLayoutManager::LayoutData>({.appType = old->appType,
                                                          .layoutNumber = old->layoutNumber + 1,
                                                          .iconTexPath = old->iconTexPath,
                                                          // An event icon keeps its event: made
                                                          // with none, it would show no picture
                                                          // and open nothing.
                                                          .eventId = old->eventId,
                                                          .placementType = old->placementType});
  if (const auto made = dock->AddAppIcon(row)) {
    layout.AddLayout(Home::AppCreatePosType::Dock, row);
    self->ApplySwitches(made);
  }
}

void AppMenuManager::UnInstallAppIcon(const Ref<Icon>& uninstall_icon) {
  const auto self = Instance();
  // One app at a time waits to come back: a second uninstall would stop the first one's step,
  // and the first icon would stay hidden until the next rebuild.
  if (!self || !uninstall_icon || self->IsUninstalling()) return;
  const Ref<AppGridUI> grid = self->GridOf(uninstall_icon);
  if (!grid) return;
  // The app waits at the end of its grid, where it comes back.
  if (const auto last = grid->GetListEndIcon(); last && last != uninstall_icon)
    ReOrderAppIcon(uninstall_icon, last);
  grid->ResetAppIconSibilingIndexs();
  // ReinstallApp finds the icon through this field; without it the hidden icon would not be shown
  // again by that step.
  self->uninstalledIconInfo = uninstall_icon;
  uninstall_icon->InitializeStatus();
  uninstall_icon->HideIcon();
  HomeSystem::UnInstallAppProc();
}

Step AppMenuManager::ReinstallApp(bool skipAnim) {
  const auto self = Instance();
  if (!self) co_return;
  const Ref<Icon> icon = self->uninstalledIconInfo;
  if (!icon) co_return;
  icon->ShowIcon();
  // The button rests while the icon comes back, so the app cannot be tapped open while it is still
  // appearing.
  icon->SetEnableButton(false);
  if (!skipAnim) co_await icon->PlayInstallAnim();
  // The menu may have been rebuilt during the animation, so both references are tested again. The
  // field is emptied only if it still holds this icon, since CreateAppMenus may have cleared it
  // and a newer uninstall filled it.
  if (icon) icon->SetEnableButton(true);
  if (self && self->uninstalledIconInfo == icon) self->uninstalledIconInfo = nullptr;
}

}  // namespace TAVRO::SceneHome::UI
