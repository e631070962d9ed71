#pragma once

#include "core/prelude.h"
#include "debug/developer_scenes.h"
#include "engine/ui/graphics/raw_image.h"

namespace OrbisUtil {
class MoviePlayer;
}

/// A developers' scene that plays one movie stored with the app, full size and in a loop.
class MovieTestScene : public Component {
 public:
  /// A 1080p movie at 30 frames a second among the built-in assets.
  static constexpr const char* kMoviePath = "Debug/MovieTest1080p";

  Ref<OrbisUtil::MoviePlayer> Player() const { return moviePlayer; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Step Run();

  Ref<RawImage> displayUGUI;
  FIELDS(MovieTestScene, displayUGUI)

  Ref<OrbisUtil::MoviePlayer> moviePlayer;
};
