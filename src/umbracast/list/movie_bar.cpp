/*
 * Fills a list cell with a movie's details and shows either its thumbnail or a silent looping
 * preview. For a preview, LoadMovie prepares the player and starts Loop, which rewinds and fades
 * the picture; a failure goes to Reload, which fetches the movie's data again and returns to
 * LoadMovie. Cells are pooled, so any wait may end with the cell showing another movie or none.
 * The steps therefore remember the movie they began with and compare it with `movieData` after
 * waiting.
 */
#include "umbracast/list/movie_bar.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/service/user_manager.h"
#include "net/api/movie.h"
#include "net/network_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/text/message_utility.h"
#include "umbracast/entry.h"
#include "umbracast/public_limit_modal.h"

namespace TAVRO::SceneUmbracast {
namespace {

using Data::MovieData;
using Localize::LocalizeManager;
using MovieStatus = OrbisUtil::MoviePlayer::MovieStatus;

// Compared with whole days: 29 days and 23 hours still shows a countdown, 30 days does not.
constexpr int kLimitMaxDays = 29;
// From 48 hours on the countdown is given in days, below that as a clock, so 47 hours 59 minutes
// reads 47:59:00.
constexpr int kLimitDaysFromHours = 48;
/// How long a rewind to the preview's start may take before the preview starts afresh.
constexpr float kSeekTimeOutSeconds = 1;
constexpr float kFadeOutLead = 0.5f;
constexpr Color kBlack = Color::Black();
constexpr Color kWhite = Color::White();

// Without ordinary spaces the title offers no place to wrap between words, which suits its single
// line.
std::string NoBreakSpaces(const std::string& text) { return Replace(text, " ", "\u00A0"); }

}  // namespace

COMPONENT(::TAVRO::SceneUmbracast::MovieBar)

void MovieBar::Awake() {
  UIBase::Awake();
  SetText(textNew, LocalizeManager::Get("UMBRACAST_NEW"));
  SetText(textHot, LocalizeManager::Get("UMBRACAST_HOT"));
}

void MovieBar::OnEnable() {
  UIBase::OnEnable();
  // A pooled cell that comes back keeps looping its preview.
  if (bLoopStarted && moviePlayer && !coLoop.IsRunning()) coLoop = StartCoroutine(Loop());
}

void MovieBar::OnDestroy() {
  DisposeMoviePlayer();
  UIBase::OnDestroy();
}

void MovieBar::Update() { SetLimit(); }

void MovieBar::Init(Shared<MovieData> data, Ref<SceneUmbracast> scene, bool bFirst) {
  movieData = std::move(data);
  // The count belongs to the movie, so a reused cell starts with all its tries.
  previewRetries = 0;
  DisposeMoviePlayer();
  moviePlayer = New<OrbisUtil::MoviePlayer>();
  SetActive(goDefaultImage, true);
  SetColor(imageMovie, kWhite);

  SetButtonListener(button, {this, [this] {
                               if (OnSelect) OnSelect(movieData);
                             }});
  const auto master = movieData->Master();
  const bool vip = movieData->Data && movieData->Data->IsVip();
  SetActive(goFrameVip, vip);
  SetActive(goFrameNormal, !vip);
  const bool locked = vip && !Data::UserManager::IsVipUser();
  SetActive(goLockVip, locked);
  // A locked cell answers a tap differently. The period is checked at the tap, not when the cell
  // is built, and comes first: a movie that has ended leads to the notice about its period instead
  // of the VIP dialog.
  if (locked) {
    SetButtonListener(button, {this, [this, scene] {
                                 const auto row = movieData->Master();
                                 if (row && !row->IsInPeriod()) {
                                   OpenPublicLimitModal({this, [this] {
                                                           if (OnPeriodOver) OnPeriodOver();
                                                         }});
                                 } else if (scene) {
                                   scene->OpenModalVip();
                                 }
                               }});
  }

  const std::string title = master ? NoBreakSpaces(master->title) : "";
  SetText(textEpisodeTitle,
          Common::MessageUtility::GetEllipsis(
              title, textEpisodeTitle, textEpisodeTitle->transform()->rect().size(), 1, false));
  const auto category = movieData->Category();
  SetText(textCategory, category ? category->title : "");
  SetActive(goMarkNew, master && master->IsNew());
  SetActive(goMarkHot, master && master->IsRecommended());

  // A percentage: 40 sets the slider to 0.4, and 0 hides the bar.
  const int progress = movieData->Data ? movieData->Data->progress : 0;
  SetActive(goSeekRoot, progress > 0);
  SetSliderValue(sliderSeek, static_cast<float>(progress) / 100);

  if (bFirst) {
    coLoad = StartCoroutine(LoadMovie());
  } else {
    LoadThumbnail();
  }
  // Called at once so that a reused cell does not keep the former movie's countdown until the next
  // Update.
  SetLimit();
}

std::optional<std::string> MovieBar::LimitText(TimeSpan remaining) {
  // A period that is already over reads 00:00:00 instead of showing negative numbers.
  if (remaining < TimeSpan()) remaining = TimeSpan();
  if (remaining.Days() > kLimitMaxDays) return std::nullopt;
  // Total hours, not the hours within the day: 1 day and 6 hours must read 30, not 6.
  const int hours = static_cast<int>(remaining.TotalHours());
  if (hours >= kLimitDaysFromHours)
    return LocalizeManager::FormatPlural("UMBRACAST_PUBLICLIMIT_DAYS", remaining.Days());
  return Format(LocalizeManager::Get("UMBRACAST_PUBLICLIMIT_TIME"),
                Format("{0:00}:{1:00}:{2:00}", hours, remaining.Minutes(), remaining.Seconds()));
}

void MovieBar::SetLimit() {
  // Hidden first, so every early return below leaves the countdown hidden. It appears only from
  // the notice date on, and only if LimitText has a text.
  SetActive(goPublicLimitRoot, false);
  const auto master = movieData ? movieData->Master() : nullptr;
  if (!master || master->end_notice.empty() || master->end.empty()) return;
  const DateTime now = App::GameTimer::Now();
  if (now < master->EndNotice()) return;
  const auto text = LimitText(master->End() - now);
  if (!text) return;
  SetText(textPublicLimit, *text);
  SetActive(goPublicLimitRoot, true);
}

void MovieBar::LoadThumbnail() {
  SetActive(imageMovie, false);
  const auto master = movieData->Master();
  if (!master) return;
  // Doubles as the mark of the newest request: the callback carries its own copy and drops the
  // texture if the two differ.
  thumbnailPath = master->ThumbnailImagePath();
  OrbisUtil::GeneralImageManager::Load(
      thumbnailPath, {this, [this, path = thumbnailPath](Ref<Texture> texture) {
                        // The cell may show another movie by now.
                        if (!gameObject()->activeInHierarchy() || !texture || path != thumbnailPath)
                          return;
                        SetTexture(imageThumbnail, texture);
                        // A pooled cell that played the preview had the thumbnail hidden.
                        SetActive(imageThumbnail, true);
                        SetActive(goDefaultImage, false);
                      }});
}

bool MovieBar::IsShowing(const Shared<MovieData>& data) const {
  // False as soon as the player is disposed of or the cell is given another movie, which is how a
  // waiting step learns that it should end.
  return moviePlayer && movieData == data;
}

Step MovieBar::LoadMovie() {
  const Ref<MovieBar> self = this;
  const Shared<MovieData> data = movieData;
  // A thumbnail still on its way no longer matches the path, so it cannot cover the preview.
  thumbnailPath.clear();
  if (!data || !data->Data) co_return;
  if (!moviePlayer) moviePlayer = New<OrbisUtil::MoviePlayer>();
  moviePlayer->Init(transform());
  co_await moviePlayer->Prepare(data->Data->url, data->Data->cookie);
  if (!IsShowing(data)) co_return;
  // A failed preparation goes through the same limited retries as an error during playback.
  if (moviePlayer->Status != MovieStatus::FinishPrepare) {
    coLoad = StartCoroutine(Reload());
    co_return;
  }
  const auto& media = moviePlayer->MediaPlayer();
  media->SetMute(true);
  // Loop does the repeating itself: without a chosen end it recognises the end of the movie by the
  // player having stopped.
  media->isLooping = false;
  moviePlayer->OnFinisedSeeking = {this, &MovieBar::MediaPlayerEventListener};
  const auto master = data->Master();
  if (master && master->thumbnail_start_msec > 0)
    media->Seek(master->thumbnail_start_msec / 1000.0);
  co_await moviePlayer->Play(nullptr, imageMovie, false);
  if (!IsShowing(data) || !moviePlayer->IsPlaying()) co_return;
  previewRetries = 0;
  // The picture is tinted black before its first fade, so the preview appears out of black. The
  // still images are hidden only now that playback runs, and stay in place if it never starts.
  SetColor(imageMovie, kBlack);
  StartFade(kWhite);
  SetActive(goDefaultImage, false);
  SetActive(imageThumbnail, false);
  coLoop.Stop();
  // Lets OnEnable start the loop again after the cell has been inactive.
  bLoopStarted = true;
  coLoop = StartCoroutine(Loop());
  moviePlayer->OnError = {this, &MovieBar::OnPreviewError};
}

void MovieBar::MediaPlayerEventListener() { bFinishedSeek = true; }

void MovieBar::OnPreviewError() {
  coLoop.Stop();
  // Cleared so that OnEnable does not restart a loop for a player that is about to be replaced.
  bLoopStarted = false;
  coLoad = StartCoroutine(Reload());
}

// A preview that keeps failing would otherwise ask the server again and again without pause: it
// waits longer before each new try and gives up after a few, leaving the thumbnail's place as is.
Step MovieBar::Reload() {
  const Ref<MovieBar> self = this;
  const Shared<MovieData> data = movieData;
  DisposeMoviePlayer();
  if (!data || previewRetries >= kMaxPreviewRetries) co_return;
  // The waits are 2, 4, 8 and 16 seconds for the counts 0 to 3. LoadMovie sets the count back to 0
  // once a preview plays.
  co_await Seconds(kFirstRetrySeconds * static_cast<float>(1 << previewRetries));
  ++previewRetries;
  // IsShowing would not do here, as the player has just been disposed of; the movie alone is
  // compared.
  if (movieData != data) co_return;
  const auto request = New<Network::Api::InfoGetMovieInfo>();
  request->post_data.movie_id = data->Data ? data->Data->movie_id : 0;
  co_await request->Send(Network::QueueType::Sync);
  if (movieData != data) co_return;
  // LoadMovie reads the address and cookie from this record, so the next try uses what the store
  // holds after the request.
  if (const auto fresh = Data::MovieDataManager::Get(request->post_data.movie_id))
    movieData = fresh;
  moviePlayer = New<OrbisUtil::MoviePlayer>();
  co_await LoadMovie();
}

Step MovieBar::Loop() {
  const Ref<MovieBar> self = this;
  const Shared<MovieData> data = movieData;
  const auto master = data ? data->Master() : nullptr;
  if (!master) co_return;
  // With a start of 10000 and an end of 25000 milliseconds, the fade to black begins at 24.5
  // seconds, and at 25 the player goes back to 10. An end of 0 means playing to the end of the
  // movie.
  const double start = master->thumbnail_start_msec / 1000.0;
  const bool fixedEnd = master->thumbnail_end_msec > 0;
  while (true) {
    if (!IsShowing(data)) co_return;
    const double end = fixedEnd ? master->thumbnail_end_msec / 1000.0 : moviePlayer->MovieTime();
    const double position = moviePlayer->CurrentTime();
    const bool ended = fixedEnd ? position >= end : !moviePlayer->IsPlaying();
    // The lead equals the length of a fade, so the picture is black just as the stretch ends.
    // Asking for full white and no running fade starts it once per round.
    if (end > 0 && end - position <= kFadeOutLead && imageMovie->color == kWhite &&
        !coFade.IsRunning())
      StartFade(kBlack);
    if (!ended) {
      co_await NextFrame();
      continue;
    }
    moviePlayer->Pause();
    // Cleared before the seek, or a finish reported straight away would be lost.
    bFinishedSeek = false;
    moviePlayer->MediaPlayer()->Seek(start);
    float waited = 0;
    while (!bFinishedSeek) {
      if (waited > kSeekTimeOutSeconds) {
        bLoopStarted = false;
        coLoad = StartCoroutine(LoadMovie());
        co_return;
      }
      co_await NextFrame();
      if (!IsShowing(data)) co_return;
      waited += Time::deltaTime();
    }
    moviePlayer->MediaPlayer()->Play();
    StartFade(kWhite);
  }
}

void MovieBar::StartFade(Color to) {
  // Two fades at once would both write the picture's colour.
  coFade.Stop();
  coFade = StartCoroutine(FadeDisplay(to));
}

Step MovieBar::FadeDisplay(Color to) {
  const Ref<MovieBar> self = this;
  const Color from = imageMovie->color;
  for (float elapsed = 0; elapsed < MovieTweenDuration; elapsed += Time::deltaTime()) {
    const float t = elapsed / MovieTweenDuration;
    SetColor(imageMovie, Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                               from.b + (to.b - from.b) * t, 1));
    co_await NextFrame();
  }
  // The loop stops short of the full share, so the exact colour is set here. Loop compares the
  // colour with white and would never start the fade-out if it were slightly off.
  SetColor(imageMovie, to);
}

void MovieBar::ReturnPoolProc() {
  DisposeMoviePlayer();
  bLoopStarted = false;
  coLoop.Stop();
  coLoad.Stop();
  // With no movie left, the steps that compare it after a wait end without touching the pooled
  // cell.
  movieData = nullptr;
}

// May be called repeatedly: without a player it only stops the fade.
void MovieBar::DisposeMoviePlayer() {
  coFade.Stop();
  if (!moviePlayer) return;
  moviePlayer->Dispose();
  moviePlayer = nullptr;
}

}  // namespace TAVRO::SceneUmbracast
