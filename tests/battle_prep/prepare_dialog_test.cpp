// The preparation dialog's own ways about: pages, teams and the back key.
#include <gmock/gmock.h>

#include <regex>

#include "battle_prep/support/support_item_ui.h"
#include "cards/modal/contacts_level_up_modal.h"
#include "core/input/back_button_manager.h"
#include "core/ui/text/text_button.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "devserver/player/quest_progress.h"
#include "net/master/battle_stage_data_manager.h"
#include "tests/battle_prep/battle_prep_test.h"
#include "tests/support/cjk_text.h"
#include "tests/support/languages.h"
#include "tests/support/text_fit.h"

namespace {

class PrepareDialogTest : public BattlePrepTest {};

TEST_F(PrepareDialogTest, TheBackKeyTurnsBackToPage1ThenClosesAndOnlyThenLeaves) {
  Open(kFirstBattle);
  ToPage2();
  const size_t actions = TAVRO::BackButtonManager::backActions().size();
  driver.Back();
  driver.WaitUntil([] { return OpenDialog()->CurrentState() == Dialog::State::Page1; }, "page 1");
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), actions);
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntil([] { return !Setting::IsExistBattlePrepareModal(); }, "the dialog to close");
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), actions - 1);
}

TEST_F(PrepareDialogTest, PagingPastTheLastTeamComesBackToTheRecommendedOne) {
  Open(kFirstBattle);
  ToPage2();
  const int teams = TAVRO::Data::TeamDataManager::maxTeamNum();
  for (int page = 1; page <= teams; ++page) {
    driver.Tap("NextTeam");
    driver.Seconds(0.4f);
    EXPECT_EQ(TAVRO::Data::TeamDataManager::battle().useTeamNo, page);
  }
  driver.Tap("NextTeam");
  driver.Seconds(0.4f);
  EXPECT_EQ(TAVRO::Data::TeamDataManager::battle().useTeamNo, 0);
  EXPECT_TRUE(driver.IsVisible(ByText("Recommended")));
}

}  // namespace

namespace {

class TeamSkillListTest : public BattlePrepTest {
 protected:
  /// Opens the skill list by `button`, closes it and checks that the dialog takes taps again.
  void OpenAndCloseBy(const std::string& button, const std::string& after) {
    driver.Tap(button);
    driver.WaitFor("BattleSkillInfoModal/Close");
    driver.Seconds(0.5f);
    Shot("team_skill_list");
    EXPECT_TRUE(driver.IsVisible(ByText("Character cards")));
    EXPECT_FALSE(HasCjkText(driver.Dump())) << "every heading and kind in English:\n"
                                            << driver.Dump();
    driver.Tap("BattleSkillInfoModal/Close");
    driver.WaitUntilGone("BattleSkillInfoModal");
    driver.Seconds(0.3f);
    EXPECT_TRUE(driver.IsTappable(after));
  }
};

TEST_F(TeamSkillListTest, TheTeamsAndTheRivalsSkillListsOpenAndCloseOverTheDialogAndTheEditor) {
  Open(kFirstBattle);
  OpenAndCloseBy("RivalSkills", "Page1/Next");
  ToPage2();
  OpenAndCloseBy("Page2/SkillList", "Page2/Start");
  driver.Tap("EditTeam");
  driver.WaitFor("TeamEditModal/Header/Back");
  driver.Seconds(0.5f);
  OpenAndCloseBy("TeamEditModal/Team/SkillList", "TeamEditModal/Header/Back");
}

// The list gives a card's skill level beside the effect read at that level: a level with no row of
// its own would read as level 1's effect, or as no active skill at all.
TEST_F(TeamSkillListTest, EveryCardsSkillsHaveTheirOwnRowAtEachLevelTheyCanReach) {
  using TAVRO::Data::CardDataManager;
  constexpr int kTopLevel = TAVRO::SceneContacts::ContactsLevelUpSkillModal::kMaxSkillLevel;
  LogIn();
  const auto& tables = TAVRO::Network::ResponseCache::Tables();
  std::vector<std::string> missing;
  for (int level = 1; level <= kTopLevel; ++level) {
    for (const auto& master : tables.master_chara_card.list) {
      const auto card = CardDataManager::GetCharaCardByCardID_NoUser(master->card_id, 1);
      card->row().skill_level = level;
      const auto passive = card->passive()->passiveSkill;
      if (!card->active() || !passive || passive->level != level)
        missing.push_back(fmt::format("character card {} at {}", master->card_id, level));
    }
    for (const auto& master : tables.master_memory_card.list) {
      const auto card = CardDataManager::GetMemoryCardByCardID_NoUser(master->card_id, 1);
      card->row().skill_level = level;
      if (!card->passive()->passiveSkill)
        missing.push_back(fmt::format("memory card {} at {}", master->card_id, level));
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace

namespace {

class StageViewTest : public BattlePrepTest {
 protected:
  /// The label of the dialog's text button of that object name, shown or not.
  static std::string LabelOf(std::string_view name) {
    for (const auto& button :
         OpenDialog()->gameObject()->GetComponentsInChildren<UI::TextButton>(true))
      if (button->gameObject()->name == name)
        return button->gameObject()->GetComponentInChildren<Text>(true)->text;
    return "no button " + std::string(name);
  }
};

// A star shows one face, lit or not; the quick clears read "Clear" and the skips their own label.
TEST_F(StageViewTest, TwoStarsOfThreeLightTwoAndTheButtonsCarryTheirLabels) {
  Open(kFirstBattle, SampleAccount::Veteran(), [this] {
    OnServer([](devserver::Call& call) {
      call.Get<devserver::QuestProgress>().Play(kFirstBattle).star = 2;
    });
  });
  for (const auto& [star, lit] : std::vector<std::pair<std::string, bool>>{
           {"Star01", true}, {"Star02", true}, {"Star03", false}}) {
    EXPECT_EQ(driver.IsVisible("Missions/" + star + "/On"), lit) << star;
    EXPECT_EQ(driver.IsVisible("Missions/" + star + "/Off"), !lit) << star;
  }
  Shot("prepare_quick_clear");
  // The rank-S score is a guess in nine digits, its significant ones coloured.
  const std::string score = Find<Text>("RankSScore")->text;
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(score, parts, std::regex("(0*)<color=#FF21ED>([0-9]+)</color>")))
      << score;
  EXPECT_EQ(parts[1].length() + parts[2].length(), 9u) << score;
  EXPECT_THAT(std::stoi(parts[2]), testing::AllOf(testing::Ge(50000), testing::Lt(200000)));
  EXPECT_EQ(LabelOf("QuickOnce"), "Clear");
  EXPECT_EQ(LabelOf("QuickThree"), "Clear");
  EXPECT_EQ(LabelOf("Skip"), "Skip");
  EXPECT_EQ(LabelOf("SkipVip"), "Skip");
}

}  // namespace

namespace {

class MusicInfoTest : public BattlePrepTest {};

// The music's panel opens its dialog: the stage's title over the dialog's own words. Once it has
// gone, the preparation takes taps again.
TEST_F(MusicInfoTest, TheMusicPanelShowsTheTitleAndTheDialogsWordsThenGivesTapsBack) {
  Open(kStoryBattle);
  driver.Tap("Boss/Music");
  driver.WaitFor("MusicInfoModal/Close");
  driver.Seconds(0.5f);
  namespace Net = TAVRO::Network;
  const auto stage = TAVRO::Data::BattleStageDataManager::Get(kStoryBattle);
  const auto score = Net::ResponseCache::GetMasterMusicScore(stage->music_score_id);
  const Ref<Transform> card = GameObject::Find("MusicInfoModal")->transform()->Find("Card");
  EXPECT_EQ(card->Find("Title")->GetComponent<Text>()->text,
            Net::ResponseCache::GetMasterMusic(score->music_id)->title);
  EXPECT_EQ(card->Find("Info")->GetComponent<Text>()->text,
            TAVRO::Localize::LocalizeManager::Get("QUEST_MUSIC_INFO_MODAL_TEXT"));
  Shot("music_info");
  driver.Tap("MusicInfoModal/Close");
  driver.WaitUntilGone("MusicInfoModal");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("Boss/Music")) << "the blocker stayed up";
}

}  // namespace

namespace {

class SupportSlotCaptionTest : public BattlePrepTest,
                               public ::testing::WithParamInterface<GameLanguage> {};

// The power-up slot's caption is its item's title, the longest of the slots' in every language:
// it stays on one line inside its box, with no word broken.
TEST_P(SupportSlotCaptionTest, TheGrandSpotlightsTitleStandsWholeUnderItsSlot) {
  PlayIn(GetParam());
  Open(kStoryBattle);
  ToPage2();
  driver.Tap("SlotPowerUp");
  driver.WaitFor("PowerUpLv2");
  driver.Tap("PowerUpLv2");
  driver.WaitUntilGone("PowerUpList");
  const Ref<Text> caption =
      GameObject::Find("SlotPowerUp")->transform()->Find("Info")->GetComponent<Text>();
  EXPECT_EQ(caption->text, TAVRO::Data::ItemDataManager::Get(
                               TAVRO::SceneQuest::UI::SupportItemUI::ItemIDAtPowerUpLv2)
                               ->MasterData()
                               ->title);
  EXPECT_EQ(caption->layout().lines.size(), 1u) << caption->text;
  EXPECT_EQ(TextOutOfItsBox(*caption), std::nullopt);
  Shot(fmt::format("support_slots_{}", ToInt(GetParam().id)));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, SupportSlotCaptionTest,
                         ::testing::Values(kGameLanguages[0], kGameLanguages[1]));

}  // namespace
