#pragma once

#include <vector>

#include "content/movie/movie_player.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/videos/movie_data_manager.h"
#include "engine/ui/graphics/canvas_group.h"
#include "umbracast/player/umbracast_player_option.h"
#include "umbracast/player/umbracast_player_ui.h"

namespace TAVRO::SceneUmbracast {

/// The video app's full-screen player. It streams a movie with its signed cookie from where the
/// player left it, lays the viewer's watermark over it, offers subtitles and quality, reports the
/// share watched when the movie is left or ends, starts the stream again when it fails or its
/// cookie expires, and at the end hands a follow-up movie to the list.
class UmbracastPlayer : public UIBase {
 public:
  Action<> DidOpen, WillClose;
  Action<Shared<Data::MovieData>> OnNextMovie;
  /// Preparing failed, and the player chose to retry (true) or to close.
  Action<bool> OnError;
  /// A choice that needs a fresh stream was made; the share of the movie to start at.
  Action<int> OnChangeQuality;

  Step Open(Shared<Data::MovieData> data, int startProgress);
  void Close();
  /// Starts the stream afresh, at `overwriteProgress` percent or, when it is negative, where it is.
  Step Reload(Shared<Data::MovieData> data, int overwriteProgress);
  void SetWatermark();
  void OpenSubtitleOption();
  void SetSubtitle();
  void OpenQualityOption();
  static bool IsRumantsch(const engine::TextTrack& track) { return track.IsOff(); }

  bool IsIn() const { return bIn; }
  bool IsEndMovie() const { return bEndMovie; }
  /// The picture is up: preparing, and the seek to the starting point, are over.
  bool IsShowingPicture() const { return displayUGUI->gameObject()->activeSelf(); }
  const Ref<OrbisUtil::MoviePlayer>& Media() const { return moviePlayer; }
  const Shared<Data::MovieData>& Movie() const { return movieData; }
  /// The share played, in whole percent.
  int CurrentProgress() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  Step CloseStep();
  Step ShowPrepareError(OrbisUtil::MoviePlayer::MovieStatus status);
  void WireControls();
  void PlayPause();
  void Restart();
  void Back10Sec();
  void Forward10Sec();
  void SeekTo(double seconds);
  void OnEnd();
  bool OpenPublicLimitIfOver();
  void SendProgress(bool end) const;
  void ShowRunning(bool show);

  Ref<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<CanvasGroup> canvasGroup;
  Ref<EventTrigger> eventTrigger;
  Ref<RawImage> displayUGUI;
  Ref<Text> subtitlesUGUI;
  Ref<UmbracastPlayerUI> playerUI;
  std::vector<Ref<Text>> textWatermarks;
  Ref<EventTrigger> eventTriggerBack;
  Ref<EventTrigger> eventTriggerForward;
  Ref<UmbracastPlayerOption> playerOption;
  Ref<GameObject> runningTemplate;
  FIELDS(UmbracastPlayer, animInOut, canvasGroup, eventTrigger, displayUGUI, subtitlesUGUI,
         playerUI, textWatermarks, eventTriggerBack, eventTriggerForward, playerOption,
         runningTemplate)

  Ref<OrbisUtil::MoviePlayer> moviePlayer;
  Shared<Data::MovieData> movieData;
  bool bIn = false;
  bool bClosing = false;
  bool bEndMovie = false;
  Ref<UmbracastPlayerUI::DoubleTap> doubleTapBack;
  Ref<UmbracastPlayerUI::DoubleTap> doubleTapForward;
  Ref<GameObject> goRunningUI;
  Coroutine coExpireCheck;
  bool bReloading = false;
  bool bFinishedSeek = false;
  bool bRetryChosen = false;
};

}  // namespace TAVRO::SceneUmbracast
