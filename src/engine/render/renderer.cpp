#include "engine/render/renderer.h"

#include <span>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

class FrameDrawer {
 public:
  Device& device() {
    if (!device_) device_ = std::make_unique<Device>();
    return *device_;
  }

  RenderTexture& screen() {
    if (!screen_ || screen_->size() != Screen::size()) {
      screen_ = New<RenderTexture>(Screen::width(), Screen::height());
    }
    return *screen_;
  }

  bool DrawFrame() {
    std::swap(frame_, last_);
    builder_.Build(screen(), frame_);
    const bool texturesHold =
        std::exchange(lastIsDrawn_, false) &&
        frame_.toTextures().size() == last_.toTextures().size() &&
        CountUnchanged(frame_.toTextures(), last_.toTextures()) == frame_.toTextures().size();
    const std::span<const Pass> passes = frame_.toScreen();
    const size_t unchanged = texturesHold ? CountUnchanged(passes, last_.toScreen()) : 0;
    const bool changed = unchanged < std::max(passes.size(), last_.toScreen().size());
    if (!texturesHold) DrawTextures(frame_.toTextures());
    if (changed) DrawScreen(passes, unchanged);
    device().FreeUnusedTextures();
    lastIsDrawn_ = true;
    return changed;
  }

  void DrawCamera(Camera& camera) {
    Pass pass;
    builder_.BuildAlone(camera, camera.targetTexture ? *camera.targetTexture : screen(), pass);
    DrawTextures({&pass, 1});
    lastIsDrawn_ = false;
  }

  void ReleaseDevice() {
    device_.reset();
    lastIsDrawn_ = false;
  }

 private:
  size_t CountUnchanged(std::span<const Pass> now, std::span<const Pass> before) {
    size_t count = 0;
    while (count < now.size() && count < before.size() && now[count] == before[count] &&
           device().HoldsTexturesOf(now[count])) {
      ++count;
    }
    return count;
  }

  void DrawTextures(std::span<const Pass> passes) {
    for (const Pass& pass : passes) device().Clear(*pass.target, Color::Clear());
    for (const Pass& pass : passes) device().Draw(pass);
  }

  /// When a dialog moves over a still, blurred screen, the blur's last step restores all of that.
  void DrawScreen(std::span<const Pass> passes, size_t unchanged) {
    size_t next = unchanged;
    while (next > 0 && !EndsWithReplacement(passes[next - 1])) --next;
    if (next > 0) {
      device().Run(passes[next - 1].steps.back());
    } else {
      device().Clear(*screen_, Color::Black());
    }
    for (const Pass& pass : passes.subspan(next)) device().Draw(pass);
  }

  static bool EndsWithReplacement(const Pass& pass) {
    return !pass.steps.empty() && pass.steps.back().target == pass.target &&
           pass.steps.back().opacity >= 1;
  }

  std::unique_ptr<Device> device_;
  Ref<RenderTexture> screen_;
  FrameBuilder builder_;
  FramePasses frame_;
  FramePasses last_;
  bool lastIsDrawn_ = false;
};

void Unpremultiply(Bitmap& bitmap) {
  uint8_t* end = bitmap.pixels.data() + bitmap.pixels.size();
  for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = std::min(pixel[i] * 255 / pixel[3], 255);
  }
}

}  // namespace

bool Renderer::DrawFrame() { return Global<FrameDrawer>().DrawFrame(); }

Bitmap Renderer::Capture() {
  FrameDrawer& drawer = Global<FrameDrawer>();
  drawer.DrawFrame();
  Bitmap picture = drawer.device().Read(drawer.screen());
  for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  picture.format = PixelFormat::Opaque;
  return picture;
}

Ref<Texture> Renderer::CaptureTexture() { return New<Texture>(Capture()); }

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile) {
  WriteFile(pngFile, Capture().EncodePng());
}

void Renderer::DrawCamera(Camera& camera) { Global<FrameDrawer>().DrawCamera(camera); }

Bitmap Renderer::ReadPixels(RenderTexture& texture) {
  DrawFrame();
  Bitmap picture = Global<FrameDrawer>().device().Read(texture);
  Unpremultiply(picture);
  return picture;
}

void Renderer::UseWindowContext() { Global<FrameDrawer>().device(); }

void Renderer::Present() {
  FrameDrawer& drawer = Global<FrameDrawer>();
  drawer.device().Present(drawer.screen(), Screen::rectInWindow(), Screen::windowSize());
}

void Renderer::ReleaseDevice() { Global<FrameDrawer>().ReleaseDevice(); }

}  // namespace engine
