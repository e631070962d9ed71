// What the journeys look for on the screens of the phone's own apps: shared by a stretch's journey
// and its run under faults.
#pragma once

#include "core/input/event_system_instance.h"
#include "glintly/glintly_manager.h"
#include "glintly/tabs/recommend.h"
#include "glintly/video/movie_window.h"
#include "umbracast/list/umbracast_view_controller.h"
#include "vestaire/ui/dressup_menu_manager.h"
#include "vestaire/ui/vestaire_ui.h"

namespace PhoneAppScreens {

/// The wardrobe with its menu, taking taps.
inline bool WardrobeOpen() {
  using TAVRO::SceneVestaire::UI::DressupMenu::DressupMenuManager;
  return TAVRO::SceneVestaire::UI::VestaireUI::Instance() && DressupMenuManager::Instance() &&
         !DressupMenuManager::Instance()->MenuIcons().empty() && EventSystemInstance::Enabled();
}

/// The video app's list of movies.
inline Ref<TAVRO::SceneUmbracast::UmbracastViewController> MovieList() {
  const Ref<GameObject> list = GameObject::Find("List");
  return list ? list->GetComponent<TAVRO::SceneUmbracast::UmbracastViewController>() : nullptr;
}

/// The short videos' feed, and the video opened from it.
inline Ref<TAVRO::Glintly::Recommend> Feed() {
  const Ref<GameObject> feed = GameObject::Find("Feed");
  return feed ? feed->GetComponent<TAVRO::Glintly::Recommend>() : nullptr;
}
inline Ref<TAVRO::Glintly::PostedVideo> ShortVideo() {
  const Ref<GameObject> window = GameObject::Find("MovieWindow");
  return window ? window->GetComponent<TAVRO::Glintly::MovieWindow>()->Body() : nullptr;
}

}  // namespace PhoneAppScreens
