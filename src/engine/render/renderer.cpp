#include "engine/render/renderer.h"

#include <algorithm>
#include <span>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// In pixels, how far corners may have moved before a frame is drawn again. Slow drifts, such as a
/// character's breathing, then cost a few draws a second instead of one each frame, and what the
/// screen shows lags by no more than this.
constexpr float kUnseenShift = 0.25f;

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

  /// Unless `exact`, a frame that looks like the last one drawn is not drawn.
  bool DrawFrame(bool exact) {
    builder_.Build(screen(), frame_);
    if (!exact && lastIsDrawn_ && LooksAlike(frame_.toTextures(), last_.toTextures()) &&
        LooksAlike(frame_.toScreen(), last_.toScreen())) {
      return false;
    }
    const bool lastShown = std::exchange(lastIsDrawn_, false);
    redrawn_.clear();
    if (lastShown && frame_.toTextures().size() == last_.toTextures().size() &&
        TargetsDiffer(frame_.toTextures())) {
      DrawTextureChanges();
    } else {
      DrawTextures(frame_.toTextures());
    }
    const bool changed = DrawScreen(lastShown);
    device().FreeUnusedTextures();
    device().EndFrame();
    // What was drawn is what later frames are compared with.
    std::swap(frame_, last_);
    lastIsDrawn_ = true;
    return changed;
  }

  bool ShowsNothing() const {
    return !lastIsDrawn_ || std::ranges::all_of(last_.toScreen(), [](const Pass& pass) {
      return !pass.background && pass.batches.empty() && pass.meshes.empty() && pass.steps.empty();
    });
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
  bool LooksAlike(std::span<const Pass> now, std::span<const Pass> drawn) {
    if (now.size() != drawn.size()) return false;
    for (size_t i = 0; i < now.size(); ++i) {
      if (!engine::LooksAlike(now[i], drawn[i], kUnseenShift) ||
          !device().HoldsTexturesOf(now[i])) {
        return false;
      }
    }
    return true;
  }

  /// Each camera clears only its own viewport, so that cameras can share a texture.
  void DrawTextures(std::span<const Pass> passes) {
    for (const Pass& pass : passes) ClearViewport(pass);
    for (const Pass& pass : passes) device().Draw(pass);
    for (const Pass& pass : passes) redrawn_.push_back({pass.target, std::nullopt});
  }

  /// Each texture that a camera of its own draws takes only what changed in it, such as a puppet
  /// that breathes, and so do the textures drawn from it. One that changed too little to see is
  /// left as it was, even when the screen changes.
  void DrawTextureChanges() {
    const std::span<const Pass> passes = frame_.toTextures();
    std::vector<size_t> kept;
    for (size_t i = 0; i < passes.size(); ++i) {
      const Pass& pass = passes[i];
      const Pass& drawn = last_.toTextures()[i];
      const bool held = device().HoldsTexturesOf(pass);
      if (held && engine::LooksAlike(pass, drawn, kUnseenShift) && !Reads(pass, redrawn_)) {
        kept.push_back(i);
        continue;
      }
      std::optional<std::vector<Rect>> areas =
          held ? ChangedAreasOf({&pass, 1}, {&drawn, 1}, redrawn_) : std::nullopt;
      if (areas && !DrawsLessWithin({&pass, 1}, *areas)) areas.reset();
      if (areas) {
        for (const Rect& area : *areas) device().Clear(*pass.target, Color::Clear(), area);
        device().DrawWithin(pass, *areas);
      } else {
        ClearViewport(pass);
        device().Draw(pass);
      }
      redrawn_.push_back({pass.target, std::move(areas)});
    }
    for (const size_t index : kept) frame_.KeepTexturePass(index, last_);
  }

  void ClearViewport(const Pass& pass) {
    device().Clear(*pass.target, Color::Clear(), pass.view.viewport);
  }

  static bool TargetsDiffer(std::span<const Pass> passes) {
    for (size_t i = 0; i < passes.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (passes[i].target == passes[j].target) return false;
      }
    }
    return true;
  }

  /// Returns false when the screen already showed this.
  bool DrawScreen(bool lastShown) {
    const std::span<const Pass> passes = frame_.toScreen();
    const std::span<const Pass> drawn = last_.toScreen();
    size_t unchanged = 0;
    while (lastShown && unchanged < std::min(passes.size(), drawn.size()) &&
           passes[unchanged] == drawn[unchanged] && device().HoldsTexturesOf(passes[unchanged]) &&
           !Reads(passes[unchanged], redrawn_)) {
      ++unchanged;
    }
    if (unchanged == std::max(passes.size(), drawn.size())) return false;
    const std::optional<std::vector<Rect>> areas = lastShown && HoldsTexturesOf(passes)
                                                       ? ChangedAreasOf(passes, drawn, redrawn_)
                                                       : std::nullopt;
    if (areas && DrawsLessWithin(passes, *areas)) {
      DrawScreenWithin(passes, *areas);
    } else {
      DrawScreenFrom(passes, unchanged);
    }
    return true;
  }

  /// When a dialog moves over a still, blurred screen, the blur's last step restores all of that.
  void DrawScreenFrom(std::span<const Pass> passes, size_t unchanged) {
    size_t next = unchanged;
    while (next > 0 && !EndsWithReplacement(passes[next - 1])) --next;
    if (next > 0) {
      device().Run(passes[next - 1].steps.back());
    } else if (passes.empty() || !CoversScreen(passes.front())) {
      device().Clear(*screen_, Color::Black());
    }
    for (const Pass& pass : passes.subspan(next)) device().Draw(pass);
  }

  /// For a change confined to a part of the screen, such as a breathing character, which costs a
  /// software driver far less than the whole. The areas do not overlap, so each pass may draw
  /// into all of them in turn.
  void DrawScreenWithin(std::span<const Pass> passes, std::span<const Rect> areas) {
    if (passes.empty() || !CoversScreen(passes.front())) {
      for (const Rect& area : areas) device().Clear(*screen_, Color::Black(), area);
    }
    for (const Pass& pass : passes) device().DrawWithin(pass, areas);
  }

  bool HoldsTexturesOf(std::span<const Pass> passes) {
    return std::ranges::all_of(passes,
                               [this](const Pass& pass) { return device().HoldsTexturesOf(pass); });
  }

  /// Whether the pass paints every pixel of the screen before anything else of it, so that the
  /// black behind it never shows.
  bool CoversScreen(const Pass& pass) {
    return (pass.background || pass.fillsViewport) &&
           pass.view.viewport == Rect::FromCorners(Vec2(0), screen().size());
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
  /// This frame's targets whose picture changed.
  std::vector<Redrawn> redrawn_;
};

}  // namespace

bool Renderer::DrawFrame() { return Global<FrameDrawer>().DrawFrame(false); }

bool Renderer::ShowsNothing() { return Global<FrameDrawer>().ShowsNothing(); }

Bitmap Renderer::Capture() {
  FrameDrawer& drawer = Global<FrameDrawer>();
  drawer.DrawFrame(true);
  Bitmap picture = drawer.device().Read(drawer.screen());
  for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  picture.format = PixelFormat::Opaque;
  return picture;
}

// Copied on the device: reading the screen back and sending it up again cost the first frame of
// an app opened from the home 40 to 117 ms.
Ref<Texture> Renderer::CaptureTexture() {
  FrameDrawer& drawer = Global<FrameDrawer>();
  drawer.DrawFrame(true);
  return drawer.device().CopyOpaque(drawer.screen());
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile) {
  WriteFile(pngFile, Capture().EncodePng());
}

void Renderer::DrawCamera(Camera& camera) { Global<FrameDrawer>().DrawCamera(camera); }

Bitmap Renderer::ReadPixels(RenderTexture& texture) {
  Global<FrameDrawer>().DrawFrame(true);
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
