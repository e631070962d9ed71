// A frame of an event's ranking while the player scrolls its last range, holding 20 players and
// holding 900, all that its ranks 101 to 1,000 take: only the rows in view exist, so both should
// cost the same.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "events/entry.h"
#include "net/api/ranking.h"
#include "net/response_cache.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::Api::RankingGetList;

/// The sample hunt's last range of ranks, from 101 down to the end.
constexpr int kLastRangeTop = 101;

/// A server whose rankings hold exactly `rows` players in the last range.
struct CrowdedRankings {
  explicit CrowdedRankings(int rows) {
    setenv("TAVRO_RANKING_SIZE", std::to_string(kLastRangeTop - 1 + rows).c_str(), 1);
  }
  ~CrowdedRankings() { unsetenv("TAVRO_RANKING_SIZE"); }
};

bool FolderOpen() {
  const Ref<GameObject> canvas = GameObject::Find("QuestCanvas");
  const auto open =
      canvas ? canvas->transform()->Find("Screen/EventButtonControl/Grid_Open") : nullptr;
  return open && open->gameObject()->activeSelf();
}

/// The hunt's reward dialog on its ranking tab, showing the last range.
void OpenLastRange(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneQuest);
  game.WaitUntil([] { return static_cast<bool>(GameObject::Find("EventButtonControl")); },
                 "the quest map");
  game.Frames(60);
  game.driver.Tap("EventButtonControl/EventButton");
  game.WaitUntil(FolderOpen, "the event folder");
  game.driver.Tap("Button_S_App_Quest_1/EventButton");
  // The rule pages open by themselves on the first visit.
  game.WaitUntil([&] { return game.driver.IsTappable("EventRuleModal/Card/Close"); },
                 "the rule pages");
  game.driver.Tap("EventRuleModal/Card/Close");
  game.WaitUntil(
      [&] { return game.driver.IsTappable("EventTopModal/Body/Side/Buttons/RankingRewards"); },
      "the hub");
  game.driver.Tap("EventTopModal/Body/Side/Buttons/RankingRewards");
  game.WaitUntil([&] { return game.driver.IsTappable("RewardConfirmModal/Card/Tabs/RankingTab"); },
                 "the reward dialog");
  game.Frames(30);
  game.driver.Tap("RewardConfirmModal/Card/Tabs/RankingTab");
  game.Frames(60);
  game.driver.Tap("RewardConfirmModal/Card/RankingBottom/RankingBottom/Choice");
  game.Frames(30);
  const std::string label =
      FormatList(LocalizeManager::Get("RANKING_MODAL_RANK_RANGE_TEXT"), {kLastRangeTop});
  game.driver.Tap(ByText(label));
  game.WaitUntil(
      [] {
        const auto reply = TAVRO::Network::ResponseCache::Get<RankingGetList>();
        return reply && reply->ranking && !reply->ranking->list.empty() &&
               reply->ranking->list.front()->rank_top == kLastRangeTop;
      },
      "the last range");
  game.Frames(60);
}

void EventRankingScrollFrame(benchmark::State& state) {
  const CrowdedRankings crowd(static_cast<int>(state.range(0)));
  GameSession game;
  OpenLastRange(game);
  const Ref<GameObject> list = GameObject::Find("RewardConfirmModal")
                                   ->transform()
                                   ->Find("Card/Body/Ranking/Players")
                                   ->gameObject();
  MeasureScrollSweep(state, list->GetComponent<ScrollRect>());
  const auto reply = TAVRO::Network::ResponseCache::Get<RankingGetList>();
  state.counters["rows"] = static_cast<double>(reply->ranking->list.front()->ranking_list.size());
}
BENCHMARK(EventRankingScrollFrame)
    ->Arg(20)
    ->Arg(900)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
