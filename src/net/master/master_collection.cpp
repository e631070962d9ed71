/*
 * Answers questions about the card and character behind a collection entry by joining its ids with
 * other tables. Card details come from the master tables in ResponseCache, while ownership comes
 * from the player's data in CardDataManager.
 */
#include "net/master/master_collection.h"

#include "data/cards/card_data_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Network::Response {

std::string MasterCollection::List::GetCardCode() const {
  const MasterTables& master = ResponseCache::Tables();
  // Ignores card_type: character cards are tried first, so they win if an id is in both tables.
  if (const auto card = master.GetCharaCard(card_id)) return card->card_code;
  if (const auto card = master.GetMemoryCard(card_id)) return card->card_code;
  return "";
}

int MasterCollection::List::GetCardId() const {
  const MasterTables& master = ResponseCache::Tables();
  const bool isKnown =
      (CardType() == Network::CardType::Character && master.GetCharaCard(card_id)) ||
      (CardType() == Network::CardType::Memory && master.GetMemoryCard(card_id));
  return isKnown ? card_id : 0;
}

bool MasterCollection::List::IsHaveCard() const {
  using Data::CardDataManager;
  return (CardType() == Network::CardType::Character &&
          CardDataManager::GetCharaCardByCardID(card_id)) ||
         (CardType() == Network::CardType::Memory &&
          CardDataManager::GetMemoryCardByCardID(card_id));
}

int MasterCollection::List::GetCharaId() const {
  const bool isGroupChat = Holds(collection_type, CollectionType::Chat) && characters.size() > 1;
  // With characters 3 and 7, a chat gives 0 but another type gives 3. The empty test comes first,
  // so front() is not reached on an empty array.
  return characters.empty() || isGroupChat ? 0 : characters.front()->chara_id;
}

}  // namespace TAVRO::Network::Response
