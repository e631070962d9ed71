#pragma once

#include <vector>

#include "core/app/app_scene_base.h"
#include "side_apps/post/header_ui.h"
#include "side_apps/post/info_menu_controller.h"
#include "side_apps/post/present_menu_controller.h"
#include "side_apps/post/toggle_menu.h"

namespace TAVRO::ScenePost {

/// The post box app: the presents to receive, the notices and the operator's site banners, each
/// under its tab. Everything it shows comes from the home's data; the scene sends nothing itself.
class ScenePost : public SceneHome::AppSceneBase {
 public:
  std::string LocalizeLabel() const override { return "HOME_APP_POST"; }
  SceneId SceneID() const override { return SceneId::ScenePost; }
  std::string BgmPath() const override;
  Step Prepare() override;
  Step Intro() override;

  /// Opens the notice dialog for one notice.
  void ViewInfo(Shared<Network::Response::Info::List> info);

 private:
  enum Tab { Presents, Notices, Sites };

  void InitializeTabs();
  void OnTabChanged(Tab tab, bool on);
  Ref<UI::ToggleMenu> ToggleOf(Tab tab) const;
  Ref<GameObject> ListOf(Tab tab) const;

  OptionalRef<UI::HeaderUI> headerUI;
  OptionalRef<UI::ToggleMenu> togglePresent;
  OptionalRef<UI::ToggleMenu> toggleInfo;
  OptionalRef<UI::ToggleMenu> toggleSite;
  OptionalRef<UI::PresentMenuController> presentMenu;
  OptionalRef<UI::InfoMenuController> infoMenu;
  OptionalRef<UI::SiteMenuController> siteMenu;
  OptionalRef<Transform> imageMenuSelect;
  std::vector<Ref<Transform>> menuSelectRoots;
  FIELDS(ScenePost, headerUI, togglePresent, toggleInfo, toggleSite, presentMenu, infoMenu,
         siteMenu, imageMenuSelect, menuSelectRoots)
};

}  // namespace TAVRO::ScenePost
