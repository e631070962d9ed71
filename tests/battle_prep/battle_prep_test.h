// The battle preparation dialog opened for a part, as the quest map opens it, against the server.
#pragma once

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/time/game_timer.h"
#include "data/quests/scene_option.h"
#include "data/teams/team_data_manager.h"
#include "devserver/player/quest_progress.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/ui/map_info.h"
#include "tests/quest/quest_test.h"

class BattlePrepTest : public QuestMapTest {
 protected:
  using Setting = TAVRO::SceneQuest::UI::BattlePrepareModalSetting;
  using Dialog = TAVRO::SceneQuest::UI::BattlePrepareModalUI;
  /// Won by a veteran, with all its stars.
  static constexpr int kFirstBattle = 1104;
  /// Battles of the second chapter, whose stories come before them.
  static constexpr int kStoryBattle = 1202;
  static constexpr int kLaterStoryBattle = 1204;

  void TearDown() override {
    Setting::DestroySingleton();
    QuestMapTest::TearDown();
  }

  /// Logs in and opens the dialog for `partId`, ready for taps. `prepare` changes the player on the
  /// server before the client logs in again; `loggedIn` runs once the client has its records.
  void Open(int partId, SampleAccount account = SampleAccount::Veteran(),
            const std::function<void()>& prepare = {}, const std::function<void()>& loggedIn = {}) {
    LogIn(account);
    if (prepare) {
      prepare();
      Relaunch();
      LogIn(account);
    }
    if (loggedIn) loggedIn();
    // The quest screen's place for the team editor, where the dialog opens it.
    Show("TeamEdit/TeamEditHost");
    Start(Setting::CreateBattlePrepareModal(partId));
    driver.WaitUntil([] { return Setting::Dialog() && !Setting::Dialog()->IsPlayingAnimation(); },
                     "the dialog to open");
    driver.Seconds(0.5f);
  }
  /// A battle of the first chapter's secret map, whose plays a test may limit.
  static constexpr int kSecretBattle = 1152;
  static constexpr int kApItemId = 5;

  /// The secret battle's map allows `limit` plays a day, in these master tables.
  static void LimitSecretBattle(const auto& quests, int limit) {
    for (const auto& quest : quests)
      for (const auto& chapter : quest->chapter)
        for (const auto& mode : chapter->mode)
          if (mode->Get(kSecretBattle)) mode->limit_count = limit;
  }
  /// On the server: the secret battle limited to `limit` plays, won with all its stars and `used`
  /// plays of it used.
  void PlaySecretBattleOnServer(int limit, int used) {
    OnServer([&](devserver::Call& call) {
      LimitSecretBattle(call.master().master_quest.list, limit);
      auto& part = call.Get<devserver::QuestProgress>().Play(kSecretBattle);
      part.is_play = part.is_clear = 1;
      part.star = 3;
      part.play_count = used;
    });
  }
  /// Opens the dialog of the secret battle from the first chapter's secret map, played as above,
  /// with `ap` held.
  void OpenLimited(int limit, int used, int ap) {
    using TAVRO::SceneQuest::UI::MapInfo;
    ReachTitle();
    constexpr int kBeforeSecretBattle = kSecretBattle - 1;
    SetServerCount(kApItemId, ap);
    SetClear({kBeforeSecretBattle});
    PlaySecretBattleOnServer(limit, used);
    Relaunch();
    ReachTitle();
    Send<TAVRO::Network::Api::InfoGetHomeData>();
    LimitSecretBattle(TAVRO::Network::ResponseCache::Tables().master_quest.list, limit);
    // Today's plays are the server's: the dialog starts a new day's count only later.
    TAVRO::SceneQuest::Option().partPlayStartTime = TAVRO::App::GameTimer::Now();
    TAVRO::SceneQuest::Option().isFromHomeOrLauncher = true;
    // The map reopens where the player was: the secret map of the stage's chapter.
    MapInfo::SaveLastPlayMapInfo("001", 1, TAVRO::Network::Response::MasterQuest::MapType::SECRET);
    MapInfo::SetIsFirstLoadedSceneQuest(true);
    SceneManager::Load(SceneId::SceneQuest);
    WaitForState(QuestState::MAIN);
    driver.Frames(30);
    TapToPrepare(kSecretBattle);
  }
  void ToPage2() {
    driver.Tap("Page1/Next");
    driver.WaitUntil([] { return Setting::Dialog()->CurrentState() == Dialog::State::Page2; },
                     "page 2");
    driver.Seconds(0.4f);
  }
  static Ref<Dialog> OpenDialog() { return Setting::Dialog(); }
};
