// A graphic or a whole tree drawn as a copy of another repeats the other's triangles where it
// stands as that one did, and is drawn as itself anywhere else.
#include <functional>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/tree_copy.h"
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

/// A change to a copy or its original, and the vertices the screen then draws.
struct Change {
  const char* change;
  std::function<void()> apply;
  std::function<void()> undo;
  size_t drawn;
};

/// The copy moved aside, which draws it as itself.
Change Moved(const Ref<Transform>& copy, size_t drawn) {
  return {"the copy moved",
          [copy] {
            copy->anchoredPosition = {3, 0};
          },
          [copy] {
            copy->anchoredPosition = {0, 0};
          },
          drawn};
}

/// Each change draws as it says, and undone, the copy draws `copied` vertices again.
void ExpectEach(std::initializer_list<Change> changes, size_t copied) {
  for (const auto& [change, apply, undo, drawn] : changes) {
    apply();
    EXPECT_EQ(ScreenVertices(), drawn) << change << ": drawn as itself";
    undo();
    EXPECT_EQ(ScreenVertices(), copied) << change << ", undone: a copy again";
  }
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

  ExpectEach(
      {
          Moved(second->transform(), drawnAlone),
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
      },
      one);
}

/// Two identical trees of two half transparent pictures, one over the other, with another picture
/// between the trees in the order.
constexpr const char* kTwoTrees = R"(<Panel name="Trees" size="400 400">
  <Panel name="First" size="200 200">
    <Image name="Ring" size="160 160" radius="80" outline="6" outlineColor="@ink" color="@clear"/>
    <Image name="Word" size="180 60" radius="12" color="@rose/0.5"/>
  </Panel>
  <Image name="Between" size="100 100" color="@sky/0.5"/>
  <Panel name="Second" size="200 200">
    <Image name="Ring" size="160 160" radius="80" outline="6" outlineColor="@ink" color="@clear"/>
    <Image name="Word" size="180 60" radius="12" color="@rose/0.5"/>
  </Panel>
</Panel>)";

TEST_F(GraphicCopiesTest, ATreeCopyRepeatsItsOriginalInItsOwnPlaceInTheOrder) {
  const Ref<Transform> trees = ShowXml(kTwoTrees)->transform();
  const Ref<GameObject> first = trees->Find("First")->gameObject();
  const Ref<GameObject> second = trees->Find("Second")->gameObject();
  const Ref<TreeCopy> original = first->AddComponent<TreeCopy>();
  const Ref<TreeCopy> copy = second->AddComponent<TreeCopy>();
  const size_t drawnAlone = ScreenVertices();
  const engine::Bitmap alone = engine::Renderer::Capture();
  second->SetActive(false);
  const size_t oneTree = drawnAlone - ScreenVertices();
  second->SetActive(true);

  copy->DrawAsCopyOf(original);
  EXPECT_EQ(ScreenVertices(), drawnAlone - oneTree) << "the copy adds no triangles of its own";
  EXPECT_TRUE(engine::Renderer::Capture().pixels == alone.pixels)
      << "and draws exactly what it would draw itself, over what lies between";

  ExpectEach(
      {
          Moved(second->transform(), drawnAlone),
          {"the original hidden", [&] { first->SetActive(false); }, [&] { first->SetActive(true); },
           drawnAlone - oneTree},
          {"the copy drawn as itself again", [&] { copy->DrawAsCopyOf({}); },
           [&] { copy->DrawAsCopyOf(original); }, drawnAlone},
      },
      drawnAlone - oneTree);
  EXPECT_TRUE(engine::Renderer::Capture().pixels == alone.pixels);
}

}  // namespace
