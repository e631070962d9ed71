#include "home/icons/app_menu_manager.h"

#include "data/home/event_icon_manager.h"
#include "data/save/save_data.h"
#include "data/store_support.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/chara/home_character.h"
#include "home/icons/app_table.h"
#include "home/system/home_system.h"
#include "net/master/master_tables.h"

namespace TAVRO::Home {
namespace {

using Data::EventIconData;
using Data::EventIconManager;
using Network::HomeIcon;
using Slot = Data::HomeAppLayoutManager::LayoutData;

Data::Rows<EventIconData> RevivalGachaIcons(const Data::Rows<EventIconData>& icons) {
  return Data::FilterRows(icons, [](const EventIconData& icon) {
    return icon.IconType() == ToInt(EventIconManager::ExtendEventIconType::RevivalGacha);
  });
}

}  // namespace

COMPONENT(AppMenuManager)

void AppMenuManager::CreateAppMenus() {
  auto& save = Data::SaveData::Instance();
  auto& layout = save.layoutMng;
  const Data::Rows<EventIconData> events = EventIconManager::GetSortedEventIcons();
  const Data::Rows<EventIconData> revivals = RevivalGachaIcons(events);
  layout.CheckVersion();
  layout.RemoveEndedEvent(events, revivals);
  layout.AddIcons(Data::CurrentMaster().master_home_icon);
  layout.RemoveWeekQuest();
  layout.FixIcons(events, revivals);
  save.Save();

  MakeIcons();
  uninstallZone->SetActive(false);
}

void AppMenuManager::MakeIcons() {
  for (const Ref<Icon>& icon : icons) {
    // At once: the layout groups place the new icons in this frame.
    if (icon) DestroyImmediate(icon->gameObject());
  }
  icons.clear();
  const auto& layout = Data::SaveData::Instance().layoutMng;
  for (const auto& slot : layout.LayoutAppList()) AddIcon(appGrid, slot, AppCreatePosType::List);
  for (const auto& slot : layout.LayoutDockAppList()) AddIcon(dock, slot, AppCreatePosType::Dock);
}

void AppMenuManager::AddIcon(const Ref<Transform>& parent, const Shared<Slot>& slot,
                             AppCreatePosType pos) {
  if (!FindApp(slot->appType)) return;
  // An event's slot waits empty until an event is bound to it.
  if (slot->appType == HomeIcon::Event && !EventIconManager::GetIconData(slot->eventId)) return;
  const Ref<GameObject> made = Instantiate(iconPrefab, parent);
  made->SetActive(true);
  const auto icon = made->GetComponent<Icon>();
  icon->Initialize(slot, pos);
  icons.push_back(icon);
}

void AppMenuManager::SaveAndRemake() {
  auto& save = Data::SaveData::Instance();
  save.layoutMng.ResetLayoutNumbers();
  save.Save();
  MakeIcons();
}

void AppMenuManager::SetEditing(bool editing) { uninstallZone->SetActive(editing); }

void AppMenuManager::DropIcon(const Ref<Icon>& icon, Vec2 point) {
  SetEditing(false);
  if (ContainsScreenPoint(*uninstallZone->transform(), point)) {
    UnInstallAppIcon(icon);
  } else if (const Ref<Icon> target = IconAt(point, icon)) {
    ReorderIcon(icon, target);
  } else if (icon->Position() == AppCreatePosType::List && ContainsScreenPoint(*dockZone, point)) {
    MoveToDock(icon);
  }
}

void AppMenuManager::ReorderIcon(const Ref<Icon>& icon, const Ref<Icon>& target) {
  if (icon->Position() != target->Position()) {
    if (icon->Position() == AppCreatePosType::List) MoveToDock(icon);
    return;
  }
  const int from = icon->Layout()->layoutNumber;
  const int to = target->Layout()->layoutNumber;
  if (from == to) return;
  for (const auto& slot : SlotsOf(icon->Position())) {
    const int number = slot->layoutNumber;
    if (from < to && number > from && number <= to) --slot->layoutNumber;
    if (from > to && number >= to && number < from) ++slot->layoutNumber;
  }
  icon->Layout()->layoutNumber = to;
  SaveAndRemake();
}

void AppMenuManager::MoveToDock(const Ref<Icon>& icon) {
  auto& layout = Data::SaveData::Instance().layoutMng;
  const auto& docked = layout.LayoutDockAppList();
  // Two event icons are the same app only when they show the same event.
  const Shared<Slot> dragged = icon->Layout();
  const bool alreadyDocked = std::ranges::any_of(docked, [&](const auto& slot) {
    return slot->appType == dragged->appType &&
           (dragged->appType != HomeIcon::Event || slot->eventId == dragged->eventId);
  });
  if (icon->Position() != AppCreatePosType::List || alreadyDocked || docked.size() >= kDockCapacity)
    return;
  const Shared<Slot> old = icon->Layout();
  layout.RemoveLayoutData(AppCreatePosType::List, old);
  // An event's icon keeps its event on the dock.
  layout.AddLayout(
      AppCreatePosType::Dock,
      MakeShared<Slot>({.appType = old->appType,
                        .layoutNumber = old->layoutNumber + 1,
                        .iconTexPath = old->iconTexPath,
                        .eventId = old->eventId,
                        .placementType = Data::HomeAppLayoutManager::AppPlacementType::Dock}));
  SaveAndRemake();
}

void AppMenuManager::UnInstallAppIcon(const Ref<Icon>& icon) {
  if (IsUninstalling()) return;
  const Shared<Slot> slot = icon->Layout();
  const auto& slots = SlotsOf(icon->Position());
  // The app goes to the end of its grid, where it comes back.
  const auto last =
      std::ranges::max_element(slots, {}, [](const auto& row) { return row->layoutNumber; });
  if (last != slots.end() && *last != slot) ReorderIcon(icon, IconOf(*last));
  uninstallingSlot = slot;
  uninstalling = StartCoroutine(UninstallProc(slot));
}

void AppMenuManager::FinishUninstallAtOnce() {
  if (!IsUninstalling()) return;
  std::exchange(uninstalling, {}).Stop();
  if (const Ref<Icon> icon = IconOf(uninstallingSlot)) icon->SetShown(true);
  for (const Ref<Icon>& icon : icons) icon->SetEnableLongPress(true);
}

Step AppMenuManager::UninstallProc(Shared<Slot> slot) {
  for (const Ref<Icon>& icon : icons) icon->SetEnableLongPress(false);
  IconOf(slot)->SetShown(false);
  const Ref<HomeCharacter> character = HomeSystem::Instance()->Character();
  co_await character->Play("deleted_app");
  co_await Seconds(kInstallDelaySeconds);
  if (const Ref<Icon> icon = IconOf(slot)) icon->PlayInstall();
  character->React("reinstall_app");
  for (const Ref<Icon>& icon : icons) icon->SetEnableLongPress(true);
}

const Data::Rows<Slot>& AppMenuManager::SlotsOf(AppCreatePosType pos) {
  const auto& layout = Data::SaveData::Instance().layoutMng;
  return pos == AppCreatePosType::List ? layout.LayoutAppList() : layout.LayoutDockAppList();
}

Ref<AppMenuManager::Icon> AppMenuManager::IconAt(Vec2 point, const Ref<Icon>& except) const {
  for (const Ref<Icon>& icon : icons) {
    if (icon && icon != except && ContainsScreenPoint(*icon->Rect(), point)) return icon;
  }
  return nullptr;
}

Ref<AppMenuManager::Icon> AppMenuManager::IconOf(const Shared<Slot>& slot) const {
  for (const Ref<Icon>& icon : icons) {
    if (icon && icon->Layout() == slot) return icon;
  }
  return nullptr;
}

void AppMenuManager::UpdatePlayableInfo(HomeIcon app) {
  for (const Ref<Icon>& icon : icons) {
    if (icon && (app == HomeIcon{} || icon->AppType() == app)) icon->UpdatePlayableInfo();
  }
}

Ref<AppMenuManager::Icon> AppMenuManager::GetIcon(HomeIcon app) const {
  for (const Ref<Icon>& icon : icons) {
    if (icon && icon->AppType() == app) return icon;
  }
  return nullptr;
}

std::vector<int> AppMenuManager::GetActiveEventIcons() const {
  std::vector<int> ids;
  for (AppCreatePosType pos : {AppCreatePosType::List, AppCreatePosType::Dock}) {
    for (const auto& slot : SlotsOf(pos)) {
      if (slot->appType == HomeIcon::Event) ids.push_back(slot->eventId);
    }
  }
  return ids;
}

}  // namespace TAVRO::Home
