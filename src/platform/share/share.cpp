#include "platform/share/share.h"

#include "content/bundles/www.h"
#include "content/localize/localize_manager.h"
#include "content/movie/movie_player.h"
#include "data/service/server_setting_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/api/user.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace OrbisUtil::Share {
namespace {

using AssetBundles::AssetBundleError;

struct ShareState {
  bool isFinished = false;
  Path lastShared;
  /// The movie being fetched. Its share holds it too, so that a newer share can cancel it while
  /// the older one still waits on it.
  OptionalRef<AssetBundles::WWW> www;
};

ShareState& State() { return Global<ShareState>(); }

Path SharedFolder() { return engine::DataDir() / "shared"; }

// The camera's view in the capture, in half-heights of world units.
constexpr float kCaptureHalfHeight = 1;

/// Puts a copy of `target` on the first canvas below the camera, sized as the picture is asked.
Ref<GameObject> PlaceCopy(const Ref<GameObject>& target, const Ref<Canvas>& canvas,
                          const Ref<engine::Camera>& camera) {
  const Ref<GameObject> copy = Instantiate(target, canvas->transform());
  const Ref<Transform> placed = copy->transform();
  placed->SetLocalPosition(Vec3(0));
  placed->localEulerAngles = Vec3(0);
  placed->localScale = Vec3(1);
  // Each object is drawn by the cameras of its own layer, so the whole copy takes the camera's.
  for (const Ref<Transform>& part : copy->GetComponentsInChildren<Transform>(true))
    part->gameObject()->layer = camera->gameObject()->layer;
  if (copy->GetComponent<Graphic>()) {
    placed->anchorMin = Vec2(0);
    placed->anchorMax = Vec2(1);
    placed->sizeDelta = Vec2(0);
    placed->anchoredPosition = Vec2(0);
  }
  return copy;
}

/// The size of the picture that the copy's graphic shows. A graphic that shows none, a plain shape,
/// has the original's size on its screen, where it would otherwise have none and the capture fail.
Vec2 MainTextureSize(const Ref<GameObject>& copy, Vec2 ownSize) {
  if (const Ref<RawImage> raw = copy->GetComponent<RawImage>(); raw && raw->texture)
    return raw->texture->size();
  if (const Ref<Image> image = copy->GetComponent<Image>(); image && image->sprite)
    return image->sprite->texture->size();
  return ownSize;
}

void MakeOpaque(engine::Bitmap& picture) {
  if (picture.bytesPerPixel() != 4) return;
  for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
}

/// The shared copy's extension: the file's own, or, for a file kept without one (the picture
/// cache's), the one its type gives, so that the copy opens as what it is.
std::string ExtensionOf(const Path& file, std::string_view mimeType) {
  if (file.has_extension()) return file.extension().string();
  if (mimeType == "image/png") return ".png";
  if (mimeType == "video/mp4") return ".mp4";
  return "";
}

}  // namespace

bool Share::IsFinished() { return State().isFinished; }
Path Share::LastShared() { return State().lastShared; }

Step Share::ShareScreenShot(std::string msg) {
  const Path path = engine::DataDir() / kScreenshotName;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  engine::Bitmap picture = engine::Renderer::Capture();
  MakeOpaque(picture);  // The screen's alpha is what blending left there, not a transparency.
  WriteFile(path, picture.EncodePng());
  co_await Until([path] { return std::filesystem::exists(path); });
  ShareExecute(path, msg, "image/png");
}

Step Share::ShareTexture(Ref<GameObject> target, Ref<engine::Camera> camera, std::string msg,
                         std::string fileName, int w, int h, int textureHeight) {
  if (!target || !camera) co_return;
  camera->gameObject()->SetActive(true);
  const Ref<Canvas> canvas = camera->GetComponentInChildren<Canvas>(true);
  if (!canvas) co_return;
  const Ref<GameObject> copy = PlaceCopy(target, canvas, camera);
  // Read now: the copy is stretched over the canvas, and the screen that shows the original may
  // close while the copy is laid out.
  const Vec2 ownSize = target->transform()->rect().size();
  if (const Ref<TAVRO::Common::ShareLogo> logo =
          copy->GetComponentInChildren<TAVRO::Common::ShareLogo>(true)) {
    logo->gameObject()->SetActive(true);
    const Vec2 size = logo->transform()->rect().size();
    w = static_cast<int>(std::round(size.x));
    h = static_cast<int>(std::round(size.y));
    // The copy keeps its own size, and the logo hangs below it: the copy moves so that the
    // logo's rectangle is what the picture holds. Stretched over a picture of the logo's shape,
    // the card would come out squashed.
    const Ref<Transform> placed = copy->transform();
    placed->anchorMin = placed->anchorMax = Vec2(0.5f);
    placed->sizeDelta = ownSize;
    if (textureHeight > 0)
      placed->anchoredPosition.y = (size.y - static_cast<float>(textureHeight)) / 2;
  }
  const Vec2 textureSize = MainTextureSize(copy, ownSize);
  if (w < 1) w = static_cast<int>(std::round(textureSize.x));
  if (h < 1) h = static_cast<int>(std::round(textureSize.y));
  w = std::max(w, 1);
  h = std::max(h, 1);
  // Laid out as it is pictured, one canvas unit a pixel of the picture: on the screen's canvas the
  // copy's texts and marks would come out shrunk against its stretched frame.
  const Ref<engine::RenderTexture> kept = camera->targetTexture;
  const Ref<engine::RenderTexture> layout = New<engine::RenderTexture>(w, h);
  canvas->referenceResolution = Vec2(static_cast<float>(w), static_cast<float>(h));
  camera->orthographic = true;
  camera->orthographicSize = kCaptureHalfHeight;
  camera->targetTexture = layout;
  co_await NextFrame();
  if (!copy || !camera) {  // The screen that holds the camera closed meanwhile.
    Destroy(layout);
    co_return;
  }
  const Path path = engine::DataDir() / fileName;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  co_await CameraCapture::SaveCapture(path, camera, w, h, kCaptureHalfHeight);
  Destroy(layout);
  if (camera) camera->targetTexture = kept;
  ShareExecute(path, msg, "image/png");
  Destroy(copy);
  if (camera) camera->gameObject()->SetActive(false);
}

Step Share::ShareMovie(std::string path, std::string text, Action<AssetBundleError> onError) {
  Path localPath = path;
  if (path.starts_with("http")) {
    OptionalRef<AssetBundles::WWW>& www = State().www;
    if (www) www->Cancel();
    localPath = OrbisUtil::LocalConfig::GetLocalPath(path);
    // The cached download keeps this in the copy's sidecar: the copy stays current until the
    // content version changes.
    const engine::Hash128 version =
        OrbisUtil::LocalConfig::TextHash(path + TAVRO::Network::ServerConfig::Version());
    const Ref<AssetBundles::WWW> fetch = AssetBundles::WWW::Download(path, localPath, version);
    www = fetch;
    co_await fetch;
    const AssetBundleError error = fetch->Error();
    fetch->Dispose();
    if (www.get() == fetch.get()) www = nullptr;
    if (error != AssetBundleError::None) {
      onError(error);
      co_return;
    }
  }
  ShareExecute(localPath, text, "video/mp4");
}

Step MovieShare::CardMovieShare(std::string cardCode, int imageNo, int type, std::string text) {
  using TAVRO::Common::Loading::LoadingManager;
  using TAVRO::Localize::LocalizeManager;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const std::string url = TAVRO::Network::ServerConfig::AssetUrl() +
                          fmt::format(fmt::runtime(filePathFormats.at(type)), cardCode, imageNo);
  if (text.empty()) {
    text = TAVRO::Data::ServerSettingManager::GetTextValue(
        TAVRO::Network::ServerSettingType::DefaultShare);
  }
  auto error = std::make_shared<AssetBundleError>(AssetBundleError::None);
  co_await Share::ShareMovie(url, text,
                             {kNoOwner, [error](AssetBundleError why) { *error = why; }});
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (*error == AssetBundleError::None) co_return;
  TAVRO::Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(
      fmt::format("[TAVRO.Util.Share.CardMovieShare] error={}", EnumName(*error))));
  const Ref<TAVRO::Modal::ModalCommon> dialog = TAVRO::Modal::ModalManager::Open1ButtonM(
      LocalizeManager::Get("NETWORK_00001"),
      LocalizeManager::Get(*error == AssetBundleError::FileSaveFailed ? "NETWORK_00002"
                                                                      : "NETWORK_00003"),
      LocalizeManager::Get("NETWORK_00004"), nullptr, true);
  // The full view that shares a card is drawn at the front: under it, the dialog could be neither
  // seen nor closed, and the share would wait on it for ever.
  TAVRO::Modal::ModalManager::BringToFront(dialog);
  co_await While([dialog] { return static_cast<bool>(dialog); });
}

void Share::ShareExecute(const Path& filePath, std::string_view text, std::string_view mimeType) {
  State().isFinished = false;
  // A share of text alone has no file to hand over.
  Path copy;
  if (!filePath.empty()) {
    std::error_code failed;
    std::filesystem::create_directories(SharedFolder(), failed);
    copy = SharedFolder() / fmt::format("{}{}", DateTime::UtcNow().ToString("yyyyMMdd_HHmmss"),
                                        ExtensionOf(filePath, mimeType));
    std::filesystem::copy_file(filePath, copy, std::filesystem::copy_options::overwrite_existing,
                               failed);
    if (failed)
      throw std::runtime_error(
          fmt::format("could not share {}: {}", filePath.string(), failed.message()));
  }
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
  camera->targetTexture = target;
  camera->SetEnabled(true);
  camera->orthographic = true;
  camera->orthographicSize = size;
  engine::Renderer::DrawCamera(*camera);
  co_await EndOfFrame();
  engine::Bitmap picture = engine::Renderer::ReadPixels(*target);
  if (camera) {
    camera->SetEnabled(false);
    camera->targetTexture = nullptr;
  }
  Destroy(target);
  MakeOpaque(picture);
  WriteFile(savePath, picture.EncodePng());
  picture = {};
  co_await engine::Resources::UnloadUnusedAssets();
}

}  // namespace OrbisUtil::Share

namespace TAVRO::Common {

COMPONENT(ShareLogo)

void ShareLogo::Awake() { SetText(textCopyRight, Localize::LocalizeManager::Get("COPYRIGHT")); }

}  // namespace TAVRO::Common
