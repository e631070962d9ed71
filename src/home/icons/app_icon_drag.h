#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/events/pointer_handlers.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

class MenuIconBase;

/// The finger on a held icon: the icon follows it, and resting for a moment on another icon asks
/// for the two to change places. A drag that starts before the hold goes to the scroll view
/// around the icon, which turns its pages. While an icon is held UI input is off, so its hold
/// step reads the touch itself and hands it on here each frame.
class AppIconDrag : public BehaviourBase, public DragHandler {
 public:
  /// How long the held icon must rest on another before they change places.
  static constexpr float iconCollideTime = 0.25f;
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
  /// Where the finger is, in screen pixels.
  Vec2 Pointer() const { return pointer; }
  /// Brings the held icon's contacts up to date: the icons it overlaps, and the one it rests on,
  /// which after a moment takes its place.
  void TrackContacts();

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  Ref<MenuIconBase> Icon() const;
  Ref<MenuIconBase> IconUnder(Vec2 point) const;
  /// The scroll view that takes the drags the icon does not.
  Ref<GameObject> Outer() const;

  bool holding = false;
  /// The drag went to the pages rather than the icon.
  bool forwarded = false;
  Vec2 grabOffset{0};
  Vec2 pointer{0};
  Ref<MenuIconBase> restingOn;
  float restingSeconds = 0;
  FIELDS(AppIconDrag)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
