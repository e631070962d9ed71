#pragma once

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "data/cards/card_fragment_data.h"

namespace TAVRO::Common::Card {
class CardSUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card

namespace TAVRO::SceneContacts {

/// A card cell of the list: the small card, its name under it, and one detail by the sort key.
class CardListCardIcon : public UIBase {
 public:
  Vec2 ItemSize();
  void Init(Action<> clickAction, const Shared<Data::CharaCardData>& data);
  void Init(Action<> clickAction, const Shared<Data::MemoryCardData>& data);
  void ResetData();
  void ViewType(int sortId);
  int CardID() const { return cardID; }

 private:
  void SetName(const std::string& name);

  Ref<Common::Card::CardSUI> card_s;
  OptionalRef<Text> cardName;
  OptionalRef<Button> btn;
  int cardID = 0;
  Vec2 _itemSize{0, 0};
  FIELDS(CardListCardIcon, card_s, cardName, btn)
};

/// A fragment cell: the small fragment, its name, and the count held against the count needed.
class FragmentIcon : public UIBase {
 public:
  Vec2 ItemSize();
  float shift();
  void Init(Action<> clickAction, const Shared<Data::CardFragmentData>& data);
  void ResetData();
  void ViewType(int sortId);
  int CardID() const { return cardID; }

 private:
  Ref<Common::Card::CardPartsSUI> card;
  OptionalRef<Text> cardName;
  OptionalRef<Text> NumText;
  OptionalRef<Slider> slider;
  OptionalRef<Button> btn;
  OptionalRef<GameObject> badge;
  int cardID = 0;
  Vec2 _itemSize{0, 0};
  float _shift = 0;
  FIELDS(FragmentIcon, card, cardName, NumText, slider, btn, badge)
};

}  // namespace TAVRO::SceneContacts
