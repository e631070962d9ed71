#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/events/pointer_handlers.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

class MenuIconBase;

/// Carries a held icon's picture with the finger and reports where it was let go. An icon that is
/// not held ignores drags, so a slip of the finger only cancels the tap.
class AppIconDrag : public BehaviourBase, public DragHandler, public PointerUpHandler {
 public:
  void Hold() { holding = true; }
  bool IsHolding() const { return holding; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  bool UsesDragThreshold() const override { return false; }
  /// A hold let go without a drag is over.
  void OnPointerUp(const PointerEventData&) override {
    if (!dragging) holding = false;
  }

 private:
  void PutBack();

  Ref<MenuIconBase> icon;
  bool holding = false;
  bool dragging = false;
  Vec2 restPosition{0};
  FIELDS(AppIconDrag, icon)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
