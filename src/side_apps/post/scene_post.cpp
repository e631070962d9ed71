/*
 * Sets up the post box and switches between its three lists. Prepare waits for the home's data,
 * gives the tabs their titles and handlers, then fills the lists one after another and opens on
 * the presents. A toggle reports its change to OnTabChanged, which shows or hides the matching
 * list; ToggleOf and ListOf map a tab to its parts and give null for one that is missing.
 */
#include "side_apps/post/scene_post.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "data/dressup/dressup_set_manager.h"
#include "home/entry.h"
#include "net/api/home.h"
#include "net/network_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::ScenePost {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(::TAVRO::ScenePost::ScenePost)

std::string ScenePost::BgmPath() const { return Data::DressupSetManager::GetBgmPathByHomeChara(); }

Step ScenePost::Prepare() {
  const Ref<ScenePost> self = this;
  // The stores the lists read are filled by the home's data.
  while (Network::NetworkManager::ExistQueue<Network::Api::InfoGetHomeData>()) co_await NextFrame();
  InitializeTabs();
  if (headerUI) {
    headerUI->Initialize({this, &ScenePost::SetReturnPrevApp}, {this, &ScenePost::SetReturnHome});
  }
  if (presentMenu) co_await presentMenu->Initialize(togglePresent);
  if (infoMenu) {
    // Connected before Initialize, so that a count reported while the list is being filled reaches
    // the badge.
    if (toggleInfo) infoMenu->OnUnreadCount = {toggleInfo, &UI::ToggleMenu::SetBadgeNum};
    co_await infoMenu->Initialize(toggleInfo ? toggleInfo->Tab() : nullptr);
    infoMenu->ViewInfo = {this, &ScenePost::ViewInfo};
  }
  if (siteMenu) {
    if (toggleSite) siteMenu->OnNewCount = {toggleSite, &UI::ToggleMenu::SetBadgeNum};
    siteMenu->Initialize(toggleSite ? toggleSite->Tab() : nullptr);
  }
  if (togglePresent) {
    togglePresent->SetIsOn(true);
    // SetIsOn does not run the change handler, so the open tab is locked here by hand, as
    // OnTabChanged would do.
    togglePresent->SetInteractable(false);
  }
  Home::SetLauncherEnable(true);
}

Step ScenePost::Intro() {
  EventSystemInstance::SetEnabled(true);
  co_return;
}

void ScenePost::InitializeTabs() {
  // `counted` picks the badge: a number for presents and notices, a plain dot for the sites.
  const struct {
    Tab tab;
    const char* title;
    bool counted;
  } tabs[] = {{Presents, "POST_TAB_PRESENT", true},
              {Notices, "POST_TAB_INFO", true},
              {Sites, "POST_TAB_SITE", false}};
  for (const auto& [tab, title, counted] : tabs) {
    if (const Ref<UI::ToggleMenu> toggle = ToggleOf(tab)) {
      toggle->Initialize(LocalizeManager::Get(title),
                         {this, [this, tab](bool on) { OnTabChanged(tab, on); }}, counted);
    }
  }
}

// Runs for the tab going off as well as the one coming on. Going from Presents to Notices hides
// the first list and frees its toggle, then shows the second and locks its toggle against another
// tap. Only the tab coming on moves the marker, here to menuSelectRoots[1].
void ScenePost::OnTabChanged(Tab tab, bool on) {
  SetActive(ListOf(tab), on);
  if (const Ref<UI::ToggleMenu> toggle = ToggleOf(tab)) toggle->SetInteractable(!on);
  const auto index = static_cast<size_t>(tab);
  if (on && imageMenuSelect && index < menuSelectRoots.size() && menuSelectRoots[index])
    imageMenuSelect->SetLocalPosition(menuSelectRoots[index]->localPosition());
}

Ref<UI::ToggleMenu> ScenePost::ToggleOf(Tab tab) const {
  switch (tab) {
    case Presents:
      return togglePresent;
    case Notices:
      return toggleInfo;
    case Sites:
      return toggleSite;
  }
  return nullptr;
}

Ref<GameObject> ScenePost::ListOf(Tab tab) const {
  switch (tab) {
    case Presents:
      return presentMenu ? presentMenu->gameObject() : nullptr;
    case Notices:
      return infoMenu ? infoMenu->gameObject() : nullptr;
    case Sites:
      return siteMenu ? siteMenu->gameObject() : nullptr;
  }
  return nullptr;
}

void ScenePost::ViewInfo(Shared<Network::Response::Info::List> info) {
  StartCoroutine(Modal::ModalManager::OpenNotification(std::move(info)));
}

}  // namespace TAVRO::ScenePost
