#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "content/sound/sound_manager.h"
#include "core/app/app_scene_base.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/collections.h"
#include "devserver/player/profile.h"
#include "tests/home/home_test.h"

namespace HomeStillTest {

namespace {

using AssetBundles::Manager;
using OrbisUtil::Scene::SceneManager;
using TAVRO::Util::Still::StillUtil;

/// Aurend's moving still of card c016, "After" with an action: its second picture.
constexpr int kMovieStill = 91601;
constexpr std::string_view kStillBundle = "still/c016_1";
/// Aurend on the theatre roof, a still picture.
constexpr int kStill = 100101;

class HomeStillTest : public HomeTest {
 protected:
  void SetUp() override { WritePhoneApp(); }

  /// Sets the moving still (0: none) on the look of the home character.
  void SetMovieStill(int collectionId) {
    OnServer([=](devserver::Call& call) {
      const int chara = call.Get<devserver::Profile>().user.set_character_id;
      for (const auto& look : call.Get<devserver::Collections>().looks) {
        if (look->id == chara) look->set_movie_still_id = collectionId;
      }
    });
  }

  void OpenAndCloseAnApp() {
    WaitForSilence();
    ShowAppList();
    driver.Tap("Icon_Phone");
    driver.WaitFor("PhoneTitle");
    WaitForSilence();
    driver.Back();
    driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); },
                     "the app to close");
    WaitForHome();
  }

  /// The English text of the tap line he said last.
  static std::string TapLineSaid() {
    const auto* rows =
        TAVRO::SceneHome::CSV::HomeCsvManager::GetMovieStillConditionsByKey("tap_chara");
    for (const auto& row : *rows) {
      if (std::to_string(row.id) + row.voiceID == Character()->PlayedMessageID())
        return row.texts.at(TAVRO::Network::LanguageId::English);
    }
    return "";
  }

  static Ref<TAVRO::Util::Still::StillSkeleton> StillChara() {
    return GameObject::Find("MovieStill")
        ->transform()
        ->Find("Chara")
        ->GetComponent<TAVRO::Util::Still::StillSkeleton>();
  }
};

TEST_F(HomeStillTest, AMovingStillSpeaksItsOwnLinesMovesItsLipsAndIsReleasedByItsOwnNumber) {
  ReachTitle();
  SetMovieStill(kMovieStill);
  driver.Tap("GameStart");
  WaitForHome();

  ASSERT_TRUE(HomeChara::CharacterManager::IsMovieStill());
  EXPECT_FALSE(HomeChara::CharacterManager::IsStill());
  EXPECT_EQ(Character()->PreStillCardCode(), "c016");
  EXPECT_EQ(Character()->StillImageNo(), 1);
  EXPECT_TRUE(Manager::GetLoadedAssetbundle(std::string(kStillBundle)));
  EXPECT_EQ(Character()->LastMovieStillReactionType(), "login");
  EXPECT_EQ(Character()->PlayedMessageID(), "0vo_st1016_01") << "row id, then the voice";
  // While he speaks over the waiting pose, the lips move. Watched from the greeting on: the
  // voice runs by the device's clock, and a loaded machine may end it before its line is typed.
  driver.WaitUntil(
      [] {
        const auto lips = StillChara()->GetCurrent(ToInt(StillUtil::SpineTrack::Lip));
        return lips && lips->name == "lip";
      },
      "the lips to move");
  EXPECT_TRUE(Sound::Manager::isPlayVoice());
  driver.WaitFor(ByText("...The line is gone. Tell no one."));
  driver.Seconds(1);
  Shot("home_movie_still");

  // The puppet comes back: the still's own picture number is released. The home learns of the
  // change while the player is in an app, and shows it the next time he comes back.
  WaitForSilence();
  SetMovieStill(0);
  OpenAndCloseAnApp();
  WaitForNetwork();
  OpenAndCloseAnApp();
  EXPECT_FALSE(HomeChara::CharacterManager::IsMovieStill());
  EXPECT_FALSE(Character()->PreStillCardCode());
  EXPECT_FALSE(Manager::GetLoadedAssetbundle(std::string(kStillBundle)))
      << "the bundle of the number loaded is unloaded";
  EXPECT_TRUE(Character()->IsActiveCharacter());
  // Back from an app he may have been out for a moment.
  EXPECT_THAT(Character()->LastReaction(), testing::AnyOf("returned", "returned_and_chara"));
}

TEST_F(HomeStillTest, AChangeOfPoseClosesTheLineAndAnActionKeepsTheLipsStill) {
  ReachTitle();
  SetMovieStill(kMovieStill);
  driver.Tap("GameStart");
  WaitForHome();
  using Kind = StillUtil::AnimationKind;
  const auto playing = [](Kind kind) {
    return [kind] { return Character()->CurrentMovieStillAnimation() == kind; };
  };
  // At the start of a pass, over the waiting pose, the player taps him.
  driver.WaitUntil(playing(Kind::A), "the action");
  WaitForSilence();
  driver.WaitUntil(playing(Kind::Wait), "the waiting pose");
  driver.Tap("CharaTouch");
  ASSERT_EQ(Character()->LastMovieStillReactionType(), "tap_chara");
  const std::string line = TapLineSaid();
  driver.WaitFor(ByText(line));

  driver.WaitUntil(playing(Kind::A), "the next action");
  // Typed, the line would stay until his next; the change of pose fades the message boxes out.
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible(ByText(line))) << "the line does not carry over into the action";
  // Said over the action, a line leaves the lips alone.
  driver.Tap("CharaTouch");
  driver.Frames(3);
  ASSERT_TRUE(playing(Kind::A)());
  const auto lips = StillChara()->GetCurrent(ToInt(StillUtil::SpineTrack::Lip));
  EXPECT_TRUE(!lips || lips->name.empty()) << "no lips over an action";
}

TEST_F(HomeStillTest, AStillIsTheHomesPictureAndHeSpeaksOverIt) {
  ReachTitle();
  SetMovieStill(kStill);
  driver.Tap("GameStart");
  WaitForHome();
  EXPECT_TRUE(HomeChara::CharacterManager::IsStill());
  EXPECT_FALSE(HomeChara::CharacterManager::IsMovieStill());
  EXPECT_FALSE(Character()->PreStillCardCode());
  EXPECT_EQ(Character()->LastReaction(), "login") << "his own table's lines";
  WaitForSilence();
  driver.Tap("CharaTouch");
  EXPECT_EQ(Character()->LastReaction(), "tap_chara") << "a still answers a tap";
  driver.Seconds(1.5f);
  Shot("home_still");
}

// A moving still has its own word on an uninstall, and the app comes back once he has said it.
TEST_F(HomeStillTest, AMovingStillSpeaksOfAnUninstalledAppAndOfItsReturn) {
  ReachTitle();
  SetMovieStill(kMovieStill);
  driver.Tap("GameStart");
  WaitForHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("EditApps");
  HoldAndDrop("AppPage1/Icon_Chat", "AppUnInstall");
  EXPECT_EQ(Character()->LastMovieStillReactionType(), "deleted_app");
  driver.WaitFor(ByText("Deleting it? One of us forgetting is enough."));
  EXPECT_FALSE(driver.IsVisible(ByText("Chat")));
  WaitForSilence();
  driver.Seconds(1.6f);
  EXPECT_TRUE(driver.IsVisible(ByText("Chat"))) << "back after his word and a moment";
  EXPECT_EQ(Character()->LastMovieStillReactionType(), "reinstall_app");
}

}  // namespace
}  // namespace HomeStillTest
