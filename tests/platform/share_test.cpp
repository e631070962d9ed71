#include "platform/share/share.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "tests/support/game_test.h"

namespace {

using OrbisUtil::Share::CameraCapture;
using OrbisUtil::Share::Share;
using ShareTest = GameTest;

TEST_F(ShareTest, AScreenshotIsSavedSharedAndReported) {
  LogIn();
  ShowXml(
      R"(<Panel anchor="fill" color="@sky"><Text style="title" anchor="center" size="800 120" text="Shared"/></Panel>)");
  Run(Share::ShareScreenShot("Look"));
  EXPECT_TRUE(Share::IsFinished());
  const auto picture = Bitmap::Decode(ReadFile(Share::LastShared()).value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1920);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / Share::kScreenshotName));
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/share"), 1);
}

TEST_F(ShareTest, ACapturedCameraIsOpaque) {
  ShowXml(R"(<Panel anchor="center" size="200 200" color="#FFFFFF40"/>)");
  const Ref<Camera> camera = Camera::ForLayer(5);
  const Path path = dataDir() / "card.png";
  Run(CameraCapture::SaveCapture(path, camera, 64, 32, camera->orthographicSize));
  const auto picture = Bitmap::Decode(ReadFile(path).value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 64);
  EXPECT_EQ(picture->GetPixel(32, 16).a, 1);
  EXPECT_EQ(picture->GetPixel(0, 0).a, 1);
}

}  // namespace
