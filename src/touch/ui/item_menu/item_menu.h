#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/enums/card.h"

namespace TAVRO::SceneTouch::Item {
class TouchItem;
}

namespace TAVRO::SceneTouch::UI::ItemMenu {

/// The scrolling list of the owned touch items of the chosen tab, one slot per item.
class ItemMenu : public UIBase {
 public:
  static Ref<ItemMenu> Instance();

  void Initialize() {}
  void SelectItemMenu(const std::vector<Network::ReactionItemType>& types);
  void SetLineItem(bool isResetList);
  void UpdateViews();
  /// A lifted item was given to the character: one unit fewer, free ones first.
  static void UseItem(const Ref<Item::TouchItem>& slot);
  static void EnableScroll(bool enable);
  static void EnableScrollAllItem(bool enable);
  static void EnableViewItemInfoAllItem(bool enable);
  void EnableNoitemText(bool enable);
  std::vector<Ref<Item::TouchItem>> GetViewItemList() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowNoItemText();

  OptionalRef<Transform> itemMenuRoot;
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<Text> noitemText;
  std::map<int, Ref<Item::TouchItem>> itemList;
  std::vector<Network::ReactionItemType> lineupItemTypeList;
  FIELDS(ItemMenu, itemMenuRoot, scrollRect, noitemText)
};

}  // namespace TAVRO::SceneTouch::UI::ItemMenu
