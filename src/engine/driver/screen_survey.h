#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/driver/target.h"
#include "engine/ui/graphics/raycast.h"

namespace engine {

/// What a player sees and can reach in this frame.
class ScreenSurvey {
 public:
  ScreenSurvey();

  bool IsVisible(const Target& target) const { return !Find(target).empty(); }
  /// Where a finger would reach the target, if anywhere.
  std::optional<Vec2> TapPoint(const Target& target) const;
  std::string Describe() const;

 private:
  struct Sighting {
    Ref<GameObject> object;
    Rect rect;
  };

  /// Best first. An object is seen where the graphics at or below it are.
  std::vector<Sighting> Find(const Target& target) const;
  std::vector<Sighting> FindByName(std::string_view path) const;
  std::vector<Sighting> FindByText(const std::string& text) const;
  static std::optional<Vec2> TapPoint(const Sighting& sighting);

  std::vector<VisibleGraphic> graphics_;  ///< Topmost first.
};

}  // namespace engine
