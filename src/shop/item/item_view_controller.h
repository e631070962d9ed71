#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/records/shop.h"

namespace TAVRO::Shop {
namespace UI {
class CategoryUI;
class ItemViewUI;
}  // namespace UI

/// The item tab, and the exchange tab in its other form: the lineups of its shops in groups under
/// a title each, one group a kind of item, one for collections and one for the featured ones.
class ItemViewController : public UIBase {
 public:
  using ShopRows = std::vector<Shared<Network::Response::Shop::List>>;
  /// Group keys beside the item types.
  static constexpr int kCollectionKey = 1000;
  static constexpr int kPickupKey = 1001;

  void Init(ShopRows list, bool isExchangeView);
  void Clear();
  /// Refreshes every group, hiding those with nothing left to show.
  void UpdateView();
  /// The featured group holds a lineup on show that is new.
  bool IsPickupNew() const;
  void ResetScrollPosition();
  void SelectLineupPosition(int lineupId);
  void SelectCategoryPosition(int itemType);
  /// After a purchase: everything refreshed, the list where it was.
  void OnExchangeFinished();

  /// The order of the groups; a lower rank comes first.
  static int CompareToItemView(int key);
  static int CompareToExchangeView(int key);
  /// The groups' keys, in the order shown.
  std::vector<int> GroupKeys() const;
  Ref<UI::ItemViewUI> ListOf(int key) const;

 protected:
  void Start() override;

 private:
  struct CategoryGroupItem {
    Ref<UI::CategoryUI> title;
    Ref<UI::ItemViewUI> list;
  };

  Step _SelectLineupPosition(int lineupId);
  Step _SelectCategoryPosition(int itemType);
  /// Where a category heading's bottom edge lies in the content.
  float CalcCategoryPosY(const Ref<Transform>& rect) const;
  float CalcLineupPosY(const Ref<Transform>& group, const Ref<Transform>& card) const;
  void OnListFinished();
  void OnListUpdated();

  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<Transform> rectViewport;
  OptionalRef<UI::CategoryUI> titleSubObj;
  OptionalRef<UI::ItemViewUI> itemViewObj;
  FIELDS(ItemViewController, scrollRect, rectViewport, titleSubObj, itemViewObj)

  /// In display order.
  std::vector<std::pair<int, CategoryGroupItem>> categoryGroupItems;
  float saveScrollPosition = 1;
};

}  // namespace TAVRO::Shop
