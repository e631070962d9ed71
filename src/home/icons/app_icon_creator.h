#pragma once

#include <string>

#include "data/home/app_icon_paths.h"
#include "data/save/home_app_layout_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/image.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
class MenuIconBase;
}

namespace TAVRO::SceneHome::UI {

/// Makes the app and event icons of the home, the quick-launch bar and the event list, with their
/// pictures and names.
class AppIconCreator {
 public:
  using Icon = MenuIcon::MenuIconBase;
  using Slot = Data::HomeAppLayoutManager::LayoutData;
  using TexType = Home::AppIconPaths::TexType;

  /// The small icon of the pages, the large one of the event list, the folder, and the small
  /// picture inside a folder.
  enum class IconType { ICON_SIZE_S = 0, ICON_SIZE_L = 1, ICON_FOLDER = 2, ICON_FOLDER_IN = 3 };

  /// An icon of `iconType` for the row under `parent`; null for a size that makes no icon or an
  /// app without a kind, whose bare template stays under `parent`. A folder is made for the app
  /// type Eventlist.
  /// An event icon shows `eventId`, which for the home's own two rows is not their saved one.
  static Ref<Icon> CreateAppIcon(const Ref<Transform>& parent, IconType iconType,
                                 const Shared<Slot>& row, int eventId,
                                 Home::AppCreatePosType position = Home::AppCreatePosType::Invalid,
                                 bool fromAnniversary = false);
  /// An icon outside the saved layout. Its picture follows the event for an id above 0 or at
  /// most -999, else the texture type.
  static Ref<Icon> CreateAppIcon(const Ref<Transform>& parent, IconType iconType,
                                 Network::HomeIcon appType, TexType texType, int eventId,
                                 bool fromAnniversary = false);
  /// The small picture of an event inside a folder.
  static Ref<GameObject> CreateEventFolderInIcon(const Ref<Transform>& parent, int eventId);

  /// The server picture cache's load tag of the home's icons.
  static constexpr std::string_view kLoadTag = "home";

  /// Puts the picture at `path` on the image once the server's picture cache has it. An empty or
  /// unknown path leaves the image as it was.
  /// `onLoaded` is told whether a picture came.
  static void LoadTexture(const Ref<Image>& image, const std::string& path,
                          Action<bool> onLoaded = nullptr);

  /// The picture of an event's icon.
  static void SetTexture(const Ref<Image>& image, int eventId, Action<bool> onLoaded = nullptr);
  /// The picture of a texture type with `code`.
  static void SetTexture(const Ref<Image>& image, TexType texType, const std::string& code,
                         Action<bool> onLoaded = nullptr);

  /// The app's name, or the event's title for an event icon.
  static std::string GetAppNameText(Network::HomeIcon type, int eventId);
  /// The picture of an event's icon: the re-run gacha's and the past events' own for their two
  /// ids, else by the kind of the event's icon row, else from the event's master row.
  static std::string CreateEventIconTexPath(int eventId);
  /// The picture of a layout row: its own path, else its event's for an event icon, else the
  /// app's.
  static std::string PicturePathOf(const Slot& row);
};

}  // namespace TAVRO::SceneHome::UI
