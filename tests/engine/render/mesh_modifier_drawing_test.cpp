// The screen shows a graphic as its enabled mesh modifiers leave it, and only those of its object.
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/shadow.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_passes.h"

namespace {

/// Six for each plain picture, twelve for one that casts a shadow.
size_t VerticesOnScreen() {
  return SumOverScreenPasses([](const Pass& pass) { return pass.vertices.size(); });
}

using MeshModifierDrawingTest = EngineTest;

TEST_F(MeshModifierDrawingTest, OnlyTheEnabledModifiersOfAGraphicsOwnObjectChangeWhatIsDrawn) {
  ShowXml(R"(
    <Panel size="400 200">
      <Image name="Cast" pos="-100 0" size="100 100"><Shadow/></Image>
      <Image name="Plain" pos="100 0" size="100 100"/>
    </Panel>)");
  const Ref<Shadow> shadow = Find<Shadow>("Cast");
  ASSERT_TRUE(shadow);
  EXPECT_EQ(VerticesOnScreen(), 12u + 6u) << "the shadow drawn, and only under its own picture";
  shadow->SetEnabled(false);
  EXPECT_EQ(VerticesOnScreen(), 6u + 6u) << "a disabled shadow is not drawn";
  shadow->SetEnabled(true);
  EXPECT_EQ(VerticesOnScreen(), 12u + 6u) << "drawn again at once when enabled again";
  Find<Image>("Plain")->gameObject()->AddComponent<Shadow>();
  EXPECT_EQ(VerticesOnScreen(), 12u + 12u) << "one added to the other picture is drawn too";
}

}  // namespace
