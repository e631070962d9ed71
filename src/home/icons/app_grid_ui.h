#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/home/app_create_pos_type.h"
#include "data/home/event_icon_manager.h"
#include "data/save/home_app_layout_manager.h"
#include "engine/ui/layout/layout_group.h"
#include "home/icons/app_icon_creator.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
class MenuIconBase;
}

namespace TAVRO::SceneHome::UI {

class AppMenuManager;

/// One grid of app icons: a page of the app list, the dock's row or the dock's list. Its icons
/// stay sorted by their layout numbers; each icon shares its row with the saved layout, so moving
/// an icon here renumbers the save.
class AppGridUI : public UIBase {
 public:
  using Icon = MenuIcon::MenuIconBase;
  using Slot = Data::HomeAppLayoutManager::LayoutData;
  using EventIcons = Data::Rows<Data::EventIconData>;

  /// How long an icon takes to glide to its new place when another moves.
  static constexpr float kMoveSeconds = 0.1f;

  /// Makes an icon for each of `layouts` in the order of their numbers, into the fixed slots in
  /// order or, without slots, under the root, and tells how many rows took a place. Rows past the
  /// last slot or past `capacity` get no icon and stay in the save. The re-run events fill the
  /// folder of past events.
  size_t Init(const Ref<AppMenuManager>& appMenuManager, Data::Rows<Slot> layouts,
              const EventIcons& revivalEvents = {});
  /// Makes one icon of this grid for the row under `parent`, tagged with the grid's position.
  /// The past events' row becomes their folder when `revivalEvents` holds one besides its own.
  Ref<Icon> CreateIcon(const Shared<Slot>& row, const Ref<Transform>& parent,
                       AppIconCreator::IconType size, const EventIcons& revivalEvents);
  void Clear();

  const std::vector<Ref<Icon>>& Icons() const { return icons; }
  Home::AppCreatePosType PosType() const { return posType; }
  void SetPosType(Home::AppCreatePosType pos) { posType = pos; }
  int PageNo() const { return pageNo; }
  void SetPageNo(int page) { pageNo = page; }
  Ref<Transform> Rect() const { return transform(); }

  Ref<Icon> GetIcon(Network::HomeIcon type) const;
  bool IsContainsIcon(const Ref<Icon>& icon) const;
  Ref<Icon> GetListEndIcon() const;
  /// `select` takes the number and place of `changed`; those between move one place towards
  /// where `select` was. False when the two are not both icons of this grid with rows.
  bool ReorderAppIcon(const Ref<Icon>& select, const Ref<Icon>& changed, bool isMoveImmediate);
  /// There is room for one more icon.
  bool CanAppIconPlaced() const;
  /// An icon for the row in the next free place; null when the grid is full.
  Ref<Icon> AddAppIcon(const Shared<Slot>& layout);
  /// Takes the icon out; those after it close the gap.
  void RemoveAppIcon(const Ref<Icon>& target);
  /// Where each icon stands now becomes where it rests.
  void ResetPosition();
  void ResetAppIconSibilingIndexs();

  void SetEnableButton(bool flag);
  void SetEnablePress(bool flag) { SetEnableButton(flag); }
  void SetEnableLongPress(bool flag);
  void SetEnablePressAction(bool enable);
  void ResetBadge();
  /// Asks that app's icons and every event icon for their badges again; HomeIcon{} asks all.
  void UpdateView(Network::HomeIcon homeIcon);

 private:
  /// The parent of the next icon: the first free slot, the root, or none when full.
  Ref<Transform> NextPlace() const;
  Ref<Icon> IconNumbered(int number) const;
  void SortIcons();

  std::vector<Ref<Icon>> icons;
  Home::AppCreatePosType posType = Home::AppCreatePosType::Invalid;
  int pageNo = 0;
  OptionalRef<Transform> rootAppIcons;
  std::vector<Ref<Transform>> rootOrderAppIcons;
  /// Places the icons until they come to rest; edits then move them by hand.
  OptionalRef<LayoutGroup> gridLayout;
  /// Without fixed slots, how many icons the grid holds; 0 for no limit.
  int capacity = 0;
  FIELDS(AppGridUI, icons, posType, pageNo, rootAppIcons, rootOrderAppIcons, gridLayout, capacity)
};

}  // namespace TAVRO::SceneHome::UI
