#include "home/icons/app_icon_dock_ui.h"

#include "home/icons/app_grid_ui.h"
#include "home/icons/app_menu_manager.h"

namespace TAVRO::SceneHome::UI {

COMPONENT(AppIconDockUI)

namespace {

constexpr char kListOpen[] = "Dock_Open_02";
constexpr char kListClose[] = "Dock_Close_02";

}  // namespace

void AppIconDockUI::Initilaize(const Ref<AppMenuManager>& appMenuManager,
                               Data::HomeAppLayoutManager& layoutMng,
                               const Data::Rows<Data::EventIconData>& revivalEvents) {
  dockGridApp->SetPosType(Home::AppCreatePosType::Dock);
  dockGridAppList->SetPosType(Home::AppCreatePosType::Dock);
  dockGridApp->Init(appMenuManager, layoutMng.LayoutDockAppList());
  dockGridAppList->Init(appMenuManager, layoutMng.LayoutAppList(), revivalEvents);
  collider->gameObject()->tag =
      std::string(AppMenuManager::AppMenuTagNames(Home::AppCreatePosType::Dock));
  // Once for every build: the home screen's set-up, which runs before, left the toggle its own
  // listener alone.
  RemoveToggleListener(toggleOpenAppList, {this, &AppIconDockUI::OnToggle});
  AddToggleListener(toggleOpenAppList, {this, &AppIconDockUI::OnToggle});
}

void AppIconDockUI::ClearIcons() {
  dockGridApp->Clear();
  dockGridAppList->Clear();
}

void AppIconDockUI::OnDisable() {
  // The closing step ends with the dock, which goes away under an app: the list is put away here.
  if (!toggleOpenAppList->isOn()) dockGridAppList->gameObject()->SetActive(false);
  UIBase::OnDisable();
}

void AppIconDockUI::OnToggle(bool on) {
  closing.Stop();
  if (!on && !gameObject()->activeInHierarchy()) {
    dockGridAppList->gameObject()->SetActive(false);
    return;
  }
  if (!on) {
    closing = StartCoroutine(CloseList());
    return;
  }
  dockGridAppList->gameObject()->SetActive(true);
  if (animationDockList) animationDockList->Play(kListOpen);
}

Step AppIconDockUI::CloseList() {
  if (animationDockList) {
    animationDockList->Play(kListClose);
    co_await While(
        [this] { return animationDockList && animationDockList->IsPlaying(kListClose); });
  }
  // Faded out, the list would still lie over the home and take its taps.
  dockGridAppList->gameObject()->SetActive(false);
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

}  // namespace TAVRO::SceneHome::UI
