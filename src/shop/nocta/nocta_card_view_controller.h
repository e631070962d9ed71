#pragma once

#include <vector>

#include "core/scroll/scroll_bar_auto_hide.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "shop/ui/product_list.h"
#include "shop/ui/product_ui.h"

namespace TAVRO::Shop {

/// The paid-currency tab: the store's packs of paid currency, shop after shop, bought after the
/// monthly age and spending checks. Its short list does not scroll.
class NoctaCardViewController : public UIBase {
 public:
  using ShopRows = std::vector<Shared<Network::Response::Shop::List>>;
  using Lineup = UI::ProductUI::Lineup;
  using MasterLineup = UI::ProductUI::MasterLineup;

  void Init(ShopRows list);
  void Clear();
  void UpdateView();
  void Buy(Shared<Lineup> lineup, Shared<MasterLineup> masterLineup);
  void OnFinishedBuy();
  Step UpdateByShopGetList();

  const std::vector<Ref<UI::ProductUI>>& Cards() const { return uiList; }
  /// The packs to show, in their order.
  static std::vector<Shared<Lineup>> OrderedLineups(ShopRows list);

 protected:
  void Awake() override;

 private:
  Step ResetSizeFitter();

  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<::UI::ScrollBarAutoHide> scrollbarAutoHide;
  OptionalRef<GameObject> scrollbar;
  OptionalRef<Transform> rectViewport;
  OptionalRef<UI::ProductUI> itemBarMObj;
  FIELDS(NoctaCardViewController, scrollRect, scrollbarAutoHide, scrollbar, rectViewport,
         itemBarMObj)

  std::vector<Ref<UI::ProductUI>> uiList;
  UI::NoticeToastPause noticeToast;
};

}  // namespace TAVRO::Shop
