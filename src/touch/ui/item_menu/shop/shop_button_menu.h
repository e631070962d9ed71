#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"

namespace TAVRO::SceneTouch::UI::ItemMenu {
class ItemMenu;
}

namespace TAVRO::SceneTouch::UI::ItemMenu::Shop {

class ShopModalMenu;

/// The item strip's shop button: it opens the gift shop over the blurred visit and closes it.
class ShopButtonMenu : public UIBase {
 public:
  NESTED_ENUM(ShopModalType, FOOD = 0, CURE = 1, PRESENT = 2)

  void Initialize(const Ref<ItemMenu>& menu) { itemMenu = menu; }
  Step OpenShopMenu(std::string firstCategory);
  Step CreateShopModal();
  void CloseShopModal();
  Ref<Button> ShopButton() const { return shopButton; }

  /// The next opening fetches the shop list first: the featured lineup has closed.
  bool IsNeedRequest = false;

 protected:
  void Awake() override;

 private:
  Step CloseModalProc();
  void RefreshItems();

  OptionalRef<Button> shopButton;
  OptionalRef<Text> textButton;
  OptionalRef<ShopModalMenu> shopModalPrefab;
  OptionalRef<GameObject> goPickupLight;
  Ref<ShopModalMenu> shopMenu;
  std::string initCategoryLineup;
  Weak<ItemMenu> itemMenu;
  FIELDS(ShopButtonMenu, shopButton, textButton, shopModalPrefab, goPickupLight)
};

}  // namespace TAVRO::SceneTouch::UI::ItemMenu::Shop
