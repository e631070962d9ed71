#include <gmock/gmock.h>

#include "cards/entry.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "dance_battle/entry.h"
#include "data/cards/card_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "tests/cards/cards_test.h"

namespace {

using TAVRO::Data::CardDataManager;

TEST_F(CardsTest, TheListOpensSortedByRarityAndANewCardIsSeenOnceItsPageOpens) {
  OpenCards();
  WaitForNetwork();
  EXPECT_EQ(server.Count("info/getTargetAccess"), 1);
  int newCards = 0;
  for (const auto& card : CardDataManager::chara()) newCards += card->row().new_flag == 1 ? 1 : 0;
  ASSERT_GT(newCards, 0);
  EXPECT_EQ(TextOf("charaBadgeText"), std::to_string(newCards));
  driver.Seconds(0.5f);
  Shot("cards_list");

  const auto fresh = CardDataManager::GetCharaCardList(
      TAVRO::Data::CardDataManager::CardSortType::rare, false, {}, {}, false);
  const auto it = std::ranges::find_if(fresh, [](auto& card) { return card->row().new_flag == 1; });
  ASSERT_NE(it, fresh.end());
  const int cardId = (*it)->row().card_id;
  TapCard(*(*it));
  WaitForViews();
  WaitForNetwork();
  EXPECT_EQ(server.Count("card/select"), 1);
  EXPECT_EQ(server.Count("card/getTree"), 1);
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(cardId)->row().new_flag, 0);
  driver.Seconds(0.5f);
  Shot("cards_detail");
}

}  // namespace

namespace {

// A lost dance battle that sent the player here from the home leads back to the quest map.
TEST_F(CardsTest, AfterALostBattleTheBackButtonNamesTheQuestMap) {
  TAVRO::SceneBattle::CurrentOption().isBackBtnQuest = true;
  OpenCards();
  EXPECT_EQ(TextOf("textBackApp"), TAVRO::Localize::LocalizeManager::Get("HOME_APP_QUEST"));
  TAVRO::SceneBattle::CurrentOption().isBackBtnQuest = false;
}

}  // namespace

namespace {

// The lesson of the app shows first, and the player moves past it by taps.
TEST_F(CardsTest, TheFirstVisitShowsTheLessonAndPassesItsStepToTheServer) {
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Contact,
                                                    TAVRO::Tutorial::TutorialStep::Start, false);
  OpenCards();
  driver.WaitFor(ByText("Every card you collect lives here."));
  driver.Seconds(0.5f);
  Shot("cards_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.WaitFor(ByText("Tap a card to see it in full"));
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  EXPECT_FALSE(TAVRO::Tutorial::TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Contact,
                                                            TAVRO::Tutorial::TutorialStep::Start));
  EXPECT_GE(server.Count("system/stepTutorial"), 1);
  WaitForViews();
  EXPECT_TRUE(driver.IsTappable("CardList/Sort"));
}

}  // namespace

namespace {

// Each tab counts what it lists; one that lists nothing says so.
TEST_F(CardsTest, EachTabCountsItsEntriesAndAnEmptyOneShowsItsNoneText) {
  OpenCards();
  struct Tab {
    std::string name;
    int count;
    std::string none;
  };
  const auto fragments = [](int cardType) {
    return static_cast<int>(CardDataManager::GetCardFragmentList(
                                CardDataManager::CardSortType::rare, false, {}, {}, cardType, true)
                                .size());
  };
  const Tab tabs[] = {
      {"MemoryTab", static_cast<int>(CardDataManager::memory().size()), "CONTACTS_MEMORY_NONE"},
      {"CharaFragmentTab", fragments(1), "CONTACTS_CHARA_FTAGMENT_NONE"},
      {"MemoryFragmentTab", fragments(2), "CONTACTS_MEMORY_FTAGMENT_NONE"},
      {"CharaTab", static_cast<int>(CardDataManager::chara().size()), "CONTACTS_CHARA_NONE"},
  };
  for (const Tab& tab : tabs) {
    driver.Tap(tab.name);
    driver.Frames(3);
    EXPECT_EQ(TextOf("numText"), Format("{0} cards", tab.count)) << tab.name;
    EXPECT_EQ(driver.IsVisible("noneText"), tab.count == 0) << tab.name;
    if (tab.count == 0)
      EXPECT_EQ(TextOf("noneText"), TAVRO::Localize::LocalizeManager::Get(tab.none));
    driver.Seconds(0.3f);
    Shot("cards_tab_" + tab.name);
  }
}

}  // namespace

namespace {

// A fragment short of its card leads to where more can be had, from the app's routes.
TEST_F(CardsTest, AFragmentShortOfItsCardOpensItsWaysToGetMore) {
  OpenCards();
  driver.Tap("CharaFragmentTab");
  driver.Frames(3);
  // The first that is short; those that can be composed come first.
  Shared<TAVRO::Data::CardFragmentData> fragment;
  for (const auto& entry : CardDataManager::GetCardFragmentList(CardDataManager::CardSortType::rare,
                                                                false, {}, {}, 1, true))
    if (!fragment && entry->fragment->have_num < entry->master_fragment()->need_num)
      fragment = entry;
  ASSERT_TRUE(fragment);
  driver.Tap(ByText(fragment->fragment_name().substr(0, 10)));
  driver.WaitFor("Modal_HowToGet_Card_Parts");
  driver.Seconds(0.5f);
  Shot("cards_fragment_routes");
  driver.Back();
  driver.WaitUntilGone("Modal_HowToGet_Card_Parts");
}

}  // namespace

namespace {

// Another app over this one hides it; closing that app brings the list back as it was.
TEST_F(CardsTest, AnAppOnTopHidesTheCardsAndClosingItResumesThem) {
  OpenCards();
  driver.Tap("MemoryTab");
  driver.Frames(3);
  TAVRO::ScenePhone::OpenPhoneApp();
  SettleApps();
  EXPECT_FALSE(driver.IsVisible("CardList/Sort"));
  server.ForgetReceived();
  TAVRO::SceneHome::App::AppSceneManager::LatestScene()->SetReturnPrevApp();
  SettleApps();
  WaitForViews();
  EXPECT_TRUE(driver.IsTappable("CardList/Sort"));
  EXPECT_EQ(TextOf("numText"), Format("{0} cards", CardDataManager::memory().size()));
}

}  // namespace

namespace {

// The list's Teams button opens the team editor over the app, for the first team.
TEST_F(CardsTest, TheTeamsButtonOpensTheTeamEditor) {
  OpenCards();
  driver.Tap("CardList/Tools/Teams");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("TeamEditModal")); },
                   "the team editor");
  driver.Seconds(1);
  Shot("cards_team_editor");
  driver.Back();
  driver.WaitUntil([] { return !GameObject::Find("TeamEditModal"); }, "the editor to close");
}

}  // namespace
