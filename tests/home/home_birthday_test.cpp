/*
 * Follows the birthday wish from the title through the movie and the birthday app back to the
 * home, then relaunches to see that it does not return. The second fixture closes the dialog
 * alone, with and without an animation player beside it.
 */
#include <gtest/gtest.h>

#include "content/sound/sound_manager.h"
#include "devserver/player/profile.h"
#include "home/popups/birthday_message_modal.h"
#include "net/api/notice.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Localize::LocalizeManager;

class HomeBirthdayTest : public HomeTest {};

TEST_F(HomeBirthdayTest, TheHomeWishesAHappyBirthdayOnceAndThenGoesOn) {
  // The birthday is set while the title still waits, so the home entered by the tap already finds
  // it.
  ReachTitle();
  MakeTodayTheBirthday();
  // Drops the requests of the launch, so the count of one below covers only what follows the tap.
  server.ForgetReceived();
  driver.Tap("GameStart");
  const auto wish = ByText(LocalizeManager::Get("HOME_MODAL_BIRTHDAY_EVENT_SENTENCE"));
  driver.WaitFor(wish);
  driver.Seconds(0.5f);
  Shot("home_birthday");
  WaitForNetwork();
  ASSERT_EQ(server.Count("info/viewEventUrl"), 1) << "told as it shows";
  EXPECT_GT(server.LastBody<TAVRO::Network::Api::InfoViewEventUrl>().event_id, 0);
  EXPECT_FALSE(HomeChara::CharacterManager::IsPlayingReaction())
      << "the greeting waits for the wish";

  driver.Tap("BirthdayMessage/Celebrate");
  driver.WaitUntilGone(wish);
  driver.WaitFor("FullScreenViewMedia");
  EXPECT_TRUE(Sound::Manager::IsMuteBGM()) << "the movie has the sound to itself";
  driver.Seconds(3);
  Shot("home_birthday_movie");
  driver.WaitUntilGone("FullScreenViewMedia");
  // Then the birthday app, whose back button returns to the home.
  driver.WaitFor("Birthday/Header/Back");
  driver.Tap("Birthday/Header/Back");
  WaitForHomePage();
  EXPECT_FALSE(Sound::Manager::IsMuteBGM()) << "the music comes back";

  Relaunch();
  TapTitle();
  WaitForHome();
  EXPECT_FALSE(driver.IsVisible(wish)) << "one wish a birthday";
}

}  // namespace

namespace {

class BirthdayWishTest : public EngineTest {};

TEST_F(BirthdayWishTest, ClosesThroughItsPlayerEvenWithoutTheClipAndStaysWithoutAPlayer) {
  ShowXml(R"(<Panel name="Wish"><BirthdayMessageModal/></Panel>)");
  // Close runs to its end here, so what the search finds afterwards is the outcome of closing and
  // not a closing still under way.
  Run(Find<TAVRO::SceneHome::Modal::BirthdayMessageModal>("Wish")->Close());
  driver.Frames(1);
  EXPECT_TRUE(GameObject::Find("Wish")) << "nothing to play the closing with";

  ShowXml(R"(<Panel name="Played"><BirthdayMessageModal/><Animation id="animation"/></Panel>)");
  Run(Find<TAVRO::SceneHome::Modal::BirthdayMessageModal>("Played")->Close());
  driver.Frames(1);
  EXPECT_FALSE(GameObject::Find("Played")) << "a missing clip ends at once";
}

}  // namespace
