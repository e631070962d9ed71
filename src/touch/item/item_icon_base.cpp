#include "touch/item/item_icon_base.h"

#include "engine/base/format.h"

namespace TAVRO::SceneTouch::Item {

COMPONENT(BaseItem)
COMPONENT(ItemIconBase)

void ItemIconBase::Initialize(const ItemUICreator::ItemInitInfo& info) {
  SetIconSprite(info.sprite);
  ItemNum = info.itemNum;
  SetItemNumText(info.itemNum);
  ItemID = info.itemID;
  ItemName = info.itemName;
  ItemType = info.itemType;
}

void ItemIconBase::SetIconSprite(const Ref<Sprite>& sprite) { SetSprite(iconImage, sprite); }

void ItemIconBase::SetNumberTextEnable(bool enable) {
  if (numText) numText->gameObject()->SetActive(enable);
}

void ItemIconBase::SetItemNumText(int count) { SetText(numText, Format(kNumberFormat, count)); }

void ItemIconBase::SetPressAction(Action<> action) { SetButtonListener(button, std::move(action)); }

void ItemIconBase::AddPressAction(Action<> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

void ItemIconBase::SetLongPressAction(Action<> action) {
  SetButtonOnLongPressListener(button, std::move(action));
}

void ItemIconBase::AddLongPressAction(Action<> action) {
  if (button) button->onLongPress.AddListener(std::move(action));
}

}  // namespace TAVRO::SceneTouch::Item
