// The battle preparation dialog opened for a part, as the quest map opens it, against the server.
#pragma once

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "core/input/event_system_instance.h"
#include "data/quests/scene_option.h"
#include "data/teams/team_data_manager.h"
#include "net/api/quest.h"
#include "tests/support/game_test.h"

class BattlePrepTest : public GameTest {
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
    GameTest::TearDown();
  }

  /// Logs in and opens the dialog for `partId`, ready for taps. `prepare` changes the player on the
  /// server before the client logs in again.
  void Open(int partId, SampleAccount account = SampleAccount::Veteran(),
            const std::function<void()>& prepare = {}) {
    LogIn(account);
    if (prepare) {
      prepare();
      Relaunch();
      LogIn(account);
    }
    Stage();
    Start(Setting::CreateBattlePrepareModal(partId));
    driver.WaitUntil([] { return Setting::Dialog() && !Setting::Dialog()->IsPlayingAnimation(); },
                     "the dialog to open");
    driver.Seconds(0.5f);
  }
  void ToPage2() {
    driver.Tap("Page1/Next");
    driver.WaitUntil([] { return Setting::Dialog()->CurrentState() == Dialog::State::Page2; },
                     "page 2");
    driver.Seconds(0.4f);
  }
  static Ref<Dialog> OpenDialog() { return Setting::Dialog(); }
};
