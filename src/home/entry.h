#pragma once

#include "core/scene/scene_manager.h"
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

// Stands in until the home's event list is built; until then there is none.
class EventListUI {
 public:
  static void CloseViewImmediate() {}
};

}  // namespace TAVRO::Home
