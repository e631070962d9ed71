#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "home/icons/menu_icon_base.h"
#include "net/enums/home.h"

namespace TAVRO::Home {

/// Lays the app icons out on the home screen's page and dock, as the player's saved layout says.
class AppMenuManager : public BehaviourBase {
 public:
  using Icon = SceneHome::UI::MenuIcon::MenuIconBase;

  /// Brings the saved layout up to date with the master table and the running events, saves it
  /// and makes the icons anew.
  void CreateAppMenus();
  /// Redraws the badges of that app's icons, or of all for HomeIcon{}.
  void UpdatePlayableInfo(Network::HomeIcon app);
  /// The page's icon of that app before the dock's; empty when there is none.
  Ref<Icon> GetIcon(Network::HomeIcon app) const;
  const std::vector<Ref<Icon>>& Icons() const { return icons; }
  /// The event ids of the event icons of the page and then the dock, in layout order.
  std::vector<int> GetActiveEventIcons() const;

  /// The dock holds at most this many apps.
  static constexpr size_t kDockCapacity = 4;
  /// After the character's word on an uninstall, the app comes back this much later.
  static constexpr double kInstallDelaySeconds = 1.5;

  /// An icon is being dragged: the uninstall zone shows.
  void SetEditing(bool editing);
  /// A dragged icon was let go at that screen point: on the uninstall zone, on another icon of
  /// its grid, or (from the page) on the dock.
  void DropIcon(const Ref<Icon>& icon, Vec2 point);
  /// Moves the icon's app to the other's place; those between move up by one.
  void ReorderIcon(const Ref<Icon>& icon, const Ref<Icon>& target);
  void MoveToDock(const Ref<Icon>& icon);
  void UnInstallAppIcon(const Ref<Icon>& icon);
  bool IsUninstalling() const { return uninstalling.IsRunning(); }
  /// The home is being left during an uninstall: the app is back at once, without a word.
  void FinishUninstallAtOnce();

 private:
  void AddIcon(const Ref<Transform>& parent, const Shared<Icon::Slot>& slot, AppCreatePosType pos);
  /// Makes the icons anew from the saved layout, as it stands.
  void MakeIcons();
  void SaveAndRemake();
  static const Data::Rows<Icon::Slot>& SlotsOf(AppCreatePosType pos);
  Ref<Icon> IconAt(Vec2 point, const Ref<Icon>& except) const;
  Ref<Icon> IconOf(const Shared<Icon::Slot>& slot) const;
  Step UninstallProc(Shared<Icon::Slot> slot);

  Ref<Transform> appGrid;
  Ref<Transform> dock;
  Ref<Transform> dockZone;
  Ref<GameObject> uninstallZone;
  Ref<GameObject> iconPrefab;
  std::vector<Ref<Icon>> icons;
  Coroutine uninstalling;
  Shared<Icon::Slot> uninstallingSlot;
  FIELDS(AppMenuManager, appGrid, dock, dockZone, uninstallZone, iconPrefab)
};

}  // namespace TAVRO::Home
