/*
 * Plays stories that belong to a quest part and checks what reaches the server when one is read to
 * its end, cannot be loaded, or has its part refused. The part is handed over through the shared
 * scene option before the play. Only the story read to its end may send quest/endPart; the last
 * test also checks who receives the back key afterwards.
 */
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/quests/scene_option.h"
#include "net/api/quest.h"
#include "net/api/scenario.h"
#include "quest/api_manager.h"
#include "tests/scenario/story_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

namespace Api = TAVRO::Network::Api;

TEST_F(StoryTest, QuestStoryReportsItsStartAndEndAndClearsItsPart) {
  // As the map's story panel hands the part over.
  TAVRO::SceneQuest::Option().SavePlayScenaroInfo(1101);
  TAVRO::SceneQuest::Option().toLoadScene = TAVRO::SceneQuest::SceneOption::ToLoadScene::Adv;
  const auto setting = Play("main_01_01", true);
  EXPECT_EQ(server.Count("scenario/start"), 1);
  EXPECT_EQ(Box()->charsPerSecond, 60);
  // At 60 characters a second about 15 are typed by now, so the rest of the page is still present
  // in a fully transparent colour.
  driver.Seconds(0.25f);
  const size_t typed = Shown().find("<color=#00000000>");
  EXPECT_NE(typed, std::string::npos);

  // A tap during typing completes the page; it takes another to turn it.
  TapStory();
  driver.Frames(2);
  EXPECT_FALSE(Box()->IsMessaging);
  // Line breaks are removed so that the comparison does not depend on where the page wraps.
  EXPECT_EQ(Replace(Shown(), "\n", ""),
            "The tram rocks you gently. The city lights outside have gone the colour of wine.");
  Shot("story_first_page");

  TapStory();
  driver.WaitUntil([&] { return Shown().find("Last stop") != std::string::npos; }, "Jorvel");
  ReadUntil("slept past her station");
  TapStory();
  driver.Tap("Choice1");
  ReadUntil("Where the sun");
  ReadUntil("only one of them is lit");
  ReadUntil("Curiosity");
  ReadUntil("Don't look so lost");
  // Without this wait the tap could merely complete the page instead of moving on.
  WaitForPageEnd();
  TapStory();
  driver.Seconds(3);
  TapStory();
  WaitForEnd(setting);

  const auto end = server.LastBody<Api::ScenarioEnd>();
  EXPECT_EQ(end.is_skip, 0);
  // Must hold before front() is called, which is undefined on an empty list.
  ASSERT_FALSE(end.parameter.empty());
  EXPECT_EQ(end.parameter.front().value, 1);
  EXPECT_NE(end.parameter.front().parameter_id, 0);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, 1101);
}

}  // namespace

namespace {

TEST_F(StoryTest, AStoryThatCannotBeLoadedEndsWithoutClearingItsPart) {
  auto setting = New<PlaySetting>();
  setting->scenarioCode = "main_01_99";
  setting->IsFromQuest = true;
  TAVRO::Adv::Manager::PlayWithScene(setting);
  WaitForEnd(setting);
  EXPECT_EQ(server.Count("scenario/start"), 0);
  EXPECT_EQ(server.Count("quest/endPart"), 0);
  // A simple loading overlay left up would go on holding the back key.
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimpleLoading());
}

}  // namespace

namespace {

// The story tells of a part the server did not let start and stops under a cover. A tap on its
// dialog must not leave the back key a pass through the loading that comes after.
TEST_F(StoryTest, AQuestStoryThatFailedToStartLeavesTheBackKeyHeldByTheOverlay) {
  using TAVRO::Localize::LocalizeManager;
  TAVRO::SceneQuest::Option().SavePlayScenaroInfo(1101);
  TAVRO::SceneQuest::Option().toLoadScene = TAVRO::SceneQuest::SceneOption::ToLoadScene::Adv;
  server.Fail("quest/startPart", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  // Runs the refused request to its end before the story begins, so the story meets a part that
  // has already failed.
  Run(TAVRO::SceneQuest::ApiManager::QuestStartPart(1101, 0, 0, false, false, false));
  auto setting = New<PlaySetting>();
  setting->scenarioCode = "main_01_01";
  setting->IsFromQuest = true;
  TAVRO::Adv::Manager::PlayWithScene(setting);
  driver.WaitFor(ByText(LocalizeManager::Get("ADV_NETWORK_TEXT00")));
  driver.Tap(ByText(LocalizeManager::Get("ADV_NETWORK_BUTTON00")));
  WaitForEnd(setting);
  EXPECT_EQ(server.Count("quest/endPart"), 0);

  // Counts the presses that get through to the screen's own back action.
  int screenBacks = 0;
  TAVRO::BackButtonManager::SetBackAction({kNoOwner, [&] { ++screenBacks; }});
  TAVRO::Common::Loading::LoadingManager::SetSimpleLoading(true, false, false, false);
  driver.Back();
  EXPECT_EQ(screenBacks, 0) << "the press went through the overlay";
  TAVRO::Common::Loading::LoadingManager::SetSimpleLoading(false, false, false, false);
  // The same press has to arrive once the overlay is gone, which shows that the zero above was the
  // overlay's doing and not a missing action.
  driver.Back();
  EXPECT_EQ(screenBacks, 1);
}

}  // namespace
