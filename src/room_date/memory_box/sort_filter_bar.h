#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::Common::Tab {
class TabToggle;
}  // namespace TAVRO::Common::Tab

namespace TAVRO::RoomDate::MemoryBox {

/// One entry of the memory box's sort and filter dialog: a plain toggle, or a tab toggle whose
/// clips light it as it turns on and off.
class RoomDateMemoryBoxSortFilterBar : public UIBase {
 public:
  /// The toggle's change event; null without a toggle.
  Event<bool>* onValueChanged() const;
  /// The one action that hears the entry change: a tab toggle's, or else the toggle's only one.
  void SetOnToggleChange(Action<bool> action);
  bool isOn() const;
  /// The state without its change action.
  void SetIsOn(bool flag);
  /// The state with its clip, shown at its end at once when `bImmediate`.
  void SetOn(bool flag, bool bImmediate);

 private:
  OptionalRef<Toggle> toggle;
  OptionalRef<Common::Tab::TabToggle> tabToggle;
  OptionalRef<Animation> anim;
  OptionalRef<Text> label;
  FIELDS(RoomDateMemoryBoxSortFilterBar, toggle, tabToggle, anim, label)
};

}  // namespace TAVRO::RoomDate::MemoryBox
