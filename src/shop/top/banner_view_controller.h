#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/master/master_shop.h"
#include "net/records/shop.h"

namespace TAVRO::Shop {

class PageViewController;
namespace UI {
class CenterOnChild;
class InfiniteScroll;

/// One banner of the carousel: its picture, and a tap that offers its lineup.
class BannerUI : public UIBase {
 public:
  void Init(Shared<Network::Response::MasterBanner::List> banner, Action<int> onClick);
  void OnClick();
  const Shared<Network::Response::MasterBanner::List>& Banner() const { return bannerMaster; }

 protected:
  void Awake() override;

 private:
  OptionalRef<RawImage> rawImage;
  OptionalRef<Button> button;
  FIELDS(BannerUI, rawImage, button)

  Shared<Network::Response::MasterBanner::List> bannerMaster;
  Action<int> onClick;
};

}  // namespace UI

/// The endless carousel of banners at the head of the special tab, with a dot a page. A tap buys
/// or trades for the banner's lineup, or opens the VIP tab for a subscription.
class BannerViewController : public UIBase {
 public:
  void Init(const std::vector<Shared<Network::Response::Shop::Banner>>& banners,
            Action<> onFinishedBuy);
  /// Back to the first banner; one reset at a time.
  void ResetPosition();
  void EnableBannerScrollUpdate(bool enable);
  void Buy(int lineupId);
  void OnFinishedBuy();
  /// A tap starts a purchase: the tab that holds the carousel quiets what it must.
  Action<> OnBuyStart;
  const std::vector<Ref<UI::BannerUI>>& BannerUIs() const { return bannerUIs; }

 private:
  Step ResetPositionProc();

  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<UI::CenterOnChild> centerOnChild;
  OptionalRef<UI::InfiniteScroll> infiniteScroll;
  OptionalRef<PageViewController> pageView;
  FIELDS(BannerViewController, scrollRect, centerOnChild, infiniteScroll, pageView)

  std::vector<Ref<UI::BannerUI>> bannerUIs;
  bool isResetting = false;
  Action<> onFinishedBuy;
};

}  // namespace TAVRO::Shop
