// The CPU the settings' change of icon costs to list 1,000 owned icons, and a frame of it
// while the player scrolls: only the cells near the view exist, so a frame should cost what it
// does for a few icons.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "engine/host/headless_host.h"
#include "engine/step/frame.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "options/entry.h"
#include "options/user/change_list.h"

namespace {

using TAVRO::Option::User::UserIconChangeList;
namespace Api = TAVRO::Network::Api;

constexpr int kOwnedIcons = 1000;

/// Copies of the icons the server listed, all owned and seen, in place of the server's list.
void OwnIconCopies(int count) {
  const auto reply = TAVRO::Network::ResponseCache::Get<Api::UserGetIconList>();
  auto& icons = reply->icon->list;
  const auto originals = icons.Clone();
  icons.Clear();
  for (int i = 0; i < count; ++i) {
    auto row = MakeShared<TAVRO::Network::Response::IconRow>(*originals[i % originals.size()]);
    row->is_get = 1;
    row->is_new = 0;
    icons.Add(row);
  }
}

Ref<UserIconChangeList> OpenIconGrid(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  TAVRO::Option::OpenIconChange();
  const auto viewShown = [] {
    const Ref<GameObject> view = GameObject::Find("UserIconChangeView");
    return view && view->activeInHierarchy();
  };
  game.WaitUntil(viewShown, "the change of icon");
  game.Frames(60);
  OwnIconCopies(kOwnedIcons);
  return GameObject::Find("UserIconChangeView")->GetComponentInChildren<UserIconChangeList>();
}

/// Listing the icons afresh, as the view's opening does, and the frame that shows it.
void IconGridOpen(benchmark::State& state) {
  GameSession game;
  const Ref<UserIconChangeList> list = OpenIconGrid(game);
  FrameSamples().Measure(state, [&] {
    list->AddItems();
    RunFrame(HeadlessHost::kFrameSeconds);
  });
  state.counters["icons"] = kOwnedIcons;
}
BENCHMARK(IconGridOpen)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame while the grid glides up and down over its first screens.
void IconGridScrollFrame(benchmark::State& state) {
  GameSession game;
  const Ref<UserIconChangeList> list = OpenIconGrid(game);
  list->AddItems();
  game.Frames(10);
  MeasureScrollSweep(state, list->GetComponentInChildren<ScrollRect>());
}
BENCHMARK(IconGridScrollFrame)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
