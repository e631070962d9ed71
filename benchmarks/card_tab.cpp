// The CPU the card app's character tab costs to build, and a frame of it while the player
// scrolls, for 20 cards and for 1,000: only the cells in view exist, so a frame should cost the
// same either way.
#include <benchmark/benchmark.h>

#include "benchmarks/card_copies.h"
#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "cards/entry.h"
#include "cards/list/card_list_ui.h"
#include "data/cards/card_data_manager.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/response_cache.h"

namespace {

using TAVRO::Data::CardDataManager;
using TAVRO::SceneContacts::CardListUI;

Ref<CardListUI> OpenCardList(GameSession& game, int count) {
  game.ReachTitle();
  game.EnterHome();
  OwnCardCopies(count);
  TAVRO::SceneContacts::SceneContacts::PlayContactsScene();
  game.WaitUntil([] { return static_cast<bool>(GameObject::Find("CardList")); }, "the card app");
  game.Frames(60);
  return GameObject::Find("CardList")->GetComponent<CardListUI>();
}

/// Building every tab again, as after a sort: the first tab holds the cards.
void CardTabBuild(benchmark::State& state) {
  GameSession game;
  const Ref<CardListUI> list = OpenCardList(game, static_cast<int>(state.range(0)));
  FrameSamples().Measure(state, [&] { list->ReloadList(); });
  state.counters["cards"] = static_cast<double>(CardDataManager::chara().size());
}
BENCHMARK(CardTabBuild)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A frame while the character tab glides up and down over its first screens.
void CardTabScrollFrame(benchmark::State& state) {
  GameSession game;
  const Ref<CardListUI> list = OpenCardList(game, static_cast<int>(state.range(0)));
  const Ref<ScrollRect> scroll = list->GetComponentInChildren<ScrollRect>();
  MeasureScrollSweep(state, scroll);
  state.counters["cards"] = static_cast<double>(CardDataManager::chara().size());
}
BENCHMARK(CardTabScrollFrame)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
