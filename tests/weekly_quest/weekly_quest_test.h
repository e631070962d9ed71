#pragma once

#include "core/app/app_scene_manager.h"
#include "core/extensions/date_time_extension.h"
#include "core/input/event_system_instance.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "devserver/operations/weekly_quest_state.h"
#include "net/api/week_quest.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"
#include "weekly_quest/entry.h"
#include "weekly_quest/game/minigame_main.h"
#include "weekly_quest/game/spell_text.h"
#include "weekly_quest/header/header_view_controller.h"
#include "weekly_quest/quest_select/order_modal/modal_quest_order.h"
#include "weekly_quest/quest_select/quest_select_ui.h"

/// The weekly quest app against the local server, opened from the home by its icon.
class WeeklyQuestTest : public HomeTest {
 protected:
  using SceneWeekQuest = TAVRO::SceneWeekQuest::SceneWeekQuest;
  using MinigameMain = TAVRO::SceneWeekQuest::Game::MinigameMain;

  /// Every test starts on a Wednesday noon in the server's zone, outside the Sunday on which
  /// every weekday is open and the Saturday evening's raised rewards, whatever day it runs on.
  void SetUp() override {
    HomeTest::SetUp();
    OnToWednesdayNoon();
  }
  void TearDown() override {
    TAVRO::SceneWeekQuest::Game::MinigameData::SetKeySource(nullptr);
    LeaveApps({"SceneDailyQuest"});
    HomeTest::TearDown();
  }

  /// Moves the server's clock on to the next time it is that weekday's noon in its zone.
  void OnToNoonOf(int weekday) {
    DateTime now;
    // Read with no player, so that it may run before anyone has logged in.
    server.game().Edit(0, [&](devserver::Call& call) { now = call.now; });
    const DateTime local = DateTimeExtension::ToJst(now);
    constexpr int kDaysAWeek = 7;
    constexpr int kNoon = 12;
    DateTime noon = local.Date()
                        .AddDays((weekday - local.DayOfWeek() + kDaysAWeek) % kDaysAWeek)
                        .AddHours(kNoon);
    if (noon <= local) noon = noon.AddDays(kDaysAWeek);
    server.game().AdvanceClock(noon - local);
  }
  void OnToWednesdayNoon() {
    constexpr int kWednesday = 3;
    OnToNoonOf(kWednesday);
  }

  static Ref<SceneWeekQuest> Scene() {
    const auto latest = TAVRO::SceneHome::App::AppSceneManager::LatestScene();
    return latest ? Ref<SceneWeekQuest>(latest->gameObject()->GetComponent<SceneWeekQuest>())
                  : nullptr;
  }
  static Ref<MinigameMain> Game() {
    const auto scene = Scene();
    return scene ? scene->Minigame() : nullptr;
  }
  /// The map built, the overlay gone and the player's input back.
  void WaitForMap() {
    driver.WaitUntil(
        [] {
          const auto scene = Scene();
          return scene && scene->Map() && scene->Map()->CurrentWeek() && !scene->Minigame() &&
                 scene->Map()->gameObject()->activeInHierarchy() &&
                 scene->Map()->IsEnableUnlockAnim &&
                 !TAVRO::Common::Loading::LoadingManager::IsViewSimple() &&
                 !TAVRO::SceneHome::App::AppSceneManager::IsLoading() &&
                 EventSystemInstance::Enabled();
        },
        "the weekly map");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
  void ReachAppList(SampleAccount account = SampleAccount::Veteran()) {
    ReachHome(account);
    WaitForSilence();
    WaitForNetwork();
    ShowAppList();
    ShowAppPageOf("Icon_Weekquest");
  }
  /// `onServer` changes the player's state once he is logged in, before the app opens.
  void OpenWeeklyQuests(const std::function<void(devserver::Call&)>& onServer = {}) {
    ReachAppList();
    if (onServer) OnServer(onServer);
    server.ForgetReceived();
    driver.Tap("Icon_Weekquest");
    WaitForMap();
  }
  /// Back to the home, and in again by the icon; `atHome` runs before the tap.
  void VisitAgain(const std::function<void()>& atHome = {}) {
    driver.Tap("TitleBar/BackApp");
    driver.WaitUntil([] { return !Scene() && EventSystemInstance::Enabled(); }, "the home");
    driver.Seconds(1);
    if (!driver.IsTappable("Icon_Weekquest")) {
      if (!driver.IsTappable("AppScroll")) ShowAppList();
      ShowAppPageOf("Icon_Weekquest");
    }
    if (atHome) atHome();
    server.ForgetReceived();
    driver.Tap("Icon_Weekquest");
  }
  /// Taps the pin of that place code and waits for its order dialog.
  void OpenOrder(const std::string& code) {
    driver.Tap("Pin_" + code + "/Plate/Button");
    driver.WaitUntil([] { return Scene()->Map()->OpenOrder() && EventSystemInstance::Enabled(); },
                     "the order dialog");
    driver.Seconds(0.5f);
  }
  /// Easy and Normal of today's weekday cleared on the server, so that all three places open;
  /// `seen` says whether their unlocks were presented already.
  static void ClearEasyAndNormalToday(devserver::Call& call, bool seen) {
    const int today = devserver::WeekQuestDayOf(call.now);
    auto& quests = call.Get<devserver::WeekQuests>();
    for (const int type : {1, 2}) quests.LevelOf(today, type).is_clear = 1;
    for (const int type : {2, 3}) quests.LevelOf(today, type).is_view = seen ? 1 : 0;
  }
  static int WeekAp() {
    const auto map = TAVRO::Data::WeekQuestMapDataManager::Data();
    return map ? map->week_ap : -1;
  }
  /// The game's intro played and its first order drawn.
  void WaitForPlay() {
    driver.WaitUntil(
        [] {
          const auto game = Game();
          return game && game->HasData() && game->Data().IsStarted &&
                 EventSystemInstance::Enabled();
        },
        "the spell game");
    driver.Frames(2);
  }
  /// Taps the shown circle of the spell.
  void TapSpell(int spell) {
    const auto circle = Game()->ShownCircleOf(spell);
    ASSERT_TRUE(circle) << "no circle shows spell " << spell;
    driver.TapAt(driver.Locate(circle->gameObject()->name));
    driver.Frames(2);
  }
  /// Traces the running order by taps and waits for the next one, or the end.
  void TraceOrder() {
    const auto order = Game()->Data().SpellOrders;
    const int done = Game()->Data().CurrentChallengeCount;
    for (const int spell : order) TapSpell(spell);
    driver.WaitUntil(
        [done] {
          const auto game = Game();
          return !game || game->Data().CurrentChallengeCount > done;
        },
        "the order to complete");
    driver.Frames(2);
  }
  /// The shown circle of a spell that is not the next of the order.
  int WrongSpell() const {
    const auto& data = Game()->Data();
    for (const int spell : data.CircleSpells)
      if (spell != data.SpellOrders[data.CurrentSpellOrder]) return spell;
    return -1;
  }
};
