// The CPU the shop's Special tab costs to build, and a frame of it while the player scrolls, for
// 10 lineups and for 100. Only the cards in view exist, recycled as the list moves, so a scrolling
// frame should cost the same either way, and building grows only by the places of the lineups.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "shop/special/special_view_controller.h"
#include "tests/support/shop_copies.h"

namespace ShopSpecialTab {
namespace {

using TAVRO::Network::ResponseCache;
using TAVRO::Shop::SpecialViewController;

// A trade of the sample's Special shop that never closes, so that no card runs a countdown.
constexpr int kCopiedLineup = 4102;
constexpr int kBenchShopId = 90400;
constexpr int kFirstCopyId = 904000;

/// The shop open on its Special tab, which then holds only `count` copies of one trade.
Ref<SpecialViewController> OpenSpecialTab(GameSession& game, int count) {
  game.ReachTitle();
  game.EnterHome();
  TAVRO::SceneShop::SceneShop::PlayShopScene(TAVRO::Network::ShopType::Special, false);
  game.WaitUntil(
      [] {
        const auto special = GameObject::Find("Special");
        return special && special->activeInHierarchy() &&
               !special->GetComponent<SpecialViewController>()->LineupIds().empty();
      },
      "the Special tab");
  game.Frames(60);
  const auto special = GameObject::Find("Special")->GetComponent<SpecialViewController>();
  special->Init(AddSpecialShopOfCopies(kBenchShopId, kCopiedLineup, kFirstCopyId, count));
  game.Frames(60);
  return special;
}

/// Building the tab again, as the shop does on each visit.
void ShopSpecialTabBuild(benchmark::State& state) {
  GameSession game;
  const int count = static_cast<int>(state.range(0));
  const Ref<SpecialViewController> special = OpenSpecialTab(game, count);
  const auto shop = ResponseCache::Get<TAVRO::Network::Api::ShopGetList>()->shop->Get(kBenchShopId);
  // Each build is followed by a frame outside its time, in which the old cards go.
  FrameSamples().Measure(
      state, [&] { special->Init({shop}); }, [&] { game.Frame(); });
  state.counters["lineups"] = static_cast<double>(special->LineupIds().size());
}
BENCHMARK(ShopSpecialTabBuild)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A frame while the Special tab glides up and down over its first screens.
void ShopSpecialTabScrollFrame(benchmark::State& state) {
  GameSession game;
  const Ref<SpecialViewController> special = OpenSpecialTab(game, static_cast<int>(state.range(0)));
  MeasureScrollSweep(state, special->transform()->Find("Scroll")->GetComponent<ScrollRect>());
  state.counters["lineups"] = static_cast<double>(special->LineupIds().size());
  state.counters["cards"] = static_cast<double>(special->Cards().size());
}
BENCHMARK(ShopSpecialTabScrollFrame)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ShopSpecialTab
