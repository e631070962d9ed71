// How long a player waits for an app: from the tap on its icon on the home to the app's first
// complete frame, and from the quest map's start button to the first frame of the battle's play.
// Each wait is timed on the wall clock, drawing included, with the caches warmed by an earlier
// visit.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "benchmarks/game_session.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "engine/driver/screen_survey.h"
#include "engine/scene/scenes.h"
#include "home/icons/app_menu_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "quest/scene/scene_quest.h"
#include "rhythm_game/main/main.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using Clock = std::chrono::steady_clock;

/// The median of five, as the figures are given.
constexpr int kOpenings = 5;
/// The first chapter's boss, open to the veteran, with no story before its battle.
constexpr int kBossBattle = 1107;

/// An app on the home, the scene it opens and an object that only its finished screen shows.
struct HomeApp {
  std::string_view name;
  std::string_view icon;
  SceneId scene;
  std::string_view screen;
};

constexpr HomeApp kApps[] = {
    {"Quest", "Icon_Quest", SceneId::SceneQuest, "QuestCanvas/Screen"},
    {"Gacha", "Icon_Gacha", SceneId::SceneGacha, "Gacha"},
    {"Cards", "Icon_Card", SceneId::SceneContacts, "Contacts"},
    {"Chat", "Icon_Chat", SceneId::SceneChat, "Chat"},
    {"Phone", "Icon_Phone", SceneId::ScenePhone, "Phone"},
    {"CardStory", "Icon_Cardstory", SceneId::SceneCardStory, "CardStory"},
    {"Missions", "Icon_Todo", SceneId::SceneMission, "Mission/Board"},
    {"Shop", "Icon_Shop", SceneId::SceneShop, "Shop"},
    {"Wardrobe", "Icon_Vestaire", SceneId::SceneVestaire, "Vestaire"},
    {"Jobs", "Icon_Jobs", SceneId::SceneJOBS, "Jobs"},
    {"Mail", "Icon_Mail", SceneId::ScenePost, "Post"},
    {"Umbracast", "Icon_Umbracast", SceneId::SceneUmbracast, "Umbracast/List"},
    {"RoomDate", "Icon_RoomDate", SceneId::SceneHomeDate, "DateMap/MapUI"},
    {"ShortVideos", "Icon_Flickreel", SceneId::SceneGlintly, "Glintly/Tabs"},
    {"WeeklyQuest", "Icon_Weekquest", SceneId::SceneDailyQuest, "WeekQuest/Map"},
};

using Milliseconds = std::chrono::duration<double, std::milli>;

double MillisecondsSince(Clock::time_point start) {
  return Milliseconds(Clock::now() - start).count();
}

/// Nothing over the screen that holds the player off: no overlay, fade or opening, and input on.
bool NothingInTheWay() {
  return !LoadingManager::IsViewSimple() && !FadeManager::IsExec() &&
         !TAVRO::SceneHome::App::AppSceneManager::IsLoading() && !SceneManager::IsLoading() &&
         EventSystemInstance::Enabled();
}

bool AtRestOnTheHome() {
  return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew &&
         TAVRO::SceneHome::HomeSystem::Instance() && NothingInTheWay() &&
         std::ranges::none_of(TAVRO::Modal::ModalManager::ObjectList(),
                              [](const auto& dialog) { return bool(dialog); });
}

/// The home's app list turned to the page with `icon` on it.
void ShowIcon(GameSession& game, std::string_view icon) {
  const std::string name(icon);
  if (game.driver.IsTappable(name)) return;
  game.driver.Tap("PageRight");
  game.WaitUntil([] { return !TAVRO::SceneHome::UI::HomeUI::Instance()->IsPlayingUIAnimation(); },
                 "the app list");
  // The list stays at the page that was shown last; the figures start from its first.
  using TAVRO::SceneHome::UI::AppMenuManager;
  AppMenuManager::MovePage(0);
  game.WaitUntil(&AppMenuManager::IsPageMoveFinished, "the first page");
  constexpr float kPageWidth = 360;
  for (int page = 1; page < AppMenuManager::PageCount() && !game.driver.IsTappable(name); ++page) {
    game.driver.Drag("AppScroll", Vec2(-kPageWidth, 0));
    game.WaitUntil(&AppMenuManager::IsPageMoveFinished, "the page to turn");
  }
}

/// Back keys until the home is on screen and at rest again.
void BackToTheHome(GameSession& game) {
  constexpr int kFramesBetweenBacks = 30;
  int frame = 0;
  game.WaitUntil(
      [&] {
        if (AtRestOnTheHome()) return true;
        if (frame++ % kFramesBetweenBacks == 0 &&
            SceneManager::CurrentSceneId() != SceneId::SceneHomeNew)
          game.driver.Back();
        return false;
      },
      "the home");
}

/// From the tap on the app's icon to the first frame that shows its finished screen.
double OpenApp(GameSession& game, const HomeApp& app) {
  ShowIcon(game, app.icon);
  // Tapped as soon as a finger can reach it: the home goes back from its app list to its own page
  // after a while, and a badge's bounce would keep the driver waiting for the icon to rest.
  std::optional<Vec2> icon;
  game.WaitUntil(
      [&] { return (icon = ScreenSurvey().TapPoint(std::string(app.icon))).has_value(); },
      std::string(app.icon));
  const auto tapped = Clock::now();
  game.driver.TapAt(*icon);
  // The screen is surveyed last, once nothing is in the way: surveyed every frame of the opening,
  // it cost up to a fifth of the wait it measured.
  game.WaitUntil(
      [&] {
        return SceneManager::IsLoaded(app.scene) && NothingInTheWay() &&
               game.driver.IsVisible(std::string(app.screen));
      },
      std::string(app.name));
  return MillisecondsSince(tapped);
}

void ReportMedian(benchmark::State& state, std::vector<double> waits) {
  std::ranges::sort(waits);
  state.counters["median_ms"] = waits[waits.size() / 2];
  state.counters["longest_ms"] = waits.back();
}

void HomeSession(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  game.WaitUntil(AtRestOnTheHome, "the home");
}

void AppFromTheHome(benchmark::State& state, const HomeApp& app) {
  GameSession game;
  HomeSession(game);
  OpenApp(game, app);  // Warms the caches, as a player who opened it before.
  BackToTheHome(game);
  std::vector<double> waits;
  for (auto _ : state) {
    waits.push_back(OpenApp(game, app));
    state.SetIterationTime(std::chrono::duration<double>(Milliseconds(waits.back())).count());
    BackToTheHome(game);
  }
  ReportMedian(state, std::move(waits));
}

bool PreparationReady() {
  const auto dialog = TAVRO::SceneQuest::UI::BattlePrepareModalSetting::Dialog();
  return dialog && !dialog->IsPlayingAnimation() && NothingInTheWay();
}

/// The quest map's preparation for the boss, on its second page with the start button.
void OpenPreparation(GameSession& game) {
  const Ref<GameObject> panel =
      TAVRO::SceneQuest::Coma::ComaDataManager::Instance()->ComaOf(kBossBattle)->gameObject();
  game.driver.Tap(panel->name);
  game.WaitUntil(PreparationReady, "the preparation");
  game.driver.Tap("Page1/Next");
  game.WaitUntil([&] { return game.driver.IsTappable("Start"); }, "the start button");
}

/// The rhythm game's main component, looked for among its scene's top-level objects alone: a
/// search of every object by name, once a frame, cost the rhythm game's thousands of objects
/// about a fifth of the wait it measured.
Ref<TAVRO::RhythmGame::Main> RhythmGame() {
  const Ref<Scene> scene = Scenes::Find("SceneRhythmGame");
  if (!scene) return nullptr;
  for (const Ref<GameObject>& root : scene->GetRootGameObjects()) {
    if (const auto game = root->GetComponent<TAVRO::RhythmGame::Main>()) return game;
  }
  return nullptr;
}

/// From the start button to the battle's first frame with nothing over it.
double StartBattle(GameSession& game) {
  OpenPreparation(game);
  const Vec2 start = game.driver.Locate("Start");
  const auto tapped = Clock::now();
  game.driver.TapAt(start);
  game.WaitUntil(
      [] {
        const auto game = RhythmGame();
        return game && game->currentState() == TAVRO::RhythmGame::Main::State::GameMain &&
               !LoadingManager::IsViewSimple() && !FadeManager::IsExec();
      },
      "the battle");
  return MillisecondsSince(tapped);
}

bool OnTheMap() {
  const Ref<GameObject> root = GameObject::Find("SceneQuest");
  const auto scene = root ? root->GetComponent<TAVRO::SceneQuest::SceneQuest>() : nullptr;
  return scene && scene->CurrentState() == TAVRO::SceneQuest::QuestState::MAIN &&
         !scene->IsSequenceChange() && NothingInTheWay();
}

/// Retires from the battle, as the pause window offers, until the map takes taps again.
void BackToTheMap(GameSession& game) {
  game.driver.Tap("PauseButton");
  game.driver.Tap("Retire");
  game.WaitUntil(OnTheMap, "the quest map");
}

void QuestMapToBattle(benchmark::State& state) {
  GameSession game;
  HomeSession(game);
  OpenApp(game, kApps[0]);
  StartBattle(game);  // Warms the caches.
  BackToTheMap(game);
  std::vector<double> waits;
  for (auto _ : state) {
    waits.push_back(StartBattle(game));
    state.SetIterationTime(std::chrono::duration<double>(Milliseconds(waits.back())).count());
    BackToTheMap(game);
  }
  ReportMedian(state, std::move(waits));
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const HomeApp& app : kApps) {
    benchmark::RegisterBenchmark(fmt::format("AppOpenFromHome/{}", app.name).c_str(),
                                 [&app](benchmark::State& state) { AppFromTheHome(state, app); })
        ->Iterations(kOpenings)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

BENCHMARK(QuestMapToBattle)->Iterations(kOpenings)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
