/*
 * Drives the rhythm game scene for tests, from a logged-in start to the logs posted to the test
 * server. A launch sets the static RhythmGameOption first, then loads the scene, then polls until
 * Main reaches GameMain. StartFromTheQuest stops short of that last wait, so a caller can watch
 * what comes before the play. The helpers look the scene up by name on every call, so they hold no
 * reference across a scene change.
 */
#include "tests/rhythm_game/rhythm_game_test.h"

#include "net/api/system.h"
#include "net/response_cache.h"
#include "quest/map/quest_system.h"
#include "rhythm_game/rhythm_game_option.h"
#include "title/open_test/modal_tutorial_qn.h"

using TAVRO::RhythmGame::Main;

namespace {

/// A practice chart plays for about 90 seconds.
constexpr float kPlaySeconds = 150;

}  // namespace

void RhythmGameTest::SetUp() { StartGame(); }

void RhythmGameTest::StartGame() {
  ListGameScenes();
  // A quest's play goes back to the map and a practice play to the title; bare ones stand in.
  StandInScene("SceneQuest", "QuestMap");
  StandInScene("SceneTitle", "Title");
  StandInScene("SceneTitle_QN", "OpenTestTitle");
  LogIn(Account());
  PrepareApps();
  driver.timeLimit = kPlaySeconds;
}

void RhythmGameTest::TearDown() {
  LeaveApps({"SceneRhythmGame", "SceneQuest"});
  GameTest::TearDown();
}

// The scene must already be loaded, since the result of Find is dereferenced unchecked.
Ref<Main> RhythmGameTest::Game() {
  return GameObject::Find("SceneRhythmGame")->GetComponent<Main>();
}

// A missing scene, a missing menu or an inactive one gives false, so this can be polled at any
// time.
bool RhythmGameTest::EndMenuShows(Main::E_Display display) {
  const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
  const Ref<GameObject> menu = scene ? scene->GetComponent<Main>()->ModalTutorial() : nullptr;
  return menu && menu->activeInHierarchy() &&
         menu->GetComponent<SceneTitle_QN::Modal_Tutorial_QN>()->CurrentDisplay() == display;
}

// Taps Return until the scene is gone, however many taps that takes, with two frames between them
// for each tap to take effect.
void RhythmGameTest::LeaveTheEndMenu() {
  while (GameObject::Find("SceneRhythmGame")) {
    driver.Tap("Modal_Tutorial_QN/Return");
    driver.Frames(2);
  }
}

void RhythmGameTest::WaitForThePlay() {
  driver.WaitUntil(
      [] {
        const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
        return scene && scene->GetComponent<Main>()->currentState() == Main::State::GameMain;
      },
      "the play to begin");
}

void RhythmGameTest::LaunchPractice(int chart, int tap) {
  TAVRO::RhythmGame::RhythmGameOption::SetOptionForOpenTest(chart, tap);
  Scenes::Load("SceneRhythmGame");
  WaitForThePlay();
}

void RhythmGameTest::LaunchFromTheQuest(int stage, const std::string& chart) {
  StartFromTheQuest(stage, chart);
  WaitForThePlay();
}

void RhythmGameTest::StartFromTheQuest(int stage, const std::string& chart) {
  using TAVRO::Network::ResponseCache;
  TAVRO::RhythmGame::RhythmGameOption::Option launch;
  launch.battleStage = ResponseCache::GetBattleStage(stage);
  ASSERT_TRUE(launch.battleStage);
  launch.musicScore = ResponseCache::GetMasterMusicScore(launch.battleStage->music_score_id);
  ASSERT_TRUE(launch.musicScore);
  if (!chart.empty()) {
    // Copies the row before changing its code, so the one held by the response cache stays as it
    // was. The copy keeps its music_score_id, so the id read below is still the stage's own.
    auto row = MakeShared<TAVRO::Network::Response::MasterMusicScore::List>(*launch.musicScore);
    row->music_score_code = chart;
    launch.musicScore = row;
  }
  launch.musicScoreId = launch.musicScore->music_score_id;
  launch.part = TAVRO::SceneQuest::QuestSystem::GetPartMasterData(stage);
  for (const auto& sin : launch.battleStage->sins_list->list) launch.attributes.Add(sin->sin);
  launch.team = MakeShared<TAVRO::Network::Response::Team::List>();
  // As the preparation's start does, so that the song's report counts.
  BeginBattle(stage);
  TAVRO::RhythmGame::RhythmGameOption::SetOption(std::move(launch));
  Scenes::Load("SceneRhythmGame");
}

// Call this only once the play has begun: any state other than GameMain ends the wait, including
// one before it.
void RhythmGameTest::WaitForTheEnd() {
  driver.WaitUntil([] { return Game()->currentState() != Main::State::GameMain; }, "the end");
}

std::vector<std::string> RhythmGameTest::PostedLogs() {
  std::vector<std::string> logs;
  for (const auto& request : server.received(TAVRO::Network::Api::TestPostLog::kPath)) {
    logs.push_back(FromJson<TAVRO::Network::Api::TestPostLog::PostData>(request.json)->debug_text);
  }
  return logs;
}
