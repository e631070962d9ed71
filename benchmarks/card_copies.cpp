/*
 * Appends renumbered copies of the cached master cards and makes the store's owned rows refer to
 * them by card_id. The master data must already hold a card, as the index wraps by their number.
 */
#include "benchmarks/card_copies.h"

#include "data/cards/card_data_manager.h"
#include "net/response_cache.h"

namespace {

constexpr int kFirstCardCopyId = 100000;

}  // namespace

void OwnCardCopies(int count) {
  auto& masters = TAVRO::Network::ResponseCache::MetaGetData()->master_chara_card.list;
  const auto originals = masters;
  TAVRO::Network::Response::CharaCard owned;
  for (int i = 0; i < count; ++i) {
    auto master = MakeShared<TAVRO::Network::Response::MasterCharaCard::List>(
        *originals[static_cast<size_t>(i) % originals.size()]);
    master->card_id = master->sort_no = kFirstCardCopyId + i;
    masters.Add(master);
    auto row = MakeShared<TAVRO::Network::Response::CharaCard::List>();
    row->id = kFirstCardCopyId + i;
    row->card_id = master->card_id;
    row->card_code = master->card_code;
    // Levels cycle within max_level: copy 59 gets 60, copy 60 gets 1 again.
    row->level = 1 + i % 60;
    row->max_level = 60;
    row->rank = 1;
    owned.list.Add(row);
  }
  TAVRO::Data::CardDataManager::SetCard(owned);
}
