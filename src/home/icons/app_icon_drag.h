#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/events/pointer_handlers.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

class MenuIconBase;

/// The finger on a held icon: the icon follows it. A drag that starts before the hold goes to the
/// scroll view around the icon, which turns its pages. While an icon is held UI input is off, so
/// its hold step reads the touch itself and hands it on here each frame.
class AppIconDrag : public BehaviourBase, public DragHandler {
 public:
  /// A held icon stands out a little above the others.
  static constexpr float kHeldScale = 1.1f;

  /// The long press went off with the finger at `finger`, in screen pixels: the icon is grabbed
  /// there and drawn over its neighbours.
  void Hold(Vec2 finger);
  /// The icon follows the finger, now at `finger`.
  void Follow(Vec2 finger);
  /// Drops the hold, as when the finger lifts or the icon is reset.
  void Release();
  bool IsHolding() const { return holding; }

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  Ref<MenuIconBase> Icon() const;
  /// The scroll view that takes the drags the icon does not.
  Ref<GameObject> Outer() const;

  bool holding = false;
  /// The drag went to the pages rather than the icon.
  bool forwarded = false;
  Vec2 grabOffset{0};
  FIELDS(AppIconDrag)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
