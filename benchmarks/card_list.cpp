/*
 * Measures one sorted and filtered query of the card store over a large made-up collection. Master
 * cards and owned rows are filled with random figures, put in the response cache and the store,
 * and then queried once per iteration.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "data/cards/card_data_manager.h"
#include "engine/step/frame.h"
#include "net/api/meta.h"
#include "net/response_cache.h"

namespace TAVRO::Data {
namespace {

void OwnRandomCards(int count) {
  // Left at its default seed, so that every run of the same build sorts the same cards.
  std::mt19937 random;
  const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(random); };
  auto master = New<Network::Api::MetaGetData>();
  Response::CharaCard owned;
  for (int id = 1; id <= count; ++id) {
    auto card = MakeShared<Response::MasterCharaCard::List>();
    auto row = MakeShared<Response::CharaCard::List>();
    // One id joins the owned row to its master card and also serves as the sort number.
    card->card_id = row->card_id = card->sort_no = id;
    card->rarity = upTo(5);
    card->param_lust = upTo(100);
    card->param_pride = upTo(100);
    row->level = upTo(100);
    row->param_lust = upTo(5000);
    master->response_data->master_chara_card.list.Add(card);
    owned.list.Add(row);
  }
  Network::ResponseCache::Set(master);
  CardDataManager::SetCard(owned);
}

/// The budget is 5 ms. Two unrelated keys take turns, so that no pass finds the list sorted.
void SortAndFilter5000Cards(benchmark::State& state) {
  using enum CardDataManager::CardSortType;
  OwnRandomCards(5000);
  bool byParam = false;
  for (auto _ : state) {
    // The first pass sorts by param, the second by level, and so on in turn.
    byParam = !byParam;
    benchmark::DoNotOptimize(
        CardDataManager::GetCharaCardList(byParam ? param : level, false, {3, 4, 5}, {1, 5}, true));
  }
  ShutDown();
}
BENCHMARK(SortAndFilter5000Cards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace TAVRO::Data
