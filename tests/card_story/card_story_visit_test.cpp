// Visits to the card story app by taps: what the opening asks of the server and shows while it
// waits, and the way from a missing card to where it can be had and back.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "devserver/player/cards.h"
#include "net/api/card.h"
#include "net/api/character.h"
#include "net/response_cache.h"
#include "tests/card_story/card_story_test.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/how_to_get/modal_how_to_get_card.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace CardStoryVisitTests {
namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Modal::ModalHowToGetCard;
using TAVRO::Modal::ModalManager;

/// A card whose first story needs it; the sample world has it from a quest part. The player is
/// made to lack it.
constexpr int kMissingCard = 1016;
/// The level the card has when it comes; one not held shows level 1.
constexpr int kLevelGot = 12;
constexpr int kCard = 1001;
constexpr int kFramesBetweenTaps = 30;
constexpr std::string_view kUnlockCardRow = "Modal_CardStoryUnlock/Card/Rows/Card";

class CardStoryVisitTest : public CardStoryTest {
 protected:
  /// Adds the loading bar's step to `seen` when it shows a new one.
  static void RecordProgress(std::vector<std::string>& seen) {
    if (!LoadingManager::IsProgress()) return;
    const std::string step =
        fmt::format("{}/{}", LoadingManager::CurrentProgress(), LoadingManager::MaxProgress());
    if (seen.empty() || seen.back() != step) seen.push_back(step);
  }
  /// Waits for the list, keeping every step of the loading bar shown on the way.
  std::vector<std::string> WaitRecordingProgress() {
    std::vector<std::string> seen;
    driver.WaitUntil(
        [&] {
          RecordProgress(seen);
          const auto app = App();
          return app && app->SequenceManager() && EventSystemInstance::Enabled();
        },
        "the card story list");
    WaitForList();
    return seen;
  }
  std::vector<std::string> OpenRecordingProgress() {
    ShowAppList();
    ShowAppPageOf("Icon_Cardstory");
    driver.Tap("Icon_Cardstory");
    return WaitRecordingProgress();
  }
  void CloseApp() {
    driver.Back();
    driver.WaitUntil(
        [] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneCardStory); },
        "the home");
    WaitForHome();
  }
};

// The first visit asks once. By the icon, the app stack's loading bar holds the app's own two
// steps after its loading one; the next visit, with nothing released since, asks nothing.
TEST_F(CardStoryVisitTest, TheFirstVisitAsksOnceInTwoStepsAndTheNextAsksNothing) {
  ReachTitle();
  driver.Tap("GameStart");
  WaitForHome();
  WaitForSilence();
  WaitForNetwork();
  // As if the home had not asked for the stories yet.
  TAVRO::Network::ResponseCache::Clear<Api::CharacterGetCardStory>();
  server.ForgetReceived();
  const std::vector<std::string> steps = OpenRecordingProgress();
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), "0/3");
  EXPECT_THAT(steps, testing::Contains("1/3")) << "loaded, waiting for the stories";
  EXPECT_EQ(steps.back(), "3/3");
  EXPECT_EQ(server.Count("character/getCardStory"), 1);
  EXPECT_EQ(CurrentSequence(), 0);
  EXPECT_EQ(App()->TopVC()->CurrentSelectTabIndex, 0);

  CloseApp();
  server.ForgetReceived();
  OpenRecordingProgress();
  EXPECT_EQ(server.Count("character/getCardStory"), 0);
}

// Coming back from a story, no bar is shown yet: the app makes its own of two steps.
TEST_F(CardStoryVisitTest, AfterAStoryTheAppCountsItsOwnTwoSteps) {
  OpenCardStories();
  OpenDetail(kCard);
  TapStory(kCard, 1);
  using OrbisUtil::Scene::SceneManager;
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story");
  TAVRO::Network::ResponseCache::Clear<Api::CharacterGetCardStory>();
  server.ForgetReceived();
  std::vector<std::string> steps;
  for (int taps = 0; taps < 60 && SceneManager::IsLoaded(SceneId::SceneAdv); ++taps) {
    driver.TapAt({960, 620});
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
      driver.Frames(1);
      // The story's own loading bar comes first.
      if (!SceneManager::IsLoaded(SceneId::SceneAdv)) RecordProgress(steps);
    }
  }
  for (const std::string& step : WaitRecordingProgress())
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), "0/2");
  EXPECT_EQ(steps.back(), "2/2");
  EXPECT_EQ(server.Count("character/getCardStory"), 1);
}

// A card the first story needs and the player lacks: its button opens where the card can be had;
// an app taken from there that brings the card closes those routes on the way back, and the
// condition reads as met, with the card shown as the player now holds it.
TEST_F(CardStoryVisitTest, HowToGetLeadsToTheCardsRoutesAndACardGotMeanwhileClosesThem) {
  OpenCardStories(0, SampleAccount::Veteran(), [](devserver::Call& call) {
    call.Get<devserver::Cards>().chara.RemoveAll(
        [](const auto& card) { return card->card_id == kMissingCard; });
  });
  ASSERT_FALSE(TAVRO::Data::CardDataManager::GetCharaCardByCardID(kMissingCard));
  OpenDetail(kMissingCard);
  TapStory(kMissingCard, 1);
  driver.WaitFor(fmt::format("{}/NotMet/HowToGet", kUnlockCardRow));
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible(fmt::format("{}/Met", kUnlockCardRow)));
  driver.Tap(fmt::format("{}/NotMet/HowToGet", kUnlockCardRow));
  driver.WaitUntil([] { return ModalManager::IsOpen<ModalHowToGetCard>(); }, "the routes");
  driver.WaitFor("Modal_HowToGet_Card/Row1/Go");
  driver.Seconds(0.5f);
  Shot("card_story_how_to_get");
  const auto routes = GameObject::Find("Modal_HowToGet_Card")->GetComponent<ModalHowToGetCard>();
  ASSERT_TRUE(routes);
  ASSERT_FALSE(routes->Controller.expired());
  EXPECT_EQ(routes->Controller.lock()->CardId, kMissingCard);
  EXPECT_EQ(server.Count("scenario/open"), 0);

  driver.Tap("Modal_HowToGet_Card/Row1/Go");
  driver.WaitUntil(
      [] {
        return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest) &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      "the quest map");
  driver.Seconds(1);
  EXPECT_TRUE(ModalManager::IsOpen<ModalHowToGetCard>()) << "the routes wait under the map";
  // The card comes while the map is open.
  OnServer([](devserver::Call& call) {
    devserver::GrantCard(call, kMissingCard);
    call.Get<devserver::Cards>().Find(kMissingCard)->level = kLevelGot;
  });
  // The client learns of it from the card list, whose last page holds the newest.
  for (int page = 1; !TAVRO::Data::CardDataManager::GetCharaCardByCardID(kMissingCard); ++page) {
    ASSERT_LT(page, 10);
    auto request = New<Api::CardGet>();
    request->post_data.page_no = page;
    Send(request);
  }
  TAVRO::SceneHome::App::AppSceneManager::LatestScene()->SetReturnPrevApp();
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the return");
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalHowToGetCard>(); }, "the routes closed");
  driver.WaitFor(fmt::format("{}/Met", kUnlockCardRow));
  driver.Seconds(0.5f);
  Shot("card_story_unlock_after_route");
  EXPECT_FALSE(driver.IsVisible(fmt::format("{}/NotMet", kUnlockCardRow)));
  const auto icon = GameObject::Find("Modal_CardStoryUnlock")
                        ->GetComponentInChildren<TAVRO::Common::Card::CardSUI>();
  ASSERT_TRUE(icon && icon->Shown());
  EXPECT_EQ(icon->Shown()->row().level, 1)
      << "the row turns met; its icon stays the card at level 1";
}

}  // namespace
}  // namespace CardStoryVisitTests
