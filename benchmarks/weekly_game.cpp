// The CPU a frame of the weekly spell game costs on its busiest board: six circles, the lines
// drawn between the spells traced so far, the sheep and the running clock.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_scenes.h"
#include "core/app/app_scene_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "weekly_quest/entry.h"
#include "weekly_quest/game/minigame_main.h"
#include "weekly_quest/game/spell_text.h"
#include "weekly_quest/quest_select/quest_select_ui.h"

namespace {

using TAVRO::SceneWeekQuest::SceneWeekQuest;
using TAVRO::SceneWeekQuest::Game::MinigameMain;

constexpr int kHard = 3;
/// Spells traced of an order of five, so that three lines show and the order stays open.
constexpr int kTracedSpells = 4;

Ref<SceneWeekQuest> WeeklyApp() {
  const auto latest = TAVRO::SceneHome::App::AppSceneManager::LatestScene();
  return latest ? Ref<SceneWeekQuest>(latest->gameObject()->GetComponent<SceneWeekQuest>())
                : nullptr;
}

/// The weekly app over the home, its map built.
void OpenWeeklyMap(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneDailyQuest);
  game.WaitUntil(
      [] {
        const auto app = WeeklyApp();
        return app && app->Map() && app->Map()->IsEnableUnlockAnim &&
               !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
      },
      "the weekly map");
}

/// Today's Hard quest played as the home's replay plays a saved one: the server is not asked,
/// since the sample player has not opened Hard yet.
Ref<MinigameMain> StartHardGame(GameSession& game) {
  const auto map = TAVRO::Data::WeekQuestMapDataManager::Data();
  const auto hard = map->week.front()->location.Find(
      [](const auto& location) { return location->difficulty_type == kHard; });
  const int weekQuestId = hard->week_quest.front()->week_quest_id;
  SceneWeekQuest::ResumeWeekQuestId() = weekQuestId;
  WeeklyApp()->StartGame(hard, weekQuestId);
  game.WaitUntil(
      [] {
        const auto app = WeeklyApp();
        const auto running = app ? app->Minigame() : nullptr;
        return running && running->HasData() && running->Data().IsStarted;
      },
      "the spell game");
  return WeeklyApp()->Minigame();
}

/// A fresh order with its first spells traced by taps, so that its lines show. Its frames are not
/// drawn: the GL driver's threads would still be drawing them in the frames measured next.
void TraceLines(GameSession& game, const Ref<MinigameMain>& running) {
  running->InitChallenge();
  game.driver.Frames(2);
  for (int i = 0; i < kTracedSpells; ++i) {
    const auto circle = running->ShownCircleOf(running->Data().SpellOrders[i]);
    game.driver.TapAt(game.driver.Locate(circle->gameObject()->name));
    game.driver.Frames(2);
  }
}

}  // namespace

KeepBusy InBusyWeeklyGame(GameSession& game) {
  OpenWeeklyMap(game);
  const Ref<MinigameMain> running = StartHardGame(game);
  TraceLines(game, running);
  // The clock is held up, and the lines are traced again once they have faded.
  return [&game, running] {
    running->Data().CurrentChallengeRemainingTime =
        TAVRO::SceneWeekQuest::Game::MinigameData::kChallengeSeconds;
    if (running->LiveLineEffects() == 0) TraceLines(game, running);
  };
}

namespace {

/// What keeps the board busy runs frames of its own, and so between the frames measured.
void WeeklyGameFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  MeasureFramesOutsideGl(state, {}, InBusyWeeklyGame(game));
}
BENCHMARK(WeeklyGameFrameOutsideGl)->Apply(AsFrames);

}  // namespace
