// An object's pictures are drawn wherever they stand among its other components, as they come and
// go: the walk reads only as far as its last draw component.
#include <functional>

#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/draw_order.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raycast.h"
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

/// Two rows of pictures, each of them six vertices.
constexpr const char* kTwoRows = R"(<Panel name="Rows" size="400 400">
  <Panel name="Row" size="400 10"><Image name="Shown" size="10 10"/><Image name="Hidden" size="10 10" active="false"/></Panel>
  <Panel name="Other" size="400 10"/>
</Panel>)";

TEST_F(DrawComponentsTest, EveryShownPictureOfManySiblingsIsDrawnWhateverHidesMovesOrCopiesThem) {
  ShowXml(kTwoRows);
  const Ref<Transform> rows = GameObject::Find("Rows")->transform();
  const Ref<Transform> row = rows->Find("Row");
  const Ref<Transform> other = rows->Find("Other");
  const Ref<GameObject> shown = row->Find("Shown")->gameObject();
  const Ref<GameObject> hidden = row->Find("Hidden")->gameObject();
  const auto child = [&](int index) { return row->GetChild(index)->gameObject(); };
  // More siblings than the walk reads ahead, so that the hidden ones are passed over in turn.
  constexpr int kCopies = 40;
  const struct {
    const char* step;
    std::function<void()> apply;
  } steps[] = {
      {"the one hidden by the layout", [] {}},
      {"copies hidden as their originals are",
       [&] {
         for (int i = 0; i < kCopies; ++i) Instantiate(i % 2 == 0 ? shown : hidden, row);
       }},
      {"all shown",
       [&] {
         for (const Ref<Transform>& each : row->children()) each->gameObject()->SetActive(true);
       }},
      {"the first hidden, the second shown",
       [&] {
         shown->SetActive(false);
         hidden->SetActive(true);
       }},
      {"all hidden",
       [&] {
         for (const Ref<Transform>& each : std::vector(row->children()))
           each->gameObject()->SetActive(false);
       }},
      {"the last shown again", [&] { child(kCopies + 1)->SetActive(true); }},
      {"a shown one first of all", [&] { child(kCopies + 1)->transform()->SetAsFirstSibling(); }},
      {"a shown one to the other row and a hidden one after it",
       [&] {
         child(0)->transform()->SetParent(other, false);
         child(0)->transform()->SetParent(other, false);
       }},
      {"the two shown, back at the end of the first row",
       [&] {
         for (const Ref<Transform>& each : std::vector(other->children())) {
           each->gameObject()->SetActive(true);
           each->SetParent(row, false);
         }
       }},
      {"the last destroyed", [&] { DestroyImmediate(child(row->childCount() - 1)); }},
      {"a hidden one destroyed", [&] { DestroyImmediate(child(0)); }},
      {"the whole row copied, hidden pictures and all",
       [&] { Instantiate(row->gameObject(), rows); }},
      // The walk starts past the first ones it found hidden, as a chart's judged notes are.
      {"the first ones hidden and drawn, then one of them shown again",
       [&] {
         for (int i = 0; i < kCopies / 2; ++i) child(i)->SetActive(false);
         DrawnVertices();
         child(kCopies / 4)->SetActive(true);
       }},
      {"one before a hidden one destroyed, and that one shown",
       [&] {
         const Ref<GameObject> later = child(kCopies / 4 - 1);
         DrawnVertices();
         DestroyImmediate(child(0));
         later->SetActive(true);
       }},
      {"a hidden one moved to the front and shown",
       [&] {
         const Ref<GameObject> last = child(row->childCount() - 1);
         last->SetActive(false);
         DrawnVertices();
         last->transform()->SetAsFirstSibling();
         last->SetActive(true);
       }},
  };
  for (const auto& [step, apply] : steps) {
    apply();
    const size_t pictures = rows->GetComponentsInChildren<Image>().size();
    EXPECT_EQ(DrawnVertices(), 6u * pictures) << step;
  }
}

/// Whether the walk that drawing and hit testing share holds `graphic`.
bool Walked(const Ref<Image>& graphic) {
  DrawOrder order;
  order.Collect();
  return std::ranges::any_of(order.items(),
                             [&](const DrawOrder::Item& item) { return item.graphic == graphic; });
}

// A picture faded out that takes no hits, such as a mark's ring whose clip has ended while its
// word still rises, is left out of the walk and the pass; the rest of the screen is as before.
TEST_F(DrawComponentsTest, APictureThatShowsNothingLeavesTheWalkUnlessItTakesHitsOrHoldsAShownOne) {
  ShowXml(R"(<Panel size="600 200">
    <Image name="Faded" pos="-200 0" size="100 100" raycastTarget="false"><CanvasGroup alpha="0"/></Image>
    <Image name="Hittable" pos="0 0" size="100 100"><CanvasGroup alpha="0"/></Image>
    <Image name="Holder" pos="200 0" size="100 100" raycastTarget="false"><CanvasGroup alpha="0"/>
      <Image name="Shown" size="50 50"><CanvasGroup ignoreParentGroups="true"/></Image>
    </Image>
  </Panel>)");
  const Ref<Image> faded = Find<Image>("Faded"), hittable = Find<Image>("Hittable");
  EXPECT_FALSE(Walked(faded)) << "neither drawn nor hit";
  EXPECT_FALSE(Walked(Find<Image>("Holder"))) << "neither drawn nor hit, though it holds another";
  EXPECT_TRUE(Walked(Find<Image>("Shown"))) << "below one that shows nothing, shown itself";
  EXPECT_EQ(DrawnVertices(), 6u) << "only the shown one is drawn";

  ASSERT_TRUE(Walked(hittable)) << "transparent, it still takes hits";
  const std::vector<VisibleGraphic> seen = VisibleGraphics();
  const auto where = std::ranges::find(seen, hittable, &VisibleGraphic::graphic);
  ASSERT_NE(where, seen.end());
  const std::vector<RaycastHit> hits = Raycast(where->screenRect.center());
  EXPECT_TRUE(std::ranges::any_of(hits, [&](const RaycastHit& hit) {
    return hit.graphic == hittable;
  })) << "a tap finds it";

  faded->GetComponent<CanvasGroup>()->alpha = 1;
  EXPECT_TRUE(Walked(faded)) << "shown again";
  EXPECT_EQ(DrawnVertices(), 12u);
}

}  // namespace
