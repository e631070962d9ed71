#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "shop/ui/product_list.h"
#include "shop/ui/product_ui.h"

namespace TAVRO::Shop::UI {

class CategoryUI;

/// The product cards of one group, and what a tap on a card's buy button does: a trade with
/// items through the trade flow, after the closing-time check.
class ItemViewUI : public UIBase {
 public:
  /// The cards of `lineups`; while the shop is the current scene those that come into
  /// `targetViewport` count as seen.
  void Init(const std::vector<Shared<ProductUI::Lineup>>& lineups, Action<> _onFinish,
            bool _isShortageShopButtonVisible, bool _isConfirmModalVisible,
            Ref<Transform> targetViewport, Action<> _onUpdateView);
  /// A list that reports no sightings.
  void Init(const std::vector<Shared<ProductUI::Lineup>>& lineups, Action<> onFinish,
            bool isShortageShopButtonVisible, bool isConfirmModalVisible, Action<> onUpdateView) {
    Init(lineups, std::move(onFinish), isShortageShopButtonVisible, isConfirmModalVisible, nullptr,
         std::move(onUpdateView));
  }
  void Clear();
  void UpdateView();
  Ref<Transform> GetUIRectTrasnform(int lineupId) const;
  /// Hides the group's title once no card of it is shown.
  void CheckCategoryEmpty();
  void Buy(Shared<ProductUI::Lineup> lineup, Shared<ProductUI::MasterLineup> masterLineup);
  void OnFinishedBuy();
  Step UpdateByShopGetList();

  const std::vector<Ref<ProductUI>>& ProductUIs() const { return uiList; }
  Ref<CategoryUI> categoryUI;

 private:
  OptionalRef<ProductUI> itemBarSObj;
  std::vector<Ref<ProductUI>> uiList;
  bool isShortageShopButtonVisible = true;
  bool isConfirmModalVisible = true;
  NoticeToastPause noticeToast;
  Action<> onFinish;
  Action<> onUpdateView;
  FIELDS(ItemViewUI, itemBarSObj)
};

}  // namespace TAVRO::Shop::UI
