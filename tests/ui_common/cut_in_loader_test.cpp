/*
 * Checks how battle cut-in pictures are fetched from bundles, cached and reported, using a local
 * server that records what it is asked for. The fixture points asset downloads at that server and
 * fetches the bundle manifest before a test body runs. The tests then run the loader's coroutines
 * and compare its cache entries and callbacks with the recorded requests.
 */
#include "ui_common/card/cut_in_loader.h"

#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "net/server_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"

namespace {

using TAVRO::SceneBattle::Loader::CutInLoader;

// The sample world's cut-in bundles, fetched from the local server as the battle does.
class CutInLoaderTest : public EngineTest {
 protected:
  CutInLoaderTest() {
    // The address has to be set first, because the manifest on the next line is fetched from it.
    TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
    Run(Await(AssetBundles::Manager::DownloadManifest()));
  }

  static Step Await(Ref<Waitable> operation) { co_await operation; }
  bool Asked(std::string_view bundle) { return server.Count("Android/" + std::string(bundle)) > 0; }

  TestServer server;
  Ref<CutInLoader> loader = New<CutInLoader>();
};

TEST_F(CutInLoaderTest, EachArtIsAskedOfItsOwnBundleAndKeptUnderItsKey) {
  Run(loader->LoadCutInCardTextures("c016", 1));
  EXPECT_TRUE(Asked("battle/cutin/card/c016"));
  // The key is the code followed directly by the art number, so c016 with art 1 becomes c0161.
  ASSERT_TRUE(loader->cutInCardResourceCaches.contains("c0161"));
  EXPECT_TRUE(loader->GetCutInCardResource("c016", 1)->cutInTex);
  EXPECT_FALSE(loader->GetCutInCardResource("c016", 0)) << "another art number, never asked for";

  struct Case {
    int charaId;
    std::string bundle;
    bool inSample;
  };
  // Character ids are padded to three digits in bundle names, so 7 is asked for as 007.
  for (const Case& c :
       {Case{908, "battle/cutin/chara/908", true}, Case{7, "battle/cutin/chara/007", false}}) {
    Run(loader->LoadCutInCharaTextures(c.charaId));
    EXPECT_TRUE(Asked(c.bundle)) << c.bundle;
    const auto* entry = loader->GetCutInCharaResource(c.charaId);
    ASSERT_TRUE(entry) << "a failed load keeps its empty entry: " << c.charaId;
    EXPECT_EQ(static_cast<bool>(entry->cutInTex), c.inSample) << c.charaId;
  }
}

TEST_F(CutInLoaderTest, ArtAlreadyAskedForEndsAtOnceWithoutAskingAgain) {
  Run(loader->LoadCutInCardTextures("c001", 0));
  const int asked = server.ReceivedCount();
  // Start is used instead of Run so that the coroutine can be seen to have finished before a
  // single frame passes.
  const Coroutine again = Start(loader->LoadCutInCardTextures("c001", 0));
  EXPECT_FALSE(again.IsRunning());
  driver.Frames(3);
  EXPECT_EQ(server.ReceivedCount(), asked);
}

TEST_F(CutInLoaderTest, OnePictureIsHeardOnlyWhenItLoads) {
  std::vector<std::string> heard;
  for (const std::string asset : {"Cutin_c002_1", "Cutin_c002_9"}) {
    Run(loader->LoadCardTexture("C002", asset, {kNoOwner, [&heard, asset](Ref<Texture> texture) {
                                                  // A missing picture may give an empty texture or no
                                                  // call at all; both count as not heard.
                                                  if (texture) heard.push_back(asset);
                                                }}));
  }
  EXPECT_THAT(heard, testing::ElementsAre("Cutin_c002_1"));
  EXPECT_TRUE(Asked("battle/cutin/card/c002")) << "the bundle's name in lower case";
}

}  // namespace
