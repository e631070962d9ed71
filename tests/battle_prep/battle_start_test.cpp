// From the preparation dialog into a battle: what the start sends, and how a refusal is survived.
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "devserver/player/quest_progress.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/master/battle_stage_data_manager.h"
#include "quest/api_manager.h"
#include "scenario/scene_adv.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using StartBattle = Net::Api::QuestStartBattle;
using TAVRO::SceneQuest::Option;
using ToLoadScene = TAVRO::SceneQuest::SceneOption::ToLoadScene;
using OrbisUtil::Scene::SceneManager;

class BattleStartTest : public BattlePrepTest {};

TEST_F(BattleStartTest, TheRecommendedTeamStartsWithItsItemsAndPowerThenItsStoryPlays) {
  Open(kStoryBattle);
  Shot("prepare_page1");
  // A stage with no boss shows its record sleeve on the stage card, not an empty frame.
  const Ref<GameObject> sleeve =
      GameObject::Find("Page1")->transform()->Find("Boss/CDJacket")->gameObject();
  EXPECT_TRUE(driver.IsVisible("Boss/CDJacket"));
  EXPECT_TRUE(sleeve->GetComponent<RawImage>()->texture) << "the sleeve's art is missing";
  ToPage2();
  // Under each slot the title of its item: none while the power-up slot is empty.
  const auto caption = [](const char* slot) {
    return GameObject::Find(slot)->transform()->Find("Info")->GetComponent<Text>()->text;
  };
  const auto title = [](int itemId) {
    return TAVRO::Data::ItemDataManager::Get(itemId)->MasterData()->title;
  };
  EXPECT_EQ(caption("SlotPowerUp"), "");
  EXPECT_EQ(caption("SlotCoin"), title(604));
  driver.Tap("SlotPowerUp");
  driver.WaitFor("PowerUpLv2");
  Shot("prepare_power_up_list");
  driver.Tap("PowerUpLv2");
  driver.WaitUntilGone("PowerUpList");
  EXPECT_EQ(caption("SlotPowerUp"), title(602));
  driver.Tap("SlotCoin");
  Shot("prepare_page2");
  const std::string shownPower = Find<Text>("Upped")->text;
  server.ForgetReceived();

  driver.Tap("Start");
  driver.WaitUntil([&] { return server.Count(StartBattle::kPath) == 1; }, "the battle start");
  // A picture asked for before the tap may reach the server after it.
  EXPECT_EQ(server.received("quest/").front().name, Net::Api::QuestStartPart::kPath);
  const auto body = server.LastBody<StartBattle>();
  EXPECT_EQ(body.part_id, kStoryBattle);
  EXPECT_EQ(body.team_no, 0);
  EXPECT_EQ(body.is_team_modify, 0);
  EXPECT_EQ(body.battle_cut, 0);
  ASSERT_EQ(body.team.size(), 1u);
  EXPECT_EQ(body.team[0].chara_card.at(0).no, 1);
  EXPECT_EQ(body.team[0].memory_card.at(0).no, 1);
  ASSERT_EQ(body.item.size(), 2u);
  EXPECT_EQ(body.item[0].item_id, 602);
  EXPECT_EQ(body.item[1].item_id, 604);
  EXPECT_EQ(body.item[1].count, 1);
  EXPECT_EQ(fmt::format("{}", body.total_parameter), Replace(shownPower, ",", ""));
  driver.WaitUntil([] { return Option().toLoadScene == ToLoadScene::Adv_Battle; }, "the story");
  EXPECT_TRUE(Option().isNowAdvBattle);
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneAdv; },
                   "the story's scene");
  // The test ends in the story, which would hand over to the quest map.
  TAVRO::Adv::SceneAdv::SetCurrentSetting(nullptr);
}

// A disk that damaged the stage models (cut short, as a write killed half-way leaves them) must
// not cost the player AP for a battle that could never be set up.
TEST_F(BattleStartTest, ADamagedStageModelIsToldBeforeAnythingIsSpent) {
  const Path installed = dataDir() / "installed";
  for (int sin = 1; sin <= 7; ++sin) {
    const std::string mesh = fmt::format("Battle/Stage/Mesh/test_stage{:04}", sin);
    const std::string bytes = *ReadFile(*Resources::FindFile(mesh, ".glb"));
    WriteFile(installed / (mesh + ".glb"), bytes.substr(0, bytes.size() / 3));
  }
  Resources::AddFolder(installed);
  Open(kFirstBattle);
  ToPage2();
  const int ap = TAVRO::Data::ItemDataManager::GetAp()->Data->TotalCount();
  server.ForgetReceived();
  driver.Tap("Start");
  const std::string ok = TAVRO::Localize::LocalizeManager::Get("BATTLE_ERROR_BTN");
  driver.WaitFor(ByText(ok));
  driver.Seconds(0.5f);
  Shot("prepare_stage_damaged");
  EXPECT_TRUE(server.received("quest/").empty()) << "neither the part nor its battle began";
  EXPECT_EQ(TAVRO::Data::ItemDataManager::GetAp()->Data->TotalCount(), ap);
  driver.Tap(ByText(ok));
  driver.WaitUntil([&] { return driver.IsTappable("Start"); }, "the preparation to take taps");
}

// The start asks nothing of the player's AP: the server refuses a battle that it does not pay
// for, and the dialog is given back with the AP untouched.
TEST_F(BattleStartTest, TooLittleApIsRefusedByTheServerAndGivesTheDialogBack) {
  constexpr int kApItemId = 5;
  constexpr int kAp = 2;
  Open(kFirstBattle, SampleAccount::Veteran(), [&] { SetServerCount(kApItemId, kAp); });
  ToPage2();
  server.ForgetReceived();
  driver.Tap("Start");
  driver.WaitFor(ByText("Battle stopped"));
  EXPECT_EQ(server.Count(StartBattle::kPath), 1);
  EXPECT_FALSE(driver.IsVisible("ModalCommonBuy/Cancel")) << "no refill is offered";
  driver.Tap("Modal_Common_M/Positive");
  driver.WaitUntil([&] { return driver.IsTappable("Start"); }, "the preparation to take taps");
  EXPECT_EQ(TAVRO::Data::ItemDataManager::GetAp()->Data->TotalCount(), kAp);
}

TEST_F(BattleStartTest, AnOwnTeamSendsItsNumberAndNoTeamRows) {
  Open(kFirstBattle);
  ToPage2();
  driver.Tap("NextTeam");
  driver.Seconds(0.5f);
  driver.Tap("Start");
  driver.WaitUntil([&] { return server.Count(StartBattle::kPath) == 1; }, "the battle start");
  const auto body = server.LastBody<StartBattle>();
  EXPECT_EQ(body.team_no, 1);
  EXPECT_TRUE(body.team.empty());
  EXPECT_TRUE(body.item.empty());
}

TEST_F(BattleStartTest, ASecondStartTapDuringAStartDoesNothing) {
  Open(kFirstBattle);
  ToPage2();
  const auto start = driver.Locate("Start");
  server.ForgetReceived();
  server.Fail(std::string(Net::Api::QuestStartPart::kPath), Fault::Stall());
  driver.TapAt(start);
  driver.Frames(2);
  driver.TapAt(start);
  server.Recover();
  driver.WaitUntil([&] { return server.Count(StartBattle::kPath) == 1; }, "the battle start");
  driver.Seconds(0.5f);
  EXPECT_EQ(server.Count(Net::Api::QuestStartPart::kPath), 1);
  EXPECT_EQ(server.Count(StartBattle::kPath), 1);
}

// Each character card's glow stick hangs off its corner, below the card's level and status.
TEST_F(BattleStartTest, TheCharacterCardsTextsStayClearOfTheirGlowSticks) {
  Open(kStoryBattle);
  ToPage2();
  for (const char* slot : {"Chara_1", "Chara_2", "Chara_3"}) {
    const Ref<Transform> chara = GameObject::Find(slot)->transform();
    const Rect stick = ScreenRect(*chara->Find("Stick"));
    int texts = 0;
    for (const auto& text : chara->Find("Card")->GetComponentsInChildren<Text>()) {
      if (text->text.empty()) continue;
      ++texts;
      EXPECT_FALSE(ScreenRect(*text->transform()).Overlaps(stick))
          << slot << ": \"" << text->text << "\" lies under the glow stick";
    }
    EXPECT_GT(texts, 0) << slot << " shows its level";
  }
}

// A refused start, of the part or of its battle, leaves the dialog usable on page 2, and the start
// that follows is the part's one play.
class RefusedStartTest : public BattleStartTest,
                         public testing::WithParamInterface<std::string_view> {
 protected:
  int ServerPlays() {
    int plays = 0;
    OnServer([&](devserver::Call& call) {
      plays = call.Get<devserver::QuestProgress>().Play(kFirstBattle).play_count;
    });
    return plays;
  }
};

TEST_P(RefusedStartTest, LeavesTheDialogUsable) {
  Open(kFirstBattle);
  ToPage2();
  const int playsBefore = ServerPlays();
  server.Fail(std::string(GetParam()), Fault::Status(Net::AppStatus::Ignore));
  server.ForgetReceived();
  driver.Tap("Start");
  driver.WaitFor(ByText("Battle stopped"));
  Shot("prepare_start_refused");
  driver.Tap("Modal_Common_M/Positive");
  driver.WaitUntilGone(ByText("Battle stopped"));
  EXPECT_EQ(server.Count(StartBattle::kPath), GetParam() == StartBattle::kPath ? 1 : 0);
  EXPECT_FALSE(Option().isNowAdvBattle);
  EXPECT_NE(Option().toLoadScene, ToLoadScene::Adv_Battle);
  EXPECT_TRUE(OpenDialog());

  driver.Tap("Start");
  driver.WaitUntil(
      [&] { return server.Count(StartBattle::kPath) >= 1 + (GetParam() == StartBattle::kPath); },
      "a second start");
  WaitForNetwork();
  EXPECT_EQ(ServerPlays(), playsBefore + 1) << "one play, however often it was started";
}

INSTANTIATE_TEST_SUITE_P(EitherRequest, RefusedStartTest,
                         testing::Values(Net::Api::QuestStartPart::kPath, StartBattle::kPath));

}  // namespace

namespace {

// A stage whose chart the master data lacks cannot be played: the start is refused with a word.
TEST_F(BattleStartTest, AStageWithoutItsMusicRefusesTheStartWithADialog) {
  Open(kStoryBattle, SampleAccount::Veteran(), {}, [] {
    constexpr int kNoSuchChart = 999;
    TAVRO::Data::BattleStageDataManager::Get(kStoryBattle)->music_score_id = kNoSuchChart;
  });
  ToPage2();
  server.ForgetReceived();
  driver.Tap("Start");
  driver.WaitFor(ByText("This stage's music cannot be found, so the battle cannot start."));
  EXPECT_EQ(server.Count(Net::Api::QuestStartPart::kPath), 0);
  driver.Tap("Modal_Common_S/Positive");
  driver.WaitUntil([&] { return driver.IsTappable("Start"); }, "the start button again");
}

}  // namespace
