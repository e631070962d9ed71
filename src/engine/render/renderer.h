#pragma once

#include <filesystem>

#include "engine/render/texture.h"

namespace engine {

class Camera;

/// Draws what the cameras see. Nothing happens, and no device exists, until a picture is asked for.
/// Without a window the renderer makes its own OpenGL context, and throws when it cannot.
class Renderer {
 public:
  /// Brings the picture of the screen up to date. Returns false, having drawn nothing, when it
  /// already was.
  static bool DrawFrame();
  /// Whether the screen's picture holds nothing but the black behind every camera: no camera
  /// clears it to a colour and nothing is drawn on it.
  static bool ShowsNothing();

  /// The screen as it looks now.
  static Bitmap Capture();
  /// The same as a picture, opaque, that stays on the device until the device goes.
  static Ref<Texture> CaptureTexture();
  static void SaveScreenshot(const std::filesystem::path& pngFile);

  /// Draws one camera into its target at once, even a disabled one.
  static void DrawCamera(Camera& camera);
  /// What the cameras have drawn into `texture`, the present frame included.
  static Bitmap ReadPixels(RenderTexture& texture);

  /// For a host with a window: call UseWindowContext once its OpenGL ES 3 context is current,
  /// Present before each swap of buffers, and ReleaseDevice before deleting the context.
  static void UseWindowContext();
  static void Present();
  static void ReleaseDevice();
};

}  // namespace engine
