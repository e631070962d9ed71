/*
 * Takes a snapshot of the graphics visible on the screen, finds targets in it by name or text, and
 * works out where a finger could press them. The constructor gathers the graphics and the tree of
 * objects above them; lookups turn these into sightings, each an object with a rectangle to probe.
 * A spot counts only if the event system's own hit test there meets something that `Touches`
 * accepts for the object. Graphics are read once and hits are cached, so a survey made before the
 * UI changes gives stale answers.
 */
#include "engine/driver/screen_survey.h"

#include <fmt/format.h>

#include <set>

#include "engine/text/regex.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {
namespace {

// Both tests against this leave out the limit itself: a graphic at exactly 0.01 is dropped.
constexpr float kFaintestVisibleAlpha = 0.01f;

/// With each run of blanks and line breaks as one space.
std::string AsRead(const std::string& text) {
  // Blanks at either end shrink to one space but are not trimmed, so " Play" and "Play" stay
  // different texts.
  static const Regex kBlanks("[\\s\u00A0]+");
  return kBlanks.Replace(text, " ");
}

std::string TextShownBy(const VisibleGraphic& seen) {
  // The label's own colour is tested besides the `seen.alpha` that the constructor filters on. An
  // empty result stands for "no text" in the callers.
  const Ref<Text> label = seen.graphic.As<Text>();
  return label && label->color.a > kFaintestVisibleAlpha ? AsRead(label->PlainText()) : "";
}

std::string PathOf(const Ref<Transform>& node) {
  return node->parent() ? PathOf(node->parent()) + "/" + node->name() : node->name();
}

/// The object that would react to a finger on `object`.
Ref<GameObject> ResponderOf(const Ref<GameObject>& object) {
  // Starts at the object itself, so the nearest handler wins: a button inside a scroll view
  // answers before the view does.
  for (Ref<Transform> node = object->transform(); node; node = node->parent()) {
    const GameObject& candidate = *node->gameObject();
    if (Handles<PointerDownHandler>(candidate) || Handles<PointerClickHandler>(candidate) ||
        Handles<DragHandler>(candidate)) {
      return node->gameObject();
    }
  }
  return nullptr;
}

/// Whether a finger that hits `hit` counts as touching `target`: the hit is a part of it, or of the
/// widget it belongs to, or the target is a mere caption of the widget beside it.
bool Touches(const Ref<GameObject>& hit, const Ref<GameObject>& target) {
  // The order of these tests matters. A widget that is not interactable refuses the finger first,
  // even where the hit lies inside the target.
  const Ref<GameObject> responder = ResponderOf(hit);
  const Ref<Selectable> widget = responder ? responder->GetComponent<Selectable>() : nullptr;
  if (widget && !widget->IsInteractable()) return false;
  if (hit->transform()->IsChildOf(target->transform())) return true;
  const Ref<Selectable> own = target->GetComponentInParent<Selectable>();
  if (own && !own->enabled()) return false;
  if (responder && responder == ResponderOf(target)) return true;
  // A target that is itself a widget must be hit directly; the looser caption rules below would
  // accept a neighbour or the panel behind it.
  if (own && own->gameObject() == target) return false;
  const Ref<Transform> parent = target->transform()->parent();
  // With a row holding a toggle and a label, a hit on the toggle's background has the toggle as
  // responder; it shares the row as parent with the label, so the label counts as touched.
  return target->transform()->IsChildOf(hit->transform()) ||
         (parent && (responder ? responder : hit)->transform()->parent() == parent);
}

}  // namespace

ScreenSurvey::ScreenSurvey() : graphics_(screen_.VisibleGraphics()) {
  std::erase_if(graphics_, [](const auto& seen) { return seen.alpha <= kFaintestVisibleAlpha; });
  // Puts the topmost graphic first, the order in which every lookup goes through them.
  std::ranges::reverse(graphics_);
  std::unordered_map<const Object*, int> indices;
  for (const VisibleGraphic& seen : graphics_) {
    // Runs parallel to `graphics_`: entry i is the node of graphic i, so neither may be reordered
    // alone after this.
    graphicNodes_.push_back(IndexOf(seen.graphic->transform(), indices));
  }
}

int ScreenSurvey::IndexOf(const Ref<Transform>& transform,
                          std::unordered_map<const Object*, int>& indices) {
  if (const auto known = indices.find(transform.object()); known != indices.end()) {
    return known->second;
  }
  // The parent is entered before its child, and known nodes are reused. Canvas/Panel/Play gives 0,
  // 1, 2; Canvas/Panel/Quit then adds only 3, with parent 1.
  const Ref<Transform> parent = transform->parent();
  const int parentIndex = parent ? IndexOf(parent, indices) : kNoNode;
  nodes_.push_back({transform, parentIndex});
  return indices[transform.object()] = int(nodes_.size()) - 1;
}

bool ScreenSurvey::HasPath(int node, std::string_view path) const {
  const std::string& name = nodes_[node].transform->name();
  if (name == path) return true;
  const size_t slash = path.rfind('/');
  if (slash == path.npos || name != path.substr(slash + 1)) return false;
  // Ancestors may be skipped: "Menu/Play" matches Play in Menu/Row/Play, because the rest of the
  // path is tried on each node above in turn.
  for (int above = nodes_[node].parent; above != kNoNode; above = nodes_[above].parent) {
    if (HasPath(above, path.substr(0, slash))) return true;
  }
  return false;
}

std::optional<Vec2> ScreenSurvey::TapPoint(const Target& target) const {
  if (!EventSystem::current()) return std::nullopt;
  Tried tried;
  for (const Sighting& sighting : Find(target)) {
    if (const std::optional<Vec2> point = TapPoint(sighting, tried)) return point;
  }
  return std::nullopt;
}

std::vector<Vec2> ScreenSurvey::TapPoints() const {
  std::vector<Vec2> points;
  if (!EventSystem::current()) return points;
  std::set<Ref<GameObject>> reached;
  Tried tried;
  for (const VisibleGraphic& seen : graphics_) {
    if (!seen.graphic->raycastTarget) continue;
    const Ref<GameObject> own = seen.graphic->gameObject();
    const Ref<GameObject> responder = ResponderOf(own);
    if (!responder || reached.contains(responder)) continue;
    if (const std::optional<Vec2> point = TapPoint({own, seen.screenRect}, tried)) {
      // Marked only once a point is found, so a responder covered at one graphic may still be
      // reached through another.
      reached.insert(responder);
      points.push_back(*point);
    }
  }
  return points;
}

std::string ScreenSurvey::Describe() const {
  std::string dump = EventSystem::current() ? "" : "UI input is off.\n";
  std::set<Ref<GameObject>> listed;
  for (const VisibleGraphic& seen : graphics_) {
    const std::string text = TextShownBy(seen);
    const Ref<GameObject> own = seen.graphic->gameObject();
    const Ref<GameObject> responder = ResponderOf(own);
    // Fresh for each graphic, because a spot already tried is skipped and would make the graphic
    // look untappable.
    Tried tried;
    const bool tappable = responder && TapPoint({own, seen.screenRect}, tried);
    // Text is listed under its own object, tappable or not; a graphic without text stands for its
    // responder and needs a tap point.
    const Ref<GameObject> object = text.empty() ? responder : own;
    if ((text.empty() && !(tappable && seen.graphic->raycastTarget)) || listed.contains(object)) {
      continue;
    }
    listed.insert(object);
    const Rect rect = object == own ? seen.screenRect : ScreenRect(*object->transform());
    dump += fmt::format("{:3} [{:4.0f} {:4.0f} {:4.0f}x{:<4.0f}] {}{}\n", tappable ? "tap" : "",
                        rect.x, rect.y, rect.width, rect.height, PathOf(object->transform()),
                        text.empty() ? "" : " \"" + text + '"');
  }
  return dump.empty() ? "Nothing on the screen has a text or takes taps.\n" : dump;
}

std::vector<ScreenSurvey::Sighting> ScreenSurvey::Find(const Target& target) const {
  return target.kind == Target::Kind::Text ? FindByText(AsRead(target.value))
                                           : FindByName(target.value);
}

std::vector<ScreenSurvey::Sighting> ScreenSurvey::FindByName(std::string_view path) const {
  // Each node is matched once, however many graphics lie below it.
  enum class Match : char { Unknown, No, Yes };
  std::vector<Match> matches(nodes_.size(), Match::Unknown);
  std::vector<Sighting> found;
  for (size_t i = 0; i < graphics_.size(); ++i) {
    // Climbing from each graphic also finds objects that draw nothing themselves, through what is
    // visible below them.
    for (int node = graphicNodes_[i]; node != kNoNode; node = nodes_[node].parent) {
      Match& match = matches[node];
      if (match == Match::Unknown) match = HasPath(node, path) ? Match::Yes : Match::No;
      if (match == Match::No) continue;
      const Transform& transform = *nodes_[node].transform;
      const Ref<GameObject> object = transform.gameObject();
      // Its own middle comes before any of its parts.
      const Rect own = ScreenRect(transform);
      const bool isNew = std::ranges::none_of(
          found, [&](const Sighting& other) { return other.object == object; });
      if (isNew && !own.IsEmpty()) found.push_back({object, own});
      found.push_back({object, graphics_[i].screenRect});
    }
  }
  return found;
}

std::vector<ScreenSurvey::Sighting> ScreenSurvey::FindByText(const std::string& text) const {
  std::vector<Sighting> whole, partial;
  for (const VisibleGraphic& seen : graphics_) {
    const std::string shown = TextShownBy(seen);
    if (shown.empty() || shown.find(text) == shown.npos) continue;
    (shown == text ? whole : partial).push_back({seen.graphic->gameObject(), seen.screenRect});
  }
  // Partial matches serve only when no text matches whole: "Play" ignores "Play again" while a
  // plain "Play" is visible.
  return whole.empty() ? partial : whole;
}

std::optional<Vec2> ScreenSurvey::TapPoint(const Sighting& sighting, Tried& tried) const {
  // Tries the middle row first, then the rows near the edges. A 200x60 rectangle at 100, 50 is
  // probed at 200, 80, then 120, 80 and 280, 80, so a partly covered target can still be reached.
  constexpr std::array kSpots{0.5f, 0.1f, 0.9f};
  for (float y : kSpots) {
    for (float x : kSpots) {
      const Vec2 point = sighting.rect.min() + sighting.rect.size() * Vec2(x, y);
      if (!tried.emplace(sighting.object, std::pair{point.x, point.y}).second) continue;
      const Ref<GameObject> hit = ObjectAt(point);
      if (hit && Touches(hit, sighting.object)) return point;
    }
  }
  return std::nullopt;
}

Ref<GameObject> ScreenSurvey::ObjectAt(Vec2 point) const {
  const auto [at, isNew] = objectsAt_.try_emplace({point.x, point.y});
  // A spot that hits nothing is cached as null too, so each point is tested once.
  if (isNew) at->second = EventSystem::ObjectAt(point, screen_);
  return at->second;
}

}  // namespace engine
