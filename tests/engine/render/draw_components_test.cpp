// An object's pictures are drawn wherever they stand among its other components, as they come and
// go: the walk reads only as far as its last draw component.
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/shadow.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_passes.h"

namespace {

/// A component that draws nothing.
class Inert final : public Component {};

/// Six for each plain picture, twelve for one that casts a shadow.
size_t DrawnVertices() {
  return SumOverScreenPasses([](const Pass& pass) { return pass.vertices.size(); });
}

using DrawComponentsTest = EngineTest;

TEST_F(DrawComponentsTest, PicturesAmongOtherComponentsAreDrawnAsTheyAreAddedAndRemoved) {
  const Ref<GameObject> holder = ShowXml(R"(<Panel size="100 100"/>)");
  const Ref<Inert> before = holder->AddComponent<Inert>();
  EXPECT_EQ(DrawnVertices(), 0u) << "an object with no draw component draws nothing";

  const Ref<Image> image = holder->AddComponent<Image>();
  const Ref<Inert> between = holder->AddComponent<Inert>();
  const Ref<Shadow> shadow = holder->AddComponent<Shadow>();
  EXPECT_EQ(DrawnVertices(), 12u) << "the picture after one other component, its shadow after two";

  DestroyImmediate(before);
  DestroyImmediate(between);
  EXPECT_EQ(DrawnVertices(), 12u) << "the others gone, the picture and its shadow stay";

  DestroyImmediate(shadow);
  EXPECT_EQ(DrawnVertices(), 6u) << "without its shadow";
  DestroyImmediate(image);
  EXPECT_EQ(DrawnVertices(), 0u) << "without its picture";

  holder->AddComponent<Inert>();
  holder->AddComponent<Image>();
  EXPECT_EQ(DrawnVertices(), 6u) << "a picture added again is drawn again";
}

TEST_F(DrawComponentsTest, OnlyTheShownOfManySiblingPicturesAreDrawnAsTheyAreHiddenAndCopied) {
  ShowXml(
      R"(<Panel name="Row" size="100 100"><Image name="Shown" size="10 10"/><Image name="Hidden" size="10 10" active="false"/></Panel>)");
  const Ref<Transform> row = GameObject::Find("Row")->transform();
  const Ref<GameObject> shown = row->Find("Shown")->gameObject();
  const Ref<GameObject> hidden = row->Find("Hidden")->gameObject();
  EXPECT_EQ(DrawnVertices(), 6u) << "the one hidden by the layout";

  // More siblings than the walk reads ahead, so that the skipped ones are passed over in turn.
  constexpr int kCopies = 40;
  for (int i = 0; i < kCopies; ++i) Instantiate(i % 2 == 0 ? shown : hidden, row);
  EXPECT_EQ(DrawnVertices(), 6u * (1 + kCopies / 2)) << "a copy is hidden as its original is";

  hidden->SetActive(true);
  shown->SetActive(false);
  EXPECT_EQ(DrawnVertices(), 6u * (1 + kCopies / 2)) << "one shown, one hidden";
  for (const Ref<Transform>& child : std::vector(row->children()))
    child->gameObject()->SetActive(false);
  EXPECT_EQ(DrawnVertices(), 0u);
  row->GetChild(kCopies + 1)->gameObject()->SetActive(true);
  EXPECT_EQ(DrawnVertices(), 6u) << "the last one shown again";
}

}  // namespace
