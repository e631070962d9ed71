/*
 * Holds a list of events that feeds three things: the small pictures, the list a tap opens and the
 * summed badge. The pictures stop at a limit, but the full list is kept, so the other two cover
 * every event.
 */
#include "home/icons/event_folder_menu_ui.h"

#include "content/localize/localize_manager.h"
#include "home/events/event_list_ui.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/event_menu_ui.h"
#include "home/icons/kinds/menu_icon_kind.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(EventFolderMenuUI)
MENU_ICON_KIND(Eventlist, EventFolderMenuUI)

void EventFolderMenuUI::Awake() {
  MenuIconBase::Awake();
  // Looked up by path only when the field was not set.
  if (!eventIconRoot) eventIconRoot = transform()->Find("Button/Grid");
  // A tap opens the list over the home rather than an app, without a sound of its own.
  isPlayLoadScene = false;
  isPlaySoundOnPress = false;
  isAutoUpdatePlayableInfo = true;
  RegistPressAction({this, &EventFolderMenuUI::DrawEventIcons}, true);
}

void EventFolderMenuUI::CreateInFolderIcon(Data::Rows<Data::EventIconData> eventDatas,
                                           Network::HomeIcon baseIcon) {
  icons = std::move(eventDatas);
  baseAppType = baseIcon;
  // With 6 events, 4 get a picture and all 6 stay in `icons`.
  for (size_t index = 0; index < icons.size() && index < IconMaxNum; ++index)
    AddEventIcon(icons[index]->EventID());
  SetAppNameText();
}

void EventFolderMenuUI::AddEventIcon(int event_id) {
  // Counts the children already there, so the limit also holds for single additions from outside.
  if (!eventIconRoot || eventIconRoot->childCount() >= IconMaxNum) return;
  AppIconCreator::CreateEventFolderInIcon(eventIconRoot, event_id);
}

void EventFolderMenuUI::DrawEventIcons() { EventList::EventListUI::Open(icons, AppName()); }

std::string EventFolderMenuUI::AppName() const {
  return baseAppType == Network::HomeIcon::Wanderling
             ? Localize::LocalizeManager::Get("HOME_APP_WNLIST")
             : "";
}

void EventFolderMenuUI::_UpdatePlayableInfo() {
  int count = 0;
  // Events without a picture count too: 6 events with 1 each give 6.
  for (const auto& icon : icons) count += EventMenuUI::GetBadgeCount(icon->EventID());
  SetIsDrawNumber(true);
  SetBadgeCount(count);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
