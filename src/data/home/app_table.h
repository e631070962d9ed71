#pragma once

#include <optional>
#include <string>

#include "core/scene/scene_id.h"
#include "net/enums/home.h"

namespace TAVRO::Home {

/// What an app icon opens and what it is called.
struct AppEntry {
  Network::HomeIcon app;
  std::optional<SceneId> scene;
  std::string_view nameKey;
  /// Drawn on the icon's picture, from the icon font.
  std::string_view glyph;
  /// The app's name as it stands in every language, for an app named by no text key.
  std::string_view plainName = {};
};

/// Empty for a value that is no app of the home screen.
const AppEntry* FindApp(Network::HomeIcon app);
/// The icon opens an app scene; the social feed's opens none.
bool IsAppBuilt(const AppEntry& entry);

}  // namespace TAVRO::Home
