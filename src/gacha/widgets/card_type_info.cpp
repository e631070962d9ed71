/*
 * Fills two small widgets: a picture for a card's type, and an item's icon with its count.
 */
#include "gacha/widgets/card_type_info.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"

namespace TAVRO::Gacha::UI {

COMPONENT(CardTypeInfo)
COMPONENT(ItemInfo)

void CardTypeInfo::Set(Network::CardType cardType) {
  if (!imageCardType || sprites.empty()) return;
  // The list's size stands for "no picture": other types, and a list too short for the type, end
  // in the branch that disables the image.
  const size_t index = cardType == Network::CardType::Character ? 0
                       : cardType == Network::CardType::Memory  ? 1
                                                                : sprites.size();
  if (index >= sprites.size()) {
    imageCardType->SetEnabled(false);
    return;
  }
  SetSprite(imageCardType, sprites[index]);
  // Undoes the disabling left by an earlier type without a picture.
  imageCardType->SetEnabled(true);
  SetActive(imageCardType, true);
}

void ItemInfo::Init(const std::string& imageIconPath, int count) {
  if (imageIconItem) {
    OrbisUtil::GeneralImageManager::Load(imageIconPath, imageIconItem);
    SetActive(imageIconItem, true);
  }
  SetText(text, Localize::LocalizeManager::Get("GACHA_MODAL_CONFIRM_NEEDCOUNT"));
  // Groups thousands, so 1500 reads 1,500, and 0 still shows as 0.
  SetText(textNumHave, Format("{0:#,0}", count));
}

}  // namespace TAVRO::Gacha::UI
