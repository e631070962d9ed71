/*
 * Answers what the card list asks about a prize: whether its event still counts, the event's
 * title, the rarity label and the rank an item sorts by. The functions keep no state and look
 * their data up at each call.
 */
#include "gacha/card_list/card_list_rows.h"

#include "content/localize/localize_manager.h"
#include "data/events/event_data_manager.h"
#include "gacha/reward_codes.h"
#include "net/records/server_date.h"
#include "net/response_cache.h"

namespace TAVRO::Gacha {
namespace {

constexpr int kURPlusRarityKey = 6;

}  // namespace

bool IsEventNow(int eventId, DateTime time) {
  if (eventId <= 0) return false;
  // Once the store has the event's data, its end alone decides, and at exactly End() the answer is
  // already false. The start counts only for an event known from the master data.
  if (const auto event = Data::EventDataManager::GetByEventID(eventId); event && event->Data)
    return time < event->Data->End();
  const auto master = Network::ResponseCache::Tables().GetMasterEvent(eventId);
  return master && time < master->Start();
}

std::string EventTitle(int eventId) {
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  return event ? event->EventTitle() : std::string();
}

std::string RarityText(int rarity, bool isURPlus) {
  return Localize::LocalizeManager::Get(
      Format("GACHA_RARITY_{0:D2}", isURPlus ? kURPlusRarityKey : rarity));
}

int SortRarityOfItem(int itemId) {
  const auto& tables = Network::ResponseCache::Tables();
  const auto item = tables.GetItem(itemId);
  if (!item || item->item_type != Codes::kCardFragment) return 0;
  const auto fragment = Network::Response::FindRow(
      tables.master_fragment.list, &Network::Response::MasterFragment::List::item_id, itemId);
  if (!fragment) return 0;
  if (fragment->card_type == Codes::kCharaCard) {
    const auto card = tables.GetCharaCard(fragment->card_id);
    // The plus adds one: rarity 5 with it ranks as 6, above a plain 5.
    return card ? card->rarity + (card->RarityPlusValue() ? 1 : 0) : 0;
  }
  if (fragment->card_type == Codes::kMemoryCard) {
    const auto card = tables.GetMemoryCard(fragment->card_id);
    return card ? card->rarity : 0;
  }
  return 0;
}

}  // namespace TAVRO::Gacha
