#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "net/enums/card.h"

namespace TAVRO::Gacha::UI {

/// The badge that tells a character card from a memory card.
class CardTypeInfo : public UIBase {
 public:
  void Set(Network::CardType cardType);
  /// Hides the badge.
  void Clear() { SetActive(imageCardType, false); }

 private:
  OptionalRef<Image> imageCardType;
  /// The character card's badge, then the memory card's.
  std::vector<Ref<Sprite>> sprites;
  FIELDS(CardTypeInfo, imageCardType, sprites)
};

/// The cost of a way to pay: the item's icon and the amount.
class ItemInfo : public UIBase {
 public:
  void Init(const std::string& imageIconPath, int count);

 private:
  OptionalRef<RawImage> imageIconItem;
  OptionalRef<Text> text;
  OptionalRef<Text> textNumHave;
  FIELDS(ItemInfo, imageIconItem, text, textNumHave)
};

}  // namespace TAVRO::Gacha::UI
