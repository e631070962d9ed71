#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "touch/item/item_ui_creator.h"

namespace TAVRO::SceneTouch::Item {

/// An item as a widget knows it: what it is and how many, and what giving it does.
class BaseItem : public UIBase {
 public:
  Action<Ref<BaseItem>> UseItem;
  int ItemType = 0;
  std::string ItemName;
  int ItemID = 0;
  int ItemNum = 0;
};

/// A plain item icon: its picture, its count and a button that tells a tap from a long press.
class ItemIconBase : public BaseItem {
 public:
  static constexpr std::string_view kNumberFormat = "{0:#,0}";

  /// Shows the picture and the count, and takes the item's id, name and kind.
  void Initialize(const ItemUICreator::ItemInitInfo& info);
  void IconSprite(const Ref<Sprite>& sprite);
  void NumberTextEnable(bool enable);
  void IsDrawNumber(bool draw) { NumberTextEnable(draw); }
  void ItemNumText(int count);
  /// Replace the button's tap or long-press listeners, or add one to them.
  void PressAction(Action<> action);
  void AddPressAction(Action<> action);
  void LongPressAction(Action<> action);
  void AddLongPressAction(Action<> action);
  Ref<Transform> IconRect() const { return iconRect; }

 private:
  OptionalRef<ButtonExtention> button;
  OptionalRef<Image> iconImage;
  OptionalRef<Text> numText;
  OptionalRef<Image> baseImage;
  OptionalRef<Transform> iconRect;
  FIELDS(ItemIconBase, button, iconImage, numText, baseImage, iconRect)
};

}  // namespace TAVRO::SceneTouch::Item
