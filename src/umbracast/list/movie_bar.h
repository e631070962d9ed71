#pragma once

#include <optional>
#include <string>

#include "content/movie/movie_player.h"
#include "core/ui/ui_base.h"
#include "data/videos/movie_data_manager.h"

namespace TAVRO::SceneUmbracast {

class SceneUmbracast;

/// One cell of the video list: the thumbnail, or for the list's first cell a muted preview that
/// loops its chosen stretch, with the title, category, marks, watched share, VIP frame and lock and
/// the countdown to the end of publication.
class MovieBar : public UIBase {
 public:
  /// Seconds of every colour fade of the preview.
  static constexpr float MovieTweenDuration = 0.5f;
  /// A failing preview waits this long before its first new try, twice as long before each
  /// further one, and gives up after the last.
  static constexpr float kFirstRetrySeconds = 2;
  static constexpr int kMaxPreviewRetries = 4;

  Action<Shared<Data::MovieData>> OnSelect;
  Action<> OnPeriodOver;

  void Init(Shared<Data::MovieData> data, Ref<SceneUmbracast> scene, bool bFirst);
  /// Shows or hides the countdown; runs every frame.
  void SetLimit();
  void LoadThumbnail();
  Step LoadMovie();
  Step Reload();
  /// Before the cell goes back to the pool: no preview plays in a pooled cell.
  void ReturnPoolProc();
  void DisposeMoviePlayer();

  const Shared<Data::MovieData>& Movie() const { return movieData; }
  int PreviewRetries() const { return previewRetries; }
  bool IsPreviewPlaying() const { return moviePlayer && moviePlayer->IsPlaying(); }
  bool IsPreviewMuted() const {
    return moviePlayer && moviePlayer->MediaPlayer() && moviePlayer->MediaPlayer()->mute();
  }

  /// The countdown's text for the time left, or none when it is not shown.
  static std::optional<std::string> LimitText(TimeSpan remaining);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Step Loop();
  Step FadeDisplay(Color to);
  void StartFade(Color to);
  bool IsShowing(const Shared<Data::MovieData>& data) const;
  void OnPreviewError();
  /// The player's finished-seeking event: the loop may go on from the new position.
  void MediaPlayerEventListener();

  Ref<Button> button;
  Ref<RawImage> imageMovie;
  Ref<RawImage> imageThumbnail;
  Ref<GameObject> goDefaultImage;
  Ref<GameObject> goLockVip;
  Ref<GameObject> goFrameNormal;
  Ref<GameObject> goFrameVip;
  Ref<Text> textEpisodeTitle;
  Ref<Text> textCategory;
  Ref<GameObject> goMarkNew;
  Ref<Text> textNew;
  Ref<GameObject> goMarkHot;
  Ref<Text> textHot;
  Ref<GameObject> goSeekRoot;
  Ref<Slider> sliderSeek;
  Ref<GameObject> goPublicLimitRoot;
  Ref<Text> textPublicLimit;
  FIELDS(MovieBar, button, imageMovie, imageThumbnail, goDefaultImage, goLockVip, goFrameNormal,
         goFrameVip, textEpisodeTitle, textCategory, goMarkNew, textNew, goMarkHot, textHot,
         goSeekRoot, sliderSeek, goPublicLimitRoot, textPublicLimit)

  Ref<OrbisUtil::MoviePlayer> moviePlayer;
  Shared<Data::MovieData> movieData;
  std::string thumbnailPath;
  bool bFinishedSeek = false;
  bool bLoopStarted = false;
  int previewRetries = 0;
  Coroutine coLoop;
  Coroutine coFade;
  Coroutine coLoad;
};

}  // namespace TAVRO::SceneUmbracast
