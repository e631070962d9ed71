/*
 * Shows one picture or movie over the whole screen until the player closes it or the movie ends.
 * Open runs the stages in order: Begin resets the state, OpenPicture or OpenMovie brings up the
 * content, and Finish binds the closing controls, waits and tidies up. Buttons, taps and the back
 * key do not end that coroutine themselves; they lead to bFinished, which the waiting stages poll.
 * While a movie is prepared the shared loading overlay lies over the viewer, and it is put aside
 * before a failure dialog opens.
 */
#include "ui_common/media/full_screen_view_media_controller.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/movie/movie_download.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/tap_effect_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/assets/resources.h"
#include "engine/render/screen.h"
#include "engine/video/sub_rip.h"
#include "platform/identity/kov_plugin.h"
#include "platform/share/share.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/media/seek_bar.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Common {
namespace {

using Loading::LoadingManager;
using Modal::ModalManager;
using OrbisUtil::GeneralImageManager;
using OrbisUtil::MoviePlayer;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr char kTemplate[] = "Media/FullScreenViewMedia";
constexpr float kBgmFadeSeconds = 0.5f;
// A failed download is tried again after this pause, in which the back key closes the viewer: the
// dialog's one button only tries again, so a download that always fails would otherwise hold the
// player in that dialog for good.
constexpr float kDownloadRetryPauseSeconds = 2;

void PlaySe(SeId id) { SePlayer::PlaySE(id); }

std::string MediaText(std::string_view key) { return TAVRO::Localize::LocalizeManager::Get(key); }

// Subtitles kept beside the movie, in SubRip form.
void LoadSideloadSubtitle(engine::VideoPlayer& player, const SideloadSubtitle& subtitle) {
  // A built-in path loses its extension before the lookup: "Movie/a.mp4" is searched as "Movie/a"
  // with ".srt". Without a dot, rfind gives npos and substr keeps the whole path. Any other
  // location is taken as a file path unchanged.
  const std::optional<Path> file =
      subtitle.location == SideloadSubtitle::Location::BuiltIn
          ? Resources::FindFile(subtitle.path.substr(0, subtitle.path.rfind('.')), ".srt")
          : std::optional<Path>(subtitle.path);
  const std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
  // With no file, or nothing read from it, the movie simply plays without these subtitles.
  if (text) player.SetSubtitles(engine::ParseSubRip(*text));
}

}  // namespace

COMPONENT(FullScreenViewMediaController)

Ref<FullScreenViewMediaController> FullScreenViewMediaController::Create(
    const Ref<Transform>& parent) {
  const Ref<GameObject> prefab = Resources::Require<GameObject>(kTemplate);
  // A viewer created without a parent hangs under the modal manager's transform.
  return Instantiate(prefab, parent ? parent : ModalManager::Instance()->transform())
      ->GetComponent<FullScreenViewMediaController>();
}

void FullScreenViewMediaController::Awake() {
  // Made here once and kept for later uses; Update and the opening stages use it without a null
  // check.
  moviePlayer = New<MoviePlayer>();
  if (canvasGroupAnim) canvasGroupAnim->alpha = 0;
  SetActive(goLogo, false);
  // Holds until OnDestroy, so a viewer that is kept between uses keeps the screen awake while idle
  // too.
  Screen::SetNeverSleep(true);
}

void FullScreenViewMediaController::Update() {
  // The label doubles as the switch: OpenMovie activates it only when it was given a subtitle
  // file, and otherwise no text is fetched.
  if (subtitlesUGUI && subtitlesUGUI->gameObject()->activeSelf())
    SetText(subtitlesUGUI, moviePlayer->Subtitle());
}

void FullScreenViewMediaController::OnDestroy() {
  // The registered actions point at this object, so they have to go before it does.
  RemoveBackActions();
  Screen::SetNeverSleep(false);
  // It was instantiated without a parent and therefore does not go away together with the viewer.
  if (goRunningUI) Destroy(goRunningUI);
  if (moviePlayer) {
    // Finish has already disposed of a movie it closed, so the player must bear a second Dispose
    // here.
    moviePlayer->Dispose();
    Destroy(moviePlayer);
  }
}

void FullScreenViewMediaController::RemoveBackActions() {
  // Repeated until the removal reports nothing more, since one action can have been pushed several
  // times.
  while (
      BackButtonManager::DelItemBackAction({this, &FullScreenViewMediaController::OpenSkipModal}))
    ;
  while (BackButtonManager::DelItemBackAction({this, &FullScreenViewMediaController::Close}))
    ;
}

Step FullScreenViewMediaController::Open(MediaType media, std::string path, std::string thumbnail,
                                         bool bSkipModalByTap, bool bDestroyByTap, bool bStreaming,
                                         bool bOpenModalSkip, double startSec, double endSec,
                                         std::string cookie,
                                         std::optional<SideloadSubtitle> sideloadSubtitlePath) {
  Begin(startSec, endSec, bOpenModalSkip);
  // Set when OpenMovie answers false, that is, when the movie was given up before it could play;
  // Finish then leaves out the closing animation. A medium that is neither picture nor movie goes
  // straight to Finish.
  bool skippedInPreparation = false;
  if (media == MediaType::Picture) {
    OpenPicture(std::move(path));
  } else if (media == MediaType::Movie) {
    skippedInPreparation =
        !co_await OpenMovie(std::move(path), std::move(thumbnail), bSkipModalByTap, bDestroyByTap,
                            bStreaming, std::move(cookie), std::move(sideloadSubtitlePath));
  }
  co_await Finish(media, bSkipModalByTap, skippedInPreparation);
}

void FullScreenViewMediaController::Begin(double start, double end, bool modalSkip) {
  startSec = start;
  endSec = end;
  bOpenModalSkip = modalSkip;
  isPlayFailed_ = false;
  // A viewer its caller keeps and opens again would otherwise close at once, still finished.
  bFinished = false;
  // Forgotten so that StartInAnimation plays the opening again when the viewer is reused.
  inAnimation_ = nullptr;
  SetTexture(imagePicture, nullptr);
}

void FullScreenViewMediaController::StartInAnimation() {
  // Several stages call this during one Open, and the kept handle makes the later calls do
  // nothing. A movie with a thumbnail starts the animation before the thumbnail loads, and the
  // call after preparation then has no effect.
  if (anmInOut && !inAnimation_) inAnimation_ = anmInOut->In();
}

void FullScreenViewMediaController::OpenPicture(std::string path) {
  StartInAnimation();
  SetActive(goPauseRoot, true);
  SetActive(buttonPlay, false);
  SetActive(sliderProgress, false);
  SetActive(subtitlesUGUI, false);
  // Not waited for: Finish goes on meanwhile, and the player can close the viewer before the
  // picture has arrived.
  GeneralImageManager::Load(path, {this, [this](Ref<Texture> texture) { SizePicture(texture); }});
}

void FullScreenViewMediaController::SizePicture(const Ref<Texture>& texture) {
  // An empty texture leaves the picture and its size as they were.
  if (!imagePicture || !texture) return;
  SetTexture(imagePicture, texture);
  const Ref<Transform> rect = imagePicture->transform();
  const float width = static_cast<float>(texture->width());
  const float height = static_cast<float>(texture->height());
  // The height has to be settled first, because the width is worked out from it. A square texture
  // takes the parent's height and becomes as wide as it is high; a 1600 by 900 one in a rect 450
  // high becomes 800 wide.
  if (width == height && rect->parent()) rect->SetHeight(rect->parent()->rect().height);
  rect->SetWidth(rect->rect().height * width / height);
}

StepOf<bool> FullScreenViewMediaController::OpenMovie(std::string path, std::string thumbnail,
                                                      bool bSkipModalByTap, bool bDestroyByTap,
                                                      bool bStreaming, std::string cookie,
                                                      std::optional<SideloadSubtitle> subtitle) {
  // Drops the frame of an earlier movie; StartPlaying assigns the new texture once playback is
  // under way.
  if (displayUGUI) displayUGUI->texture = nullptr;
  if (imagePicture) FitToParent(imagePicture->transform(), /*cover=*/true);
  SetActive(goPauseRoot, false);
  SetActive(subtitlesUGUI, false);
  ::Sound::Manager::PauseBGM(kBgmFadeSeconds);
  // Tells Finish that there is music to resume. A picture leaves it false, and the music alone.
  bBgmPause = true;
  ShowPreparing();

  if (!thumbnail.empty()) {
    StartInAnimation();
    bool arrived = false;
    GeneralImageManager::Load(thumbnail, {this, [this, &arrived](Ref<Texture> texture) {
                                            SetTexture(imagePicture, texture);
                                            arrived = true;
                                          }});
    // Nothing but the callback ends this wait, which is also why it may write to a local of this
    // coroutine. The movie is not touched before then.
    co_await Until([&] { return arrived; });
  }

  if (path.empty()) {
    BackButtonManager::LoadIgnore(true);
    // Set before the dialog, so that Finish does not wait for a close once the dialog has gone.
    // The result is true all the same: the player has seen a failure, not skipped, and the closing
    // animation plays.
    bFinished = true;
    isPlayFailed_ = true;
    HideLoading();
    co_await ShowFailure();
    co_return true;
  }

  moviePlayer->Init(transform());
  // Lets the display take its shape as soon as the movie's size is known, ahead of the call at the
  // end of StartPlaying.
  moviePlayer->OnMetadataReady = {this, &FullScreenViewMediaController::FitDisplay};
  if (subtitle) {
    SetActive(subtitlesUGUI, true);
    // The subtitles are handed to the inner media player, so this comes after Init.
    LoadSideloadSubtitle(*moviePlayer->MediaPlayer(), *subtitle);
  }

  Prepared prepared;
  while (true) {
    prepared = co_await PrepareMovie(bStreaming, path, cookie);
    // Each round is one attempt. A wish to retry is dropped when the back key closed the viewer
    // during the pause after a failed download.
    if (!prepared.retry || bFinished) break;
    // The overlay was put aside for a failure dialog; the next attempt prepares under it again.
    ShowPreparing();
  }

  HideLoading();
  // Closed while a download waited to be tried again: as good as a skip.
  if (prepared.skip || bFinished) {
    // The player is released at once, as no playback follows, and the skip is also recorded as a
    // failed play.
    moviePlayer->Stop();
    moviePlayer->Dispose();
    bFinished = true;
    isPlayFailed_ = true;
    co_return false;
  }
  StartInAnimation();
  if (moviePlayer->Status != MoviePlayer::MovieStatus::FinishPrepare) {
    moviePlayer->Stop();
    moviePlayer->Dispose();
    bFinished = true;
    co_await ShowFailure();
    isPlayFailed_ = true;
    co_return true;
  }
  co_await StartPlaying(bSkipModalByTap, bDestroyByTap);
  co_return true;
}

void FullScreenViewMediaController::ShowPreparing() {
  // Preparation counts as a job of one step: it starts at 0 of 1 and HideLoading brings it to 1 of
  // 1. Setting the count back to 0 here keeps a repeated attempt from going past the maximum.
  LoadingManager::SetProgressMax(1);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressText(MediaText("LOADING_TEXT_MOVIE_PREPARE"));
  LoadingManager::SetSimpleLoading(true, false, true, true);
}

void FullScreenViewMediaController::HideLoading() {
  LoadingManager::AddProgressCount();
  LoadingManager::SetSimpleLoading(false);
}

Step FullScreenViewMediaController::ShowFailure() {
  const Ref<Modal::ModalCommon> dialog =
      ModalManager::Open1Button(Modal::Size::S, "", MediaText("MOVIE_FAILED_TEXT"),
                                MediaText("MOVIE_FAILED_BUTTON"), nullptr);
  // The reference turns false when the dialog has been destroyed, which is how the wait learns
  // that it was answered.
  co_await While([&] { return static_cast<bool>(dialog); });
  // A dialog answered by a tap leaves the back key its pass; the overlay of the next load, here or
  // on the screen below once the viewer has gone, must hold the key again.
  BackButtonManager::LoadIgnore(false);
}

// Makes one attempt and reports it in two flags: both false when the movie is ready, `retry` when
// OpenMovie should go round again, `skip` when the player gave up. The two are not set together.
StepOf<FullScreenViewMediaController::Prepared> FullScreenViewMediaController::PrepareMovie(
    bool bStreaming, std::string path, std::string cookie) {
  // Fetched to a local file first only when all three hold: no streaming, a path that begins with
  // "http", and IsOverAndroidQ answering false. Otherwise the path goes to the player unchanged.
  if (!bStreaming && path.starts_with("http") && !OrbisUtil::Pf::KovPlugin::IsOverAndroidQ()) {
    const std::string local = OrbisUtil::LocalConfig::GetLocalPath(path);
    // A local copy that needs no download is played without asking the network for the movie.
    if (MoviePlayer::IsNeedDownload(path, local)) {
      const AssetBundles::AssetBundleError failure =
          co_await OrbisUtil::MovieDownload::Fetch(path, local);
      if (failure != AssetBundles::AssetBundleError::None) {
        co_await ShowDownloadFailure(failure);
        co_return Prepared{.retry = true};
      }
    }
    // From here on `path` names the local file, so the address it came from is kept on the player.
    moviePlayer->OriginUrl = path;
    path = local;
  }
  if (!path.empty()) co_await moviePlayer->Prepare(path, cookie);
  // The player's status, not a return value, tells how Prepare went. Anything but FinishPrepare
  // leads to the dialog, where TimeOut merely selects another text.
  if (moviePlayer->Status == MoviePlayer::MovieStatus::FinishPrepare) co_return Prepared{};

  // The dialog would sit under the overlay's tap blocker.
  LoadingManager::SetSimpleLoading(false);
  // Lets the back key through while the dialog is open; the matching call after the wait takes
  // that away again.
  BackButtonManager::LoadIgnore(true);
  // Stays false unless the retry button is pressed, so a dialog that goes away in another manner
  // counts as a skip.
  bool retry = false;
  const Ref<Modal::ModalCommon> dialog = ModalManager::Open2Button(
      Modal::Size::S, "",
      MediaText(moviePlayer->Status == MoviePlayer::MovieStatus::TimeOut ? "MOVIE_TIMEOUT_TEXT"
                                                                         : "MOVIE_ERROR_TEXT"),
      MediaText("MOVIE_TIMEOUT_SKIP_BUTTON"), nullptr, MediaText("MOVIE_TIMEOUT_RETRY_BUTTON"),
      {this, [&retry] { retry = true; }});
  co_await While([&] { return static_cast<bool>(dialog); });
  BackButtonManager::LoadIgnore(false);
  co_return Prepared{.retry = retry, .skip = !retry};
}

// The only way on is to try again, so the back key may close the viewer while it waits.
Step FullScreenViewMediaController::ShowDownloadFailure(AssetBundles::AssetBundleError failure) {
  LoadingManager::SetSimpleLoading(false);
  BackButtonManager::LoadIgnore(true);
  const Ref<Modal::ModalCommon> dialog = ModalManager::Open1Button(
      Modal::Size::M, MediaText("NETWORK_00001"),
      MediaText(failure == AssetBundles::AssetBundleError::FileSaveFailed ? "NETWORK_00002"
                                                                          : "NETWORK_00003"),
      MediaText("NETWORK_00004"), nullptr);
  co_await While([&] { return static_cast<bool>(dialog); });
  const Action<> close{this, &FullScreenViewMediaController::Close};
  // Close does no more than set bFinished, so the pause still runs its full length; after it
  // OpenMovie's loop stops instead of starting another attempt.
  BackButtonManager::SetBackAction(close);
  // Given again after the dialog, so that the key can reach Close during the pause.
  BackButtonManager::LoadIgnore(true);
  co_await Seconds(kDownloadRetryPauseSeconds);
  // Taken off before the next attempt, or an old Close would stay registered while the movie is
  // prepared again.
  BackButtonManager::DelItemBackAction(close);
  BackButtonManager::LoadIgnore(false);
}

// Binds the controls, starts the movie, moves it to its start position and only then hands its
// texture to the display.
Step FullScreenViewMediaController::StartPlaying(bool bSkipModalByTap, bool bDestroyByTap) {
  SetEventTriggerOnClick(eventTrigger, {this, [this, bSkipModalByTap, bDestroyByTap] {
                                          OnTap(bSkipModalByTap, bDestroyByTap);
                                        }});
  SetButtonListener(buttonPlay, {this, [this] {
                                   PlaySe(SeId::Select);
                                   Resume();
                                 }});
  if (seekBar) {
    seekBar->SetPlayer(moviePlayer->MediaPlayer());
    seekBar->StartTime = startSec;
    seekBar->EndTime = endSec;
    // Shown only where a tap asks whether to skip, through the dialog with the remaining time; a
    // viewer that closes on a tap has no use for it.
    if (bSkipModalByTap && bOpenModalSkip && !bDestroyByTap) SetActive(seekBar, true);
  }
  if (runningUiPrefab) {
    // Created inactive, then shown and hidden by the stall callbacks below. Its graphics ignore
    // raycasts so that it does not catch taps meant for the viewer.
    goRunningUI = Instantiate(runningUiPrefab);
    goRunningUI->SetActive(false);
    for (const Ref<Graphic>& graphic : goRunningUI->GetComponentsInChildren<Graphic>(true))
      graphic->raycastTarget = false;
  }
  moviePlayer->OnStalled = {this, [this] { SetActive(goRunningUI, true); }};
  moviePlayer->OnUnstalled = {this, [this] { SetActive(goRunningUI, false); }};
  moviePlayer->OnFinished = {this, [this] { moviePlayer->Stop(); }};
  const Ref<GameObject> placeholder = imagePicture ? imagePicture->gameObject() : nullptr;
  co_await moviePlayer->Play(placeholder, nullptr, false);
  // IsFinish ends the wait as well, so a movie that is over before it was seen playing does not
  // hold the viewer here.
  co_await Until([&] { return moviePlayer->IsPlaying() || moviePlayer->IsFinish; });
  // A start of zero or less plays from the beginning. The display gets its texture after the seek,
  // so it does not show the opening frames of a movie that starts later.
  if (startSec > 0) {
    bool sought = false;
    moviePlayer->OnFinisedSeeking = {this, [&sought] { sought = true; }};
    moviePlayer->MediaPlayer()->Seek(startSec);
    co_await Until([&] { return sought; });
    // The callback refers to a local that ends with this block, so it must not stay behind for a
    // later seek.
    moviePlayer->OnFinisedSeeking = nullptr;
  }
  if (displayUGUI) {
    moviePlayer->MediaPlayer()->targetImage = displayUGUI;
    displayUGUI->texture = moviePlayer->MediaPlayer()->texture();
    SetActive(displayUGUI, true);
  }
  FitDisplay();
}

void FullScreenViewMediaController::FitDisplay() {
  // Can be called before the size is known; such a call leaves the display alone, and a later one
  // sets it.
  if (!displayUGUI || moviePlayer->Width() <= 0 || moviePlayer->Height() <= 0) return;
  // The movie's own size goes in first, because FitToParent takes the proportions from the current
  // rect.
  displayUGUI->transform()->SetSize(Vec2(moviePlayer->Width(), moviePlayer->Height()));
  FitToParent(displayUGUI->transform(), /*cover=*/false);
}

void FullScreenViewMediaController::FitToParent(const Ref<Transform>& rect, bool cover) {
  if (!rect || !rect->parent()) return;
  const Rect own = rect->rect();
  const Rect parent = rect->parent()->rect();
  // Adding a half before cutting gives the nearest whole number: 719.6 becomes 720 and 719.4
  // becomes 719.
  const auto round = [](float value) { return static_cast<int>(value + 0.5f); };
  // An empty rect has no proportions to keep, so it is left as it is.
  if (own.width <= 0 || own.height <= 0) return;
  (cover ? FitToFar : FitToNearest)(rect, round(own.width), round(own.height), round(parent.width),
                                    round(parent.height));
}

Step FullScreenViewMediaController::Finish(MediaType media, bool bSkipModalByTap,
                                           bool skippedInPreparation) {
  // The closing controls are bound after the opening animation has ended. There is none to wait
  // for when preparation was given up before one started.
  if (inAnimation_) co_await inAnimation_;
  DidOpen();
  SetButtonListener(buttonShare, {this, [this] {
                                    PlaySe(SeId::Select);
                                    StartCoroutine(Share());
                                  }});
  // A viewer opened again would push its action once more: once it had closed, the back key would
  // be swallowed by the idle viewer once for each earlier use.
  RemoveBackActions();
  // The back key follows the tap setting and asks first where a tap would ask, whereas the close
  // button closes without a question.
  if (bSkipModalByTap) {
    BackButtonManager::SetBackAction({this, &FullScreenViewMediaController::OpenSkipModal});
  } else {
    BackButtonManager::SetBackAction({this, &FullScreenViewMediaController::Close});
  }
  SetButtonListener(buttonClose, {this, &FullScreenViewMediaController::Close});
  co_await AwaitClose(media);

  // The exchange clears the flag as it reads it, so the music is resumed once for each pause, also
  // when the viewer is used again.
  if (std::exchange(bBgmPause, false)) ::Sound::Manager::UnPauseBGM(kBgmFadeSeconds);
  // The caller's hook is awaited while the viewer is still in place, before the closing animation.
  if (WillClose) co_await WillClose();
  if (!skippedInPreparation) {
    if (anmInOut) {
      co_await anmInOut->Out();
    } else {
      co_await NextFrame();
    }
  }
  // Left until after the closing animation, which may still show the movie's last picture.
  if (media == MediaType::Movie) moviePlayer->Dispose();
  // A viewer with IsAutoDestroy off stays and can be opened again; Begin then clears what this use
  // left behind.
  if (IsAutoDestroy) Destroy(gameObject());
}

Step FullScreenViewMediaController::AwaitClose(MediaType media) {
  if (media != MediaType::Movie) {
    co_await Until([&] { return bFinished; });
    co_return;
  }
  co_await Until([&] { return bFinished || IsMovieFinished(); });
  // A movie that reached its end mark is still running and is halted for the closing. One the
  // player closed, or one without an end mark, is not paused here.
  if (!bFinished && endSec > 0 && moviePlayer->CurrentTime() >= endSec) moviePlayer->Pause();
}

bool FullScreenViewMediaController::IsMovieFinished() const {
  if (moviePlayer->IsFinish) return true;
  // An end of zero or less means no mark, and the movie runs to its own end. With endSec 45 it
  // counts as finished at the first check that finds the time at 45 or beyond.
  return endSec > 0 && moviePlayer->CurrentTime() >= endSec;
}

void FullScreenViewMediaController::Close() {
  PlaySe(SeId::Cancel);
  // The coroutine in Finish or OpenMovie does the tidying, so a second call changes nothing
  // further and just plays the sound again.
  bFinished = true;
}

void FullScreenViewMediaController::OnTap(bool bSkipModalByTap, bool bDestroyByTap) {
  PlaySe(SeId::Select);
  // Closing takes precedence: with both flags set a tap closes without asking. With neither it
  // pauses, and once the pause controls show, a further tap does nothing but sound, since resuming
  // belongs to the play button.
  if (bDestroyByTap) {
    bFinished = true;
  } else if (bSkipModalByTap) {
    OpenSkipModal();
  } else if (goPauseRoot && !goPauseRoot->activeSelf()) {
    ShowPause();
  }
}

void FullScreenViewMediaController::ShowPause() {
  SetActive(goPauseRoot, true);
  moviePlayer->Pause();
  if (!sliderProgress) return;
  // The old listener goes before the value is set and the new one comes after, so placing the
  // slider at the current position does not make the movie seek. Without the removal, each pause
  // would also add one more listener.
  sliderProgress->onValueChanged.RemoveAllListeners();
  sliderProgress->SetValue(moviePlayer->Progress());
  sliderProgress->onValueChanged.AddListener(
      {this, [this](float fraction) { moviePlayer->SetProgress(fraction); }});
}

void FullScreenViewMediaController::Resume() {
  SetActive(goPauseRoot, false);
  if (moviePlayer->MediaPlayer()) moviePlayer->MediaPlayer()->Play();
}

void FullScreenViewMediaController::OpenSkipModal() {
  // A tap and the back key both lead here; while one question is open, another is not stacked on
  // it.
  if (modalSkip) return;
  moviePlayer->Pause();
  const Action<> cancel{this, [this] { ResumeAfterSkipQuestion(bOpenModalSkip); }};
  if (bOpenModalSkip) {
    // Without an end mark the movie's full length counts. An end of 90 at time 30.5 leaves 59.5,
    // passed on as 59; a time already past the end gives 0 and not a negative number.
    const double end = endSec > 0 ? endSec : moviePlayer->MovieTime();
    const int remaining = static_cast<int>(std::max(0.0, end - moviePlayer->CurrentTime()));
    modalSkip = ModalManager::OpenMovieSkipModal(remaining, cancel, {this, [this] {
                                                                       bFinished = true;
                                                                       SetActive(seekBar, false);
                                                                     }});
  } else {
    modalSkip = ModalManager::Open2Button(
        Modal::Size::M, "", MediaText("MOVIE_SKIP_TEXT"), MediaText("MOVIE_SKIP_CANCEL"), cancel,
        MediaText("MOVIE_SKIP_OK"), {this, [this] { bFinished = true; }});
  }
}

void FullScreenViewMediaController::ResumeAfterSkipQuestion(bool requestSeekBar) {
  if (moviePlayer->MediaPlayer()) moviePlayer->MediaPlayer()->Play();
  const Action<> skip{this, &FullScreenViewMediaController::OpenSkipModal};
  // Removed before it is set, so that the action is not registered a second time if it is still
  // there from before.
  BackButtonManager::DelItemBackAction(skip);
  BackButtonManager::SetBackAction(skip);
  // Cleared at once, so the next tap or back key can ask again without waiting for the old dialog
  // to be destroyed.
  modalSkip = nullptr;
  if (requestSeekBar && seekBar) seekBar->OnRequest = true;
}

Step FullScreenViewMediaController::Share() {
  // The pause controls make way for the logo, and tap effects are off, so that the shared picture
  // shows the content and the logo alone.
  SetActive(goPauseRoot, false);
  SetActive(goLogo, true);
  ::UI::TapEffectManager::SetEnable(false);
  // Gives the changes above two frames to reach the screen before it is captured.
  co_await NextFrame();
  co_await NextFrame();
  co_await OrbisUtil::Share::Share::ShareScreenShot(
      Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::ShareMessage));
  // One more frame passes before the normal look comes back, which keeps it out of the picture.
  co_await NextFrame();
  ::UI::TapEffectManager::SetEnable(true);
  SetActive(goLogo, false);
  SetActive(goPauseRoot, true);
}

}  // namespace TAVRO::Common
