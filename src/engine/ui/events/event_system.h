#pragma once

#include "engine/ui/events/pointer_handlers.h"

namespace engine {

class ScreenHitTest;

/// Turns raw input into events for the UI. Its enabled flag is the global input switch: while it is
/// off no widget hears anything new, and presses in progress end without a click.
class EventSystem : public Component {
 public:
  static constexpr int kDefaultDragThreshold = 10;

  /// The enabled one; empty while input is switched off.
  static Ref<EventSystem> current();
  /// `pixelDragThreshold` of the one that was enabled last, even while it is off.
  static int DragThreshold();

  /// The object that has the keyboard. A press selects what it hits, if that can be selected.
  static Ref<GameObject> currentSelectedGameObject();
  static void SetSelectedGameObject(const Ref<GameObject>& object);

  /// What takes hits at a screen point, topmost first: the graphics and, for each camera with a
  /// Physics2DRaycaster, the 2D colliders, from the camera drawn last to the one drawn first.
  static std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint);
  /// The same, on a screen walked once for many points.
  static std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint, const ScreenHitTest& screen);
  /// The topmost of them.
  static Ref<GameObject> ObjectAt(Vec2 screenPoint);
  static Ref<GameObject> ObjectAt(Vec2 screenPoint, const ScreenHitTest& screen);

  /// How far a pointer moves before its press becomes a drag.
  int pixelDragThreshold = kDefaultDragThreshold;
  FIELDS(EventSystem, pixelDragThreshold)

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
