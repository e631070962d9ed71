#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "title/entry.h"

namespace TAVRO::SplashScreen {

/// The passage into an app from the home: a picture grows out of the tapped icon, then the app's
/// splash fades in over it; once the app is ready both go again. An app without a splash gets the
/// loading overlay over a still of the screen. One transition runs at a time; a call during one is
/// dropped, callback and all.
class SplashScreenManager : public BehaviourSingleton<SplashScreenManager> {
 public:
  using TextureType = SplashScreen::TextureType;

  static constexpr int OrderLayerEnableSplashScreen = 10;
  static constexpr int OrderLayerDisableSplashScreen = -1;
  static constexpr float fadeTimeApp = 0.3f;

  /// The tapped icon's world position, where the next transition starts.
  static void ImagePosWorld(Vec3 position);
  static void FadeInScreen(int texType, Action<> callback = {});
  static void FadeOutScreen(Action<> callback = {});
  /// Empty for a kind without a splash, and for any other number.
  static std::string GetTextureName(int type);

  /// The one made from the built-in template, or the one already up.
  static Ref<SplashScreenManager> Manager();
  bool IsPlaying() const { return isPlaying; }

 protected:
  void Awake() override;

 private:
  Step FadeIn(int texType, Action<> callback);
  Step FadeOut(Action<> callback);
  /// False while another transition runs; otherwise this one runs from now.
  bool TakeTurn();
  Step LoadTexture(int type) { co_await LoadAssetBundle(GetTextureName(type)); }
  Step LoadAssetBundle(std::string fileName);
  /// A built-in picture below home/splash/; nothing asks for one yet.
  Step LoadResources(std::string fileName);
  static void ShowProgressOverlay();
  /// `ScreenSize`, grown to the whole screen where the screen is larger: the pictures cover the
  /// screen they pass into, at any shape of window.
  Vec2 CoverSize() const;

  std::string SortingLayerName = "SplashScreen";
  OptionalRef<Canvas> canvas;
  OptionalRef<RawImage> splashScreen;
  OptionalRef<RawImage> appScreen;
  /// Takes every tap while a cover comes in. The pictures start small and the overlay that blocks
  /// taps comes only after them: a tap let through on the home's header opened a second app
  /// beside the one coming in, or a refill dialog under it.
  OptionalRef<GameObject> shield;
  float fadeTimeSplash = 0.3f;
  Vec2 ScreenSize{1750, 1000};
  FIELDS(SplashScreenManager, SortingLayerName, canvas, splashScreen, appScreen, shield,
         fadeTimeSplash, ScreenSize)

  bool isPlaying = false;
};

}  // namespace TAVRO::SplashScreen
