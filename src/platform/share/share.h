#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Camera;
}

namespace OrbisUtil::Share {

/// Shares pictures of the game. The desktop's share sheet keeps a copy of each picture in the
/// "shared" folder of the data folder. Every share is reported to the server.
class Share {
 public:
  static constexpr std::string_view kScreenshotName = "screenshot.png";

  /// Captures the screen as it is and shares it.
  static Step ShareScreenShot(std::string msg);
  /// Hands the file to the share sheet, then tells the server.
  static void ShareExecute(const Path& filePath, std::string_view text, std::string_view mimeType);
  static void OnFinish();
  /// The last share has been handed over and reported.
  static bool IsFinished();
  /// Where the share sheet put the last file; empty before the first.
  static Path LastShared();
};

/// Renders a camera into a picture file.
class CameraCapture {
 public:
  /// `size` is the half-height of the orthographic view. The picture is always opaque.
  static Step SaveCapture(Path savePath, Ref<engine::Camera> camera, int w, int h, float size);
};

}  // namespace OrbisUtil::Share
