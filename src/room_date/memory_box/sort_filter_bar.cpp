/*
 * Binding a listener and animated switching go to the tab toggle when the entry has one, else to
 * the plain toggle; reading the state and setting it silently use the plain toggle alone. An entry
 * with neither ignores calls and reads as off.
 */
#include "room_date/memory_box/sort_filter_bar.h"

#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::RoomDate::MemoryBox {

COMPONENT(RoomDate::MemoryBox::RoomDateMemoryBoxSortFilterBar)

Event<bool>* RoomDateMemoryBoxSortFilterBar::onValueChanged() const {
  return toggle ? &toggle->onValueChanged : nullptr;
}

void RoomDateMemoryBoxSortFilterBar::SetOnToggleChange(Action<bool> action) {
  if (tabToggle) {
    tabToggle->OnToggleChange = std::move(action);
  } else if (toggle) {
    // The dialog binds again on every sync, so old listeners are cleared first; otherwise one tap
    // would run several actions.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener(std::move(action));
  }
}

bool RoomDateMemoryBoxSortFilterBar::isOn() const { return toggle && toggle->isOn(); }

void RoomDateMemoryBoxSortFilterBar::SetIsOn(bool flag) {
  if (toggle) toggle->SetIsOnWithoutNotify(flag);
}

void RoomDateMemoryBoxSortFilterBar::SetOn(bool flag, bool bImmediate) {
  if (tabToggle) {
    tabToggle->SetOn(flag, bImmediate);
  } else {
    SetIsOn(flag);
  }
}

}  // namespace TAVRO::RoomDate::MemoryBox
