/*
 * Edits working copies of the two filter groups and the order, which init takes over from the
 * caller. A tap changes a copy through FilterChange or SortChange and then syncs that group again,
 * so the toggles follow the data and not the other way round. Decide passes the copies to the
 * caller's action before closing; Close lets them go with the dialog.
 */
#include "room_date/memory_box/sort_filter_modal.h"

#include <algorithm>

#include "core/input/back_button_manager.h"
#include "room_date/ui/dialog_blur.h"

namespace TAVRO::RoomDate::MemoryBox {

COMPONENT(RoomDate::MemoryBox::RoomDateMemoryBoxSortFilterModal)

// The back key does what the dialog's back button does, above the memory box's own.
void RoomDateMemoryBoxSortFilterModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &RoomDateMemoryBoxSortFilterModal::Close});
}

void RoomDateMemoryBoxSortFilterModal::OnDisable() {
  UIBase::OnDisable();
  // The entry is found by the same object and method that OnEnable registered, so the two must be
  // changed together.
  BackButtonManager::DelItemBackAction({this, &RoomDateMemoryBoxSortFilterModal::Close});
}

void RoomDateMemoryBoxSortFilterModal::init(std::vector<bool> _typeFilter,
                                            std::vector<bool> _haveFilter, int _sort,
                                            Decided decideAct) {
  typeFilter = std::move(_typeFilter);
  haveFilter = std::move(_haveFilter);
  sort = _sort;
  decideAction = std::move(decideAct);
  SyncType();
  SyncHave();
  SyncSort();
  SetButtonListener(resetBtn, {this, &RoomDateMemoryBoxSortFilterModal::ResetData});
  SetButtonListener(decideBtn, {this, &RoomDateMemoryBoxSortFilterModal::Decide});
  SetButtonListener(backBtn, {this, &RoomDateMemoryBoxSortFilterModal::Close});
  if (anim) anim->Play("Wid_In");
  SetDialogBlur(true);
}

std::vector<bool> RoomDateMemoryBoxSortFilterModal::FilterChange(std::vector<bool> data, int index,
                                                                 bool isOn) {
  // This check also covers an empty group, which has no entry 0 to fall back on below.
  if (index < 0 || index >= static_cast<int>(data.size())) return data;
  // From {true, false, false}, turning on 2 gives {false, false, true}. Turning 2 off again leaves
  // nothing on, so entry 0 returns: {true, false, false}. Turning off entry 0 while it is alone
  // brings it straight back.
  data[index] = isOn;
  if (isOn && index == 0) {
    std::fill(data.begin() + 1, data.end(), false);
  } else if (isOn) {
    data[0] = false;
  } else if (std::ranges::none_of(data, [](bool on) { return on; })) {
    data[0] = true;
  }
  return data;
}

void RoomDateMemoryBoxSortFilterModal::SyncFilter(
    const std::vector<Ref<RoomDateMemoryBoxSortFilterBar>>& bars, std::vector<bool>& data,
    void (RoomDateMemoryBoxSortFilterModal::*again)()) {
  for (size_t i = 0; i < bars.size(); ++i) {
    const Ref<RoomDateMemoryBoxSortFilterBar>& bar = bars[i];
    // Bars beyond the end of the data have no value to show or change, so they are hidden and get
    // no action.
    if (i >= data.size()) {
      bar->gameObject()->SetActive(false);
      continue;
    }
    if (bar->isOn() != data[i]) bar->SetIsOn(data[i]);
    const int index = static_cast<int>(i);
    // `data` is captured by reference and outlives this call, so it must be one of the dialog's
    // own members, as SyncType and SyncHave pass. `again` then redraws the whole group, since one
    // tap can change several entries.
    bar->SetOnToggleChange({this, [this, &data, index, again](bool on) {
                              data = FilterChange(data, index, on);
                              (this->*again)();
                            }});
  }
}

void RoomDateMemoryBoxSortFilterModal::SyncSort() {
  for (size_t i = 0; i < sortTgl.size(); ++i) {
    const Ref<RoomDateMemoryBoxSortFilterBar>& bar = sortTgl[i];
    const bool on = static_cast<int>(i) == sort;
    // The first pass sets every bar, even one that already matches, without playing its clip
    // through; later passes touch only the bars whose state differs.
    if (bar->isOn() != on || isFirst) bar->SetOn(on, isFirst);
    const int index = static_cast<int>(i);
    bar->SetOnToggleChange({this, [this, index](bool isOn) {
                              // Switching off the chosen order changes nothing: with sort 1,
                              // turning bar 1 off keeps 1, and SyncSort lights it again.
                              sort = SortChange(sort, index, isOn);
                              SyncSort();
                            }});
  }
  isFirst = false;
}

void RoomDateMemoryBoxSortFilterModal::ResetData() {
  std::fill(typeFilter.begin(), typeFilter.end(), false);
  std::fill(haveFilter.begin(), haveFilter.end(), false);
  if (!typeFilter.empty()) typeFilter[0] = true;
  if (!haveFilter.empty()) haveFilter[0] = true;
  sort = 0;
  SyncType();
  SyncHave();
  SyncSort();
}

void RoomDateMemoryBoxSortFilterModal::Decide() {
  if (closing) return;
  if (decideAction) decideAction(typeFilter, haveFilter, sort);
  StartCoroutine(CloseProc());
}

void RoomDateMemoryBoxSortFilterModal::Close() {
  if (!closing) StartCoroutine(CloseProc());
}

Step RoomDateMemoryBoxSortFilterModal::CloseProc() {
  const Ref<RoomDateMemoryBoxSortFilterModal> self = this;
  closing = true;
  const bool playing = anim && anim->Play("Wid_Out");
  SetDialogBlur(false);
  if (playing) {
    while (self && anim && anim->isPlaying()) co_await NextFrame();
  }
  if (self) Destroy(gameObject());
}

}  // namespace TAVRO::RoomDate::MemoryBox
