/*
 * Works out what a stack of card pieces makes by following master rows. The item id leads to the
 * fragment row, whose card type picks the character or the memory table and whose card id picks
 * the card row. Name, rarity and parameters are then read from that card through MadeCard(),
 * whichever kind it is. The rows found are kept until Reset().
 */
#include "data/cards/card_fragment_data.h"

#include "data/cards/sins.h"
#include "data/store_support.h"

namespace TAVRO::Data {

const Shared<Response::MasterFragment::List>& CardFragmentData::master_fragment() const {
  return _master_fragment.Get([&] {
    return fragment ? FindFirst(CurrentMaster().master_fragment.list,
                                &Response::MasterFragment::List::item_id, fragment->item_id)
                    : nullptr;
  });
}

// The type test comes first and also proves that master_fragment() is not null, which the lookup
// below relies on.
Shared<Response::MasterCharaCard::List> CardFragmentData::master_charaCard() const {
  if (!Makes(Network::CardType::Character)) return nullptr;
  return _master_charaCard.Get(
      [&] { return CurrentMaster().GetCharaCard(master_fragment()->card_id); });
}

Shared<Response::MasterMemoryCard::List> CardFragmentData::master_memoryCard() const {
  if (!Makes(Network::CardType::Memory)) return nullptr;
  return _master_memoryCard.Get(
      [&] { return CurrentMaster().GetMemoryCard(master_fragment()->card_id); });
}

std::string CardFragmentData::fragment_name() const {
  return FieldOf(MadeCard(), &Response::MasterCard::card_name);
}

int CardFragmentData::rarity() const { return FieldOf(MadeCard(), &Response::MasterCard::rarity); }

int CardFragmentData::totalParam() const {
  const auto card = MadeCard();
  if (!card) return 0;
  int total = 0;
  for (int sin : kAllSins) total += Sins::BaseParam(*card, sin);
  return total;
}

int CardFragmentData::GoodSin() const {
  const auto card = MadeCard();
  return card ? Sins::Strongest(*card) : 0;
}

// Having exactly need_num is enough: with 20 needed, 20 pieces pass and 19 do not.
bool CardFragmentData::IsCanCreateCard() const {
  return master_fragment() && fragment->have_num >= master_fragment()->need_num;
}

// All three go together, because the card rows were found through the fragment row.
void CardFragmentData::Reset() {
  _master_fragment.Forget();
  _master_charaCard.Forget();
  _master_memoryCard.Forget();
}

bool CardFragmentData::Makes(Network::CardType type) const {
  return master_fragment() && master_fragment()->card_type == ToInt(type);
}

Shared<Response::MasterCard> CardFragmentData::MadeCard() const {
  if (auto card = master_charaCard()) return card;
  return master_memoryCard();
}

}  // namespace TAVRO::Data
