/*
 * Checks picture loading through the static calls of GeneralImageManager against a local test
 * server: the copy in memory, the enciphered file behind it and the download behind both.
 * LoadPicture turns the callback interface into one blocking call by stepping frames, and Requests
 * tells a cache hit from a download by a count that does not move. Clearing the tag "test" empties
 * memory between loads, because LoadPicture loads under that same tag. The last test looks only at
 * how names are formed.
 */
#include "content/images/general_image_manager.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "content/bundles/asset_list.h"
#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "tests/content/content_test.h"

namespace OrbisUtil {
namespace {

using AssetBundles::AssetBundleError;

class GeneralImageManagerTest : public ContentTest {
 protected:
  GeneralImageManagerTest() { Run(AssetList::Load()); }

  // finished is set even when no texture came, so a load that failed is told apart from one whose
  // callback never ran.
  struct Outcome {
    bool finished = false;
    Ref<Texture> texture;
    std::vector<AssetBundleError> errors;
  };

  // Loads a picture and runs frames until it has finished.
  Outcome LoadPicture(const std::string& path, GeneralImageManager::LoadType type =
                                                   GeneralImageManager::LoadType::LoadOrDownload) {
    // Both callbacks share the outcome, so one that ran after this method had returned would still
    // write to live memory and not to a dead stack frame.
    auto outcome = std::make_shared<Outcome>();
    const Ref<GameObject> owner = GameObject::Create("Owner");
    GeneralImageManager::Load(path,
                              {owner,
                               [outcome](Ref<Texture> texture) {
                                 outcome->finished = true;
                                 outcome->texture = texture;
                               }},
                              type, "test", false, {owner, [outcome](AssetBundleError error) {
                                                      outcome->errors.push_back(error);
                                                    }});
    // The limit of 600 frames makes a load that never calls back fail below instead of hanging the
    // run.
    for (int frame = 0; frame < 600 && !outcome->finished; ++frame) host.RunFrame();
    Destroy(owner);
    EXPECT_TRUE(outcome->finished) << path;
    return *outcome;
  }

  // The count covers the whole test, so a later check includes the requests of earlier loads.
  int Requests() { return server.Count("General_img/"); }
};

TEST_F(GeneralImageManagerTest, ABannerLoadsOnceIsEncipheredAndShowsAgainWithoutARequest) {
  const Outcome first = LoadPicture("Banner/Lamplight");
  ASSERT_TRUE(first.texture);
  EXPECT_EQ(first.texture->width(), 960);
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(server.received("General_img/").at(0).name, "General_img/Banner/Lamplight.png");

  const std::string onDisk = ReadFile(GeneralImageManager::CacheFileOf("Banner/Lamplight")).value();
  const std::string served = ReadFile(servedDir_ / "cdn/General_img/Banner/Lamplight.png").value();
  // A PNG begins with a fixed signature of eight bytes, which is also one block of the cipher, so
  // a difference there shows that the file is not stored as a plain picture.
  EXPECT_NE(onDisk.substr(0, 8), served.substr(0, 8));
  EXPECT_EQ(Crypt::TripleDES::Decrypt(engine::Settings::Get("image_passphrase"), onDisk), served);

  // While the picture is in memory the very same texture comes back, not a second one with equal
  // pixels.
  EXPECT_EQ(LoadPicture("Banner/Lamplight").texture, first.texture);
  GeneralImageManager::ClearCacheByTag("test");
  EXPECT_FALSE(GeneralImageManager::IsInMemory("Banner/Lamplight"));
  const Outcome fromDisk = LoadPicture("Banner/Lamplight");
  ASSERT_TRUE(fromDisk.texture);
  EXPECT_EQ(fromDisk.texture->width(), 960);
  // Still the one request of the first load: with memory emptied, the file alone gave the picture.
  EXPECT_EQ(Requests(), 1);
}

TEST_F(GeneralImageManagerTest, TwoLoadsOfOnePathMakeOneRequest) {
  int calls = 0;
  const Ref<GameObject> owner = GameObject::Create("Owner");
  for (int i = 0; i < 2; ++i) {
    // Both loads start before a frame runs, so the second comes while the first is under way. Each
    // must still get its own callback with a texture.
    GeneralImageManager::Load(
        "Banner/LastTram", {owner, [&calls](Ref<Texture> texture) { calls += texture ? 1 : 0; }});
  }
  for (int frame = 0; frame < 600 && calls < 2; ++frame) host.RunFrame();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Requests(), 1);
  Destroy(owner);
}

TEST_F(GeneralImageManagerTest, AFailedOrDamagedPictureIsFetchedAgain) {
  // Without kAlways the fault wears off by itself: the next load works although Recover is not
  // called.
  server.Fail("General_img/", Fault::Http500());
  const Outcome failed = LoadPicture("Banner/MaskedWaltz");
  EXPECT_FALSE(failed.texture);
  EXPECT_THAT(failed.errors, ::testing::ElementsAre(AssetBundleError::DownloadFailed));
  EXPECT_FALSE(GeneralImageManager::IsExistFile("Banner/MaskedWaltz"));

  ASSERT_TRUE(LoadPicture("Banner/MaskedWaltz").texture);
  // Memory has to be emptied before the file is damaged, or the next load would be answered from
  // there and never read the file.
  GeneralImageManager::ClearCacheByTag("test");
  WriteFile(GeneralImageManager::CacheFileOf("Banner/MaskedWaltz"), "damaged");
  EXPECT_FALSE(LoadPicture("Banner/MaskedWaltz", GeneralImageManager::LoadType::LoadOnly).texture);
  EXPECT_TRUE(GeneralImageManager::IsNeedDownload("Banner/MaskedWaltz"));
  EXPECT_TRUE(LoadPicture("Banner/MaskedWaltz").texture);
  // The three are the failed try, the good one and the one after the damage. The LoadOnly load in
  // between asks the server for nothing.
  EXPECT_EQ(Requests(), 3);
}

// A screen opened again reads its pictures from the file cache once more: while a file stays as
// it was downloaded or last read, it is not deciphered again, and once it changes it is read anew.
TEST_F(GeneralImageManagerTest, AFileDownloadedOrReadIsNotDecipheredAgainUntilItChanges) {
  using LoadType = GeneralImageManager::LoadType;
  // Under another passphrase the file no longer deciphers: only a copy kept from before shows it.
  const auto widthUnderAnotherPassphrase = [this] {
    GeneralImageManager::ClearCacheByTag("test");
    const std::string passphrase = engine::Settings::Get("image_passphrase");
    engine::Settings::Set("image_passphrase", "another passphrase");
    const Outcome again = LoadPicture("Banner/Lamplight", LoadType::LoadOnly);
    // The passphrase goes back before the result is used, since the later steps encipher and read
    // files with it.
    engine::Settings::Set("image_passphrase", passphrase);
    // A missing texture counts as width 0, which cannot be mistaken for the width of a real
    // picture.
    return again.texture ? again.texture->width() : 0;
  };
  ASSERT_TRUE(LoadPicture("Banner/Lamplight").texture);
  EXPECT_EQ(widthUnderAnotherPassphrase(), 960);

  // Another picture in its place is read, and then kept.
  GeneralImageManager::ClearCacheByTag("test");
  const std::string other = ReadFile(servedDir_ / "cdn/General_img/Banner/LastTram.png").value();
  // The new picture is enciphered under the current passphrase, so it is a good file that differs
  // from the kept copy only in what it holds.
  WriteFile(GeneralImageManager::CacheFileOf("Banner/Lamplight"),
            Crypt::TripleDES::Encrypt(engine::Settings::Get("image_passphrase"), other));
  const Outcome read = LoadPicture("Banner/Lamplight", LoadType::LoadOnly);
  ASSERT_TRUE(read.texture);
  const int readWidth = read.texture->width();
  EXPECT_EQ(widthUnderAnotherPassphrase(), readWidth);

  GeneralImageManager::ClearCacheByTag("test");
  WriteFile(GeneralImageManager::CacheFileOf("Banner/Lamplight"), "damaged");
  // The copy kept from the last good read must not hide the damage, and LoadOnly cannot fetch a
  // new file.
  EXPECT_FALSE(LoadPicture("Banner/Lamplight", LoadType::LoadOnly).texture);
  EXPECT_EQ(Requests(), 1);
}

// The paths climb at the start, begin at the root, climb from inside a folder and climb with
// backslashes. LoadPicture expects its callback each time, so a refused path must still finish,
// only without a texture.
TEST_F(GeneralImageManagerTest, APathThatClimbsOutLoadsNothing) {
  // An event's banner is named after the event's code, which the server gives.
  for (const std::string path :
       {"../../outside", "/etc/passwd", "EventBanner/../../outside/Banner_EventTop_English",
        "EventBanner/..\\..\\outside/Banner_EventTop_English"})
    EXPECT_FALSE(LoadPicture(path).texture) << path;
  EXPECT_EQ(Requests(), 0);
}

using GeneralImageNamesTest = EngineTest;

// The URL adds .png only to a name that has no extension, and writes a space as a plus. The list
// key adds it to whatever does not already end in .png, so a.jpg becomes a.jpg.png there but stays
// a.jpg in the URL.
TEST_F(GeneralImageNamesTest, TheUrlAndTheListKeyAddPngByTheirOwnRules) {
  EXPECT_TRUE(GeneralImageManager::UrlOf("Banner/Spring Night")
                  .ends_with("General_img/Banner/Spring+Night.png?_v=0"));
  EXPECT_TRUE(GeneralImageManager::UrlOf("Icon/a.jpg").ends_with("General_img/Icon/a.jpg?_v=0"));
  EXPECT_EQ(GeneralImageManager::AssetListKeyOf("Icon/a.jpg"), "General_img/Icon/a.jpg.png");
  EXPECT_EQ(GeneralImageManager::AssetListKeyOf("Icon/a.png"), "General_img/Icon/a.png");
}

}  // namespace
}  // namespace OrbisUtil
