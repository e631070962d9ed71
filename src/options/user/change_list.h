#pragma once

#include <vector>

#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "options/modal/modal_icon_change_filter.h"
#include "options/user/change_item.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Option::User {

/// A grid of five columns of the icons or frames the player owns, from the last "user/getIconList"
/// reply, with only the cells near the view made. New ones that the player has seen are told to
/// the server a second later, or when the list goes.
class ChangeListBase : public UIBase {
 public:
  using Row = ChangeItemBase::Row;
  static constexpr int kColumns = 5;

  /// The one chosen now.
  int CurrentCollectionId = 0;
  /// Told when the player picks another one.
  Action<int> OnChange;

  /// Where the way to get an icon not yet owned opens, and above what.
  Ref<Transform> transModalParent;
  int modalSortingOrder = 0;

  void AddItems();
  void RemoveAll();
  /// Tells the server of the rows seen, and forgets them.
  static void SelectCollection(std::vector<int>& ids);
  /// Tells the server now of those seen so far.
  void SelectSeen() { SelectCollection(removeNews); }
  Vec3 GetPos(int index) const;
  /// The template's size with the grid's spacing: the step from one cell to the next.
  Vec2 CellPitch() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  /// The rows to list, in order, from the reply's icons.
  virtual std::vector<Shared<Row>> Rows(const Network::Response::Icon& icons) const = 0;
  /// Whether the row is left out of the list.
  virtual bool IsIgnore(int /*collectionId*/) const { return false; }

  OptionalRef<ChangeItemBase> iconPrefab;
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<Text> textNone;
  /// The scene's grid settings: cell size, spacing and padding. It places nothing itself, as the
  /// cells come and go while they scroll.
  OptionalRef<GridLayoutGroup> gridLayoutGroup;
  FIELDS(ChangeListBase, iconPrefab, scrollRect, textNone, gridLayoutGroup)

 private:
  Step AddItemsNextFrame();
  Ref<ChangeItemBase> AddItem(const Shared<Row>& row, Vec3 position);
  void OnTap(const Shared<Row>& row);
  void OnTapMissing(const Shared<Row>& row);
  void MarkSeen(Row& row);
  Ref<Transform> Content() const;

  std::vector<Ref<ChangeItemBase>> items;
  std::vector<int> removeNews;
  double selectTime = 0;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<ChangeItemBase> pool;
};

/// The player icons owned, newest first, of the characters the filter lets through.
class UserIconChangeList : public ChangeListBase {
 public:
  using IconFilterType = Modal::IconFilterType;

  /// Every opening of the view starts with all icons.
  void Init();
  IconFilterType CurrentFilterType() const { return currentFilterType; }

 protected:
  void OnEnable() override;
  std::vector<Shared<Row>> Rows(const Network::Response::Icon& icons) const override;
  bool IsIgnore(int collectionId) const override;
  /// Those owned, the newest first.
  static std::vector<Shared<Row>> OwnedNewestFirst(const Network::Response::Icon& icons);

 private:
  Step OnFilter();
  void SetSortButtonText();

  /// The filter dialog, made anew at each tap of the filter button.
  OptionalRef<Modal::ModalIconChangeFilter> modalSortIconChangePrefab;
  OptionalRef<TAVRO::Modal::Button> buttonSortFilter;
  FIELDS(UserIconChangeList, modalSortIconChangePrefab, buttonSortFilter)

  IconFilterType currentFilterType = IconFilterType::All;
};

/// Every player icon: those owned, newest first, then those still to be had, last listed first.
class AllIconChangeList : public UserIconChangeList {
 protected:
  std::vector<Shared<Row>> Rows(const Network::Response::Icon& icons) const override;
};

/// The icon frames owned, by their order in the list, last first.
class UserFrameChangeList : public ChangeListBase {
 protected:
  std::vector<Shared<Row>> Rows(const Network::Response::Icon& icons) const override;
};

}  // namespace TAVRO::Option::User
