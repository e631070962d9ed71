// The CPU that building a long chapter's map costs: its panels, their lines and the location mark,
// for a chapter of sixty parts. The budget is 20 ms.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "core/scene/scene_manager.h"
#include "data/quests/scene_option.h"
#include "engine/step/frame.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/quest_types.h"

namespace {

using TAVRO::Data::MasterQuestDataManager;
using TAVRO::SceneQuest::MapType;
using TAVRO::SceneQuest::QuestSystem;
using TAVRO::SceneQuest::Coma::ComaDataManager;

constexpr int kParts = 60;
/// Panels stand this far apart along the map, alternating between two heights.
constexpr int kPanelSpacing = 420;
constexpr int kLowRow = 380;
constexpr int kHighRow = 660;

/// Chapter 1's normal map becomes a chain of sixty story parts, the last leading to the next
/// chapter, as a long event chapter is laid out.
void LengthenChapterOne() {
  const auto mode = MasterQuestDataManager::GetMode(std::string(TAVRO::Quest::kMainQuestCode), 1,
                                                    engine::ToInt(MapType::NORMAL));
  const auto first = mode->part.front();
  Array<Shared<std::remove_cvref_t<decltype(*first)>>> parts;
  for (int n = 1; n <= kParts; ++n) {
    auto part = MakeShared<std::remove_cvref_t<decltype(*first)>>(*first);
    part->id = 1100 + n;
    part->code = 1001001000 + n;
    part->part_code = std::to_string(part->code);
    part->pos_x = 320 + (n - 1) * kPanelSpacing;
    part->pos_y = n % 2 == 1 ? kLowRow : kHighRow;
    part->prev_id_1 = n == 1 ? -1 : part->id - 1;
    if (n == kParts) part->part_type = engine::ToInt(TAVRO::Network::PartType::ChapterNext);
    parts.Add(part);
  }
  mode->part = parts;
}

void OpenQuestMap(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  TAVRO::SceneQuest::Option().isFromHomeOrLauncher = true;
  OrbisUtil::Scene::SceneManager::Load(SceneId::SceneQuest);
  game.WaitUntil(
      [] {
        return ComaDataManager::IsExistInstance() && ComaDataManager::Instance()->ComaOf(1101);
      },
      "the quest map");
  game.Frames(120);
}

/// The chapter change's build, from the step's start until it has placed the last panel.
void BuildSixtyPartChapter(benchmark::State& state) {
  GameSession game;
  OpenQuestMap(game);
  LengthenChapterOne();
  FrameSamples().Measure(state, [&] {
    QuestSystem::SetChangeQuestCode(std::string(TAVRO::Quest::kMainQuestCode));
    QuestSystem::SetChangeChapterNum(1);
    QuestSystem::SetChangeChapterMapType(MapType::NORMAL);
    const Coroutine build =
        ComaDataManager::Instance()->StartCoroutine(ComaDataManager::ChapterChange());
    while (build.IsRunning()) RunFrame(HeadlessHost::kFrameSeconds);
  });
  state.counters["panels"] = ComaDataManager::Instance()->ComaOf(1100 + kParts) ? kParts : 0;
}
BENCHMARK(BuildSixtyPartChapter)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// Frames measured while the lines grow; the sample's progress clears the first ten parts.
constexpr int kLineFrames = 30;

/// RunFrame while the lines of the cleared parts grow one after another at full speed, outside
/// the GL driver. The budget is 1 ms.
void ExtendLinesFrame(benchmark::State& state) {
  GameSession game;
  OpenQuestMap(game);
  LengthenChapterOne();
  QuestSystem::SetChangeQuestCode(std::string(TAVRO::Quest::kMainQuestCode));
  QuestSystem::SetChangeChapterNum(1);
  QuestSystem::SetChangeChapterMapType(MapType::NORMAL);
  const Coroutine build =
      ComaDataManager::Instance()->StartCoroutine(ComaDataManager::ChapterChange());
  while (build.IsRunning()) RunFrame(HeadlessHost::kFrameSeconds);
  const Coroutine grow = ComaDataManager::Instance()->StartCoroutine(
      ComaDataManager::LatestExtendLineToNextComa(true));
  int growing = 0;
  FrameSamples().Measure(state, [&] {
    growing += grow.IsRunning() ? 1 : 0;
    RunFrame(HeadlessHost::kFrameSeconds);
  });
  state.counters["growing_frames"] = growing;
}
BENCHMARK(ExtendLinesFrame)
    ->Iterations(kLineFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
