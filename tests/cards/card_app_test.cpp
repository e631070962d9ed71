#include <gmock/gmock.h>

#include "cards/entry.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"
#include "data/cards/card_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "gacha/entry.h"
#include "net/api/gacha.h"
#include "tests/cards/cards_test.h"
#include "ui_common/how_to_get/confirmation_access_ui.h"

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
  server.ForgetReceived();
  driver.Tap("BackApp");
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest); },
                   "the quest map");
  SettleApps();
  EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().isBackBtnQuest) << "the route is used up";
  EXPECT_EQ(server.Count("info/getHomeData"), 1) << "the home's data is fresh for the map";
  EXPECT_FALSE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneContacts))
      << "the map takes the app's place, so back from it does not lead here";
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

// A fragment short of its card leads to where more can be had, open routes first, from the app's
// routes; the back key closes them, and the gacha's row leaves the app for that gacha.
TEST_F(CardsTest, AFragmentShortOfItsCardOpensItsWaysToGetMore) {
  constexpr int kShortFragment = 11020;       // 10 of 50 held.
  constexpr int kStarlightSummons = 301;      // Features the fragment's card.
  Send<TAVRO::Network::Api::GachaGetList>();  // As the home does on its way in.
  OpenCards();
  driver.Tap("CharaFragmentTab");
  driver.Frames(3);
  const auto fragment = CardDataManager::GetCardFragmentByItemId(kShortFragment);
  ASSERT_TRUE(fragment);
  const auto open = [&] {
    driver.Tap(ByText(fragment->fragment_name().substr(0, 10)));
    driver.WaitFor("Modal_HowToGet_Card_Parts/Row1/Go");
    driver.Seconds(0.5f);
  };
  open();
  std::vector<std::string> names;
  std::vector<bool> closed;
  for (const Ref<TAVRO::SceneContacts::ConfirmationAccessUI>& row :
       GameObject::Find("Modal_HowToGet_Card_Parts")
           ->GetComponentsInChildren<TAVRO::SceneContacts::ConfirmationAccessUI>()) {
    names.push_back(row->transform()->Find("Name")->GetComponent<Text>()->text);
    closed.push_back(row->transform()->Find("Closed")->gameObject()->activeSelf());
  }
  EXPECT_THAT(names,
              testing::ElementsAre(testing::StartsWith("1-4 First Rehearsal"), "Tonight's rounds",
                                   "Starlight Summons", testing::StartsWith("1-7 Opening Night")));
  EXPECT_THAT(closed, testing::ElementsAre(false, false, false, true));
  Shot("cards_fragment_routes");
  driver.Back();
  driver.WaitUntilGone("Modal_HowToGet_Card_Parts");

  open();
  driver.Tap("Modal_HowToGet_Card_Parts/Row3/Go");
  EXPECT_EQ(TAVRO::SceneGacha::SceneGacha::option().InitGachaId(), kStarlightSummons);
  driver.WaitUntil(
      [] {
        return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha) &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      "the gacha app");
  EXPECT_FALSE(GameObject::Find("Modal_HowToGet_Card_Parts")) << "the card app's dialogs close";
  driver.WaitUntil(
      [] { return static_cast<bool>(TAVRO::SceneGacha::SceneGacha::Call_NextSequence()); },
      "the gacha's top");
  driver.Seconds(1);
  Shot("cards_fragment_route_gacha");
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

// The list's Teams button opens the team editor over the app, for the first team; a card's tree
// reached from it hides the editor while it shows. Its rename opens the name dialog in the app's
// place for the editor, and cancelling it gives the editor back.
TEST_F(CardsTest, TheTeamsButtonOpensTheTeamEditor) {
  OpenCards();
  driver.Tap("CardList/Tools/Teams");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("TeamEditModal")); },
                   "the team editor");
  driver.Seconds(1);
  Shot("cards_team_editor");
  const auto& hidden = TAVRO::SceneContacts::EnhanceTreeOption::preModal();
  EXPECT_NE(std::ranges::find(hidden, GameObject::Find("TeamEditModal")), hidden.end())
      << "a card's tree hides the editor";
  driver.Tap("Rename");
  driver.WaitFor("NameEditModal/Field");
  EXPECT_EQ(GameObject::Find("NameEditModal")->transform()->parent()->gameObject()->name,
            "TeamEdit");
  driver.Tap("NameEditModal/Cancel");
  driver.WaitUntilGone("NameEditModal");
  driver.WaitUntil([&] { return driver.IsTappable("Rename"); }, "the editor to take taps");
  driver.Back();
  driver.WaitUntil([] { return !GameObject::Find("TeamEditModal"); }, "the editor to close");
}

}  // namespace
