// Canvases on named sorting layers draw in the layers' order, and only within a layer by their
// own order: a share dialog on "ModalFront" lies over any dialog on "Modal".
#include "engine/render/renderer.h"
#include "engine/ui/graphics/canvas.h"
#include "tests/support/engine_test.h"

namespace {

using SortingLayerTest = EngineTest;

TEST_F(SortingLayerTest, ALaterLayerDrawsOverAnEarlierOneWhateverTheirOrders) {
  ShowXml(R"(<Panel anchor="fill">
      <Panel name="Front" size="400 400" color="#20C040"><Canvas/></Panel>
      <Panel name="Modal" size="400 400" color="#D03030"><Canvas sortingLayerName="Modal" sortingOrder="50"/></Panel>
      <Panel name="Plain" size="400 400" color="#3040D0"><Canvas sortingOrder="1000"/></Panel>
    </Panel>)");
  const struct {
    const char* front;
    const char* plain;
    Color top;
  } cases[] = {{"ModalFront", "Default", Color(0x20 / 255.f, 0xC0 / 255.f, 0x40 / 255.f)},
               {"Notice", "Default", Color(0xD0 / 255.f, 0x30 / 255.f, 0x30 / 255.f)},
               {"Notice", "Loading", Color(0x30 / 255.f, 0x40 / 255.f, 0xD0 / 255.f)}};
  for (const auto& [front, plain, top] : cases) {
    Find<Canvas>("Front")->sortingLayerName = front;
    Find<Canvas>("Plain")->sortingLayerName = plain;
    driver.Frames();
    const Color shown = Renderer::Capture().GetPixel(960, 540);
    EXPECT_NEAR(shown.r, top.r, 0.01f) << front << " over " << plain;
    EXPECT_NEAR(shown.b, top.b, 0.01f) << front << " over " << plain;
  }
  EXPECT_GT(SortingLayerIndex("ModalFront"), SortingLayerIndex("Modal"));
}

}  // namespace
