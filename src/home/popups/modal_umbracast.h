#pragma once

#include <optional>
#include <string>

#include "content/movie/movie_player.h"
#include "data/home/popup_data_manager.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Modal {

/// The video app's announcement: a movie played over the whole dialog between its start and end
/// seconds, with a banner, a play and pause switch and buttons to the video app and to a web
/// page. A tap on the movie shows or hides the controls.
class ModalUmbracast : public ModalBase {
 public:
  static constexpr float MovieTweenDuration = 0.5f;
  /// A movie that will not load is asked for again after a pause that doubles up to the longest.
  static constexpr double kFirstRetrySeconds = 1;
  static constexpr double kLongestRetrySeconds = 8;

  /// Fills the dialog; it then starts by itself.
  void Init(Shared<Data::PopupData> data, Action<> onMoveScene, bool bViewHideBar);
  Step Close() override;
  void _Close();

  /// The picture that the movie shows now; none before it plays.
  Ref<Texture> DisplayTexture() const { return displayUGUI ? displayUGUI->texture : nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Step Run();
  Step LoadMovie();
  Step Loop();
  void ReloadAfterError();
  /// The player's word that a seek has ended; its other events have handlers of their own.
  void MediaPlayerEventListener();
  bool IsMoviePlaying() const;
  void ResumeMusic();
  void SendClosePopup() const;
  Ref<GameObject> MakeRunningUI() const;
  void UIOn();
  void UIOff();
  void OnTogglePlay(bool play);
  void OnTapMovie();
  void ShowRunning(bool shown);

  OptionalRef<RawImage> displayUGUI;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOutUI;
  OptionalRef<GameObject> goButtonSet;
  OptionalRef<Button> buttonUmbracast;
  OptionalRef<Button> buttonOpenBrowser;
  OptionalRef<Button> buttonClose;
  OptionalRef<Toggle> togglePlayPause;
  OptionalRef<RawImage> imageBanner;
  OptionalRef<GameObject> runningUiPrefab;
  OptionalRef<HideFilter> hideFilter;
  Shared<Data::PopupData> popupData;
  Action<> onMoveScene;
  Action<> backAction;
  bool bOnUI = false;
  bool bFinishedSeek = false;
  bool bMusicPaused = false;
  double retryPause = kFirstRetrySeconds;
  /// The busy mark, made from its template when first needed.
  OptionalRef<GameObject> goRunningUI;
  OptionalRef<OrbisUtil::MoviePlayer> moviePlayer;
  Coroutine coLoop;
  /// The fade's sorting layer from before the dialog opened.
  std::optional<std::string> fadeSortingLayerName;
  FIELDS(ModalUmbracast, displayUGUI, animInOutUI, goButtonSet, buttonUmbracast, buttonOpenBrowser,
         buttonClose, togglePlayPause, imageBanner, runningUiPrefab, hideFilter, moviePlayer)
};

}  // namespace TAVRO::Modal
