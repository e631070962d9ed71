#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/toggle.h"
#include "net/enums/card.h"

namespace TAVRO::SceneTouch::Item {
class TouchItem;
}

namespace TAVRO::SceneTouch::UI::ItemMenu {

class ItemMenu;
namespace Shop {
class ShopButtonMenu;
}

/// The item strip of a visit: three tabs (food, cure, present), the list of the chosen tab, the
/// shop button and a banner for the featured shop lineup.
class TouchItemMenuUI : public UIBase {
 public:
  static constexpr std::string_view kFoodTag = "Item_Menu_Food";
  static constexpr std::string_view kCureTag = "Item_Menu_Cure";
  static constexpr std::string_view kPresentTag = "Item_Menu_Present";
  static constexpr std::string_view kPickupClip = "Pickup_Item";
  static constexpr std::string_view kPickupDisableClip = "Pickup_Item_Disable";

  static Ref<TouchItemMenuUI> Instance();

  void Initialize();
  void OnClickItemMenu(bool isOn);
  static std::optional<std::vector<Network::ReactionItemType>> CreateLineItemTypes(
      std::string_view tag);
  void OnClickShopButton();
  void SetInteractable(bool flg, bool set_filter);
  void SetButtonInteractableShopButton(bool flg);
  void UpdateView();
  void SetPickup();
  /// The first slot of the first kind of item owned (food, then cure, then present), with its tab
  /// chosen; none when no such item is owned.
  Ref<Item::TouchItem> GetTouchItemOnFirst();
  Ref<Toggle> SelectedMenu() const { return selectedMenu; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step CheckClose(int lineupId);
  Ref<Toggle> ActiveTab() const;
  void ShowPickupPicture(std::string path, std::string fallback);

  OptionalRef<ToggleGroup> itemMenuMng;
  OptionalRef<Toggle> foodMenu;
  OptionalRef<Toggle> cureMenu;
  OptionalRef<Toggle> presentMenu;
  OptionalRef<ItemMenu> itemsView;
  OptionalRef<Shop::ShopButtonMenu> shopMenu;
  OptionalRef<Image> menuBackGround;
  OptionalRef<Image> imageFilterMenu;
  OptionalRef<Transform> rectMask;
  OptionalRef<Collider2D> colliderMask;
  OptionalRef<GameObject> goPickupItemRoot;
  OptionalRef<Animation> anmPickupItem;
  OptionalRef<RawImage> imagePickupIcon;
  Ref<Toggle> selectedMenu;
  Coroutine coCheckLineupClose;
  FIELDS(TouchItemMenuUI, itemMenuMng, foodMenu, cureMenu, presentMenu, itemsView, shopMenu,
         menuBackGround, imageFilterMenu, rectMask, colliderMask, goPickupItemRoot, anmPickupItem,
         imagePickupIcon)
};

}  // namespace TAVRO::SceneTouch::UI::ItemMenu
