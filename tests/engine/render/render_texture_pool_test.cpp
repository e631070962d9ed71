// Temporary render textures are lent by size and come back once, when their last user lets go.
#include "engine/render/render_texture_pool.h"

#include "tests/support/engine_test.h"

namespace {

class RenderTexturePoolTest : public EngineTest {
 protected:
  void TearDown() override {
    RenderTexturePool::DropFree();
    EngineTest::TearDown();
  }
};

TEST_F(RenderTexturePoolTest, ATextureRemadeSmallerAndAgainFullGivesTheEarlierBack) {
  TemporaryTexture texture(960, 540);
  const Ref<RenderTexture> full = texture.get();
  texture = TemporaryTexture(480, 270);
  EXPECT_EQ(RenderTexturePool::FreeCount(), 1);
  const Ref<RenderTexture> half = texture.get();
  texture = TemporaryTexture(960, 540);
  EXPECT_EQ(texture.get(), full);
  EXPECT_EQ(RenderTexturePool::UsersOf(*half), 0);
  EXPECT_EQ(RenderTexturePool::FreeCount(), 1);
}

TEST_F(RenderTexturePoolTest, ASharedTextureReturnsOnceWhenItsLastUserReleasesIt) {
  const Ref<RenderTexture> shared = RenderTexturePool::GetTemporary(64, 32);
  for (int i = 0; i < 3; ++i) RenderTexturePool::Retain(shared);
  // Four booth cameras each release the texture they draw into, and one releases it twice.
  for (int i = 0; i < 3; ++i) {
    RenderTexturePool::ReleaseTemporary(shared);
    EXPECT_EQ(RenderTexturePool::FreeCount(), 0);
  }
  RenderTexturePool::ReleaseTemporary(shared);
  RenderTexturePool::ReleaseTemporary(shared);
  EXPECT_EQ(RenderTexturePool::FreeCount(), 1);
  // Lent again just once, not once for each release.
  EXPECT_EQ(RenderTexturePool::GetTemporary(64, 32), shared);
  EXPECT_NE(RenderTexturePool::GetTemporary(64, 32), shared);
}

TEST_F(RenderTexturePoolTest, ATextureIsAtLeastOnePixelEachWay) {
  struct Case {
    int width, height;
    Vec2 size;
  };
  for (const Case& c : {Case{0, 0, {1, 1}}, Case{-3, 5, {1, 5}}, Case{int(7 * 0.1f), 2, {1, 2}}}) {
    TemporaryTexture texture(c.width, c.height);
    EXPECT_EQ(texture->size(), c.size) << c.width << " " << c.height;
  }
}

TEST_F(RenderTexturePoolTest, AHolderCopiedCountsAsAnotherUser) {
  TemporaryTexture first(16, 16);
  {
    const TemporaryTexture second = first;
    EXPECT_EQ(RenderTexturePool::UsersOf(*first.get()), 2);
  }
  EXPECT_EQ(RenderTexturePool::UsersOf(*first.get()), 1);
  first.Reset();
  EXPECT_FALSE(first);
  EXPECT_EQ(RenderTexturePool::FreeCount(), 1);
}

}  // namespace
