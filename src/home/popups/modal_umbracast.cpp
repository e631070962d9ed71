#include "home/popups/modal_umbracast.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "data/videos/movie_data_manager.h"
#include "engine/host/application.h"
#include "home/popups/app_opener.h"
#include "net/api/movie.h"
#include "net/api/notice.h"
#include "ui_common/loading/loading_manager.h"
#include "umbracast/entry.h"

namespace TAVRO::Modal {
namespace {

using MovieStatus = OrbisUtil::MoviePlayer::MovieStatus;

/// The event target of the video app.
constexpr int kUmbracastTarget = 8;
/// A seek that has not finished after this long makes the movie load again.
constexpr float kSeekPatienceSeconds = 1;
constexpr double kLongestRetrySeconds = 8;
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
                          {this,
                           [this] {
                             SceneUmbracast::SceneUmbracast::InitMovieId() =
                                 popupData->EventTargetId();
                             if (!Popup::OpenHomeApp(Network::HomeIcon::Umbracast)) return;
                             if (onMoveScene) onMoveScene();
                             _Close();
                           }},
                          false);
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
  // Hidden while it waits for the music, so the in clip below is the first the player sees and
  // no tap lands on a dialog that is about to block taps for its clip.
  if (anmInOut) anmInOut->Out(nullptr, true);
  moviePlayer = New<OrbisUtil::MoviePlayer>();
  moviePlayer->Init(transform());
  co_await WaitForBgmLoad();
  Sound::Manager::PauseBGM(MovieTweenDuration);
  bMusicPaused = true;
  StartCoroutine(LoadMovie());
  OrbisUtil::MoviePlayer::SetSecure(true);
  co_await Open();
  backAction = {this, &ModalUmbracast::_Close};
  BackButtonManager::SetBackAction(backAction);
}

// The music is paused under the movie, and a track on its way would start over it: it is given a
// moment to arrive, and one that is later than that is paused when it comes.
Step ModalUmbracast::WaitForBgmLoad() {
  const float giveUpAt = Time::unscaledTime() + kBgmLoadPatienceSeconds;
  co_await While([&] { return Sound::Manager::IsBgmLoading() && Time::unscaledTime() < giveUpAt; });
  if (Sound::Manager::IsBgmLoading()) StartCoroutine(PauseLateBgm());
}

Step ModalUmbracast::PauseLateBgm() {
  co_await While([] { return Sound::Manager::IsBgmLoading(); });
  Sound::Manager::PauseBGM(MovieTweenDuration);
}

Step ModalUmbracast::LoadMovie() {
  // A movie that will not come is asked for again after a pause that doubles, and at last given
  // up: the dialog then says so and can still be closed.
  double pause = kFirstRetrySeconds;
  for (loadAttempts = 1; loadAttempts <= kMaxLoadAttempts; ++loadAttempts) {
    ShowRunning(true);
    const auto request = New<Network::Api::InfoGetMovieInfo>();
    request->post_data.movie_id = popupData ? popupData->MovieId() : 0;
    request->IsDisplayModalIfFailed = false;
    co_await request->Send(Network::QueueType::Sync);
    const auto movie = Data::MovieDataManager::Get(request->post_data.movie_id);
    if (movie && movie->Data) co_await moviePlayer->Prepare(movie->Data->url, movie->Data->cookie);
    if (moviePlayer->Status == MovieStatus::FinishPrepare) break;
    if (loadAttempts == kMaxLoadAttempts) {
      ShowRunning(false);
      SetActive(goLoadFailed, true);
      co_return;
    }
    co_await Seconds(pause);
    pause = std::min(pause * 2, kLongestRetrySeconds);
  }
  if (const auto& player = moviePlayer->MediaPlayer()) player->isLooping = false;
  moviePlayer->OnFinisedSeeking = {this, [this] { bFinishedSeek = true; }};
  moviePlayer->OnStalled = {this, [this] { ShowRunning(true); }};
  moviePlayer->OnUnstalled = {this, [this] { ShowRunning(false); }};
  moviePlayer->OnFinished = {this, [this] { moviePlayer->Pause(); }};
  if (popupData->MovieStartSec() > 0) moviePlayer->MediaPlayer()->Seek(popupData->MovieStartSec());
  // The surface keeps its place in the layout, and the picture keeps its shape inside it.
  co_await moviePlayer->Play(nullptr, displayUGUI, false);
  ShowRunning(false);
  SetToggleValue(togglePlayPause, true);
  std::exchange(coLoop, {}).Stop();
  coLoop = StartCoroutine(Loop());
  if (buttonBg) buttonBg->SetButtonListener({this, &ModalUmbracast::OnTapMovie}, false);
}

Step ModalUmbracast::Loop() {
  const double start = popupData->MovieStartSec();
  const bool bInterval = popupData->MovieEndSec() > 0;
  while (moviePlayer && moviePlayer->MediaPlayer()) {
    const double end = bInterval ? popupData->MovieEndSec() : moviePlayer->MovieTime();
    const bool atEnd = bInterval ? moviePlayer->CurrentTime() >= end : !moviePlayer->IsPlaying();
    if (!atEnd) {
      co_await NextFrame();
      continue;
    }
    // Paused at the end; the switch starts it again from the start.
    SetToggleValue(togglePlayPause, false);
    co_await While([this] { return moviePlayer && !moviePlayer->IsPlaying(); });
    if (!moviePlayer || !moviePlayer->MediaPlayer()) break;
    bFinishedSeek = false;
    moviePlayer->MediaPlayer()->Seek(start);
    float waited = 0;
    while (!bFinishedSeek && waited < kSeekPatienceSeconds) {
      co_await NextFrame();
      waited += Time::deltaTime();
    }
    if (!bFinishedSeek) {
      StartCoroutine(LoadMovie());
      break;
    }
  }
}

void ModalUmbracast::OnTogglePlay(bool play) {
  if (!moviePlayer) return;
  if (play) {
    StartCoroutine(moviePlayer->Play(nullptr, displayUGUI, false));
  } else {
    moviePlayer->Pause();
  }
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
  if (animInOutUI) animInOutUI->In();
}

void ModalUmbracast::UIOff() {
  if (animInOutUI) animInOutUI->Out();
}

void ModalUmbracast::ShowRunning(bool shown) { SetActive(goRunningUI, shown); }

void ModalUmbracast::_Close() {
  if (!bClosing) StartCoroutine(Close());
}

Step ModalUmbracast::Close() {
  if (bClosing) co_return;
  bClosing = true;
  BackButtonManager::DelItemBackAction(backAction);
  // Told while the switch is still there to read.
  if (hideFilter && hideFilter->gameObject()->activeSelf() && hideFilter->IsOn() && popupData &&
      popupData->PopupID() != 0) {
    const auto request = New<Network::Api::InfoClosePopup>();
    request->post_data.popup_id = popupData->PopupID();
    request->Send(Network::QueueType::Sync);
  }

  co_await ModalBase::Close();
  Destroy(gameObject());
}

void ModalUmbracast::OnDestroy() {
  if (fadeSortingLayerName && UI::Fade::IsExistInstance() && UI::Fade::Canvas())
    UI::Fade::Canvas()->sortingLayerName = *fadeSortingLayerName;
  std::exchange(coLoop, {}).Stop();
  if (moviePlayer) moviePlayer->Dispose();
  OrbisUtil::MoviePlayer::SetSecure(false);
  if (bMusicPaused) Sound::Manager::UnPauseBGM(MovieTweenDuration);
  BackButtonManager::DelItemBackAction(backAction);
  ModalBase::OnDestroy();
}

}  // namespace TAVRO::Modal
