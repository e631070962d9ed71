#include "home/icons/app_icon_dock_ui.h"

#include "engine/ui/graphics/screen_space.h"
#include "home/icons/app_grid_ui.h"
#include "home/icons/app_menu_manager.h"

namespace TAVRO::Home {

COMPONENT(AppIconDockUI)

void AppIconDockUI::Start() {
  dockArea->gameObject()->tag =
      std::string(AppMenuManager::AppMenuTagNames(AppCreatePosType::Dock));
  AddToggleListener(toggleOpenAppList, {this, &AppIconDockUI::OnToggle});
  dockGridAppList->gameObject()->SetActive(toggleOpenAppList->isOn());
}

void AppIconDockUI::Initilaize(const Ref<AppMenuManager>& appMenuManager,
                               Data::HomeAppLayoutManager& layoutMng,
                               const Data::Rows<Data::EventIconData>& revivalEvents) {
  dockGridApp->SetPosType(AppCreatePosType::Dock);
  dockGridAppList->SetPosType(AppCreatePosType::Dock);
  dockGridApp->Init(appMenuManager, layoutMng.LayoutDockAppList());
  dockGridAppList->Init(appMenuManager, layoutMng.LayoutAppList(), revivalEvents);
}

void AppIconDockUI::ClearIcons() {
  dockGridApp->Clear();
  dockGridAppList->Clear();
}

void AppIconDockUI::OnToggle(bool on) {
  dockGridAppList->gameObject()->SetActive(on);
  if (animationDockList) animationDockList->Play(on ? "Dock_Open_02" : "Dock_Close_02");
}

void AppIconDockUI::OpenDockMenu() { SetToggleValue(toggleOpenAppList, true); }

void AppIconDockUI::CloseDockMenu() { SetToggleValue(toggleOpenAppList, false); }

bool AppIconDockUI::IsDockMenuOpen() const { return toggleOpenAppList->isOn(); }

void AppIconDockUI::SetEnableEditMode(bool enable) {
  // The list is closed, not only hidden, for the editing: its switch left on would keep the list's
  // dimming, and the cover that closes it at a tap, over the edit screen with no list to show.
  if (enable) CloseDockMenu();
  SetButtonInteractable(toggleOpenAppList, !enable);
  rootLine->SetActive(!enable);
  for (const Ref<RectMask>& mask : rectMasks) mask->SetEnabled(!enable);
}

bool AppIconDockUI::Contains(Vec2 screenPoint) const {
  return ContainsScreenPoint(*dockArea, screenPoint);
}

}  // namespace TAVRO::Home
