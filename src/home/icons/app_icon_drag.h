#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/events/pointer_handlers.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

class MenuIconBase;

/// Carries a held icon with the finger. Resting for a moment on another icon asks for the two to
/// change places; letting go over the uninstall zone or the dock hands the icon to them, and
/// anywhere else it glides back. A drag that starts before the hold goes to the scroll view
/// around the icon, which turns its pages.
class AppIconDrag : public BehaviourBase, public DragHandler, public PointerUpHandler {
 public:
  /// How long the held icon must rest on another before they change places.
  static constexpr float kReorderSeconds = 0.25f;
  /// A held icon stands out a little above the others.
  static constexpr float kHeldScale = 1.1f;

  /// The long press went off: the icon lifts.
  void Hold();
  /// Drops the hold without a drop, as when the icon is reset.
  void Release();
  bool IsHolding() const { return holding; }

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  /// A hold let go without a drag is over.
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void Update() override;

 private:
  void Lift(bool lifted);
  void EndHold();
  Ref<MenuIconBase> IconUnder(Vec2 point) const;
  /// The scroll view that takes the drags the icon does not.
  Ref<GameObject> Outer() const;

  Ref<MenuIconBase> icon;
  bool holding = false;
  bool dragging = false;
  /// The drag went to the pages rather than the icon.
  bool forwarded = false;
  Vec2 grabOffset{0};
  Vec2 pointer{0};
  Ref<MenuIconBase> restingOn;
  float restingSeconds = 0;
  FIELDS(AppIconDrag, icon)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
