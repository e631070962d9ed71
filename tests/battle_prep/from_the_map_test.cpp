// The preparation dialog as the quest map opens it, with the map's header around it.
#include <gmock/gmock.h>

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "core/notice/notice_wid_manager.h"
#include "engine/assets/resources.h"
#include "engine/ui/graphics/raycast.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/launcher/launcher.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "phone_frame/phone_ui_manager.h"
#include "quest/ui/header_ui.h"
#include "quest/ui/quest_ui.h"
#include "rhythm_game/main/main.h"
#include "tests/quest/quest_test.h"

namespace {

using TAVRO::SceneQuest::UI::BattlePrepareModalSetting;
using PrepareDialog = TAVRO::SceneQuest::UI::BattlePrepareModalUI;

constexpr int kWonBattle = 1104;
// Not yet won: its first win's reward is shown.
constexpr int kUnwonBattle = 1106;
// The chapter's boss: no story comes before its battle.
constexpr int kBossBattle = 1107;

using TAVRO::SceneHome::UI::PhoneUIManager;
using TAVRO::SceneQuest::UI::TeamEdit::TeamEditControlUI;

class PrepareFromTheMapTest : public QuestMapTest {
 protected:
  using QuestUI = TAVRO::SceneQuest::UI::QuestUI;
  using QuestUINumber = TAVRO::SceneQuest::UI::QuestUINumber;

  void OpenPreparation(int partId = kWonBattle) {
    OpenMap();
    TapToPrepare(partId);
  }
  /// From the open preparation, the team editor on the player's first team.
  void EditFirstOwnTeam() {
    driver.Tap("Page1/Next");
    driver.Seconds(0.5f);
    driver.Tap("NextTeam");
    driver.Seconds(0.5f);
    driver.Tap("EditTeam");
    driver.WaitFor("TeamEditModal/Header/Back");
    driver.Seconds(0.5f);
  }
  /// Hiding the quest screen's `place`, as an app opened over the map does, hides `target` with
  /// it, and showing the place again shows the target.
  void ExpectHiddenWithThePlace(QuestUINumber place, const std::string& target) {
    QuestUI::SetActiveUI(place, false);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible(target));
    QuestUI::SetActiveUI(place, true);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible(target));
  }
};

TEST_F(PrepareFromTheMapTest, TheMapsHeaderGetsItsBackToTheAppButtonAgainWhenTheDialogCloses) {
  OpenPreparation();
  driver.Tap("Page1/Next");
  driver.Seconds(0.5f);
  // The dialog covers the header; its back button turns to the dialog's page 1 meanwhile.
  EXPECT_FALSE(driver.IsVisible("QuestHeader/BackApp"));
  driver.Back();
  driver.WaitUntil(
      [] {
        return BattlePrepareModalSetting::Dialog()->CurrentState() == PrepareDialog::State::Page1;
      },
      "page 1");
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntil([] { return !BattlePrepareModalSetting::IsExistBattlePrepareModal(); },
                   "the dialog to close");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("QuestHeader/BackApp"));
}

// A start from page 2 ends the dialog by a scene change, without its closing steps.
TEST_F(PrepareFromTheMapTest, ADialogDestroyedOnPage2TakesItsHeaderBackActionWithIt) {
  using TAVRO::SceneQuest::UI::QuestUI;
  OpenPreparation();
  const auto header = QuestUI::Header();
  ASSERT_TRUE(header);
  // Only the dialog's own action is looked for.
  header->RemoveOnBackButton(QuestUI::BackKey());
  ASSERT_FALSE(header->HasBackAction());
  driver.Tap("Page1/Next");
  driver.Seconds(0.5f);
  ASSERT_TRUE(header->HasBackAction());
  Destroy(BattlePrepareModalSetting::Dialog()->gameObject());
  driver.Frames(2);
  EXPECT_FALSE(header->HasBackAction());
}

TEST_F(PrepareFromTheMapTest, AQuickClearMovesTheLocationMarkToItsPart) {
  OpenPreparation();
  const auto mark = ComaDataManager::Instance()->LocationMark();
  const auto at = Panel(kWonBattle)->transform()->anchoredPosition;
  ASSERT_NE(mark->anchoredPosition, at) << "the mark starts at the part played last";
  driver.Tap("QuickOnce");
  driver.WaitFor("QuickClearResultModal/Ok");
  EXPECT_EQ(mark->anchoredPosition, at);
}

TEST_F(PrepareFromTheMapTest, ARewardTellsHowManyAreHeldInEnglishClearOfItsNamesPlace) {
  OpenPreparation(kUnwonBattle);
  const Ref<Transform> reward = GameObject::Find("RewardItem")->transform();
  const Ref<Text> held = reward->Find("Held")->GetComponent<Text>();
  EXPECT_THAT(held->text, ::testing::MatchesRegex("Held:\n[0-9]+"));
  const Rect name = engine::ScreenRect(*reward->Find("Place/ItemS/nameText"));
  EXPECT_FALSE(engine::ScreenRect(*held->transform()).Overlaps(name))
      << "the count stands clear of the place of the item's name";
  Shot("prepare_reward");
}

// Coming back to the map refreshes the held counts of the drops, but a reward icon keeps its count
// hidden: the line under it is where the reward says how many are held.
TEST_F(PrepareFromTheMapTest, ARewardIconKeepsItsCountHiddenWhenTheMapComesBack) {
  OpenPreparation(kUnwonBattle);
  const std::string badge = "RewardItem/Place/ItemS/Have";
  ASSERT_FALSE(driver.IsVisible(badge));
  BattlePrepareModalSetting::UpdateDropItemHaveNum();
  driver.Frames(1);
  EXPECT_FALSE(driver.IsVisible(badge));
  Shot("prepare_reward_after_return");
}

// The editor holds back notices while open, and its close confirmation is drawn over the frame.
TEST_F(PrepareFromTheMapTest, NoticesWaitWhileTheEditorIsOpenAndItsConfirmationSitsOverTheFrame) {
  using TAVRO::NoticeWidManager;
  const auto frameLayer = [] { return PhoneUIManager::Instance()->CurrentRenderType(); };
  OpenPreparation();
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  driver.Tap("Page1/Next");
  driver.Seconds(0.5f);
  driver.Tap("EditTeam");
  driver.WaitFor("TeamEditModal/Header/Back");
  driver.Seconds(0.5f);
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast());
  const auto team = TeamEditControlUI::GetNowTeamData();
  for (const auto& slot : team->team->chara_id_list) slot->id = 0;
  team->Reset();
  driver.Tap("TeamEditModal/Header/Back");
  driver.WaitFor(ByText("Cancel"));
  EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeUI);
  driver.Tap(ByText("Cancel"));
  driver.WaitUntilGone(ByText("Cancel"));
  EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeModal);
  driver.Tap("TeamEditModal/Header/Back");
  driver.WaitFor(ByText("OK"));
  driver.Tap(ByText("OK"));
  driver.WaitUntil([] { return !TeamEditControlUI::Instance()->IsOpen(); }, "the editor to close");
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast());
}

// The editor opens in the quest screen's place for it, so hiding that place, as an app opened
// over the map does, hides the editor with it.
TEST_F(PrepareFromTheMapTest, TheEditorIsHiddenWithTheQuestScreensPlaceForIt) {
  OpenPreparation();
  driver.Tap("Page1/Next");
  driver.Seconds(0.5f);
  driver.Tap("EditTeam");
  driver.WaitFor("TeamEditModal/Header/Back");
  ExpectHiddenWithThePlace(QuestUINumber::TEAM_EDIT_UI, "TeamEditModal/Header/Back");
}

// The glow-stick purchase opens in the quest screen's place for it, drawn and tapped above the
// preparation, and hides with that place as the editor does.
TEST_F(PrepareFromTheMapTest, TheGlowStickPurchaseOpensAboveThePreparationInTheQuestScreensPlace) {
  OpenPreparation();
  driver.Tap("Page1/Next");
  driver.Seconds(0.5f);
  driver.Tap("Chara_1/Stick");
  driver.WaitFor("SupportItemSelectModal/Shop");
  driver.Seconds(0.5f);
  driver.Tap("SupportItemSelectModal/Shop");
  driver.WaitFor("SupportItemPurchaseModal/Close");
  driver.Seconds(0.5f);
  const Ref<GameObject> dialog = GameObject::Find("SupportItemPurchaseModal");
  EXPECT_EQ(dialog->transform()->parent()->gameObject(), QuestUI::SupportItemPurchaseModalParent());
  EXPECT_TRUE(driver.IsTappable("SupportItemPurchaseModal/Close"));
  Shot("glow_stick_purchase_on_the_map");
  ExpectHiddenWithThePlace(QuestUINumber::SUPPORT_ITEM_PURCHASE_MODAL_PARENT,
                           "SupportItemPurchaseModal/Close");
  EXPECT_TRUE(driver.IsTappable("SupportItemPurchaseModal/Close"));
  driver.Tap("SupportItemPurchaseModal/Close");
  driver.WaitUntilGone("SupportItemPurchaseModal");
  driver.Seconds(0.5f);
  Shot("glow_stick_purchase_closed");
  EXPECT_TRUE(driver.IsTappable("SupportItemSelectModal/Shop"));
}

// The editor keeps the quick-launch bar; an app taken from it leaves the editor open behind, and
// the teams renamed so far reach the server all the same. The phone frame sits in front of the
// editor and the name dialog, and goes back once they have gone.
TEST_F(PrepareFromTheMapTest, LeavingTheEditorByTheBarSendsItsEditsAndTheFrameGoesBack) {
  OpenPreparation();
  const auto frameLayer = [] { return PhoneUIManager::Instance()->CurrentRenderType(); };
  const auto layerBefore = frameLayer();
  EditFirstOwnTeam();
  EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeModal);
  EXPECT_TRUE(TAVRO::Launcher::Launcher::Enable());

  driver.Tap("Team/Rename");
  driver.WaitFor("NameEditModal/Field");
  EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeUI);
  driver.Tap("NameEditModal/Field");
  for (int i = 0; i < 12; ++i) driver.PressKey(Key::Backspace);
  driver.Type("Roadies");
  driver.Tap("NameEditModal/Ok");
  driver.WaitUntilGone("NameEditModal");
  EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeModal);

  server.ForgetReceived();
  driver.Tap("Launcher/LauncherButton");
  driver.WaitUntil([] { return TAVRO::Launcher::Launcher::IsOpenLauncher(); }, "the bar");
  driver.Seconds(0.5f);
  driver.Tap("Launcher/Bar/Slots/Slot3/Icon_Card/Button");
  driver.WaitFor("Contacts/Header/TitleBar/textTitle");
  WaitForNetwork();
  EXPECT_EQ(server.Count(TAVRO::Network::Api::QuestSetTeam::kPath), 1);
  driver.Seconds(2);
  EXPECT_FALSE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest));
  const auto editor = TeamEditControlUI::Instance();
  EXPECT_FALSE(editor && editor->IsOpen());
  EXPECT_EQ(frameLayer(), layerBefore) << ToInt(layerBefore);
}

// A name check that fails keeps the old name, and the name dialog goes with the frame back behind
// the editor, as after a refusal.
TEST_F(PrepareFromTheMapTest, ANameCheckThatFailsKeepsTheNameAndGivesTheFrameBack) {
  OpenPreparation();
  const auto frameLayer = [] { return PhoneUIManager::Instance()->CurrentRenderType(); };
  EditFirstOwnTeam();
  const std::string before = TeamEditControlUI::GetNowTeamData()->team->name;
  driver.Tap("Team/Rename");
  driver.WaitFor("NameEditModal/Field");
  driver.Tap("NameEditModal/Field");
  for (int i = 0; i < 12; ++i) driver.PressKey(Key::Backspace);
  driver.Type("Roadies");
  server.Fail(std::string(TAVRO::Network::Api::SystemNgWordCheck::kPath),
              Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("NameEditModal/Ok");
  driver.WaitUntilGone("NameEditModal");
  EXPECT_EQ(server.Count(TAVRO::Network::Api::SystemNgWordCheck::kPath), 1);
  EXPECT_EQ(TeamEditControlUI::GetNowTeamData()->team->name, before);
  EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeModal);
  driver.WaitUntil([this] { return driver.IsTappable("Team/Rename"); }, "the editor to take taps");
}

// The rhythm game's layout is read while the boss's preparation stands open, so that the start
// only copies it; closed without a start, the dialog takes it off the map again. A part whose
// story comes first is fought elsewhere, and reads nothing ahead.
TEST_F(PrepareFromTheMapTest, TheBattlesSceneIsReadWhileItsPreparationIsOpenAndForgottenAfter) {
  const auto read = [] { return Resources::IsLoaded<GameObject>("Scenes/SceneRhythmGame"); };
  OpenMap();
  for (const auto [part, readAhead] :
       {std::pair(kBossBattle, true), std::pair(kWonBattle, false)}) {
    TapToPrepare(part);
    // Read once the opening is over, before the dialog takes taps.
    driver.WaitUntil([&] { return driver.IsTappable("Page1/Next"); }, "the opened dialog");
    EXPECT_EQ(read(), readAhead) << part;
    driver.Back();
    driver.WaitUntil([] { return !BattlePrepareModalSetting::IsExistBattlePrepareModal(); },
                     "the dialog to close");
    EXPECT_FALSE(read()) << part;
    driver.Seconds(0.5f);
  }
}

// Back from a retired battle, the map's panel opens the preparation again and the map takes taps.
TEST_F(PrepareFromTheMapTest, AfterARetiredBattleThePanelOpensThePreparationAgain) {
  using TAVRO::RhythmGame::Main;
  OpenPreparation(kBossBattle);
  driver.Tap("Page1/Next");
  driver.Tap("Start");
  driver.WaitUntil(
      [] {
        const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
        return scene && scene->GetComponent<Main>()->currentState() == Main::State::GameMain;
      },
      "the play");
  driver.Seconds(2);
  driver.Tap("PauseButton");
  driver.Tap("Retire");
  WaitForState(QuestState::MAIN);
  driver.Seconds(1);
  TapToPrepare(kBossBattle);
  EXPECT_TRUE(driver.IsTappable("Page1/Next"));
}

// The boss's picture is the first thing a player looks at: nothing is drawn over his face.
TEST_F(PrepareFromTheMapTest, TheBossPictureShowsWithNothingOverItsFace) {
  OpenPreparation(kBossBattle);
  constexpr float kFaintest = 0.01f;
  const Ref<RawImage> picture = GameObject::Find("BossArt")->GetComponent<RawImage>();
  driver.WaitUntil([&] { return static_cast<bool>(picture->texture); }, "the boss's picture");
  std::optional<Vec2> face;
  std::vector<std::string> over;
  for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
    if (seen.graphic == picture) {
      face = seen.screenRect.center();
    } else if (face && seen.alpha * seen.graphic->color.a > kFaintest &&
               seen.screenRect.Contains(*face)) {
      over.push_back(seen.graphic->gameObject()->name);
    }
  }
  EXPECT_TRUE(face) << "the picture is not on screen";
  EXPECT_THAT(over, testing::IsEmpty());
}

// The editor's side dialogs, a slot's card details and the team's skills, are drawn over the phone
// frame and give back the frame's layer, the quick-launch bar and the editor's taps as they close.
TEST_F(PrepareFromTheMapTest, AnEditorSlotsDetailsAndItsSkillListGiveBackTheFrameAndTheBar) {
  OpenPreparation();
  const auto frameLayer = [] { return PhoneUIManager::Instance()->CurrentRenderType(); };
  driver.Tap("Page1/Next");
  driver.Seconds(0.5f);
  driver.Tap("EditTeam");
  driver.WaitFor("TeamEditModal/Header/Back");
  driver.Seconds(0.5f);
  ASSERT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeModal);
  struct Side {
    std::function<void()> open;
    const char* close;
    const char* dialog;
  };
  const Side sides[] = {
      {[this] { driver.Hold("Team/Chara_1", 1.2f); }, "Modal_CardInfo/Close", "Modal_CardInfo"},
      {[this] { driver.Tap("TeamEditModal/Team/SkillList"); }, "BattleSkillInfoModal/Close",
       "BattleSkillInfoModal"},
  };
  for (const Side& side : sides) {
    TAVRO::Launcher::Launcher::SetEnable(false);
    side.open();
    driver.WaitFor(side.close);
    EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeUI) << side.dialog;
    driver.Seconds(0.5f);
    Shot(std::string("team_edit_over_frame_") + side.dialog);
    driver.Tap(side.close);
    driver.WaitUntilGone(side.dialog);
    driver.Seconds(0.3f);
    EXPECT_EQ(frameLayer(), PhoneUIManager::RenderType::TypeModal) << side.dialog;
    EXPECT_TRUE(TAVRO::Launcher::Launcher::Enable()) << side.dialog;
    EXPECT_TRUE(driver.IsTappable("TeamEditModal/Header/Back")) << side.dialog;
  }
}

}  // namespace
