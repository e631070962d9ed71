#include "home/icons/event_folder_menu_ui.h"

#include "content/localize/localize_manager.h"
#include "home/events/event_list_ui.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/event_badge.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(EventFolderMenuUI)

void EventFolderMenuUI::Awake() {
  MenuIconBase::Awake();
  // A tap opens the list over the home rather than an app.
  isPlayLoadScene = false;
  RegistPressAction({{this, &EventFolderMenuUI::DrawEventIcons}});
}

void EventFolderMenuUI::CreateInFolderIcon(Data::Rows<Data::EventIconData> eventDatas,
                                           Network::HomeIcon baseIcon) {
  icons = std::move(eventDatas);
  baseAppType = baseIcon;
  for (size_t index = 0; index < icons.size() && index < IconMaxNum; ++index)
    AddEventIcon(icons[index]->EventID());
  SetAppNameText();
  UpdatePlayableInfo();
}

void EventFolderMenuUI::AddEventIcon(int event_id) {
  if (eventIconRoot->childCount() >= IconMaxNum) return;
  Home::AppIconCreator::CreateEventFolderInIcon(eventIconRoot, event_id);
}

void EventFolderMenuUI::DrawEventIcons() { EventList::EventListUI::Open(icons, AppName()); }

std::string EventFolderMenuUI::AppName() const {
  return baseAppType == Network::HomeIcon::Wanderling
             ? Localize::LocalizeManager::Get("HOME_APP_WNLIST")
             : "";
}

void EventFolderMenuUI::_UpdatePlayableInfo() {
  int count = 0;
  for (const auto& icon : icons) count += Home::GetEventBadgeCount(icon->EventID());
  SetBadgeCount(count);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
