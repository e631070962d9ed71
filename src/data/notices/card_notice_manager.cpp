/*
 * Keeps one watch per card and, on each update, asks them whether a card can now be made, raising
 * a single notice for the whole batch.
 */
#include "data/notices/card_notice_manager.h"

#include "core/notice/notice_wid_manager.h"
#include "data/notices/watch.h"
#include "data/store_support.h"

namespace TAVRO::Notice {

namespace {

using CardNoticeData = Watch<Data::CardFragmentData>;

Data::KeyedList<CardNoticeData>& CardWatches() { return Global<Data::KeyedList<CardNoticeData>>(); }

}  // namespace

RESET_ON_RESTART(CardNotice, CardNoticeManager::Reset)

void CardNoticeManager::Set(const Data::Rows<Data::CardFragmentData>& fragment_datas) {
  bool bNoticed = false;
  for (const auto& pieces : fragment_datas) {
    // The card id that keys the watch comes from the master row.
    if (!pieces->master_fragment()) continue;
    // `|=` does not short-circuit, so every watch is updated even after one has triggered.
    bNoticed |= CardWatches()
                    .Upsert(pieces->master_fragment()->card_id, pieces)
                    ->Triggers(pieces->IsCanCreateCard());
  }
  if (bNoticed) NoticeWidManager::AddNotice(Network::ToastType::CardFragment, 0, 0);
}

void CardNoticeManager::Reset() { CardWatches().Clear(); }

}  // namespace TAVRO::Notice
