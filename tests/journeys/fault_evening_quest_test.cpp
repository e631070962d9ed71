// The evening on the quest map under faults: a story part read again from its panel, a part with
// its dance battle between two stories, the chapter's boss played as a rhythm song, and a team
// renamed and reordered in the preparation.
#include <gmock/gmock.h>

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/teams/team_data_manager.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/teams.h"
#include "devserver/player/wallet.h"
#include "engine/base/random.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "tests/dance_battle/battle_result_taps.h"
#include "tests/journeys/fault_evening.h"

namespace FaultEvening {
namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneQuest::UI::BattlePrepareModalSetting;
using PrepareDialog = TAVRO::SceneQuest::UI::BattlePrepareModalUI;

// Chapter one of the sample's main story: the fifth part is a story alone, which costs no AP; the
// fourth a dance battle between two stories; the seventh, the boss, a rhythm song with no story.
constexpr int kStoryAlonePart = 1105, kStoryBattlePart = 1104, kBossPart = 1107;
// More AP than the veteran's most, which time does not add to: what a part spends shows exactly.
constexpr int kQuestAp = 5, kApHeld = 200;
// The dance, and whether a meeting follows it, are drawn by lot: the same lot each run.
constexpr uint32_t kDanceLot = 7;

class QuestFaultTest : public FaultEveningTest {
 protected:
  void AtTheTitle() override { SetServerCount(kQuestAp, kApHeld); }
  void OpenQuestMap() {
    OpenApp("Icon_Quest");
    Await(&OnTheMap, "the quest map");
    Pause(0.5f);
  }
  void PressPanel(int partId) {
    using TAVRO::SceneQuest::Coma::ComaDataManager;
    const auto panel = ComaDataManager::Instance()->ComaOf(partId);
    ASSERT_TRUE(panel) << "no panel for " << partId;
    Press(panel->gameObject()->name, "the part's panel");
  }
  /// The part's preparation opened from its panel, on its second page with the teams.
  void OpenPreparation(int partId) {
    PressPanel(partId);
    Await(
        [] {
          const auto dialog = BattlePrepareModalSetting::Dialog();
          return dialog && !dialog->IsPlayingAnimation();
        },
        "the preparation");
    Pause(0.5f);
    Press("Page1/Next");
    Await(
        [] {
          const auto dialog = BattlePrepareModalSetting::Dialog();
          return dialog && dialog->CurrentState() == PrepareDialog::State::Page2;
        },
        "the preparation's second page");
    Pause(0.5f);
  }
  /// The preparation's start pressed until the part has begun: a start the connection refused
  /// leaves the preparation as it was, to be started again.
  void StartThePart(const std::function<bool()>& begun) {
    Press("Page2/Side/Start");
    Await(
        [&] {
          if (begun()) return true;
          if (driver.IsTappable("Page2/Side/Start")) Go("Page2/Side/Start");
          return false;
        },
        "the part's start");
  }
  void BackOnTheMap() {
    Await(&OnTheMap, "the map after the part");
    Settle();
  }

  /// The part's plays and clear on the server, with the AP and coins it spends and pays.
  Ledger PartOnTheServer(int partId) {
    Ledger ledger = ItemsOnTheServer({kQuestAp, devserver::kCoinItemId});
    OnServer([&](devserver::Call& call) {
      for (const auto& part : call.Get<devserver::QuestProgress>().parts) {
        if (part->id != partId) continue;
        ledger["plays"] = part->play_count;
        ledger["cleared"] = part->is_clear;
      }
    });
    return ledger;
  }
  static Ledger PartShown(int partId) {
    Ledger ledger = ItemsShown({kQuestAp, devserver::kCoinItemId});
    const auto part = TAVRO::Data::QuestClearDataManager::GetPartClearInfo(partId);
    ledger["plays"] = part ? part->play_count : -1;
    ledger["cleared"] = part ? part->is_clear : -1;
    return ledger;
  }
};

class StoryPartFaultTest : public QuestFaultTest {
 protected:
  void Play() override {
    OpenQuestMap();
    PressPanel(kStoryAlonePart);
    ReadStory("the part's story");
    BackOnTheMap();
  }
  std::vector<std::string> Changes() const override { return {"quest/startPart", "quest/endPart"}; }
  Ledger OnTheServer() override { return PartOnTheServer(kStoryAlonePart); }
  Ledger Shown() override { return PartShown(kStoryAlonePart); }
};

TEST_P(StoryPartFaultTest, CountsOnePlay) { Run(); }
INSTANTIATE_TEST_SUITE_P(, StoryPartFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class StoryBattleFaultTest : public QuestFaultTest {
 protected:
  void Play() override {
    OpenQuestMap();
    engine::Random::Seed(kDanceLot);
    OpenPreparation(kStoryBattlePart);
    StartThePart([] { return SceneManager::IsLoaded(SceneId::SceneAdv); });
    ReadStory("the opening story");
    DanceToTheEnd();
    AwaitShown("ResultScreen/Rewards");
    if (HasFatalFailure()) return;
    BattleResultTaps::Confirm(driver);
    taps_.emplace_back("the result");
    GoOnAfterTheDance();
    PlayUntil(&OnTheMap, "the map after the part");
    BackOnTheMap();
  }
  std::vector<std::string> Changes() const override {
    return {"quest/startBattle", "quest/endBattle", "quest/endPart"};
  }
  Ledger OnTheServer() override { return PartOnTheServer(kStoryBattlePart); }
  Ledger Shown() override { return PartShown(kStoryBattlePart); }
};

TEST_P(StoryBattleFaultTest, SpendsTheAPOfOneDanceAndClearsThePart) { Run(); }
INSTANTIATE_TEST_SUITE_P(, StoryBattleFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class RhythmPartFaultTest : public QuestFaultTest {
 protected:
  void Play() override {
    OpenQuestMap();
    OpenPreparation(kBossPart);
    StartThePart([] { return SceneManager::IsLoaded(SceneId::SceneRhythmGame); });
    PlayTheSong();
    // The result's OK takes taps once it has come in.
    AwaitShown("OK");
    Pause(1);
    Press("OK");
    PlayUntil(&OnTheMap, "the map after the song");
    BackOnTheMap();
    if (HasFatalFailure()) return;
    // The chapter cleared, the home has news of it, closed on the way.
    GoHome();
  }
  std::vector<std::string> Changes() const override {
    return {"quest/startBattle", "quest/endBattle", "quest/endPart"};
  }
  Ledger OnTheServer() override { return PartOnTheServer(kBossPart); }
  Ledger Shown() override { return PartShown(kBossPart); }
};

TEST_P(RhythmPartFaultTest, SpendsTheAPOfOneSongAndClearsTheBoss) { Run(); }
INSTANTIATE_TEST_SUITE_P(, RhythmPartFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class TeamEditFaultTest : public QuestFaultTest {
 protected:
  static constexpr const char* kTeamName = "Stagehands";
  // The name field holds at most this many letters.
  static constexpr int kLongestName = 12;

  void Play() override {
    using TAVRO::SceneQuest::UI::TeamEdit::TeamEditControlUI;
    OpenQuestMap();
    OpenPreparation(kStoryBattlePart);
    // From the recommended team to the first of the player's own.
    Press("NextTeam");
    Pause(0.5f);
    if (HasFatalFailure()) return;
    const auto& slots = BattlePrepareModalSetting::Dialog()->GetNowTeamData()->team->chara_id_list;
    ASSERT_EQ(slots.size(), 3);
    const int third = slots[2]->id;
    Press("EditTeam");
    AwaitShown("TeamEditModal/Header/Back");
    Pause(0.5f);
    Press("Team/Rename");
    AwaitShown("NameEditModal/Field");
    Press("NameEditModal/Field");
    for (int letter = 0; letter < kLongestName; ++letter) driver.PressKey(Key::Backspace);
    driver.Type(kTeamName);
    Press("NameEditModal/Ok");
    AwaitGone("NameEditModal");
    // The third dancer to the front: the two trade places.
    Press("Team/Chara_1");
    Press(fmt::format("Card{}", third), "the third dancer's card");
    Press("TeamEditModal/Header/Back");
    Await([] { return !TeamEditControlUI::Instance()->IsOpen(); }, "the editor closed");
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"quest/setTeam"}; }
  Ledger OnTheServer() override {
    Ledger ledger;
    OnServer([&](devserver::Call& call) {
      const auto& first = *call.Get<devserver::Teams>().list.front();
      ledger = TeamLedger(first);
    });
    return ledger;
  }
  Ledger Shown() override {
    int firstNo = 0;
    OnServer(
        [&](devserver::Call& call) { firstNo = call.Get<devserver::Teams>().list.front()->no; });
    for (const auto& team : TAVRO::Data::TeamDataManager::teamList()) {
      if (team->team->no == firstNo) return TeamLedger(*team->team);
    }
    return {{"shown", 0}};
  }

 private:
  static Ledger TeamLedger(const TAVRO::Network::Response::Team::List& team) {
    Ledger ledger{{"renamed", team.name == kTeamName ? 1 : 0}};
    for (int slot = 0; slot < team.chara_id_list.size(); ++slot) {
      ledger[fmt::format("slot {}", slot + 1)] = team.chara_id_list[slot]->id;
    }
    return ledger;
  }
};

TEST_P(TeamEditFaultTest, KeepsTheRenamedReorderedTeam) { Run(); }
INSTANTIATE_TEST_SUITE_P(, TeamEditFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
