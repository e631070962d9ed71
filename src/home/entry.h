#pragma once

#include "core/scene/scene_manager.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "net/enums/home.h"

namespace TAVRO::Home {

// Stands in until the quick-launch bar is built. It exists while the home scene is loaded.
class Launcher {
 public:
  static bool IsExist() { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew); }
  static bool IsOpen() { return false; }
  static Step Close(bool /*bAnim*/) { return {}; }
  static Step Initialize() { return {}; }
  /// The button that opens the bar is shown.
  static bool Enable() { return Global<Switch>().enable; }
  static void SetEnable(bool enable) { Global<Switch>().enable = enable; }

 private:
  struct Switch {
    bool enable = true;
  };
};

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
