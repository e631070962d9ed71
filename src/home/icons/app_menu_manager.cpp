#include "home/icons/app_menu_manager.h"

#include "data/home/event_icon_manager.h"
#include "data/save/save_data.h"
#include "data/store_support.h"
#include "home/icons/app_table.h"
#include "home/icons/menu_icon_base.h"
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

  for (const Ref<Icon>& icon : icons) {
    if (icon) Destroy(icon->gameObject());
  }
  icons.clear();
  for (const auto& slot : layout.LayoutAppList())
    AddIcon(appGrid, slot->appType, slot->iconTexPath);
  for (const auto& slot : layout.LayoutDockAppList())
    AddIcon(dock, slot->appType, slot->iconTexPath);
}

void AppMenuManager::AddIcon(const Ref<Transform>& parent, HomeIcon app,
                             const std::string& texPath) {
  // An event's icon is drawn from the event; the home has no event icons yet.
  if (!FindApp(app) || app == HomeIcon::Event) return;
  const Ref<GameObject> made = Instantiate(iconPrefab, parent);
  made->SetActive(true);
  const auto icon = made->GetComponent<Icon>();
  icon->Initialize(app, texPath);
  icons.push_back(icon);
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
  for (const auto& slot : Data::SaveData::Instance().layoutMng.LayoutAppList()) {
    if (slot->appType == HomeIcon::Event) ids.push_back(slot->eventId);
  }
  return ids;
}

}  // namespace TAVRO::Home
