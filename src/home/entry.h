#pragma once

#include "core/scene/scene_manager.h"
#include "home/events/event_list_ui.h"
#include "home/launcher/launcher.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "net/enums/home.h"
#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::Home {

/// The quick-launch bar.
using Launcher = ::TAVRO::Launcher::Launcher;

/// The phone's frame.
using PhoneUIManager = ::TAVRO::SceneHome::UI::PhoneUIManager;

/// The list of a folder's events, over the home or an app.
using EventListUI = ::TAVRO::SceneHome::UI::EventList::EventListUI;

}  // namespace TAVRO::Home
