#include "home/popups/modal_umbracast.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/behaviour/layer.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/videos/movie_data_manager.h"
#include "engine/host/application.h"
#include "home/popups/app_opener.h"
#include "net/api/movie.h"
#include "net/api/notice.h"
#include "ui_common/loading/loading_manager.h"
#include "umbracast/entry.h"

namespace TAVRO::Modal {
namespace {

using Common::Loading::LoadingManager;
using MovieStatus = OrbisUtil::MoviePlayer::MovieStatus;

/// The event target of the video app.
constexpr int kUmbracastTarget = 8;
/// A seek that has not finished after this long makes the movie load again.
constexpr float kSeekPatienceSeconds = 1;
constexpr std::string_view kLoadingSortingLayer = "Loading";

}  // namespace

COMPONENT(ModalUmbracast)

void ModalUmbracast::Init(Shared<Data::PopupData> data, Action<> moveScene, bool bViewHideBar) {
  popupData = std::move(data);
  onMoveScene = std::move(moveScene);
  const bool toApp = popupData && popupData->EventTargetType() == kUmbracastTarget;
  const bool toWeb = popupData && !popupData->Url().empty();
  SetActive(buttonUmbracast, toApp);
  SetActive(buttonOpenBrowser, toWeb);
  SetActive(goButtonSet, toApp || toWeb);
  if (buttonUmbracast) {
    buttonUmbracast->Init(Localize::LocalizeManager::Get("UMBRACAST_POPUP_BUTTON_TEXT"),
                          {this, [this] {
                             SceneUmbracast::SceneUmbracast::InitMovieId() =
                                 popupData->EventTargetId();
                             if (!Popup::OpenHomeApp(Network::HomeIcon::Umbracast)) return;
                             if (onMoveScene) onMoveScene();
                             _Close();
                           }});
  }
  if (buttonOpenBrowser && toWeb) {
    buttonOpenBrowser->Init(popupData->UrlButtonText(),
                            {this, [url = popupData->Url()] { Application::OpenUrl(url); }}, false);
  }
  if (buttonClose) buttonClose->Init({}, {this, &ModalUmbracast::_Close});
  SetToggleListener(togglePlayPause, {this, &ModalUmbracast::OnTogglePlay});

  SetActive(imageBanner, false);
  if (popupData && !popupData->ExplainImage().empty()) {
    GeneralImageManager::Load("Popup/" + popupData->ExplainImage(),
                              {this, [this](Ref<Texture> texture) {
                                 if (!texture) return;
                                 SetTexture(imageBanner, texture);
                                 SetActive(imageBanner, true);
                               }});
  }
  SetActive(hideFilter, bViewHideBar);
}

void ModalUmbracast::Start() { StartCoroutine(Run()); }

Step ModalUmbracast::Run() {
  // The fade goes under the loading indicator while the movie plays.
  if (UI::Fade::IsExistInstance() && UI::Fade::Canvas()) {
    fadeSortingLayerName = UI::Fade::Canvas()->sortingLayerName;
    UI::Fade::Canvas()->sortingLayerName = kLoadingSortingLayer;
  }
  if (animInOutUI) animInOutUI->Out(nullptr, true);
  moviePlayer = New<OrbisUtil::MoviePlayer>();
  moviePlayer->Init();
  // The music is paused under the movie: a track on its way would otherwise start over it.
  co_await While([] { return Sound::Manager::IsBgmLoading(); });
  Sound::Manager::PauseBGM(MovieTweenDuration);
  bMusicPaused = true;
  StartCoroutine(LoadMovie());
  OrbisUtil::MoviePlayer::SetSecure(true);
  co_await Open();
  backAction = {this, &ModalUmbracast::_Close};
  BackButtonManager::SetBackAction(backAction);
}

Step ModalUmbracast::LoadMovie() {
  ShowRunning(true);
  const auto request = New<Network::Api::InfoGetMovieInfo>();
  request->post_data.movie_id = popupData ? popupData->MovieId() : 0;
  co_await request->Send(Network::QueueType::Sync);
  const auto movie = Data::MovieDataManager::Get(request->post_data.movie_id);
  if (movie && movie->Data) co_await moviePlayer->Prepare(movie->Data->url, movie->Data->cookie);
  if (moviePlayer->Status != MovieStatus::FinishPrepare) {
    // Asked for again for as long as the dialog is open, but after a pause that grows: at once,
    // a movie the server has no record of would be asked for as fast as the server can answer.
    co_await Seconds(retryPause);
    retryPause = std::min(retryPause * 2, kLongestRetrySeconds);
    StartCoroutine(LoadMovie());
    co_return;
  }
  retryPause = kFirstRetrySeconds;
  if (const auto& player = moviePlayer->MediaPlayer()) player->isLooping = false;
  moviePlayer->OnFinisedSeeking = {this, &ModalUmbracast::MediaPlayerEventListener};
  if (popupData->MovieStartSec() > 0) moviePlayer->MediaPlayer()->Seek(popupData->MovieStartSec());
  co_await moviePlayer->Play(nullptr, displayUGUI, false);
  if (moviePlayer->Status == MovieStatus::Playing) {
    ShowRunning(false);
    std::exchange(coLoop, {}).Stop();
    coLoop = StartCoroutine(Loop());
  }
  moviePlayer->OnStalled = {this, [this] { ShowRunning(true); }};
  moviePlayer->OnUnstalled = {this, [this] { ShowRunning(false); }};
  moviePlayer->OnFinished = {this, [this] { moviePlayer->Stop(); }};
  moviePlayer->OnError = {this, &ModalUmbracast::ReloadAfterError};
  co_await moviePlayer->Play(nullptr, displayUGUI, true);
  if (buttonBg) buttonBg->SetButtonListener({this, &ModalUmbracast::OnTapMovie}, false);
}

void ModalUmbracast::MediaPlayerEventListener() { bFinishedSeek = true; }

void ModalUmbracast::ReloadAfterError() {
  // Once for each load, which sets the callback again when it plays. Left set, a failed
  // preparation of the new load would both call it and start the load again itself: every
  // failure would double the loads running side by side.
  moviePlayer->OnError = {};
  StartCoroutine(LoadMovie());
}

Step ModalUmbracast::Loop() {
  const double start = popupData->MovieStartSec();
  const bool bInterval = popupData->MovieEndSec() > 0;
  const double end = bInterval ? popupData->MovieEndSec() : moviePlayer->MovieTime();
  while (moviePlayer && moviePlayer->MediaPlayer()) {
    const bool atEnd = bInterval ? moviePlayer->CurrentTime() >= end : !moviePlayer->IsPlaying();
    if (!atEnd) {
      co_await NextFrame();
      continue;
    }
    // Paused at the end; the switch starts it again from the start.
    SetToggleValue(togglePlayPause, false);
    bFinishedSeek = false;
    co_await While([this] { return IsMoviePlaying(); });
    co_await While([this] { return !IsMoviePlaying() && moviePlayer->MediaPlayer(); });
    if (!moviePlayer->MediaPlayer()) break;
    moviePlayer->MediaPlayer()->Seek(start);
    float waited = 0;
    while (!bFinishedSeek && waited < kSeekPatienceSeconds) {
      co_await NextFrame();
      waited += Time::deltaTime();
    }
    if (bFinishedSeek) continue;
    co_await While([this] { return !IsMoviePlaying() && moviePlayer->MediaPlayer(); });
    StartCoroutine(LoadMovie());
    break;
  }
  coLoop = {};
}

bool ModalUmbracast::IsMoviePlaying() const { return moviePlayer && moviePlayer->IsPlaying(); }

void ModalUmbracast::OnTogglePlay(bool play) {
  if (!moviePlayer) return;
  if (play) {
    StartCoroutine(moviePlayer->Play(nullptr, displayUGUI, true));
  } else {
    moviePlayer->Pause();
  }
}

void ModalUmbracast::OnApplicationPause(bool paused) {
  // Back from the background, the movie waits for the player's switch.
  if (!paused && IsMoviePlaying()) SetToggleValue(togglePlayPause, false);
}

void ModalUmbracast::OnTapMovie() {
  if (bOnUI) {
    UIOff();
  } else {
    UIOn();
  }
  bOnUI = !bOnUI;
}

// The clips are not waited for: a tap during one turns the layer straight back.
void ModalUmbracast::UIOn() {
  LoadingManager::SetTouchBlock(true);
  if (animInOutUI) animInOutUI->In();
  LoadingManager::SetTouchBlock(false);
}

void ModalUmbracast::UIOff() {
  LoadingManager::SetTouchBlock(true);
  if (animInOutUI) animInOutUI->Out();
  LoadingManager::SetTouchBlock(false);
}

void ModalUmbracast::ShowRunning(bool shown) {
  if (!goRunningUI && runningUiPrefab) goRunningUI = MakeRunningUI();
  SetActive(goRunningUI, shown);
}

Ref<GameObject> ModalUmbracast::MakeRunningUI() const {
  const Ref<GameObject> running = Instantiate(runningUiPrefab);
  for (const Ref<Graphic>& graphic : running->GetComponentsInChildren<Graphic>(true))
    graphic->raycastTarget = false;
  if (const auto canvas = running->GetComponent<Canvas>()) {
    CanvasExtension::SetCanvasCamera(canvas, ToInt(OrbisUtil::Layer::UI));
    canvas->sortingLayerName = kLoadingSortingLayer;
  }
  return running;
}

void ModalUmbracast::_Close() { StartCoroutine(Close()); }

Step ModalUmbracast::Close() {
  BackButtonManager::DelItemBackAction(backAction);
  ResumeMusic();
  co_await ModalBase::Close();
  Destroy(gameObject());
}

void ModalUmbracast::ResumeMusic() {
  if (std::exchange(bMusicPaused, false)) Sound::Manager::UnPauseBGM(MovieTweenDuration);
}

void ModalUmbracast::OnDestroy() {
  if (fadeSortingLayerName && UI::Fade::IsExistInstance() && UI::Fade::Canvas())
    UI::Fade::Canvas()->sortingLayerName = *fadeSortingLayerName;
  ModalBase::OnDestroy();
  if (goRunningUI) Destroy(goRunningUI);
  if (moviePlayer) moviePlayer->Dispose();
  OrbisUtil::MoviePlayer::SetSecure(false);
  SendClosePopup();
  // A dialog that goes with its scene, never closed, would leave the music paused for good.
  ResumeMusic();
  // Nor may its back action stay: the next press of the key would go to a dialog that is gone.
  BackButtonManager::DelItemBackAction(backAction);
}

void ModalUmbracast::SendClosePopup() const {
  if (!hideFilter || !hideFilter->gameObject()->activeSelf() || !hideFilter->IsOn()) return;
  if (!popupData || popupData->PopupID() == 0) return;
  const auto request = New<Network::Api::InfoClosePopup>();
  request->post_data.popup_id = popupData->PopupID();
  request->Send(Network::QueueType::Sync);
}

}  // namespace TAVRO::Modal
