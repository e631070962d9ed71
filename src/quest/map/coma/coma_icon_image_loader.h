#pragma once

#include <array>
#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest::Coma {

/// Fetches the downloaded icon of an event's panel: "PartIcon/{code}/{code}{kind}[_{n}]". The map
/// draws its panels with the artwork of their templates, so nothing asks for one yet.
class ComaIconImageLoader : public BehaviourSingleton<ComaIconImageLoader> {
 public:
  /// The name's suffix for battle, boss and story panels.
  static constexpr std::array<std::string_view, 3> texPathNames = {"_Battle", "_Boss", "_Scenario"};

  /// The path of the icon, or "" for a kind that has none.
  static std::string IconPath(PartType partType, const std::string& eventCode, int imageNo);
  /// Hands the icon to `onFinish` with `imageNo`, or none when it cannot be had.
  static void LoadTexture(Action<Ref<Texture>, int> onFinish, PartType partType,
                          std::string eventCode, int imageNo);
};

}  // namespace TAVRO::SceneQuest::Coma
