// A frame of the short-video app's search tab while the player scrolls it, with 30 tag rows: every
// row holds twenty videos through a strip of a few recycled thumbnails, so the rows should cost
// little more than their heads.
#include <benchmark/benchmark.h>

#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "core/app/app_scene_manager.h"
#include "core/time/game_timer.h"
#include "glintly/glintly_manager.h"
#include "glintly/search/search.h"
#include "net/api/meta.h"
#include "net/enums/social.h"
#include "net/response_cache.h"

namespace {

namespace Response = TAVRO::Network::Response;
using TAVRO::Glintly::Search;

/// The sample character tag whose twenty videos the copies share.
constexpr int kCopiedTag = 101;
constexpr int kFirstCopyTagId = 2000;

/// Character tags, listed always, until the search tab lists `rows` of them; each copy tags the
/// videos of `kCopiedTag`, so that every row is as full as the sample's fullest.
void AddTagRows(int rows) {
  const auto meta = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::MetaGetData>();
  const auto listed = Search::ListedTags(TAVRO::App::GameTimer::Now());
  for (int i = 0; i < rows - static_cast<int>(listed.size()); ++i) {
    const int tagId = kFirstCopyTagId + i;
    meta->master_flickreel_tag.list.Add(MakeShared<Response::MasterFlickreelTag::List>(
        {.flickreel_tag_id = tagId,
         .flickreel_tag_type = ToInt(TAVRO::Network::FlickreelTagType::Character),
         .title = fmt::format("Tag {}", tagId)}));
    for (const auto& video : meta->GetMasterFlickreelByTag(kCopiedTag))
      video->tag.Add(MakeShared<Response::MasterFlickreel::List::Tag>({tagId}));
  }
}

void GlintlySearchScrollFrame(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  AddTagRows(static_cast<int>(state.range(0)));
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneGlintly);
  game.WaitUntil([] { return static_cast<bool>(TAVRO::Glintly::GlintlyManager::Instance()); },
                 "the short-video app");
  game.Frames(60);
  game.driver.Tap("SearchTab");
  game.WaitUntil([] { return static_cast<bool>(GameObject::Find("Search")); }, "the search tab");
  game.Frames(60);
  const auto search = GameObject::Find("Search")->GetComponent<Search>();
  state.counters["rows"] =
      static_cast<double>(Search::ListedTags(TAVRO::App::GameTimer::Now()).size());
  MeasureScrollSweep(state, search->GetComponentInChildren<ScrollRect>());
}
BENCHMARK(GlintlySearchScrollFrame)
    ->Arg(30)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
