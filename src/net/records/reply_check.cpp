// What a reply must hold to be taken in: a reply that does not make sense is refused whole, before
// any store sees it, so that the player never sees what was spent go for nothing.
#include "net/enums/card.h"
#include "net/records/box_gacha.h"
#include "net/records/card.h"
#include "net/records/card_result.h"
#include "net/records/character.h"
#include "net/records/event.h"
#include "net/records/gacha.h"
#include "net/records/item.h"
#include "net/records/present.h"
#include "net/records/quest.h"
#include "net/records/row_search.h"
#include "net/records/shop.h"
#include "net/records/system.h"
#include "net/response_cache.h"

namespace TAVRO::Network::Response {
namespace {

/// What is given is given at least once; what is held is never below none.
bool IsGivenCount(int count) { return count > 0; }
bool IsHeldCount(int count) { return count >= 0; }

template <class Row, class Check>
bool AllRows(const Array<Shared<Row>>& rows, Check check) {
  return !HasRow(rows, [&](const Row& row) { return !check(row); });
}

template <class Part>
bool ArePlayCountsHeld(const Part& part) {
  return IsHeldCount(part.play_count) && IsHeldCount(part.add_play_count);
}

/// A present's items and card, as it lies in the post box or as it was received.
template <class Row>
bool IsPresentSound(const Row& present) {
  return AllRows(present.reward_item,
                 [](const ItemCount& item) { return IsGivenCount(item.count); }) &&
         (!present.card_result || present.card_result->IsSound());
}

}  // namespace

bool IsKnownCard(int cardId, int cardType) {
  const MasterTables& master = ResponseCache::Tables();
  const bool isCharaKnown = master.master_chara_card.list.empty() || master.GetCharaCard(cardId);
  const bool isMemoryKnown = master.master_memory_card.list.empty() || master.GetMemoryCard(cardId);
  switch (static_cast<CardType>(cardType)) {
    case CardType::Character:
      return isCharaKnown;
    case CardType::Memory:
      return isMemoryKnown;
    default:
      return isCharaKnown || isMemoryKnown;
  }
}

bool Item::IsSound() const {
  return AllRows(list, [](const List& row) {
    return IsHeldCount(row.paid_count) && IsHeldCount(row.free_count);
  });
}

bool Shop::IsSound() const {
  return IsHeldCount(pay_sum) && AllRows(list, [](const List& shop) {
           return AllRows(shop.lineup,
                          [](const List::Lineup& lineup) { return IsHeldCount(lineup.buy_count); });
         });
}

bool Gacha::IsSound() const {
  return AllRows(list, [](const List& group) {
    return AllRows(group.type_gacha, [](const List::TypeGacha& gacha) {
      return AllRows(gacha.mode,
                     [](const List::TypeGacha::Mode& mode) { return IsHeldCount(mode.count); });
    });
  });
}

bool BoxGacha::IsSound() const {
  return IsHeldCount(point) && AllRows(list, [](const List& gacha) {
           return IsHeldCount(gacha.point) && AllRows(gacha.box, [](const List::Box& box) {
                    return AllRows(box.reward, [](const List::Box::Reward& reward) {
                      return IsHeldCount(reward.get_count);
                    });
                  });
         });
}

bool Quest::IsSound() const {
  return AllRows(list, [](const List& quest) {
    return AllRows(quest.chapter, [](const List::Chapter& chapter) {
      return AllRows(chapter.mode, [](const List::Chapter::Mode& mode) {
        return AllRows(mode.part, ArePlayCountsHeld<List::Chapter::Mode::Part>);
      });
    });
  });
}

bool PartResult::IsSound() const { return !part || ArePlayCountsHeld(*part); }

bool Fragment::IsSound() const {
  return AllRows(list, [](const List& row) { return IsHeldCount(row.have_num); });
}

bool ReleaseEvent::IsSound() const {
  return AllRows(list, [](const List& event) {
    return (!event.hunt || IsHeldCount(event.hunt->point)) &&
           (!event.box_gacha || event.box_gacha->IsSound());
  });
}

bool EventBirthDay::IsSound() const { return IsHeldCount(gacha_count) && IsHeldCount(gacha_max); }

bool Character::IsSound() const {
  return AllRows(list,
                 [](const List& bond) { return IsHeldCount(bond.lp) && IsHeldCount(bond.ll); });
}

bool Ad::IsSound() const { return IsHeldCount(count) && IsHeldCount(battle_count); }

bool Present::IsSound() const { return AllRows(list, IsPresentSound<List>); }

bool PresentResult::IsSound() const { return AllRows(list, IsPresentSound<List>); }

bool CardResult::IsSound() const {
  // A lot of an item carries an empty result: no card.
  return (card_id == 0 || IsKnownCard(card_id, card_type)) &&
         AllRows(item, [](const Item& row) { return IsGivenCount(row.count); });
}

bool CharaCard::IsSound() const {
  return AllRows(
      list, [](const List& card) { return IsKnownCard(card.card_id, ToInt(CardType::Character)); });
}

bool MemoryCard::IsSound() const {
  return AllRows(
      list, [](const List& card) { return IsKnownCard(card.card_id, ToInt(CardType::Memory)); });
}

bool GachaResult::IsSound() const {
  const bool areLotsSound = AllRows(lot, [](const Lot& won) {
    if (won.card_result && !won.card_result->IsSound()) return false;
    if (won.card_id != 0 && !IsKnownCard(won.card_id, won.card_type)) return false;
    return won.item_id == 0 ? IsHeldCount(won.get_count) : IsGivenCount(won.get_count);
  });
  return areLotsSound && AllRows(count_reward, [](const CountReward& reward) {
           if (reward.card_result && !reward.card_result->IsSound()) return false;
           return reward.item_id == 0 ? IsHeldCount(reward.get_count)
                                      : IsGivenCount(reward.get_count);
         });
}

}  // namespace TAVRO::Network::Response
