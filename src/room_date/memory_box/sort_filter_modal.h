#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "room_date/memory_box/sort_filter_bar.h"

namespace TAVRO::RoomDate::MemoryBox {

/// The memory box's sort and filter dialog: kinds of date, obtained or not, and the order. "All"
/// excludes the rest of its group, a group is never left empty, and changes hold only on decide.
class RoomDateMemoryBoxSortFilterModal : public UIBase {
 public:
  using Decided = Action<std::vector<bool>, std::vector<bool>, int>;

  void init(std::vector<bool> _typeFilter, std::vector<bool> _haveFilter, int _sort,
            Decided decideAct);
  static std::vector<bool> FilterChange(std::vector<bool> data, int index, bool isOn);
  static int SortChange(int data, int index, bool isOn) { return isOn ? index : data; }
  void ResetData();
  void Decide();
  void Close();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SyncType() {
    SyncFilter(typeFilterTgl, typeFilter, &RoomDateMemoryBoxSortFilterModal::SyncType);
  }
  void SyncHave() {
    SyncFilter(haveFilterTgl, haveFilter, &RoomDateMemoryBoxSortFilterModal::SyncHave);
  }
  void SyncFilter(const std::vector<Ref<RoomDateMemoryBoxSortFilterBar>>& bars,
                  std::vector<bool>& data, void (RoomDateMemoryBoxSortFilterModal::*again)());
  void SyncSort();
  Step CloseProc();

  OptionalRef<Animation> anim;
  std::vector<Ref<RoomDateMemoryBoxSortFilterBar>> typeFilterTgl;
  std::vector<Ref<RoomDateMemoryBoxSortFilterBar>> haveFilterTgl;
  std::vector<Ref<RoomDateMemoryBoxSortFilterBar>> sortTgl;
  OptionalRef<Button> resetBtn;
  OptionalRef<Button> decideBtn;
  OptionalRef<Button> backBtn;
  std::vector<bool> typeFilter;
  std::vector<bool> haveFilter;
  int sort = 0;
  Decided decideAction;
  /// The order group has not been shown yet: its clips then jump to their end.
  bool isFirst = true;
  /// Set once the dialog starts to close: a second tap on decide during its closing clip would
  /// hand the memory box the settings twice and destroy the dialog twice.
  bool closing = false;
  FIELDS(RoomDateMemoryBoxSortFilterModal, anim, typeFilterTgl, haveFilterTgl, sortTgl, resetBtn,
         decideBtn, backBtn)
};

}  // namespace TAVRO::RoomDate::MemoryBox
