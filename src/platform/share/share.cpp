#include "platform/share/share.h"

#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "net/api/user.h"
#include "platform/analytics/log_file.h"

namespace OrbisUtil::Share {
namespace {

struct ShareState {
  bool isFinished = false;
  Path lastShared;
};

ShareState& State() { return Global<ShareState>(); }

Path SharedFolder() { return engine::DataDir() / "shared"; }

void MakeOpaque(engine::Bitmap& picture) {
  if (picture.bytesPerPixel() != 4) return;
  for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
}

}  // namespace

bool Share::IsFinished() { return State().isFinished; }
Path Share::LastShared() { return State().lastShared; }

Step Share::ShareScreenShot(std::string msg) {
  const Path path = engine::DataDir() / kScreenshotName;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  engine::Bitmap picture = engine::Renderer::Capture();
  MakeOpaque(picture);
  WriteFile(path, picture.EncodePng());
  co_await Until([path] { return std::filesystem::exists(path); });
  ShareExecute(path, msg, "image/png");
}

void Share::ShareExecute(const Path& filePath, std::string_view text, std::string_view mimeType) {
  State().isFinished = false;
  std::error_code failed;
  std::filesystem::create_directories(SharedFolder(), failed);
  const Path copy =
      SharedFolder() / fmt::format("{}{}", DateTime::UtcNow().ToString("yyyyMMdd_HHmmss"),
                                   filePath.extension().string());
  std::filesystem::copy_file(filePath, copy, std::filesystem::copy_options::overwrite_existing,
                             failed);
  if (failed)
    throw std::runtime_error(
        fmt::format("could not share {}: {}", filePath.string(), failed.message()));
  State().lastShared = copy;
  TAVRO::Util::LogFile("share.log")
      .Write(fmt::format("{} {} \"{}\"", mimeType, copy.string(), text));
  OnFinish();
}

void Share::OnFinish() {
  New<TAVRO::Network::Api::UserShare>()->Send(false);
  State().isFinished = true;
}

Step CameraCapture::SaveCapture(Path savePath, Ref<engine::Camera> camera, int w, int h,
                                float size) {
  if (!camera) co_return;
  const Ref<engine::RenderTexture> target = New<engine::RenderTexture>(w, h);
  const Ref<engine::RenderTexture> kept = camera->targetTexture;
  camera->targetTexture = target;
  camera->orthographic = true;
  camera->orthographicSize = size;
  engine::Renderer::DrawCamera(*camera);
  co_await EndOfFrame();
  engine::Bitmap picture = engine::Renderer::ReadPixels(*target);
  camera->targetTexture = kept;
  MakeOpaque(picture);
  WriteFile(savePath, picture.EncodePng());
}

}  // namespace OrbisUtil::Share
