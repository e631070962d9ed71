// What the jobs' street costs each frame with every shop at work: ten countdowns, their faces,
// and the probes that tell when a bubble leaves the screen, while the street glides from end to
// end and faces come and go at its edges. Under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "core/app/app_scene_manager.h"
#include "core/time/game_timer.h"
#include "data/jobs/job_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_info_ui.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/scene_jobs.h"

namespace {

using TAVRO::SceneJOBS::UI::MapViewManager;

constexpr int kStreetSweepFrames = 240;
constexpr int kWorkSeconds = 3600;

/// Every job at work for an hour, each with a character of its own.
void SendEveryShopToWork() {
  int chara = 0;
  for (const auto& job : TAVRO::Data::JobDataManager::JobDatas()) {
    auto& row = job->Data;
    row->is_open = 1;
    row->is_end = 1;
    row->end = TAVRO::App::GameTimer::Now().AddSeconds(kWorkSeconds).ToString();
    row->character = {};
    row->character.Add(MakeShared<TAVRO::Network::Response::Job::List::Character>({++chara}));
  }
}

Ref<MapViewManager> OpenBusyStreet(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(
      TAVRO::Network::TutorialType::Job, TAVRO::Tutorial::TutorialStep::EndIntroTutorial, false);
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(
      SceneId::SceneJOBS, -1, nullptr, TAVRO::SceneHome::App::LoadOption::None, nullptr);
  game.WaitUntil(
      [] { return MapViewManager::Instance() && TAVRO::SceneJOBS::SceneJOBS::Instance(); },
      "the jobs' street");
  game.Frames(60);
  SendEveryShopToWork();
  const Ref<MapViewManager> map = MapViewManager::Instance();
  map->Initialize();
  game.Frames(10);
  return map;
}

void JobStreetFrame(benchmark::State& state) {
  GameSession game;
  const Ref<MapViewManager> map = OpenBusyStreet(game);
  const Ref<engine::ScrollRect> scroll = map->GetComponentInChildren<engine::ScrollRect>();
  int frame = 0;
  int working = 0;
  FrameSamples().Measure(state, [&] {
    const float phase = static_cast<float>(frame++ % kStreetSweepFrames) / kStreetSweepFrames;
    scroll->SetHorizontalNormalizedPosition(0.5f - 0.5f * std::cos(phase * 6.2831853f));
    working = 0;
    for (const auto& mark : map->ShopObjs()) {
      if (!mark) continue;
      mark->ShopInfo()->CountFrame();
      working += mark->ShopInfo()->CharaIDs().empty() ? 0 : 1;
    }
  });
  state.counters["working bubbles"] = working;
}
BENCHMARK(JobStreetFrame)->Iterations(480)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
