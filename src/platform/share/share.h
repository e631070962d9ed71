#pragma once

#include <string>

#include "content/bundles/asset_bundle_error.h"
#include "core/prelude.h"
#include "core/ui/ui_base.h"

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
  /// Renders a copy of `target` through `camera` into `fileName` in the data folder and shares
  /// it. A width or height below 1 is that of the graphic's picture.
  static Step ShareTexture(Ref<GameObject> target, Ref<engine::Camera> camera, std::string msg,
                           std::string fileName, int w, int h, int textureHeight);
  /// Fetches a movie from a web address first, through the content download, which gives up after
  /// its time without progress; a newer fetch cancels an older one, whose `onError` then hears
  /// Cancel. `onError` hears why a fetch failed, and then nothing is shared.
  static Step ShareMovie(std::string path, std::string text,
                         Action<AssetBundles::AssetBundleError> onError);
  /// Hands the file to the share sheet, then tells the server.
  static void ShareExecute(const Path& filePath, std::string_view text, std::string_view mimeType);
  static void OnFinish();
  /// The last share has been handed over and reported.
  static bool IsFinished();
  /// Where the share sheet put the last file; empty before the first.
  static Path LastShared();
};

/// Shares a card's movie by card code.
class MovieShare {
 public:
  /// The movie a card share sends: the card's own or its animated still's.
  enum cardShareType { MovieStillCardLSize = 0, MovieStill = 1 };
  /// By `type`, a `cardShareType`.
  static constexpr std::array<std::string_view, 2> filePathFormats = {
      "movie/{0}/MovieStillCard_{0}_{1}.mp4", "movie/{0}/MovieStill_{0}_{1}.mp4"};

  /// With the loading overlay; a failed fetch is told in a dialog. An empty text is the
  /// server's own for shares.
  static Step CardMovieShare(std::string cardCode, int imageNo, int type, std::string text);
};

/// Renders a camera into a picture file.
class CameraCapture {
 public:
  /// `size` is the half-height of the orthographic view. The picture is always opaque.
  static Step SaveCapture(Path savePath, Ref<engine::Camera> camera, int w, int h, float size);
};

}  // namespace OrbisUtil::Share

namespace TAVRO::Common {

/// The logo and copyright line stamped onto a shared picture. It lies hidden in the picture's
/// template; the share switches it on in its copy and takes the picture's size from its rectangle.
class ShareLogo : public UIBase {
 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textCopyRight;
  FIELDS(ShareLogo, textCopyRight)
};

}  // namespace TAVRO::Common
