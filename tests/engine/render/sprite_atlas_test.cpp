// Sprites by name from built-in atlases: a missing one is looked for again, and an unloaded one
// frees its pictures.
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"

namespace {

constexpr std::string_view kMarks = "Icon/Atlas/marks_Atlas";

class SpriteAtlasTest : public EngineTest {
 protected:
  /// An atlas of two little pictures below the data folder's assets.
  void WriteAtlas() {
    // The same path names the atlas twice: with ".atlas" added it is the list of sprite names, and
    // as a folder it holds one picture for each name in that list.
    const Path folder = dataDir() / "assets" / kMarks;
    WriteFile(folder.string() + ".atlas", "mark_star mark_moon");
    for (const char* name : {"mark_star", "mark_moon"})
      WriteFile(folder / (std::string(name) + ".png"), Bitmap(8, 4).EncodePng());
    Resources::AddFolder(dataDir() / "assets");
  }

  // Counts live textures wherever they come from, so a test compares with a count taken beforehand
  // rather than with a fixed number.
  static size_t Textures() {
    return std::ranges::count(Object::LiveObjects(), std::string("engine.Texture"));
  }

  Ref<SpriteAtlas> atlas;
};

TEST_F(SpriteAtlasTest, AMissingAtlasOrSpriteGivesNoneAndIsLookedForAgainOnTheNextCall) {
  EXPECT_FALSE(SpriteAtlas::LoadSprite(atlas, kMarks, "mark_star"));
  EXPECT_FALSE(atlas);
  WriteAtlas();
  const Ref<Sprite> star = SpriteAtlas::LoadSprite(atlas, kMarks, "mark_star");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->rect.size(), Vec2(8, 4));
  // A name the atlas lacks must not drop the atlas: the next call still finds the moon in it.
  EXPECT_FALSE(SpriteAtlas::LoadSprite(atlas, kMarks, "mark_sun"));
  EXPECT_TRUE(SpriteAtlas::LoadSprite(atlas, kMarks, "mark_moon"));
  EXPECT_EQ(Resources::Load<SpriteAtlas>(kMarks), atlas) << "loaded once and shared";
}

TEST_F(SpriteAtlasTest, AnUnloadedAtlasFreesItsPicturesAndIsReadAgainOnNextUse) {
  WriteAtlas();
  const size_t before = Textures();
  Ref<Sprite> star = SpriteAtlas::LoadSprite(atlas, kMarks, "mark_star");
  const Weak<SpriteAtlas> first = atlas;
  // Asking for one sprite brings in both pictures, hence two more textures.
  EXPECT_EQ(Textures(), before + 2);

  SpriteAtlas::Unload(atlas);
  EXPECT_FALSE(atlas);
  // The moon's texture goes with the atlas, while `star` still holds its own: before + 2 becomes
  // before + 1.
  EXPECT_EQ(Textures(), before + 1) << "the picture still shown stays";
  star = nullptr;
  EXPECT_EQ(Textures(), before);

  EXPECT_FALSE(first) << "freed";
  EXPECT_TRUE(SpriteAtlas::LoadSprite(atlas, kMarks, "mark_star"));
  SpriteAtlas::Unload(atlas);
}

}  // namespace
