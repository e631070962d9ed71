/*
 * Fills a plain item icon from an ItemInitInfo and passes tap and long-press handlers on to its
 * button. Initialize sets both what is shown and the identifying fields inherited from BaseItem.
 */
#include "touch/item/item_icon_base.h"

#include "engine/base/format.h"

namespace TAVRO::SceneTouch::Item {

COMPONENT(BaseItem)
COMPONENT(ItemIconBase)

void ItemIconBase::Initialize(const ItemUICreator::ItemInitInfo& info) {
  IconSprite(info.sprite);
  ItemNumText(info.itemNum);
  ItemID = info.itemID;
  ItemName = info.itemName;
  ItemType = info.itemType;
}

void ItemIconBase::IconSprite(const Ref<Sprite>& sprite) { SetSprite(iconImage, sprite); }

void ItemIconBase::NumberTextEnable(bool enable) {
  // Switches the whole label object, so the count text can still be changed while it is hidden.
  if (numText) numText->gameObject()->SetActive(enable);
}

// The format groups digits by thousands: 1234 becomes 1,234, and 0 is still shown as 0.
void ItemIconBase::ItemNumText(int count) { SetText(numText, Format(kNumberFormat, count)); }

void ItemIconBase::PressAction(Action<> action) { SetButtonListener(button, std::move(action)); }

void ItemIconBase::AddPressAction(Action<> action) {
  // Without a button the action is simply dropped.
  if (button) button->onClick.AddListener(std::move(action));
}

void ItemIconBase::LongPressAction(Action<> action) {
  SetButtonOnLongPressListener(button, std::move(action));
}

void ItemIconBase::AddLongPressAction(Action<> action) {
  if (button) button->onLongPress.AddListener(std::move(action));
}

}  // namespace TAVRO::SceneTouch::Item
