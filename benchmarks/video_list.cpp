// A frame of the video app's list while the player scrolls it, with 200 movies: only the cells in
// view exist, so it should cost what a short list costs.
#include <benchmark/benchmark.h>

#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "core/app/app_scene_manager.h"
#include "data/videos/movie_data_manager.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "umbracast/list/umbracast_view_controller.h"

namespace {

using TAVRO::Data::MovieDataManager;
namespace Response = TAVRO::Network::Response;

constexpr int kFirstCopyId = 1000;

/// `count` movies, copies of the sample's six under ids of their own, in the master data and in
/// the store.
void AddMovies(int count) {
  auto& masters =
      TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::MetaGetData>()->master_movie.list;
  const std::vector<Shared<Response::MasterMovie::List>> sample(masters.begin(), masters.end());
  Response::Movie owned;
  for (int i = 0; i < count; ++i) {
    const auto& original = sample[static_cast<size_t>(i) % sample.size()];
    auto master = MakeShared<Response::MasterMovie::List>(*original);
    master->movie_id = kFirstCopyId + i;
    masters.Add(master);
    auto row = MakeShared<Response::Movie::List>(*MovieDataManager::Get(original->movie_id)->Data);
    row->movie_id = master->movie_id;
    row->sort_no = i;
    owned.list.Add(row);
  }
  MovieDataManager::Set(owned);
}

void VideoListScrollFrame(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneUmbracast);
  game.WaitUntil([] { return GameObject::Find("List") && !MovieDataManager::AllMovies().empty(); },
                 "the video app");
  game.Frames(60);
  const auto list =
      GameObject::Find("List")->GetComponent<TAVRO::SceneUmbracast::UmbracastViewController>();
  AddMovies(static_cast<int>(state.range(0)));
  list->InitItems(1);
  game.Frames(60);
  MeasureScrollSweep(state, list->GetComponentInChildren<ScrollRect>());
  state.counters["movies"] = static_cast<double>(MovieDataManager::AllMovies().size());
}
BENCHMARK(VideoListScrollFrame)
    ->Arg(200)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
