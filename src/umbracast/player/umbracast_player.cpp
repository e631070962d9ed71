/*
 * Runs one movie from opening to closing as a chain of coroutines around a single media player.
 * Open prepares the stream, slides the screen in, seeks to the start point and only then shows the
 * picture; a failure or an expired cookie goes through Reload, which asks the server again and
 * runs Open once more on the same player. Close reports the progress, slides out and disposes the
 * player. Since these steps overlap, bIn, bClosing and bReloading tell a resumed step whether it
 * may go on, and they have to be checked after each wait.
 */
#include "umbracast/player/umbracast_player.h"

#include "content/localize/localize_manager.h"
#include "core/app/settings.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "data/save/save_data.h"
#include "engine/base/random.h"
#include "home/entry.h"
#include "net/api/movie.h"
#include "net/network_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "platform/identity/kov_plugin.h"
#include "ui_common/modal/modal_manager.h"
#include "umbracast/player/subtitle_choice.h"
#include "umbracast/player/watermark.h"
#include "umbracast/public_limit_modal.h"

namespace TAVRO::SceneUmbracast {
namespace {

using Data::MovieData;
using Data::SaveData;
using Localize::LocalizeManager;
using MovieStatus = OrbisUtil::MoviePlayer::MovieStatus;
using NoticeWid = SceneHome::UI::NoticeWid::NoticeWidManager;
using PhoneUI = SceneHome::UI::PhoneUIManager;
using Quality = Data::UserData::UmbracastQuality;

// An alpha of 3 out of 255, about 1.2 percent, leaves the text almost invisible over the picture.
constexpr float kWatermarkAlpha = 3.0f / 255;
constexpr double kSkipSeconds = 10;
/// A rewind to the very start would read as the movie never begun.
constexpr double kEarliestSkipTarget = 0.1;

Data::UserData& PlayerSettings() { return SaveData::Instance().userData; }

void SetPhoneIndicators(bool active) {
  if (const Ref<PhoneUI> phone = PhoneUI::Instance()) phone->SetIsActiveUI(active);
}

}  // namespace

COMPONENT(::TAVRO::SceneUmbracast::UmbracastPlayer)

void UmbracastPlayer::Awake() {
  UIBase::Awake();
  playerOption->gameObject()->SetActive(false);
  canvasGroup->alpha = 0;
  SetWatermark();
}

// The time is read once per call, so the text stays as it is until the next call. The labels keep
// their own colour, and just the alpha is replaced.
void UmbracastPlayer::SetWatermark() {
  const std::string text =
      WatermarkText(OrbisUtil::Pf::KovPlugin::AuthCode(), App::Settings::UmbracastWatermarkKey(),
                    App::GameTimer::Now().ToLocalTime());
  for (const Ref<Text>& label : textWatermarks) {
    if (!label) continue;
    SetText(label, text);
    Color colour = label->color;
    colour.a = kWatermarkAlpha;
    SetColor(label, colour);
  }
}

// Polls the subtitle each frame. Open activates the picture after the starting seek, so lines from
// before that point stay blank.
void UmbracastPlayer::Update() {
  const bool shown =
      moviePlayer && moviePlayer->MediaPlayer() && displayUGUI->gameObject()->activeSelf();
  SetText(subtitlesUGUI, shown ? moviePlayer->Subtitle() : "");
}

void UmbracastPlayer::OnApplicationPause(bool paused) {
  // Not resumed by itself: the player presses play when back.
  if (paused && moviePlayer && moviePlayer->IsPlaying()) {
    moviePlayer->Pause();
    // This pause did not come from the button, so the button is set here; PlayPause does not set
    // it when it pauses.
    playerUI->SetPauseButton();
  }
}

// The fraction is cut off: 299 s of 600 s is 49.8 and gives 49. A length of zero, as before the
// stream is known, gives 0 and avoids the division.
int UmbracastPlayer::CurrentProgress() const {
  if (!moviePlayer || moviePlayer->MovieTime() <= 0) return 0;
  const double percent = moviePlayer->CurrentTime() * 100 / moviePlayer->MovieTime();
  return std::clamp(static_cast<int>(percent), 0, 100);
}

// Serves both the first opening and a restart while the player is already in; bIn tells them
// apart. A restart keeps the screen and the back action and swaps just the stream.
Step UmbracastPlayer::Open(Shared<MovieData> data, int startProgress) {
  const Ref<UmbracastPlayer> self = this;
  NoticeWid::SetEnableNoticeToastImmediate(false, false);
  bClosing = bEndMovie = false;
  movieData = data;
  // CloseStep clears the player, so a new one is made after a close, while a reload reuses the
  // existing one.
  if (!moviePlayer) {
    moviePlayer = New<OrbisUtil::MoviePlayer>();
    moviePlayer->Init(transform());
  }
  gameObject()->SetActive(true);
  playerUI->gameObject()->SetActive(false);
  Home::SetLauncherEnable(false);
  SetPhoneIndicators(false);

  playerUI->ResetSettings();
  playerUI->SetPlayer(moviePlayer);
  const auto master = data ? data->Master() : nullptr;
  playerUI->SetTitle(master ? master->title : "");
  playerUI->VisibleRestart(false);
  WireControls();

  // The handlers of the previous stream are dropped before preparing, so its late events cannot
  // start a reload or end the new movie.
  moviePlayer->OnFinished = nullptr;
  moviePlayer->OnError = nullptr;
  moviePlayer->MediaPlayer()->targetImage = nullptr;
  SetActive(displayUGUI, false);
  Coroutine prepare;
  // Preparing starts before the slide-in and is awaited after it, so loading and animation
  // overlap.
  if (data && data->Data)
    prepare = StartCoroutine(moviePlayer->Prepare(data->UrlWithQuality(), data->Data->cookie));

  if (!bIn) {
    BackButtonManager::SetBackAction({this, &UmbracastPlayer::Close});
    // Set before the animation: Reload and the checks below take a false bIn to mean that the
    // player was left.
    bIn = true;
    co_await animInOut->In();
  }
  ShowRunning(true);
  EventSystemInstance::SetEnabled(true);
  co_await prepare;
  // The back key is live from the start: the player may have closed while it got ready.
  if (!bIn || !moviePlayer) co_return;

  // A failure here ends Open without DidOpen; what happens next is up to the OnError listener.
  if (moviePlayer->Status != MovieStatus::FinishPrepare) {
    ShowRunning(false);
    co_await ShowPrepareError(moviePlayer->Status);
    co_return;
  }
  const auto& media = moviePlayer->MediaPlayer();
  // The setting is in percent and the media takes a fraction: 80 becomes 0.8.
  media->SetVolume(PlayerSettings().MovieSoundVolume() / 100.0f);
  media->SetMute(!PlayerSettings().IsMovieSound());
  SetSubtitle();
  // Attached after preparing succeeded, so a failed preparation leads to the dialog above and not
  // to a reload.
  moviePlayer->OnFinished = {this, &UmbracastPlayer::OnEnd};
  moviePlayer->OnError = {this, [this, data] { StartCoroutine(Reload(data, -1)); }};
  moviePlayer->OnStalled = {this, [this] { ShowRunning(true); }};
  moviePlayer->OnUnstalled = {this, [this] { ShowRunning(false); }};
  ShowRunning(false);
  // The stream may have failed in the frames since it got ready, before the error was listened to.
  if (!moviePlayer->ErrorString.empty()) {
    StartCoroutine(Reload(data, -1));
    co_return;
  }
  co_await moviePlayer->Play(nullptr, nullptr, false);
  if (!bIn || !moviePlayer) co_return;

  if (startProgress >= 1) {
    // Cleared before the seek is issued, so that a quick answer is not overwritten and waited for
    // in vain.
    bFinishedSeek = false;
    moviePlayer->OnFinisedSeeking = {this, [this] { bFinishedSeek = true; }};
    // Percent to seconds: 25 in a 600 s movie seeks to 150 s. A start of 0 skips the seek.
    media->Seek(moviePlayer->MovieTime() * startProgress / 100);
    // The wait also ends when the player is gone, since a close during the seek would otherwise
    // leave it hanging.
    co_await While([this] { return !bFinishedSeek && moviePlayer; });
    if (!bIn || !moviePlayer) co_return;
    moviePlayer->OnFinisedSeeking = nullptr;
  }
  // Shown after the seek, so the opening frames do not flash up before the picture jumps.
  media->targetImage = displayUGUI;
  SetActive(displayUGUI, true);
  // One expiry check runs per stream; the one for the former cookie must not trigger a reload of
  // this stream.
  coExpireCheck.Stop();
  coExpireCheck = StartCoroutine(OrbisUtil::MoviePlayer::CheckExpire(
      data->Data->cookie, {this, [this, data] { StartCoroutine(Reload(data, -1)); }}));
  // Reload ends in Open as well, so listeners are called again after each restart of the stream.
  if (DidOpen) DidOpen();
}

void UmbracastPlayer::WireControls() {
  SetEventTriggerOnClick(eventTrigger, {playerUI, &UmbracastPlayerUI::On});
  UmbracastPlayerUI& controls = *playerUI;
  controls.OnClose = {this, &UmbracastPlayer::Close};
  controls.OnPlayPause = {this, &UmbracastPlayer::PlayPause};
  controls.OnRestart = {this, &UmbracastPlayer::Restart};
  controls.OnBack10Sec = {this, &UmbracastPlayer::Back10Sec};
  controls.OnForward10Sec = {this, &UmbracastPlayer::Forward10Sec};
  controls.OnSubtitleOption = {this, &UmbracastPlayer::OpenSubtitleOption};
  controls.OnQualityOption = {this, &UmbracastPlayer::OpenQualityOption};
  // The seek bar seeks by itself.
  controls.OnSeek = nullptr;
  // Wiring runs on each Open. The handlers above are simply replaced, but the double taps are
  // objects and would pile up if the old ones were not disposed.
  if (doubleTapBack) doubleTapBack->Dispose();
  if (doubleTapForward) doubleTapForward->Dispose();
  doubleTapBack = playerUI->SetDoubleTapWithoutMenu(eventTriggerBack, true);
  doubleTapForward = playerUI->SetDoubleTapWithoutMenu(eventTriggerForward, false);
}

// Waits until the dialog is gone. Only the retry button sets the flag, so closing it in another
// way reports false.
Step UmbracastPlayer::ShowPrepareError(MovieStatus status) {
  const Ref<UmbracastPlayer> self = this;
  bRetryChosen = false;
  const auto dialog = Modal::ModalManager::Open2Button(
      Modal::Size::S, "",
      LocalizeManager::Get(status == MovieStatus::TimeOut ? "UMBRACAST_MOVIE_TIMEOUT_TEXT"
                                                          : "UMBRACAST_MOVIE_ERROR_TEXT"),
      LocalizeManager::Get("UMBRACAST_MOVIE_ERROR_CLOSE"), nullptr,
      LocalizeManager::Get("UMBRACAST_MOVIE_ERROR_RETRY"), {this, [this] { bRetryChosen = true; }});
  co_await While([dialog] { return static_cast<bool>(dialog); });
  if (OnError) OnError(bRetryChosen);
}

// True means playback must not start: the movie is outside its period or has no master data. The
// modal is given Close as its action.
bool UmbracastPlayer::OpenPublicLimitIfOver() {
  const auto master = movieData ? movieData->Master() : nullptr;
  if (master && master->IsInPeriod()) return false;
  OpenPublicLimitModal({this, &UmbracastPlayer::Close});
  return true;
}

void UmbracastPlayer::PlayPause() {
  if (moviePlayer->IsPlaying()) {
    moviePlayer->Pause();
    return;
  }
  // Pausing is open at all times; the period is checked when playback is to begin again.
  if (OpenPublicLimitIfOver()) {
    playerUI->SetPauseButton();
    return;
  }
  moviePlayer->MediaPlayer()->Play();
  playerUI->VisibleRestart(false);
  // Playing on after the end makes the movie count as unfinished, so CloseStep reports the
  // position again.
  bEndMovie = false;
}

void UmbracastPlayer::Restart() {
  if (OpenPublicLimitIfOver()) {
    playerUI->SetPauseButton();
    return;
  }
  moviePlayer->MediaPlayer()->Seek(0);
  moviePlayer->MediaPlayer()->Play();
  playerUI->VisibleRestart(false);
  bEndMovie = false;
}

// Updates the local progress without sending it; the server hears of it on close, at the end or on
// a reload.
void UmbracastPlayer::SeekTo(double seconds) {
  moviePlayer->MediaPlayer()->Seek(seconds);
  movieData->SetProgress(seconds, moviePlayer->MovieTime());
  bEndMovie = false;
  playerUI->VisibleRestart(false);
}

// At 25 s this goes to 15 s; at 4 s it goes to 0.1 s, not to -6 s.
void UmbracastPlayer::Back10Sec() {
  SeekTo(std::max(kEarliestSkipTarget, moviePlayer->CurrentTime() - kSkipSeconds));
}

void UmbracastPlayer::Forward10Sec() {
  const double duration = moviePlayer->MovieTime();
  const double position = moviePlayer->CurrentTime();
  // Does nothing with less than ten seconds left: in a 100 s movie, 85 s skips to 95 s, but at 95
  // s the tap is ignored.
  if (duration < position + kSkipSeconds) return;
  SeekTo(std::min(duration, position + kSkipSeconds));
}

void UmbracastPlayer::OnEnd() {
  bEndMovie = true;
  playerUI->VisibleRestart(true);
  SendProgress(true);
  movieData->Data->status = ToInt(Network::MovieStatus::Played);
  movieData->Data->progress = 100;
  const auto master = movieData->Master();
  if (master && !master->next.empty()) {
    // One follow-up is drawn at random. If it is unknown, out of its period or nobody listens, no
    // other is tried and the controls come up with the restart button.
    const auto& pick = master->next[Random::Range(0, master->next.size())];
    const auto next = pick ? Data::MovieDataManager::Get(pick->movie_id) : nullptr;
    const auto nextMaster = next ? next->Master() : nullptr;
    if (nextMaster && nextMaster->IsInPeriod() && OnNextMovie) {
      OnNextMovie(next);
      return;
    }
  }
  if (!playerUI->IsOn()) playerUI->On();
}

// A break sends the progress stored in the movie data, so the caller must update that first, as
// CloseStep does. An end sends 100 whatever is stored. Neither is waited for.
void UmbracastPlayer::SendProgress(bool end) const {
  if (end) {
    const auto request = New<Network::Api::InfoEndMovie>();
    request->post_data = {.movie_id = movieData->Data->movie_id, .progress = 100};
    request->Send(Network::QueueType::Less);
  } else {
    const auto request = New<Network::Api::InfoBreakMovie>();
    request->post_data.movie_id = movieData->Data->movie_id;
    request->post_data.progress = movieData->Data->progress;
    request->Send(Network::QueueType::Less);
  }
}

Step UmbracastPlayer::Reload(Shared<MovieData> data, int overwriteProgress) {
  const Ref<UmbracastPlayer> self = this;
  // A stream may still fail as the player slides out; a movie that was left is not started again.
  if (bReloading || !bIn) co_return;
  // An error and an expired cookie may both ask for a reload; while the request is under way the
  // second one is dropped.
  bReloading = true;
  coExpireCheck.Stop();
  // Read before the request, while the old stream still has its position. Whole percents mean a
  // small step back: 299 s of 600 s gives 49, and Open seeks to 294 s.
  const int progress = overwriteProgress >= 0 ? overwriteProgress : CurrentProgress();
  const auto request = New<Network::Api::InfoStartMovie>();
  request->post_data.movie_id = data->Data->movie_id;
  request->post_data.progress = progress;
  // Open reads the address and the cookie from the movie data, so it must wait for this request.
  co_await request->Send(Network::QueueType::Sync);
  bReloading = false;
  // The back key stays live while the stream starts again: a player left meanwhile stays closed.
  if (!bIn) co_return;
  StartCoroutine(Open(data, progress));
}

// The back key, the close button and the period modal all lead here; bClosing lets just the first
// of them through until CloseStep is done.
void UmbracastPlayer::Close() {
  if (bClosing) return;
  bClosing = true;
  coExpireCheck.Stop();
  StartCoroutine(CloseStep());
}

Step UmbracastPlayer::CloseStep() {
  const Ref<UmbracastPlayer> self = this;
  // After the end OnEnd has already sent 100, and a break report would follow it with another
  // value. The position must be read before the player is stopped and disposed below.
  if (!bEndMovie && movieData && movieData->Data) {
    movieData->SetProgress(moviePlayer ? moviePlayer->CurrentTime() : 0,
                           moviePlayer ? moviePlayer->MovieTime() : 0);
    SendProgress(false);
  }
  BackButtonManager::DelBackAction({this, &UmbracastPlayer::Close});
  if (WillClose) WillClose();
  Home::SetLauncherEnable(true);
  SetPhoneIndicators(true);
  if (moviePlayer) moviePlayer->Stop();
  // Cleared before the slide-out, so an Open or Reload that resumes during the animation gives up.
  bIn = false;
  co_await animInOut->Out();
  NoticeWid::SetEnableNoticeToastImmediate(true, false);
  if (goRunningUI) Destroy(goRunningUI);
  goRunningUI = nullptr;
  if (moviePlayer) moviePlayer->Dispose();
  moviePlayer = nullptr;
  // The controls poll their player each frame: they would read the one just disposed.
  playerUI->SetPlayer(nullptr);
  bClosing = false;
  gameObject()->SetActive(false);
}

// The indicator is made on first showing and reused until the close. Its graphics ignore touches,
// so the controls beneath stay usable while it is up.
void UmbracastPlayer::ShowRunning(bool show) {
  if (!goRunningUI && show) {
    goRunningUI = Instantiate(runningTemplate, transform());
    for (const Ref<Graphic>& graphic : goRunningUI->GetComponentsInChildren<Graphic>(true))
      graphic->raycastTarget = false;
  }
  SetActive(goRunningUI, show);
}

void UmbracastPlayer::SetSubtitle() {
  const auto& media = moviePlayer ? moviePlayer->MediaPlayer() : nullptr;
  if (!media) return;
  const std::string saved = PlayerSettings().MovieSubLanguage();
  const bool japanese = PlayerSettings().LanguageId() == Network::LanguageId::Japanese;
  const SubtitleChoice choice = ChooseSubtitle(media->textTracks(), saved, japanese);
  // A default picked for an empty setting is stored, so later movies start from that language.
  // Nothing is saved when the choice is unchanged.
  if (choice.language != saved) {
    PlayerSettings().SetMovieSubLanguage(choice.language);
    SaveData::Instance().Save();
  }
  media->SelectTextTrack(choice.track);
}

void UmbracastPlayer::OpenSubtitleOption() {
  const auto& media = moviePlayer ? moviePlayer->MediaPlayer() : nullptr;
  if (!media || media->textTracks().empty()) return;
  // A copy, because the menu answers later, when the player may be reloaded or gone; the index
  // must still fit the rows built here.
  const std::vector<engine::TextTrack> tracks = media->textTracks();
  const std::string saved = PlayerSettings().MovieSubLanguage();
  std::vector<UmbracastPlayerOption::OptionItem> items;
  bool hasOff = false;
  for (const auto& track : tracks) {
    hasOff = hasOff || IsRumantsch(track);
    items.push_back({LocalizeManager::Get("UMBRACAST_SUBTITLE_" + track.language),
                     track.language == saved || (IsRumantsch(track) && saved == kSubtitleNone)});
  }
  // The extra off row comes after the tracks: with three tracks it has index 3, which the callback
  // recognises as not below tracks.size(). It is also marked when nothing is saved or the setting
  // is "rm" or "roh".
  if (!hasOff) {
    items.push_back({LocalizeManager::Get("UMBRACAST_SUBTITLE_OFF"),
                     saved.empty() || saved == kSubtitleNone || saved == "rm" || saved == "roh"});
  }
  StartCoroutine(
      playerOption->Open(LocalizeManager::Get("UMBRACAST_SUBTITLE_TITLE"), std::move(items),
                         {this, [this, tracks](int index) {
                            const std::string saved = PlayerSettings().MovieSubLanguage();
                            if (index < static_cast<int>(tracks.size())) {
                              const std::string& language = tracks[index].language;
                              if (language == saved) return;
                              PlayerSettings().SetMovieSubLanguage(language);
                              SaveData::Instance().Save();
                              // Another track restarts the stream at the current percent, whereas
                              // the extra off row just deselects the track in place.
                              if (OnChangeQuality) OnChangeQuality(CurrentProgress());
                            } else if (saved != kSubtitleNone) {
                              PlayerSettings().SetMovieSubLanguage(std::string(kSubtitleNone));
                              SaveData::Instance().Save();
                              SetSubtitle();
                            }
                          }}));
}

void UmbracastPlayer::OpenQualityOption() {
  const Quality quality = PlayerSettings().UmbracastMovieQuality();
  // Both arrays share the order of the rows, and the callback maps the chosen index back through
  // kOrder, so they must be changed together.
  static constexpr Quality kOrder[] = {Quality::High, Quality::Normal, Quality::Low};
  static constexpr const char* kKeys[] = {"UMBRACAST_QUALITY_HIGH", "UMBRACAST_QUALITY_NORMAL",
                                          "UMBRACAST_QUALITY_LOW"};
  std::vector<UmbracastPlayerOption::OptionItem> items;
  for (size_t i = 0; i < std::size(kOrder); ++i)
    items.push_back({LocalizeManager::Get(kKeys[i]), kOrder[i] == quality});
  StartCoroutine(playerOption->Open(LocalizeManager::Get("UMBRACAST_QUALITY_TITLE"),
                                    std::move(items),
                                    {this, [this](int index) {
                                       const Quality chosen = kOrder[index];
                                       if (chosen == PlayerSettings().UmbracastMovieQuality())
                                         return;
                                       PlayerSettings().SetUmbracastMovieQuality(chosen);
                                       SaveData::Instance().Save();
                                       // Open asks for the address by quality, so a new quality
                                       // takes effect with a fresh stream, started at the current
                                       // percent.
                                       if (OnChangeQuality) OnChangeQuality(CurrentProgress());
                                     }}));
}

}  // namespace TAVRO::SceneUmbracast
