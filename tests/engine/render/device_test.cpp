// A busy frame reaches the driver in parts, so the driver holds a few thousand triangles at a time
// rather than all of them, and the picture is what one part would have drawn.
#include "engine/render/gl/device.h"

#include "tests/support/engine_test.h"

namespace {

class DeviceTest : public EngineTest {};

/// One batch of a square each, in clip space, the last one red over blue ones.
Pass SquaresOneOverAnother(RenderTexture& target, int count) {
  Pass pass;
  pass.target = &target;
  pass.view.viewport = Rect{0, 0, float(target.width()), float(target.height())};
  pass.background = Color::Clear();
  for (int square = 0; square < count; ++square) {
    const Color color = square + 1 == count ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
    const int first = static_cast<int>(pass.vertices.size());
    for (const Vec2 corner :
         {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      pass.vertices.push_back({Vec3(corner * 0.5f, 0), Vec2(0), color});
    }
    Batch batch;
    batch.state.opaque = true;
    batch.state.scissor = pass.view.viewport;
    batch.firstVertex = first;
    batch.vertexCount = 6;
    pass.batches.push_back(batch);
  }
  return pass;
}

// The driver draws a frame while the next one is given to it: the two together stay within bounds.
TEST_F(DeviceTest, FramesOfManyTrianglesReachTheDriverInPartsAndDrawInOrder) {
  const Ref<RenderTexture> target = New<RenderTexture>(64, 64);
  Device device;
  constexpr int kSquares = 10 * Device::kVerticesPerPart / 6;
  const Pass pass = SquaresOneOverAnother(*target, kSquares);
  for (int frame = 0; frame < 3; ++frame) {
    device.Draw(pass);
    device.EndFrame();
  }
  // Each part may end with the batch that took it past its size.
  EXPECT_LE(device.mostVerticesQueued(), 2 * (Device::kVerticesPerPart + 6));
  const Bitmap picture = device.Read(*target);
  EXPECT_EQ(picture.GetPixel(32, 32), Color(1, 0, 0, 1));
  EXPECT_EQ(picture.GetPixel(2, 2), Color::Clear());
}

}  // namespace
