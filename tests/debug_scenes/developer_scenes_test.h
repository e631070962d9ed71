#pragma once

#include "engine/scene/scenes.h"
#include "tests/home/home_test.h"

/// The developers' scenes against the local server, each loaded by its name as the debug boot
/// scene's list loads it, over what the game's start leaves running.
class DeveloperScenesTest : public HomeTest {
 protected:
  /// Starts the game once, then loads `scene` and runs frames until `shown` is on screen.
  void Open(const std::string& scene, const std::string& shown) {
    if (!started) {
      // The game's own start ends before a scene takes over the session.
      ReachHome();
      WaitForSilence();
      WaitForNetwork();
      started = true;
    }
    Scenes::Load(scene, LoadSceneMode::Single);
    driver.WaitFor(shown);
  }

 private:
  bool started = false;
};
