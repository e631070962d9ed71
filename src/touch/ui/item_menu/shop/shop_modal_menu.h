#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "net/records/shop.h"

namespace TAVRO::Shop::UI {
class CategoryUI;
class ItemViewUI;
}  // namespace TAVRO::Shop::UI

namespace TAVRO::SceneTouch::UI::ItemMenu::Shop {

class ShopButtonMenu;

/// The gift shop of a visit: the touch items on sale, grouped as featured, treats, remedies and
/// gifts, opened at the group of the tab the player was on, with the paid currency held on top.
class ShopModalMenu : public UIBase {
 public:
  /// The group key of featured lineups, beside the item kinds: unscoped, so that it keys the
  /// groups as their numbers do.
  enum ReactionItemTypeExtend : int { Pickup = 1001 };
  using Lineup = Network::Response::Shop::List::Lineup;
  using Groups = std::vector<std::pair<int, std::vector<Shared<Lineup>>>>;

  void Initialize(Action<> closeAction);
  Step LineItems(Ref<ShopButtonMenu> shopMenu, Action<> onBuyItem, std::string firstCategoryName);
  Step In();
  Step Out();
  void UpdateNoctaCardNum();
  float CalcVarticalLineupItem(int productCount) const;
  void SetCanvasCamera();
  /// The dark fade over the dialog, on or off.
  void EnableBlackFade(bool enable) { SetActive(blackFade, enable); }
  /// The touch-item lineups on show, each in its kind's group and the featured ones also in the
  /// featured group, in display order.
  static Groups GroupLineups();
  const std::vector<Ref<TAVRO::Shop::UI::ItemViewUI>>& ItemViews() const { return itemViews; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnClose();
  void AfterPurchase();
  void RefreshLists();

  OptionalRef<Button> buttonBlackBase;
  OptionalRef<TAVRO::Shop::UI::CategoryUI> categoryUI;
  OptionalRef<TAVRO::Shop::UI::ItemViewUI> itemViewUI;
  OptionalRef<GridLayoutGroup> gridLayout;
  OptionalRef<Transform> gridRect;
  OptionalRef<Transform> itemIconRoot;
  OptionalRef<Text> haveWealthText;
  OptionalRef<Text> haveWealthTitleText;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Image> blackBase;
  OptionalRef<GameObject> shadowImage;
  OptionalRef<GameObject> baseImage;
  OptionalRef<Canvas> canvas;
  OptionalRef<Text> textTitle;
  OptionalRef<Button> buttonClose;
  OptionalRef<Text> buttonCloseText;
  OptionalRef<GameObject> blackFade;
  std::vector<Ref<TAVRO::Shop::UI::ItemViewUI>> itemViews;
  Action<> closeAction;
  Action<> onBuy;
  FIELDS(ShopModalMenu, buttonBlackBase, categoryUI, itemViewUI, gridLayout, gridRect, itemIconRoot,
         haveWealthText, haveWealthTitleText, animInOut, blackBase, shadowImage, baseImage, canvas,
         textTitle, buttonClose, buttonCloseText, blackFade)
};

}  // namespace TAVRO::SceneTouch::UI::ItemMenu::Shop
