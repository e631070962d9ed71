// A rig's pictures lose their clear margins, and remember where the rest lay in the whole.
#include "content/rig/rig_data.h"

#include <gmock/gmock.h>

#include "engine/bundle/archive.h"
#include "engine/bundle/bundle.h"
#include "tests/support/engine_test.h"

namespace TAVRO::Rig {
namespace {

constexpr int kWidth = 8, kHeight = 6;

/// A picture of the whole's size, clear but at the given pixels.
std::string PictureWith(std::initializer_list<glm::ivec2> shown) {
  engine::Bitmap picture(kWidth, kHeight);
  for (const glm::ivec2 pixel : shown) picture.SetPixel(pixel.x, pixel.y, Color::White());
  return picture.EncodePng();
}

class RigDataTest : public EngineTest {
 protected:
  // Wraps a waitable in a step that Run can drive. The reference is taken by value, so the
  // coroutine keeps the operation alive while it waits.
  static Step Await(Ref<engine::Waitable> operation) { co_await operation; }

  Ref<RigData> Decode(const std::map<std::string, std::string>& pictures) {
    // The size here must agree with kWidth and kHeight, and the part's name with the name of its
    // picture, Part.png.
    std::map<std::string, std::string> entries{
        {"Doll.rig", R"({"width": 8, "height": 6, "parts": [{"name": "Part"}]})"}};
    for (const auto& [name, png] : pictures) entries.emplace(name + ".png", png);
    const Path file = dataDir() / "doll.bundle";
    WriteFile(file, engine::Archive::Build(entries));
    // The bundle stays in a member because the rig is used after this method returns. TearDown
    // unloads whatever is still held.
    bundle = New<engine::Bundle>(engine::Archive::Open(file));
    const Ref<engine::AssetRequest> request = bundle->LoadAssetAsync("Doll", &typeid(RigData));
    Run(Await(request));
    return request->GetAsset<RigData>();
  }

  void TearDown() override {
    if (bundle) bundle->Unload(true);
    EngineTest::TearDown();
  }

  Ref<engine::Bundle> bundle;
};

TEST_F(RigDataTest, APictureKeepsTheBoxAroundItsPixelsAndWhereItLay) {
  struct Case {
    const char* what;
    std::initializer_list<glm::ivec2> shown;
    glm::ivec2 kept;
    Vec2 offset;
  };
  // An offset runs from the middle of the whole, at 4 and 3, to the middle of the kept box, with
  // up as positive although rows count downwards. Pixel 5, 0 has its middle at 5.5 and 0.5, which
  // gives 1.5 and 2.5. A picture with nothing in it still keeps one pixel, so its texture is never
  // empty.
  const Case cases[] = {
      {"one pixel", {{5, 0}}, {1, 1}, {1.5f, 2.5f}},
      {"right and top", {{5, 0}, {6, 2}}, {2, 3}, {2, 1.5f}},
      {"left and bottom", {{0, 5}, {1, 3}}, {2, 3}, {-3, -1.5f}},
      {"the middle rows", {{3, 2}, {2, 3}}, {2, 2}, {-1, 0}},
      {"every corner", {{0, 0}, {7, 0}, {0, 5}, {7, 5}}, {kWidth, kHeight}, {0, 0}},
      {"nothing", {}, {1, 1}, {0, 0}},
  };
  for (const Case& each : cases) {
    const Ref<RigData> rig = Decode({{"Part", PictureWith(each.shown)}});
    ASSERT_TRUE(rig) << each.what;
    const RigPicture* picture = rig->PictureOf(rig->record().parts.at(0));
    ASSERT_TRUE(picture) << each.what;
    const engine::Bitmap& kept = picture->sprite->texture->bitmap();
    EXPECT_EQ(glm::ivec2(kept.width, kept.height), each.kept) << each.what;
    // The size stays that of the whole picture, however little of it was kept.
    EXPECT_EQ(picture->size, Vec2(kWidth, kHeight)) << each.what;
    EXPECT_EQ(picture->offset, each.offset) << each.what;
    // The next Decode writes the same file and replaces the member, so this bundle is unloaded
    // first. Clearing the member keeps TearDown from unloading it a second time.
    bundle->Unload(true);
    bundle = nullptr;
  }
}

TEST_F(RigDataTest, AKeptPictureHoldsThePixelsOfItsBox) {
  const Ref<RigData> rig = Decode({{"Part", PictureWith({{5, 0}, {6, 2}})}});
  ASSERT_TRUE(rig);
  const engine::Bitmap& kept = rig->PictureOf(rig->record().parts.at(0))->sprite->texture->bitmap();
  // The box begins at column 5 and row 0, so pixel 5, 0 of the whole is 0, 0 here and pixel 6, 2
  // is 1, 2. The box's other two corners stay clear.
  EXPECT_EQ(kept.GetPixel(0, 0), Color::White());
  EXPECT_EQ(kept.GetPixel(1, 2), Color::White());
  EXPECT_EQ(kept.GetPixel(1, 0).a, 0);
  EXPECT_EQ(kept.GetPixel(0, 2).a, 0);
}

TEST_F(RigDataTest, APartWhosePictureIsNoPictureFailsTheRig) {
  // One bad picture refuses the whole rig, and the error names the part it belongs to.
  EXPECT_FALSE(Decode({{"Part", "not a picture"}}));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Part is not a picture")));
}

}  // namespace
}  // namespace TAVRO::Rig
