#pragma once

#include <vector>

#include "core/scroll/lazy_scroll_controller.h"
#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "shop/ui/product_list.h"
#include "shop/ui/product_ui.h"

namespace TAVRO::Shop {

class BannerViewController;

/// The shop's first tab: the banner carousel over the special shops' lineups, store products and
/// trades mixed, the player's VIP products first for a VIP player and last otherwise.
///
/// Every lineup has its place in the list, but only the places in view hold a card: cards are
/// recycled as the list scrolls, so that a long list costs a frame what a short one does.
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
  /// The place of the lineup's card in the list, in view or not.
  Ref<Transform> GetUIRectTrasnform(int lineupId) const;
  /// The card's bottom edge in the content's space.
  float GetLineupPosY(const Ref<Transform>& card) const;
  Step UpdateByShopGetList();
  void Buy(Shared<Lineup> lineup, Shared<MasterLineup> lineupMaster);
  void OnFinishedBuy();

  /// The cards in view, in the list's order.
  std::vector<Ref<UI::ProductUI>> Cards() const;
  /// The lineups the list shows, in its order, in view or not.
  std::vector<int> LineupIds() const;
  /// The lineups to show, in their order.
  static std::vector<Shared<Lineup>> OrderedLineups(ShopRows list);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  /// A lineup's place in the list, and the card in it while it is in view.
  struct Place {
    Shared<Lineup> lineup;
    Shared<MasterLineup> master;
    Ref<Transform> rect;
    Shared<::UI::LazyScrollItem> item;
  };

  Step _UpdateView();
  Step _SelectLineupPosition(int lineupId);
  void AddPlace(Shared<Lineup> lineup, Shared<MasterLineup> master);
  Ref<UI::ProductUI> ShowCard(const Place& place);
  void HideCard(const Place& place, Ref<Component> cell);
  OrbisUtil::ObjectPool<UI::ProductUI>& PoolFor(const MasterLineup& master);
  /// Sizes the card panel to its places and tells the recycler where they lie in the content.
  void LayOutPlaces();
  /// Hands the places to the recycler, which only exists once the view has first been shown.
  void GivePlacesToScroll();
  /// Tells the recycler where the places lie, when the layout has moved them, and fills the view.
  void FollowLayout();
  /// Where the top of the card panel lies below the top of the content.
  float CardsTop() const;
  Ref<Transform> CardPanel() const { return gridLayoutGroup->transform(); }

  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<Transform> rectViewport;
  Ref<GridLayoutGroup> gridLayoutGroup;
  OptionalRef<UI::ProductUI> itemBarLObj;
  OptionalRef<UI::ProductUI> itemBarLVipObj;
  OptionalRef<BannerViewController> bannerView;
  FIELDS(SpecialViewController, scrollRect, rectViewport, gridLayoutGroup, itemBarLObj,
         itemBarLVipObj, bannerView)

  std::vector<Place> places;
  Ref<::UI::LazyScrollController> lazyScroll;
  OrbisUtil::ObjectPool<UI::ProductUI> cardPool;
  OrbisUtil::ObjectPool<UI::ProductUI> vipCardPool;
  /// The card panel's top and the content's height the places were last laid out for.
  Vec2 laidOutFor{NAN};
  /// A refresh since the last build: cards coming into view then read their lineups afresh.
  bool refreshedSinceInit = false;
  UI::NoticeToastPause noticeToast;
  std::string cachedVipExpiredTimeString;
};

}  // namespace TAVRO::Shop
