#include "title/splash/splash_screen_manager.h"

#include <algorithm>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "engine/anim/tween.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SplashScreen {
namespace {

using Common::Loading::LoadingManager;

constexpr std::string_view kTemplate = "Splash/SplashScreenManager";

constexpr std::string_view kTextureNames[] = {
    "",  // PHONE
    "",  // CHAT
    "splash_app_VESTAIRE",
    "",  // MAIL
    "splash_app_Brimmart",
    "splash_app_JOBS",
    "splash_app_Pictorne",
    "",  // MISSION
    "",  // EVENT
    "",  // CARD
    "splash_app_Gacha",
    "splash_app_Quest",
    "splash_app_Wanderling",
    "splash_app_umbracast",
    "splash_app_Trundly",
};

void HideOverlay() { LoadingManager::SetSimpleLoading(false, false, true, false); }

Step WaitSeconds(float seconds) { co_await Seconds(seconds); }

/// Shows the object for as long as it lives: a cover dropped midway takes its shield with it.
class Raised {
 public:
  explicit Raised(Ref<GameObject> object) : object_(std::move(object)) {
    BehaviourBase::SetActive(object_, true);
  }
  ~Raised() { BehaviourBase::SetActive(object_, false); }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  Ref<GameObject> object_;
};

}  // namespace

COMPONENT(SplashScreenManager)
// A restart while the splash covers an app's opening would leave the loading manager thinking it
// shows: notice toasts wait for it to go, and none would pop up again.
RESET_ON_RESTART(SplashScreen, [] {
  SplashScreenManager::DestroySingleton();
  LoadingManager::SetIsSplash(false);
})

std::string SplashScreenManager::GetTextureName(int type) {
  if (type < 0 || type >= static_cast<int>(std::size(kTextureNames))) return "";
  return std::string(kTextureNames[type]);
}

Ref<SplashScreenManager> SplashScreenManager::Manager() {
  if (!IsExistInstance()) {
    const Ref<GameObject> original = Resources::Load<GameObject>(kTemplate);
    if (original) BehaviourBase::Instantiate(original);
  }
  return Instance();
}

// Set up on waking, so that a transition asked for in the same frame finds it ready.
void SplashScreenManager::Awake() {
  BehaviourSingleton::Awake();
  if (IsDestroy) return;
  OrbisUtil::Scene::SceneManager::SetCanvasCamera(gameObject(), true);
  if (canvas) {
    canvas->sortingLayerName = SortingLayerName;
    canvas->sortingOrder = OrderLayerEnableSplashScreen;
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, true);
  }
  if (splashScreen) {
    Transform& picture = *splashScreen->transform();
    picture.SetOffsets({0, 0}, {0, 0});
    picture.anchoredPosition = {0, 0};
    SetActive(splashScreen->gameObject(), false);
  }
  if (appScreen) SetActive(appScreen->gameObject(), false);
}

// The tapped point, in the growing picture's own parent, becomes where it starts.
void SplashScreenManager::ImagePosWorld(Vec3 position) {
  const Ref<SplashScreenManager> self = Manager();
  if (!self || !self->splashScreen) return;
  Transform& picture = *self->splashScreen->transform();
  const Ref<Transform> parent = picture.parent();
  const Vec3 local = parent ? parent->InverseTransformPoint(position) : position;
  picture.anchoredPosition = {local.x, local.y};
}

void ImagePosWorld(Vec3 position) { SplashScreenManager::ImagePosWorld(position); }
void FadeInScreen(int texType, Action<> callback) {
  SplashScreenManager::FadeInScreen(texType, std::move(callback));
}
void FadeOutScreen(Action<> callback) { SplashScreenManager::FadeOutScreen(std::move(callback)); }

void SplashScreenManager::FadeInScreen(int texType, Action<> callback) {
  const Ref<SplashScreenManager> self = Manager();
  if (self) self->StartCoroutine(self->FadeIn(texType, std::move(callback)));
}

void SplashScreenManager::FadeOutScreen(Action<> callback) {
  const Ref<SplashScreenManager> self = Manager();
  if (self) self->StartCoroutine(self->FadeOut(std::move(callback)));
}

// One transition at a time: the app-scene framework waits for each callback before it asks for the
// next, so a call that comes while one runs is dropped with its callback.
bool SplashScreenManager::TakeTurn() {
  if (isPlaying) return false;
  isPlaying = true;
  return true;
}

void SplashScreenManager::ShowProgressOverlay() {
  LoadingManager::SetSimpleLoading(true, false, true, true);
}

Vec2 SplashScreenManager::CoverSize() const {
  const Vec2 screen = transform()->rect().size();
  return {std::max(ScreenSize.x, screen.x), std::max(ScreenSize.y, screen.y)};
}

Step SplashScreenManager::FadeIn(int texType, Action<> callback) {
  if (!TakeTurn()) co_return;
  const Raised shielded(shield);
  if (GetTextureName(texType).empty()) {
    LoadingManager::SetIsSplash(true);
    co_await LoadingManager::SetScreenCaptureLoading(true);
  } else if (splashScreen) {
    const Ref<GameObject> picture = splashScreen->gameObject();
    SetActive(picture, true);
    const Vec2 start = splashScreen->transform()->anchoredPosition;
    TweenSize::Begin(picture, {0, 0}, CoverSize(), fadeTimeSplash);
    TweenPosition::Begin(picture, Vec3(start, 0), Vec3(0), fadeTimeSplash);
    TweenAlpha::Begin(picture, 0, 1, fadeTimeSplash);
    co_await WaitSeconds(fadeTimeSplash);
    if (!appScreen) {
      ShowProgressOverlay();
    } else {
      co_await LoadTexture(texType);
      appScreen->transform()->sizeDelta = CoverSize();
      if (appScreen->texture) {
        if (canvas) canvas->sortingOrder = OrderLayerEnableSplashScreen;
        SetActive(appScreen->gameObject(), true);
        TweenAlpha::Begin(appScreen->gameObject(), 0, 1, fadeTimeApp);
        co_await WaitSeconds(fadeTimeApp);
        SetActive(picture, false);
      } else if (canvas) {
        canvas->sortingOrder = OrderLayerDisableSplashScreen;
      }
      ShowProgressOverlay();
    }
  }
  callback();
  isPlaying = false;
}

// The flag is cleared whatever showed the overlay: left set, it would keep the overlay up for good.
Step SplashScreenManager::FadeOut(Action<> callback) {
  if (!TakeTurn()) co_return;
  LoadingManager::SetIsSplash(false);
  const bool captured = LoadingManager::IsScreenCapVisible();
  HideOverlay();
  if (!captured) {
    if (appScreen && appScreen->texture) {
      TweenAlpha::Begin(appScreen->gameObject(), 1, 0, fadeTimeApp);
      co_await WaitSeconds(fadeTimeApp);
      appScreen->texture = nullptr;
      SetActive(appScreen->gameObject(), false);
    } else if (splashScreen) {
      TweenAlpha::Begin(splashScreen->gameObject(), 1, 0, fadeTimeSplash);
      co_await WaitSeconds(fadeTimeSplash);
      SetActive(splashScreen->gameObject(), false);
    }
  }
  callback();
  isPlaying = false;
}

Step SplashScreenManager::LoadAssetBundle(std::string name) {
  const auto operation = AssetBundles::Manager::LoadAsset<Texture>(
      AssetBundle::Utility::GetSplashScreenAssetBundleName(name), name);
  co_await operation;
  if (operation->Error() == AssetBundles::AssetBundleError::None) {
    appScreen->texture = operation->GetAsset<Texture>();
  }
}

Step SplashScreenManager::LoadResources(std::string fileName) {
  const Ref<Texture> texture = Resources::Load<Texture>("home/splash/" + fileName);
  if (texture && appScreen) appScreen->texture = texture;
  co_return;
}

}  // namespace TAVRO::SplashScreen
