// The CPU that building a long chapter's map costs: its panels, their lines and the location mark,
// for a chapter of sixty parts. The budget is 20 ms.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_scenes.h"
#include "core/scene/scene_manager.h"
#include "data/quests/scene_option.h"
#include "engine/step/frame.h"
#include "engine/ui/widgets/scroll_rect.h"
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

/// Builds the sixty-part chapter as a change of chapter does, to its last panel.
void BuildLongChapter() {
  QuestSystem::SetChangeQuestCode(std::string(TAVRO::Quest::kMainQuestCode));
  QuestSystem::SetChangeChapterNum(1);
  QuestSystem::SetChangeChapterMapType(MapType::NORMAL);
  const Coroutine build =
      ComaDataManager::Instance()->StartCoroutine(ComaDataManager::ChapterChange());
  while (build.IsRunning()) RunFrame(HeadlessHost::kFrameSeconds);
}

/// The chapter change's build, from the step's start until it has placed the last panel.
void BuildSixtyPartChapter(benchmark::State& state) {
  GameSession game;
  OpenQuestMap(game);
  LengthenChapterOne();
  FrameSamples().Measure(state, BuildLongChapter);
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
  BuildLongChapter();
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

KeepBusy InLongQuestMap(GameSession& game) {
  OpenQuestMap(game);
  LengthenChapterOne();
  BuildLongChapter();
  const Ref<ScrollRect> scroll = QuestSystem::MapScrollRect();
  // From one end to the other and back in as many frames as a steady swipe across the chapter.
  constexpr int kSweepFrames = 240;
  return [scroll, frame = 0]() mutable {
    const int step = frame++ % (2 * kSweepFrames);
    const int along = step < kSweepFrames ? step : 2 * kSweepFrames - step;
    scroll->SetHorizontalNormalizedPosition(static_cast<float>(along) / kSweepFrames);
  };
}

namespace {

/// The sixty panels and their lines while the map moves under the finger.
void QuestMapFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  MeasureFramesOutsideGl(state, InLongQuestMap(game));
}
BENCHMARK(QuestMapFrameOutsideGl)->Apply(AsFrames);

}  // namespace
