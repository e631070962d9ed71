#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"

namespace engine {
class Slider;
class Texture;
}  // namespace engine

namespace TAVRO::Common::Loading {

class LoadingUI;
class LoadingProgressBarUI;

/// The overlay shown around server calls, scene changes and downloads, which dialogs also use as
/// their touch block. It keeps no count: each call replaces the state, and any hide hides what
/// another caller showed. While its object is active the back key does nothing.
class LoadingManager : public BehaviourSingleton<LoadingManager> {
 public:
  static void SetSimpleLoading(bool visible, bool bBlackFilter = false, bool bTapBlocker = true,
                               bool bProgress = false);
  /// On: the tap blocker alone. Off: the whole overlay.
  static void SetTouchBlock(bool flag);
  /// Touch block off and the download bar removed.
  static void Reset();

  /// Shows the overlay over a still of the screen, so that what is behind can be unloaded. Does
  /// nothing while the overlay already shows.
  static Step SetScreenCaptureLoading(bool bProgress = false);
  static Step CaptureScreen();
  static void SetVisibleImage();

  /// The count "current/max" of the overlay's progress variant. None of these creates it.
  static void SetProgressMax(int max);
  static void SetProgressCurrent(int current);
  static void AddProgressCount();
  static void SetProgressText(const std::string& text);

  /// The download bar with its percentage.
  static void VisibleLoadingProgress(bool visible);
  static void SetProgress(float progress);
  static Ref<LoadingProgressBarUI> ProgressUI();

  /// How often SetSimpleLoading has been called, so that a caller that set the overlay aside can
  /// tell whether anyone has shown or hidden it since.
  static int64_t SimpleLoadingChanges();

  /// The overlay's object is active, also as a mere touch block.
  static bool IsViewSimple();
  /// Its visible part is shown.
  static bool IsViewSimpleLoading();
  static bool IsScreenCapVisible();
  static bool IsProgress();

  /// While set, the overlay stays shown whatever callers ask.
  static bool IsSplash();
  static void SetIsSplash(bool splash);
  static int MaxProgress();
  static int CurrentProgress();
  /// Raised around the screen capture, so that what must not be in the picture can hide.
  static Event<>& WillCapture();
  static Event<>& DidCapture();

 protected:
  void Awake() override;

 private:
  static Ref<LoadingUI> Overlay();
  static Ref<LoadingUI> ExistingOverlay();
  /// Writes the count text; the count's slider, when there is one.
  static Ref<engine::Slider> WriteProgressCount();
  static void ForgetCapture();

  OptionalRef<LoadingUI> loadingUI;
  OptionalRef<LoadingProgressBarUI> progressUI;
  OptionalRef<Texture> textureScreen;
  FIELDS(LoadingManager, loadingUI, progressUI, textureScreen)
};

}  // namespace TAVRO::Common::Loading
