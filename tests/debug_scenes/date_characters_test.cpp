// The date characters' showcase: cameras share the screen as they join and leave, and the script
// ends in the debug boot scene.
#include <gmock/gmock.h>

#include "debug/boot/debug_boot_scene.h"
#include "debug/scenes/video_test.h"
#include "engine/render/camera.h"
#include "tests/debug_scenes/developer_scenes_test.h"

namespace {

class DateCharactersTest : public DeveloperScenesTest {
 protected:
  static Ref<Camera> CameraNo(int no) {
    return Find<VideoTest>("VideoTest")->Cameras().at(static_cast<size_t>(no - 1));
  }
  static std::vector<float> Of(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
  }
};

TEST_F(DateCharactersTest, CamerasSplitTheScreenAsTheyJoinAndLeave) {
  // A scene whose script does not run, so that the test moves the cameras itself.
  Open("VideoTest", "VideoTest");
  const Ref<VideoTest> test = Find<VideoTest>("VideoTest");
  test->StopAllCoroutines();
  for (int no = 1; no <= 4; ++no) CameraNo(no)->gameObject()->SetActive(false);

  // The first camera fills the screen at once.
  const Coroutine first = Start(test->CameraLayout(1, VideoTest::kAddCamera));
  EXPECT_FALSE(first.IsRunning());
  EXPECT_THAT(Of(CameraNo(1)->rect), testing::ElementsAre(0, 0, 1, 1));

  // The second starts as a point in the middle; both move to their halves.
  const Coroutine second = Start(test->CameraLayout(2, VideoTest::kAddCamera));
  driver.Frames(2);
  EXPECT_TRUE(second.IsRunning());
  EXPECT_GT(CameraNo(1)->rect.width, 0.5f);
  EXPECT_GT(CameraNo(2)->rect.width, 0);
  driver.WaitUntil([&] { return !second.IsRunning(); }, "the halves");
  EXPECT_THAT(Of(CameraNo(1)->rect), testing::ElementsAre(0, 0, 0.5f, 1));
  EXPECT_THAT(Of(CameraNo(2)->rect), testing::ElementsAre(0.5f, 0, 0.5f, 1));

  const Coroutine third = Start(test->CameraLayout(3, VideoTest::kAddCamera));
  driver.WaitUntil([&] { return !third.IsRunning(); }, "three places");
  EXPECT_THAT(Of(CameraNo(3)->rect), testing::ElementsAre(0, 0, 0.5f, 0.5f));
  EXPECT_THAT(Of(CameraNo(1)->rect), testing::ElementsAre(0, 0.5f, 0.5f, 0.5f));

  // Taking two away leaves the last one full; taking that away ends at once with none.
  for (const int no : {2, 3}) {
    const Coroutine removal = Start(test->CameraLayout(no, VideoTest::kRemoveCamera));
    driver.WaitUntil([&] { return !removal.IsRunning(); }, "the removal");
    EXPECT_FALSE(CameraNo(no)->gameObject()->activeSelf());
  }
  EXPECT_THAT(Of(CameraNo(1)->rect), testing::ElementsAre(0, 0, 1, 1));
  const Coroutine last = Start(test->CameraLayout(1, VideoTest::kRemoveCamera));
  EXPECT_FALSE(last.IsRunning());
  EXPECT_FALSE(CameraNo(1)->gameObject()->activeSelf());
}

TEST_F(DateCharactersTest, TheScriptPlaysItsTwentyOneStepsAndEndsInTheDebugBoot) {
  Open("VideoTest", "VideoTest");
  EXPECT_EQ(Find<VideoTest>("VideoTest")->ZoomPlayList().size(), 21u);
  driver.WaitUntil([] { return CameraNo(4)->gameObject()->activeSelf(); }, "the fourth camera");
  driver.Seconds(1);
  Shot("debug_date_characters");
  driver.timeLimit = 240;
  driver.WaitFor("DebugBoot/Flickreel");
  EXPECT_FALSE(Scenes::Find("VideoTest"));
}

}  // namespace
