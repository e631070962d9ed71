#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "shop/ui/product_list.h"
#include "shop/ui/product_ui.h"

namespace TAVRO::Shop {

class BannerViewController;

/// The shop's first tab: the banner carousel over the special shops' lineups, store products and
/// trades mixed, the player's VIP products first for a VIP player and last otherwise.
class SpecialViewController : public UIBase {
 public:
  using ShopRows = std::vector<Shared<Network::Response::Shop::List>>;
  using Lineup = UI::ProductUI::Lineup;
  using MasterLineup = UI::ProductUI::MasterLineup;

  void Init(ShopRows list);
  /// Refreshes the cards and banners; re-sets up the store first when the VIP course has ended.
  void UpdateView();
  void UpdateBannerView();
  void Clear();
  void ResetScrollPosition();
  void ResetBannerScrollPosition();
  /// Scrolls to the card of that lineup, or to the top without one.
  void SelectLineupPosition(int lineupId);
  Ref<Transform> GetUIRectTrasnform(int lineupId) const;
  /// The card's bottom edge in the content's space.
  float GetLineupPosY(const Ref<Transform>& card) const;
  Step UpdateByShopGetList();
  void Buy(Shared<Lineup> lineup, Shared<MasterLineup> lineupMaster);
  void OnFinishedBuy();

  const std::vector<Ref<UI::ProductUI>>& Cards() const { return uiList; }
  /// The lineups to show, in their order.
  static std::vector<Shared<Lineup>> OrderedLineups(ShopRows list);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Step _UpdateView();
  Step _SelectLineupPosition(int lineupId);
  void RestoreNoticeToast();

  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<Transform> rectViewport;
  OptionalRef<UI::ProductUI> itemBarLObj;
  OptionalRef<UI::ProductUI> itemBarLVipObj;
  OptionalRef<BannerViewController> bannerView;
  FIELDS(SpecialViewController, scrollRect, rectViewport, itemBarLObj, itemBarLVipObj, bannerView)

  std::vector<Ref<UI::ProductUI>> uiList;
  UI::NoticeToastPause noticeToast;
  std::string cachedVipExpiredTimeString;
};

}  // namespace TAVRO::Shop
