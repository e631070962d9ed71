/*
 * Builds the home's icons from prefab templates and finds their pictures and names. The overload
 * taking an app type makes a row of its own and passes it to the one taking a row, which
 * instantiates the template, lets the app's kind add the icon component, initializes it and starts
 * the picture's load. All pictures go through LoadTexture, so an icon is returned before a picture
 * still to be fetched has arrived, and it shows its template's until then.
 */
#include "home/icons/app_icon_creator.h"

#include <array>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/events/event_data_manager.h"
#include "data/home/app_table.h"
#include "data/home/event_icon_manager.h"
#include "data/store_support.h"
#include "engine/ui/graphics/image.h"
#include "home/icons/event_menu_ui.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "home/icons/menu_icon_base.h"
#include "net/master/master_tables.h"

namespace TAVRO::SceneHome::UI {
namespace {

using Data::EventIconManager;
using Network::EventIconType;
using Network::HomeIcon;
using OrbisUtil::GeneralImageManager;

/// The templates of the icons, by AppIconCreator::IconType.
constexpr std::string_view appMenu_Base_S_Prefab = "Icon/AppIcon";
constexpr std::string_view appMenu_Base_L_Prefab = "Icon/AppIcon_L";
constexpr std::string_view appMenu_Folder_Prefab = "Icon/AppFolder";
constexpr std::string_view eventFolder_AppIcon_Prefab = "Icon/EventFolderInIcon";
// Indexed by the value of IconType, so a new template must be added at the place its enum value
// has. A value past the end yields no object.
constexpr std::array kTemplates = {appMenu_Base_S_Prefab, appMenu_Base_L_Prefab,
                                   appMenu_Folder_Prefab, eventFolder_AppIcon_Prefab};

/// Where an event's or a sale's picture lies, before the picture's own path.
constexpr std::string_view kEventFolder = "AppIcon/Event/";
constexpr std::string_view kSaleFolder = "AppIcon/Sale/";

/// The ids of the two icons that the home makes itself, and those the server's events have.
bool IsEventId(int eventId) {
  return eventId > 0 || eventId <= EventIconManager::WanderlingEventId;
}

Ref<GameObject> MakeFromTemplate(AppIconCreator::IconType iconType, const Ref<Transform>& parent) {
  const auto index = static_cast<size_t>(iconType);
  if (index >= kTemplates.size()) return nullptr;
  const Ref<GameObject> prefab = Resources::Load<GameObject>(kTemplates[index]);
  if (!prefab) return nullptr;
  const Ref<GameObject> made = Instantiate(prefab, parent);
  made->SetActive(true);
  return made;
}

}  // namespace

Ref<AppIconCreator::Icon> AppIconCreator::CreateAppIcon(const Ref<Transform>& parent,
                                                        IconType iconType, const Shared<Slot>& row,
                                                        int eventId,
                                                        Home::AppCreatePosType position,
                                                        bool fromAnniversary) {
  if (!parent || !row || iconType == IconType::ICON_FOLDER_IN) return nullptr;
  // Either the asked size or the row's type makes a folder, and both ways lead to the folder
  // template and the Eventlist kind. The row keeps its own appType, which PicturePathOf goes by
  // when the row has no path.
  const bool isFolder = iconType == IconType::ICON_FOLDER || row->appType == HomeIcon::Eventlist;
  const HomeIcon appType = isFolder ? HomeIcon::Eventlist : row->appType;
  const Ref<GameObject> made =
      MakeFromTemplate(isFolder ? IconType::ICON_FOLDER : iconType, parent);
  if (!made) return nullptr;
  // An app type without a kind leaves the bare template in its place and makes no icon.
  const auto* kind = MenuIcon::MenuIconKind::Of(appType);
  if (!kind) return nullptr;
  const Ref<Icon> icon = kind->add(*made);
  // Looked up after the kind's add, so that a component put on by it is found too. The event id is
  // in place before Initialize runs.
  if (const auto event = made->GetComponent<MenuIcon::EventMenuUI>())
    event->SetEvent(eventId, fromAnniversary);
  icon->Initialize(row, position);
  LoadTexture(icon->ButtonImage(), PicturePathOf(*row));
  return icon;
}

std::string AppIconCreator::PicturePathOf(const Slot& row) {
  // A path stored in the row wins over one worked out from its app type.
  if (!row.iconTexPath.empty()) return row.iconTexPath;
  const bool eventApp = row.appType == HomeIcon::Event || row.appType == HomeIcon::Wanderling ||
                        row.appType == HomeIcon::Revivalgacha;
  return eventApp ? CreateEventIconTexPath(row.eventId)
                  : Home::AppIconPaths::GetTexPath(
                        Home::AppIconPaths::HomeIconToTexType(row.appType), "");
}

Ref<AppIconCreator::Icon> AppIconCreator::CreateAppIcon(const Ref<Transform>& parent,
                                                        IconType iconType, HomeIcon appType,
                                                        TexType texType, int eventId,
                                                        bool fromAnniversary) {
  // An id that is no event's falls back on the picture of texType. The row made below belongs to
  // this icon alone and is not one of the saved layout's.
  const std::string texPath = IsEventId(eventId) ? CreateEventIconTexPath(eventId)
                                                 : Home::AppIconPaths::GetTexPath(texType, "");
  return CreateAppIcon(
      parent, iconType,
      MakeShared<Slot>({.appType = appType, .iconTexPath = texPath, .eventId = eventId}), eventId,
      Home::AppCreatePosType::Invalid, fromAnniversary);
}

void AppIconCreator::LoadTexture(const Ref<Image>& image, const std::string& path,
                                 Action<bool> onLoaded) {
  // Here onLoaded hears false before this method returns, so a caller must be ready for the answer
  // during the call itself.
  if (!image || path.empty()) {
    if (onLoaded) onLoaded(false);
    return;
  }
  // Told with none when the picture did not come, which keeps the template's.
  const auto shown = [image, onLoaded](Ref<Texture> texture) {
    // The image may be gone by the time its picture comes; then nothing is set and onLoaded hears
    // false.
    if (texture && image) UIBase::SetSprite(image, New<Sprite>(texture));
    if (onLoaded) onLoaded(texture && image);
  };
  GeneralImageManager::Load(path, {image, shown}, GeneralImageManager::LoadType::LoadOrDownload,
                            std::string(kLoadTag));
}

Ref<GameObject> AppIconCreator::CreateEventFolderInIcon(const Ref<Transform>& parent, int eventId) {
  const Ref<GameObject> made = MakeFromTemplate(IconType::ICON_FOLDER_IN, parent);
  if (!made) return nullptr;
  made->name = fmt::format("FolderEvent_{}", eventId);
  // The home's own icons need no master row. Any other id missing from the master table still gets
  // its object, but with the template's picture.
  const bool known = eventId <= EventIconManager::WanderlingEventId ||
                     Data::CurrentMaster().GetMasterEvent(eventId);
  if (known) SetTexture(made->GetComponentInChildren<Image>(), eventId);
  return made;
}

void AppIconCreator::SetTexture(const Ref<Image>& image, int eventId, Action<bool> onLoaded) {
  LoadTexture(image, CreateEventIconTexPath(eventId), std::move(onLoaded));
}

void AppIconCreator::SetTexture(const Ref<Image>& image, TexType texType, const std::string& code,
                                Action<bool> onLoaded) {
  LoadTexture(image, Home::AppIconPaths::GetTexPath(texType, code), std::move(onLoaded));
}

std::string AppIconCreator::GetAppNameText(HomeIcon type, int eventId) {
  if (type == HomeIcon::Event) {
    // The title in the event data comes before the master table's; an event found in neither has
    // an empty name.
    if (const auto event = Data::EventDataManager::GetByEventID(eventId); event && event->Data)
      return event->Data->title;
    const auto master = Data::CurrentMaster().GetMasterEvent(eventId);
    return master ? master->title : "";
  }
  const Home::AppEntry* entry = Home::FindApp(type);
  if (!entry) return "";
  // A plain name is used as it stands; without one, nameKey is looked up in the localized texts.
  if (!entry->plainName.empty()) return std::string(entry->plainName);
  return entry->nameKey.empty() ? "" : Localize::LocalizeManager::Get(entry->nameKey);
}

std::string AppIconCreator::CreateEventIconTexPath(int eventId) {
  // The home's own two icons are answered first, as their pictures go by texture type and need no
  // event data.
  if (eventId == EventIconManager::RivivalGachaEventId)
    return Home::AppIconPaths::GetTexPath(TexType::TEX_REPRODUCTIONGACHA, "");
  if (eventId == EventIconManager::WanderlingEventId)
    return Home::AppIconPaths::GetTexPath(TexType::TEX_WANDERLING, "");
  const auto icon = EventIconManager::GetIconData(eventId);
  const auto master = Data::CurrentMaster().GetMasterEvent(eventId);
  // Icon data, once found, decides alone: a type outside the two cases gives an empty path even
  // when the master table has a picture, and LoadTexture then leaves the template's.
  if (icon) {
    const int type = icon->IconType();
    if (type == ToInt(EventIconType::Sale)) return std::string(kSaleFolder) + icon->IconPath();
    // Relies on the order of the enum: a type added between EventTop and Url falls under the event
    // folder too.
    if (type >= ToInt(EventIconType::EventTop) && type <= ToInt(EventIconType::Url))
      return std::string(kEventFolder) + icon->IconPath();
    return "";
  }
  if (!master) return "";
  // A master icon of "a/b" gives "AppIcon/Event/a/b"; without one, the path is built from the
  // event's code.
  return master->icon.empty() ? Home::AppIconPaths::GetTexPath(TexType::TEX_EVENT, master->code)
                              : std::string(kEventFolder) + master->icon;
}

}  // namespace TAVRO::SceneHome::UI
