#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/driver/target.h"
#include "engine/ui/graphics/raycast.h"

namespace engine {

/// What a player sees and can reach in this frame. The screen is walked once, when it is made, and
/// each point is hit tested once, however many targets are sought there.
class ScreenSurvey {
 public:
  ScreenSurvey();

  bool IsVisible(const Target& target) const { return !Find(target).empty(); }
  /// Where a finger would reach the target, if anywhere.
  std::optional<Vec2> TapPoint(const Target& target) const;
  /// One point for each thing on screen that a finger can reach and that takes it: a button, a
  /// toggle, a scroll view. Topmost first.
  std::vector<Vec2> TapPoints() const;
  std::string Describe() const;

 private:
  struct Sighting {
    Ref<GameObject> object;
    Rect rect;
  };
  /// An object on the way from a visible graphic up to its root. Graphics share most of theirs.
  struct Node {
    Ref<Transform> transform;
    int parent;  ///< Its index, or kNoNode at a root.
  };
  static constexpr int kNoNode = -1;

  /// Best first. An object is seen where the graphics at or below it are.
  std::vector<Sighting> Find(const Target& target) const;
  std::vector<Sighting> FindByName(std::string_view path) const;
  std::vector<Sighting> FindByText(const std::string& text) const;
  /// A point of an object already found out of reach.
  using Tried = std::set<std::pair<Ref<GameObject>, std::pair<float, float>>>;

  /// The first of the spots across the sighting that reaches its object, skipping those tried.
  std::optional<Vec2> TapPoint(const Sighting& sighting, Tried& tried) const;
  Ref<GameObject> ObjectAt(Vec2 point) const;
  int IndexOf(const Ref<Transform>& transform, std::unordered_map<const Object*, int>& indices);
  /// Whether the node is named by the path's last step, and each step before it names one of the
  /// nodes above the one after it.
  bool HasPath(int node, std::string_view path) const;

  ScreenHitTest screen_;
  std::vector<VisibleGraphic> graphics_;  ///< Topmost first.
  std::vector<Node> nodes_;
  std::vector<int> graphicNodes_;  ///< Beside graphics_.
  mutable std::map<std::pair<float, float>, Ref<GameObject>> objectsAt_;
};

}  // namespace engine
