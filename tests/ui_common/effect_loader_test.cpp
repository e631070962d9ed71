/*
 * Checks which materials receive a downloaded particle texture and when the completion callback
 * runs. The tests build a small particle tree with Burst, start EffectLoader::LoadTexture on its
 * root, and step frames until the callback is counted or a fixed time has passed. The fixture's
 * server provides the manifest and the picture and records requests, so a test can also show that
 * nothing was asked for.
 */
#include "ui_common/items/effect_loader.h"

#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "engine/anim/particle_system.h"
#include "net/server_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"

namespace {

using TAVRO::Common::Effect::EffectLoader;

class EffectLoaderTest : public EngineTest {
 protected:
  EffectLoaderTest() {
    TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
    Run(Await(AssetBundles::Manager::DownloadManifest()));
  }

  static Step Await(Ref<Waitable> operation) { co_await operation; }

  // A burst with its own material and two children: one active with a material, one without.
  Ref<GameObject> Burst(bool ownMaterial) {
    const auto burst = ShowXml(R"(<ParticleSystem name="Burst" size="200 200">
        <ParticleSystem name="Inner" size="100 100"/>
        <ParticleSystem name="Bare" size="100 100"/>
      </ParticleSystem>)");
    // With false the root stays bare while Inner still has a material, which separates the root's
    // part in the load from that of its children.
    if (ownMaterial) burst->GetComponent<ParticleSystem>()->material = New<Material>();
    Find<ParticleSystem>("Inner")->material = New<Material>();
    return burst;
  }

  TestServer server;
};

TEST_F(EffectLoaderTest, TheTextureGoesOnTheOwnMaterialAndOnEveryChildWithOne) {
  const Ref<GameObject> burst = Burst(true);
  int called = 0;
  EffectLoader::LoadTexture(burst, "particle_heart", {kNoOwner, [&called] { ++called; }});
  driver.WaitUntil([&] { return called > 0; }, "the effect texture");
  EXPECT_EQ(called, 1);
  const Ref<Texture> texture = burst->GetComponent<ParticleSystem>()->material->mainTexture;
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(Find<ParticleSystem>("Inner")->material->mainTexture, texture);
  EXPECT_FALSE(Find<ParticleSystem>("Bare")->material);
  EXPECT_EQ(server.received("General_img/").at(0).name, "General_img/Effect/particle_heart.png");
}

TEST_F(EffectLoaderTest, AnEffectGoneBeforeItsTextureStillCallsBack) {
  const Ref<GameObject> burst = Burst(true);
  int called = 0;
  EffectLoader::LoadTexture(burst, "particle_heart", {kNoOwner, [&called] { ++called; }});
  // The burst goes before any frame has run, so the load outlives its target and still has to
  // finish.
  Destroy(burst);
  driver.WaitUntil([&] { return called > 0; }, "the callback");
  EXPECT_EQ(called, 1);
}

TEST_F(EffectLoaderTest, TheTextureReachesOnlyTheCopyItWasLoadedFor) {
  const Ref<Material> shared = New<Material>();
  const Ref<GameObject> first = Burst(false);
  first->GetComponent<ParticleSystem>()->material = shared;
  // The copy is made before the load, while both effects start from the same material.
  const Ref<GameObject> second = Instantiate(first, first->transform()->parent());
  int called = 0;
  EffectLoader::LoadTexture(first, "particle_heart", {kNoOwner, [&called] { ++called; }});
  driver.WaitUntil([&] { return called > 0; }, "the effect texture");
  EXPECT_TRUE(first->GetComponent<ParticleSystem>()->material->mainTexture);
  // The first effect must end up with a material of its own: a texture written to the shared one
  // would show on the second effect too.
  EXPECT_FALSE(shared->mainTexture);
  EXPECT_FALSE(second->GetComponent<ParticleSystem>()->material->mainTexture);
}

TEST_F(EffectLoaderTest, NothingIsAskedOrCalledBackWithoutAnOwnMaterialANameOrAPicture) {
  struct Case {
    std::string name;
    bool ownMaterial;
    std::string texture;
  };
  for (const Case& c : {Case{"own renderer bare", false, "particle_heart"},
                        Case{"no name", true, ""}, Case{"missing picture", true, "no_such"}}) {
    const Ref<GameObject> burst = Burst(c.ownMaterial);
    int called = 0;
    EffectLoader::LoadTexture(burst, c.texture, {kNoOwner, [&called] { ++called; }});
    // There is no callback to wait for, so a fixed 60 frames give an unwanted one time to appear.
    driver.Frames(60);
    EXPECT_EQ(called, 0) << c.name;
    EXPECT_FALSE(Find<ParticleSystem>("Inner")->material->mainTexture) << c.name;
    // Inner is looked up by name, so this burst has to be gone before the next round builds
    // another.
    Destroy(burst);
    driver.Frames(1);
  }
  // Only the bare-root case names particle_heart, so a count of 0 shows that it stopped before
  // sending a request.
  EXPECT_EQ(server.Count("General_img/Effect/particle_heart"), 0);
}

}  // namespace
