#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "tests/scenario/story_test.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace {

constexpr const char* kLateStill = "still/c001_1";

bool IsDialogOpen() { return GameObject::Find("Modal_Common_M") != nullptr; }

// The still of this story is shown some thirty rows in: the walk fetches it while the player is
// still reading the first page.
TEST_F(StoryTest, TheWalkDownloadsWhatALaterRowNeedsWhileThePlayerReads) {
  ASSERT_FALSE(AssetBundles::Manager::IsExistFile(kLateStill));
  Play("main_01_02");
  WaitForPageEnd();
  const std::string firstPage = Shown();
  driver.WaitUntil([] { return AssetBundles::Manager::IsExistFile(kLateStill); },
                   "the still to be downloaded ahead");
  EXPECT_EQ(Shown(), firstPage);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimpleLoading());
}

// A download that keeps failing asks the player after ten silent tries, and asks again for as
// long as the story wants it; leaving the story gives it up, and no dialog comes back over the
// story's closing cover, which stays for the next scene to take away.
TEST_F(StoryTest, ADownloadThatKeepsFailingIsGivenUpWhenTheStoryIsLeft) {
  server.Fail("Android/still/", Fault::Http500(), TestServer::kAlways);
  const auto setting = Play("main_01_02");
  driver.WaitUntil(IsDialogOpen, "the download failure dialog");
  for (const char* key : {"NETWORK_00001", "NETWORK_00003", "NETWORK_00004"})
    driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get(key)));
  Shot("story_download_failed");
  driver.Tap("Positive");
  setting->IsFinishRequest = true;
  WaitForEnd(setting);
  driver.Frames(30);
  EXPECT_FALSE(IsDialogOpen());
  EXPECT_TRUE(GameObject::Find("BgSwitch"));
  EXPECT_FALSE(AssetBundles::Manager::IsExistFile(kLateStill));
}

// A picture that cannot be written to the device asks the player at its first failure, in the
// words for a full device: trying again unasked cannot make room. Once there is room, the answer's
// retry brings it.
TEST_F(StoryTest, ADownloadThatCannotBeSavedAsksAtOnce) {
  SetWriteFault([](const Path& file) { return Contains(file.string(), "c001_1"); });
  Play("main_01_02");
  driver.WaitUntil(IsDialogOpen, "the save failure dialog");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("NETWORK_00002")));
  EXPECT_EQ(server.Count("Android/still/c001_1"), 1);
  SetWriteFault(nullptr);
  driver.Tap("Positive");
  driver.WaitUntil([] { return AssetBundles::Manager::IsExistFile(kLateStill); },
                   "the still, once there is room");
}

// A download the story waits for shows its progress over the story; when it keeps failing, the
// dialog comes up over that progress and takes the player's answer, and the story goes on.
TEST_F(StoryTest, ADownloadTheStoryWaitsForAsksOverItsProgressAndGoesOnAfterARetry) {
  server.Fail("Android/adv/bg/", Fault::Http500(), TestServer::kAlways);
  const auto setting = New<PlaySetting>();
  setting->scenarioCode = "main_01_02";
  TAVRO::Adv::Manager::PlayWithScene(setting);
  driver.WaitUntil(IsDialogOpen, "the download failure dialog");
  ASSERT_TRUE(TAVRO::Common::Loading::LoadingManager::IsViewSimpleLoading())
      << "the story waits for the download with its progress up";
  server.Recover();
  // Each background the opening waits for has failed and asks in turn.
  constexpr int kMostDialogs = 4;
  for (int dialog = 0; dialog < kMostDialogs && IsDialogOpen(); ++dialog) {
    driver.Seconds(0.5f);
    driver.Tap("Positive");
    driver.Seconds(0.5f);
  }
  driver.WaitUntil(
      [] {
        const Ref<GameObject> box = GameObject::Find("MessageBox");
        return box && box->GetComponent<TAVRO::SceneTouch::UI::TouchMessageBoxUI>()->IsMessaging;
      },
      "the first page");
  EXPECT_FALSE(IsDialogOpen());
  TakeErrors();
}

}  // namespace
