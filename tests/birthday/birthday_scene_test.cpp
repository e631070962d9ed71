// The birthday app by taps against the local server: the home's wish and movie open it, the
// characters take turns to speak, and the bonus dialog tells what the day brings.
#include <gmock/gmock.h>

#include "birthday/emote_chara/character_manager.h"
#include "birthday/ui/birthday_ui.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/profile.h"
#include "net/server_config.h"
#include "tests/birthday/birthday_test.h"

namespace {

using engine::ByText;
using OrbisUtil::Scene::SceneManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::SceneBirthday::EmoteChara::CharacterManager;

TEST_F(BirthdaySceneTest, TheCharactersTakeTurnsInAscendingIdAndATapMovesOn) {
  ReachBirthdayApp();
  const auto manager = CharacterManager::Instance();
  ASSERT_TRUE(manager);
  const std::vector<int> ids = manager->LoadedCharaIDs();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_TRUE(std::ranges::is_sorted(ids));
  EXPECT_EQ(Speaker(), ids.front()) << "the smallest id speaks first";
  // Every character holds his own picture at once, the hidden ones too.
  for (const int id : ids) {
    const auto texture = manager->PuppetOf(id)->renderTexture();
    ASSERT_TRUE(texture) << id;
    EXPECT_EQ(texture->size(), Vec2(2048, 2048)) << id;
  }
  driver.WaitFor(ByText("Aurend"));
  driver.Seconds(kTypingSeconds);
  EXPECT_TRUE(CounterClearOfPhoneFrame("Birthday", "Header"));
  Shot("birthday_app");

  // Aurend's two lines take a page each: a tap turns the page, the next moves on.
  driver.Tap("Characters/Tap");
  driver.WaitFor(ByText("I kept the best seat in the house for you. "));
  driver.Seconds(kTypingSeconds);
  EXPECT_EQ(Speaker(), ids.front());
  driver.Tap("Characters/Tap");
  driver.WaitUntil([&] { return Speaker() == ids[1]; }, "the next character");
  driver.WaitFor(ByText("Corvash"));
  EXPECT_TRUE(driver.IsVisible(Text("USER_BIRTHDAY_INFO_END_TEXT")));
  EXPECT_EQ(TAVRO::SceneBirthday::UI::BirthdayUI::MoviePath(),
            TAVRO::Network::ServerConfig::AssetUrl() + "movie/UserBirthdayEvent_English.mp4");

  driver.Tap("Back");
  WaitForHome();
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneBirthday));
}

TEST_F(BirthdaySceneTest, TheBonusDialogPausesTheTurnsAndTheBackKeyClosesItFirst) {
  ReachBirthdayApp();
  driver.Seconds(kTypingSeconds);
  driver.Tap("Bonus");
  driver.WaitFor(Text("BONUS_MODAL_BONUS_TITLE_TEXT_1_1"));
  driver.Seconds(0.5f);
  Shot("birthday_bonus");
  const Ref<GameObject> content = GameObject::Find("BonusContent");
  ASSERT_TRUE(content);
  std::vector<std::string> rows;
  for (const auto& child : content->transform()->children())
    rows.push_back(child->gameObject()->name);
  EXPECT_THAT(rows,
              testing::ElementsAre("BonusTitle(Clone)", "BonusText(Clone)", "BonusImage(Clone)",
                                   "BonusTitle(Clone)", "BonusText(Clone)", "BonusText(Clone)",
                                   "BonusImage(Clone)"));
  const auto secondParagraph =
      content->transform()->children().at(5)->gameObject()->GetComponent<engine::Text>();
  ASSERT_TRUE(secondParagraph);
  EXPECT_EQ(secondParagraph->text, LocalizeManager::Get("BONUS_MODAL_BONUS_INFO_TEXT_2_2"));
  // The turn waits while the dialog is open, and goes on once it has closed.
  const int speaker = Speaker();
  driver.Back();
  driver.WaitUntilGone(Text("BONUS_MODAL_BONUS_TITLE_TEXT_1_1"));
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneBirthday)) << "the dialog closed, not the app";
  EXPECT_EQ(Speaker(), speaker);
  for (int page = 0; page < 2; ++page) {
    driver.Tap("Characters/Tap");
    driver.Seconds(kTypingSeconds);
  }
  driver.WaitUntil([&] { return Speaker() != speaker; }, "the turn to go on");
}

// The gacha and the movie cover the screen: the turns wait while they do and go on after.
TEST_F(BirthdaySceneTest, TheGachaAndTheMoviePauseTheTurnsUntilTheyAreLeft) {
  ReachBirthdayApp();
  driver.Seconds(kTypingSeconds);
  const auto manager = CharacterManager::Instance();
  ASSERT_TRUE(manager);
  ASSERT_FALSE(manager->IsSuspended());

  driver.Tap("Buttons/Movie");
  driver.WaitFor("FullScreenViewMedia");
  EXPECT_TRUE(manager->IsSuspended()) << "during the movie";
  driver.WaitUntilGone("FullScreenViewMedia");
  driver.Frames(2);
  EXPECT_FALSE(manager->IsSuspended()) << "after the movie";

  driver.Tap("Buttons/Gacha");
  driver.WaitUntil(
      [] {
        return SceneManager::IsLoaded(SceneId::SceneGacha) &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      "the gacha app");
  EXPECT_TRUE(manager->IsSuspended()) << "under the gacha";
  TAVRO::SceneHome::App::AppSceneManager::LatestScene()->SetReturnPrevApp();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneGacha); }, "the return");
  driver.WaitUntil([&] { return !manager->IsSuspended(); }, "the turns to go on");
  const int speaker = Speaker();
  for (int page = 0; page < 2; ++page) {
    driver.Tap("Characters/Tap");
    driver.Seconds(kTypingSeconds);
  }
  driver.WaitUntil([&] { return Speaker() != speaker; }, "the next character");
}

}  // namespace
