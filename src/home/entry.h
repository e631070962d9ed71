#pragma once

#include "core/scene/scene_manager.h"
#include "home/launcher/launcher.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "net/enums/home.h"

namespace TAVRO::Home {

/// The quick-launch bar.
using Launcher = ::TAVRO::Launcher::Launcher;

// Stands in until the phone frame is built; until then there is none.
class PhoneUIManager {
 public:
  static void SetIsActiveUI(bool) {}
};

// Stands in until the home's event list is built; until then there is none.
class EventListUI {
 public:
  static void CloseViewImmediate() {}
};

}  // namespace TAVRO::Home
