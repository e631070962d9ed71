/*
 * Runs the share coroutines against a test server, then checks the file each one leaves on the
 * device and what the server was told. A test logs in, puts something on the stage, drives the
 * share to its end and reads the result back from dataDir() or Share::LastShared(). Movie shares
 * also answer through an error callback, and picture shares need a camera with a canvas of its
 * own, which ShareRig builds. WaitForNetwork has to come before a count of user/share, because
 * that report may still be on its way when the share itself has ended.
 */
#include "platform/share/share.h"

#include <gmock/gmock.h>

#include <map>

#include "content/localize/localize_manager.h"
#include "content/movie/movie_player.h"
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/server_config.h"
#include "platform/analytics/log_file.h"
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
  // A file that cannot be read turns into empty bytes, so the ASSERT below stops the test before
  // the picture is dereferenced.
  const auto picture = Bitmap::Decode(ReadFile(Share::LastShared()).value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1920);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / Share::kScreenshotName));
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/share"), 1);
}

TEST_F(ShareTest, ACapturedCameraIsOpaque) {
  // The alpha 40 is hexadecimal, 64 of 255, so the panel is about a quarter opaque. Both pixels
  // read below must still have alpha 1: the middle of the 64 by 32 picture, where the panel lies,
  // and a corner.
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

TEST_F(ShareTest, AMovieOnTheDeviceIsSharedAsItIsAndAMissingOneIsToldInADialog) {
  LogIn();
  Stage();
  // The bytes are no real movie, so finding them again in LastShared() shows that the share passes
  // the file on without decoding it.
  WriteFile(dataDir() / "clip.mp4", "a movie");
  std::vector<AssetBundles::AssetBundleError> errors;
  Run(Share::ShareMovie((dataDir() / "clip.mp4").string(), "Watch",
                        {kNoOwner, [&](auto error) { errors.push_back(error); }}));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(ReadFile(Share::LastShared()), "a movie");

  // Started rather than run to its end, because the coroutine goes on until the dialog is closed,
  // and the test has to make that tap itself.
  const Coroutine share = Start(OrbisUtil::Share::MovieShare::CardMovieShare("c999", 1, 0, ""));
  driver.WaitFor(ByText("Connection error"));
  EXPECT_TRUE(share.IsRunning()) << "until the dialog is gone";
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("NETWORK_00004")));
  driver.WaitUntil([&] { return !share.IsRunning(); }, "the share to end");
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/share"), 1) << "only the movie that was shared";
  TakeErrors();
}

TEST_F(ShareTest, ASecondMovieShareCancelsTheFirstsDownload) {
  using AssetBundles::AssetBundleError;
  LogIn();
  Stage();
  const std::string movies = TAVRO::Network::ServerConfig::AssetUrl() + "movie/c999/";
  std::map<std::string, AssetBundleError> heard;
  // The inner callback holds who by value, since the parameter is gone once hear returns. It holds
  // heard by reference, so the map is declared before both shares and has to outlive them.
  const auto hear = [&heard](std::string who) {
    return Action<AssetBundleError>{kNoOwner,
                                    [&heard, who](AssetBundleError why) { heard[who] = why; }};
  };
  // The first download is held, so that it cannot end on its own before the second starts.
  server.Fail("movie/c999/first.mp4", Fault::Stall(), TestServer::kAlways);
  const Coroutine first = Start(Share::ShareMovie(movies + "first.mp4", "", hear("first")));
  const Coroutine second = Start(Share::ShareMovie(movies + "second.mp4", "", hear("second")));
  driver.WaitUntil([&] { return !first.IsRunning() && !second.IsRunning(); }, "both shares");
  // at() throws when a share never called back, where operator[] would quietly add a default error
  // and compare that.
  EXPECT_EQ(heard.at("first"), AssetBundleError::Cancel);
  EXPECT_NE(heard.at("second"), AssetBundleError::Cancel) << "the second finds no movie";
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/share"), 0);
  server.Recover();
  TakeErrors();
}

TEST_F(ShareTest, AMovieFetchedOnceIsSharedFromTheCacheUntilTheContentVersionChanges) {
  using TAVRO::Network::ServerConfig;
  LogIn();
  Stage();
  constexpr std::string_view kStill = "movie/c016/MovieStillCard_c016_1.mp4";
  const std::string url = ServerConfig::AssetUrl() + std::string(kStill);
  // Each call runs one share to its end, so the next call meets whatever copy this one kept. The
  // downloads counted after the four calls are 1, 1, 2 and 3.
  const auto share = [&] {
    std::vector<AssetBundles::AssetBundleError> errors;
    Run(Share::ShareMovie(url, "Watch", {kNoOwner, [&](auto error) { errors.push_back(error); }}));
    EXPECT_TRUE(errors.empty());
  };
  share();
  share();
  EXPECT_EQ(server.Count(kStill), 1) << "the second share takes the kept copy";
  EXPECT_EQ(server.received(kStill).front().query, "?_v=" + ServerConfig::Version());
  const std::string version = ServerConfig::Version();
  ServerConfig::SetVersion(version + "-next");
  share();
  EXPECT_EQ(server.Count(kStill), 2) << "new content is fetched anew";
  // Going back to the earlier version is a change like any other. The kept copy was fetched under
  // the "-next" version, so it no longer matches and the movie is downloaded a third time.
  ServerConfig::SetVersion(version);
  share();
  EXPECT_EQ(server.Count(kStill), 3) << "the copy is of the newer version";
  EXPECT_EQ(ReadFile(Share::LastShared()),
            ReadFile(OrbisUtil::LocalConfig::GetLocalPath(url)).value_or(""));
  WaitForNetwork();
  // A share from the cache is reported too: four shares make four reports, though there were three
  // downloads.
  EXPECT_EQ(server.Count("user/share"), 4);
}

// A camera of its own on layer 25, which it pictures, and a canvas on that layer under it.
Ref<Camera> ShareRig() {
  const Ref<GameObject> rig = GameObject::Create("ShareCamera");
  rig->layer = 25;
  const Ref<Camera> camera = rig->AddComponent<Camera>();
  // The mask has one bit for each layer, so 1 << 25 lets this camera draw layer 25 and nothing
  // else. Without it the stage's other objects could get into the picture.
  camera->cullingMask = 1 << 25;
  const Ref<GameObject> canvas = GameObject::Create("Canvas", rig->transform());
  canvas->layer = 25;
  canvas->AddComponent<Canvas>()->worldCamera = camera;
  return camera;
}

TEST_F(ShareTest, APictureOfAnObjectIsRenderedThroughTheShareCamera) {
  LogIn();
  const Ref<GameObject> card = ShowXml(R"(<Panel name="Card" size="300 200" color="@rose"/>)");
  const Ref<Camera> camera = ShareRig();
  Run(Share::ShareTexture(card, camera, "Mine", "card.png", 0, 0, 0));
  const auto picture = Bitmap::Decode(ReadFile(dataDir() / "card.png").value_or(""));
  ASSERT_TRUE(picture);
  // The size comes from the panel's own 300 by 200, not from the screen's.
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(300, 200));
  EXPECT_GT(picture->GetPixel(150, 100).r, 0.5f) << "the card, not an empty picture";
  // The share switches the camera's object off when it is done, so a caller that wants to use the
  // camera again has to switch it on first.
  EXPECT_FALSE(camera->gameObject()->activeSelf());
}

// A logo hung below the card: the shared picture takes its size, holds the card above the logo's
// strip, and carries the copyright line; the card on screen keeps its logo hidden.
TEST_F(ShareTest, APictureWithAShareLogoIsAsLargeAsTheLogoAndCarriesTheCopyright) {
  LogIn();
  // The logo hangs from the card's top edge and is 260 high against the card's 200, so it reaches
  // 60 below the card. Its strip is 60 high and fills just that part. In the picture the card
  // takes rows 0 to 199 and the strip rows 200 to 259, which is why rows 5 and 255 are read below.
  const Ref<GameObject> card = ShowXml(R"(
    <Panel name="Card" size="300 200" color="#FF0000">
      <Panel name="ShareLogo" anchor="top" pivot="0.5 1" size="300 260" color="@clear" active="false">
        <ShareLogo/>
        <Panel name="Strip" anchor="fill-bottom" size="0 60" color="#0000FF">
          <Text id="textCopyRight" style="small" anchor="fill"/>
        </Panel>
      </Panel>
    </Panel>)");
  Run(Share::ShareTexture(card, ShareRig(), "Mine", "card.png", 0, 0, 200));
  const auto picture = Bitmap::Decode(ReadFile(dataDir() / "card.png").value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(300, 260));
  EXPECT_GT(picture->GetPixel(150, 5).r, 0.5f) << "the card at the top";
  EXPECT_GT(picture->GetPixel(150, 255).b, 0.5f) << "the logo's strip at the bottom";
  EXPECT_FALSE(card->transform()->Find("ShareLogo")->gameObject()->activeSelf());

  // The layout gives the text no words, so the line compared next must have been put there by
  // code.
  card->transform()->Find("ShareLogo")->gameObject()->SetActive(true);
  EXPECT_EQ(card->GetComponentInChildren<Text>()->text,
            TAVRO::Localize::LocalizeManager::Get("COPYRIGHT"));
}

TEST_F(ShareTest, APictureShownAtAnotherSizeIsSharedAtItsOwn) {
  LogIn();
  const Ref<GameObject> card = ShowXml(R"(<RawImage name="Card" size="300 200"/>)");
  // The texture is 120 by 80 while the RawImage shows it at 300 by 200. The shared picture must
  // have the texture's size, so nothing is lost or blurred by scaling.
  Bitmap art(120, 80);
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) art.SetPixel(x, y, Color::White());
  }
  card->GetComponent<RawImage>()->texture = New<Texture>(std::move(art));
  Run(Share::ShareTexture(card, ShareRig(), "Mine", "art.png", 0, 0, 0));
  const auto picture = Bitmap::Decode(ReadFile(dataDir() / "art.png").value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(120, 80));
}

// The card's screen may close while its picture is being taken: the copy is pictured all the same.
TEST_F(ShareTest, AnObjectThatGoesAsItsPictureIsTakenIsPicturedFromItsCopy) {
  LogIn();
  const Ref<GameObject> card = ShowXml(R"(<Panel name="Card" size="300 200" color="@rose"/>)");
  const Coroutine share = Start(Share::ShareTexture(card, ShareRig(), "Mine", "card.png", 0, 0, 0));
  // The test runs no frame between the start and this line, so the share must have made its copy
  // by the time Start returns. One that first read the card in a later frame would find it
  // destroyed.
  DestroyImmediate(card);
  driver.WaitUntil([&] { return !share.IsRunning(); }, "the share to end");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  const auto picture = Bitmap::Decode(ReadFile(dataDir() / "card.png").value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(300, 200));
}

TEST_F(ShareTest, APictureSharedThroughACloneOfTheShareCameraLeavesNothingBehind) {
  LogIn();
  const Ref<GameObject> card = ShowXml(R"(<Panel name="Card" size="300 200" color="@rose"/>)");
  const auto renderTextures = [] {
    return std::ranges::count(Object::LiveObjects(), std::string("engine.RenderTexture"));
  };
  Renderer::DrawFrame();  // The screen's own picture is one.
  // Counted before the camera is cloned, so that a render texture made for the clone or for the
  // share and not released shows up as a difference at the end.
  const auto before = renderTextures();
  const Ref<GameObject> camera = Instantiate(Resources::Require<GameObject>("Share/ShareCamera"));
  Run(Share::ShareTexture(card, camera->GetComponent<Camera>(), "Mine", "cs.png", 0, 0, 200));
  Destroy(camera);
  // Destroy takes effect as frames go by, so one has to pass before the objects are counted.
  driver.Frames();
  const auto picture = Bitmap::Decode(ReadFile(dataDir() / "cs.png").value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(300, 200));
  EXPECT_GT(picture->GetPixel(150, 100).r, 0.5f);
  EXPECT_EQ(renderTextures(), before);
  // The one child left is the card itself.
  EXPECT_EQ(card->transform()->parent()->childCount(), 1) << "the picture's copy is gone";
}

}  // namespace
