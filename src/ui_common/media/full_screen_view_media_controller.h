#pragma once

#include <optional>
#include <string>

#include "content/bundles/asset_bundle_error.h"
#include "content/movie/movie_player.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::Common {

namespace Movie {
class SeekBar;
}

/// What the viewer shows.
ENUM(MediaType, None = 0, Picture = 1, Movie = 2)

/// A subtitle file shown over a movie: a path and what it is relative to.
struct SideloadSubtitle {
  NESTED_ENUM(Location, BuiltIn = 0, File = 1)
  std::string path;
  /// BuiltIn: below the game's own assets ("title/Prologue/prologue_jp.srt"); File: on disk.
  Location location = Location::BuiltIn;
};

/// One picture or one movie over the whole screen. Make it with Create, await Open, then read
/// IsPlayFailed; by default the viewer destroys itself once it has closed.
///
/// A movie pauses the music, prepares under the loading overlay (offering retry or skip when that
/// fails) and plays with subtitles and a stall indicator. A tap pauses it, asks whether to skip it
/// or ends it, as the caller chose. The back key asks to skip or closes.
class FullScreenViewMediaController : public UIBase {
 public:
  /// The viewer from its template, over everything below `parent` (the dialog layer by default).
  static Ref<FullScreenViewMediaController> Create(const Ref<Transform>& parent = nullptr);

  /// Shows the media and ends when the viewer has closed.
  /// `path`: a picture path of the picture cache, or a movie URL or file path.
  /// `thumbnail`: a picture of the picture cache shown while a movie prepares; may be empty.
  /// `bSkipModalByTap`: a tap and the back key ask whether to skip.
  /// `bDestroyByTap`: a tap closes the viewer; wins over `bSkipModalByTap`.
  /// `bStreaming`: plays a URL directly instead of caching the file first.
  /// `bOpenModalSkip`: the skip question tells the time that is left.
  /// `startSec`, `endSec`: the range played, in seconds; 0 is the movie's own start or end.
  /// `cookie`: the signed cookie of a protected stream.
  Step Open(MediaType media, std::string path, std::string thumbnail = {},
            bool bSkipModalByTap = false, bool bDestroyByTap = false, bool bStreaming = false,
            bool bOpenModalSkip = false, double startSec = 0, double endSec = 0,
            std::string cookie = {},
            std::optional<SideloadSubtitle> sideloadSubtitlePath = std::nullopt);

  /// Plays the cancel sound and lets the viewer close.
  void Close();
  /// Pauses and asks whether to skip; nothing while the question is open.
  void OpenSkipModal();

  /// The movie did not play: an empty path, a preparation that failed or was skipped.
  bool IsPlayFailed() const { return isPlayFailed_; }

  /// Run once the viewer is open, also after a failure just before it closes.
  Action<> DidOpen;
  /// Awaited before the viewer closes, when set.
  Func<Step> WillClose;
  /// The viewer destroys its object when it closes; a caller that clears it may Open again.
  bool IsAutoDestroy = true;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Prepared {
    bool retry = false;
    bool skip = false;
  };

  void Begin(double startSec, double endSec, bool bOpenModalSkip);
  void OpenPicture(std::string path);
  /// False when the movie will not play and the viewer closes at once.
  StepOf<bool> OpenMovie(std::string path, std::string thumbnail, bool bSkipModalByTap,
                         bool bDestroyByTap, bool bStreaming, std::string cookie,
                         std::optional<SideloadSubtitle> subtitle);
  StepOf<Prepared> PrepareMovie(bool bStreaming, std::string path, std::string cookie);
  /// Nothing when the file is in the cache.
  Step ShowDownloadFailure(AssetBundles::AssetBundleError failure);
  void StartInAnimation();
  Step StartPlaying(bool bSkipModalByTap, bool bDestroyByTap);
  Step Finish(MediaType media, bool bSkipModalByTap, bool skippedInPreparation);
  Step AwaitClose(MediaType media);
  Step ShowFailure();
  Step Share();

  void OnTap(bool bSkipModalByTap, bool bDestroyByTap);
  void ShowPause();
  void Resume();
  void ResumeAfterSkipQuestion(bool requestSeekBar);
  void FitDisplay();
  /// Scales uniformly to cover the parent, or to fit inside it.
  static void FitToParent(const Ref<Transform>& rect, bool cover);
  void SizePicture(const Ref<Texture>& texture);
  void ShowPreparing();
  void HideLoading();
  void RemoveBackActions();
  bool IsMovieFinished() const;

  OptionalRef<GameObject> runningUiPrefab;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<CanvasGroup> canvasGroupAnim;
  OptionalRef<RawImage> imagePicture;
  OptionalRef<RawImage> displayUGUI;
  OptionalRef<Text> subtitlesUGUI;
  OptionalRef<GameObject> goPauseRoot;
  OptionalRef<Button> buttonPlay;
  OptionalRef<Button> buttonClose;
  OptionalRef<Button> buttonShare;
  OptionalRef<engine::EventTrigger> eventTrigger;
  OptionalRef<Slider> sliderProgress;
  OptionalRef<GameObject> goLogo;
  OptionalRef<Movie::SeekBar> seekBar;
  OptionalRef<Modal::ModalCommon> modalSkip;
  OptionalRef<GameObject> goRunningUI;

  Ref<OrbisUtil::MoviePlayer> moviePlayer;  // Made with the viewer.
  bool isPlayFailed_ = false;
  bool bFinished = false;
  bool bBgmPause = false;
  bool bOpenModalSkip = false;
  OptionalRef<OrbisUtil::Animation::AnimationInOut::Operation> inAnimation_;
  double startSec = 0;
  double endSec = 0;

  FIELDS(FullScreenViewMediaController, runningUiPrefab, anmInOut, canvasGroupAnim, imagePicture,
         displayUGUI, subtitlesUGUI, goPauseRoot, buttonPlay, buttonClose, buttonShare,
         eventTrigger, sliderProgress, goLogo, seekBar, IsAutoDestroy, DidOpen, WillClose)
};

}  // namespace TAVRO::Common
