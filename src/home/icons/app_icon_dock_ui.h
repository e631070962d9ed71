#pragma once

#include "core/ui/ui_base.h"
#include "data/home/event_icon_manager.h"
#include "data/save/home_app_layout_manager.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/widgets/toggle.h"

namespace TAVRO::SceneHome::UI {

class AppGridUI;
class AppMenuManager;

/// The dock: its row of apps, always at hand, and the list above it that shows every app of the
/// home again, opened by its toggle.
class AppIconDockUI : public UIBase {
 public:
  /// Builds the row from the dock's rows and the list from the app list's.
  void Initilaize(const Ref<AppMenuManager>& appMenuManager, Data::HomeAppLayoutManager& layoutMng,
                  const Data::Rows<Data::EventIconData>& revivalEvents);
  void ClearIcons();
  void OpenDockMenu();
  void CloseDockMenu();
  bool IsDockMenuOpen() const;
  /// While editing, the list closes and its toggle rests.
  void SetEnableEditMode(bool enable);

  Ref<AppGridUI> GridDock() const { return dockGridApp; }
  Ref<AppGridUI> GridList() const { return dockGridAppList; }

 protected:
  void OnDisable() override;

 private:
  void OnToggle(bool on);
  /// The list sinks back, then is put away.
  Step CloseList();

  /// Where a held icon joins the dock.
  Ref<Collider2D> collider;
  Ref<AppGridUI> dockGridApp;
  Ref<GameObject> rootLine;
  Ref<AppGridUI> dockGridAppList;
  Ref<Toggle> toggleOpenAppList;
  OptionalRef<Animation> animationDockList;
  /// The masks of the dock's list; an icon carried while editing is not cut off by them.
  std::vector<Ref<RectMask>> rectMasks;
  Coroutine closing;
  FIELDS(AppIconDockUI, collider, dockGridApp, rootLine, dockGridAppList, toggleOpenAppList,
         animationDockList, rectMasks)
};

}  // namespace TAVRO::SceneHome::UI
