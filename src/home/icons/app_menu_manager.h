#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
class MenuIconBase;
}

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
  /// The event ids of the event icons, in layout order.
  std::vector<int> GetActiveEventIcons() const;

 private:
  void AddIcon(const Ref<Transform>& parent, Network::HomeIcon app, const std::string& texPath);

  Ref<Transform> appGrid;
  Ref<Transform> dock;
  Ref<GameObject> iconPrefab;
  std::vector<Ref<Icon>> icons;
  FIELDS(AppMenuManager, appGrid, dock, iconPrefab)
};

}  // namespace TAVRO::Home
