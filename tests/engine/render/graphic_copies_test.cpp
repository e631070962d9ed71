// A graphic drawn as a copy of another repeats the other's triangles where it stands as that one
// did, and is drawn as itself anywhere else.
#include <functional>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_passes.h"

namespace {

using GraphicCopiesTest = EngineTest;

/// Two rounded pictures, half transparent, one over the other.
constexpr const char* kTwoPictures = R"(<Panel name="Pictures" size="400 400">
  <Image name="First" size="120 80" radius="16" outline="4" outlineColor="@ink" color="@rose/0.5"/>
  <Image name="Second" size="120 80" radius="16" outline="4" outlineColor="@ink" color="@rose/0.5"/>
</Panel>)";

size_t ScreenVertices() {
  return SumOverScreenPasses([](const Pass& pass) { return pass.vertices.size(); });
}

TEST_F(GraphicCopiesTest, ACopyRepeatsItsOriginalOnlyWhereItStandsAsTheOriginalDid) {
  const Ref<Transform> pictures = ShowXml(kTwoPictures)->transform();
  const Ref<Image> first = pictures->Find("First")->GetComponent<Image>();
  const Ref<Image> second = pictures->Find("Second")->GetComponent<Image>();
  const size_t drawnAlone = ScreenVertices();
  const engine::Bitmap alone = engine::Renderer::Capture();
  const size_t one = drawnAlone / 2;

  second->DrawAsCopyOf(first);
  EXPECT_EQ(ScreenVertices(), one) << "the copy adds no triangles of its own";
  EXPECT_TRUE(engine::Renderer::Capture().pixels == alone.pixels)
      << "and draws exactly what it would draw itself";

  const struct {
    const char* change;
    std::function<void()> apply;
    std::function<void()> undo;
    size_t drawn;
  } cases[] = {
      {"the copy moved",
       [&] {
         second->transform()->anchoredPosition = {3, 0};
       },
       [&] {
         second->transform()->anchoredPosition = {0, 0};
       },
       drawnAlone},
      {"the copy tinted",
       [&] {
         second->tint = {1, 1, 1, 0.5f};
       },
       [&] {
         second->tint = {1, 1, 1, 1};
       },
       drawnAlone},
      {"the original hidden", [&] { first->gameObject()->SetActive(false); },
       [&] { first->gameObject()->SetActive(true); }, one},
      {"the copy drawn as itself again", [&] { second->DrawAsCopyOf(nullptr); },
       [&] { second->DrawAsCopyOf(first); }, drawnAlone},
  };
  for (const auto& [change, apply, undo, drawn] : cases) {
    apply();
    EXPECT_EQ(ScreenVertices(), drawn) << change << ": drawn as itself";
    undo();
    EXPECT_EQ(ScreenVertices(), one) << change << ", undone: a copy again";
  }
}

}  // namespace
