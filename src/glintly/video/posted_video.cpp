/*
 * Plays one video with its timeline of comments and effects. Init resets the page to a video's
 * rows; Play runs PlayMovie, which gets the comments, starts the player and lets InitComment build
 * the timeline in order of time. Update then follows the player's clock and shows the entries that
 * fall due, with m_commentIndex as the cursor. m_loading is the running start, during which
 * Suspend and Resume do nothing; m_playing tells whether the video is meant to run. Entries the
 * player adds are shown at once and sorted into the same timeline.
 */
#include "glintly/video/posted_video.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "engine/base/preferences.h"
#include "glintly/comments/comment.h"
#include "glintly/comments/comment_list_window.h"
#include "glintly/comments/comment_post_window.h"
#include "glintly/effects/effect.h"
#include "glintly/effects/effect_select_window.h"
#include "glintly/effects/effect_textures.h"
#include "glintly/glintly_manager.h"
#include "glintly/unlocked_lists.h"
#include "glintly/video/subtitle_track.h"
#include "net/api/flickreel.h"
#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Glintly {
namespace {

using Network::ResponseCache;
using Network::Api::FlickreelGetComment;
using Network::Api::FlickreelStartMovie;
using MovieStatus = OrbisUtil::MoviePlayer::MovieStatus;

constexpr float kTimelineBottom = 0;

/// The first dialog of its kind in the page's scene, shown or not.
template <class T>
Ref<T> FindInScene(const Ref<GameObject>& from) {
  for (const Ref<GameObject>& root : from->scene()->GetRootGameObjects()) {
    if (const Ref<T> found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

/// The file a video plays: the built-in movie its id picks.
std::string MovieFile(int movieId) {
  // The id's parity picks the movie: 6 takes entry 0 and 7 entry 1. The extension is cut off
  // because FindFile takes it separately; if no file is found, the path is returned without it.
  std::string_view path = PostedVideo::csMOVIE_PATH[movieId % 2];
  path.remove_suffix(std::string_view(".mp4").size());
  const std::optional<Path> file = Resources::FindFile(path, ".mp4");
  return file ? file->string() : std::string(path);
}

/// A comment's words, one after another.
std::string WordsOf(const Data::FlickreelDataManager::CommentRow::UserComment& comment) {
  std::string text;
  const auto& words = ResponseCache::Tables().master_flickreel_comment.list;
  for (const auto& message : comment.message) {
    // A word that the master data lack is left out, and nothing is put between the words.
    const auto word =
        words.Find([&](auto& row) { return row->flickreel_comment_id == message->comment_id; });
    if (word) text += word->message;
  }
  return text;
}

// Compares time alone. Together with a stable sort, this keeps entries of the same millisecond in
// the order they were added.
bool ByTime(const Shared<TimelineData>& a, const Shared<TimelineData>& b) {
  return a->m_msec < b->m_msec;
}

}  // namespace

COMPONENT(::TAVRO::Glintly::PostedVideo)

void PostedVideo::Awake() {
  // A scene may lack any of these dialogs, so their users check for null before opening them.
  m_commentListWindow = FindInScene<CommentListWindow>(gameObject());
  m_commentPostWindow = FindInScene<CommentPostWindow>(gameObject());
  m_effectSelect = FindInScene<EffectSelectWindow>(gameObject());
  // In the feed, drags on the timeline go through to the swipe area beneath.
  if (const auto background = m_timelineScrollRect->GetComponent<Image>())
    SetRaycastTarget(background, !m_reccomend);
  m_commentCache.Reset(true);
  m_effectCache.Reset(true);
  SetButtonListener(m_suspendButton, {this, &PostedVideo::OnSwitchPlayState});
  SetToggleListener(m_favMark, {this, &PostedVideo::OnSwitchFav});
  BindControls();
}

void PostedVideo::BindControls() {
  const Controls& c = m_controls;
  SetButtonListener(c.profile, {this, &PostedVideo::OnOpenMovieProfile});
  SetButtonListener(c.commentList, {this, &PostedVideo::OnOpenComment});
  SetButtonListener(c.postComment, {this, &PostedVideo::OnOpenPostComment});
  SetButtonListener(c.effect, {this, &PostedVideo::OnSpawnEffect});
  SetButtonListener(c.effectSelect, {this, &PostedVideo::OnOpenSelectEffect});
  SetButtonListener(c.moreTags, {this, &PostedVideo::OnOpenHashTagList});
  SetButtonListener(c.closeTags, {m_hashtagList, &HashtagList::CloseList});
  for (size_t i = 0; i < c.tags.size(); ++i) {
    // The index is captured by value, so each button keeps the number of its own slot.
    SetButtonListener(c.tags[i], {this, [this, i] { OnSelectHashTag(static_cast<int>(i)); }});
  }
  SetToggleListener(c.menu, {this, &PostedVideo::OnSwitchMenu});
  SetButtonListener(c.hideUI, {this, &PostedVideo::OnDisableUI});
  SetButtonListener(c.showUI, {this, &PostedVideo::OnEnableUI});
}

// Resets all the state of the previous video before any playback, since a page is used for one
// video after another. With `play` false the page is only filled, and the caller starts it later
// with Play, as the feed does after its slide.
void PostedVideo::Init(int movieId, bool play) {
  m_master = ResponseCache::GetMasterFlickreel(movieId);
  m_data = CachedMovieRow(movieId);
  // A video that the list or the master data lack would leave the page without the rows it reads
  // throughout: it is shown empty, and locked.
  if (!m_data)
    m_data = MakeShared<Network::Response::FlickreelMovie::List>({.flickreel_id = movieId});
  if (!m_master)
    m_master = MakeShared<Network::Response::MasterFlickreel::List>({.flickreel_id = movieId});
  m_playing = m_isEndMovie = false;
  m_currentMsec = m_prevMsec = 0;
  m_movieId = movieId;
  m_isLocked = m_data->is_get == 0;
  // The button stays off until PlayMovie has the video running.
  SetButtonInteractable(m_suspendButton, false);
  SetActive(m_lockMarkObject, false);
  // The play mark and the menu jump to the last frame of their clips, so no animation is seen when
  // the page changes video.
  SampleAtEnd(m_playMarkAnim, csRESUME_ANIM);
  SampleAtEnd(m_menuOpenAnimation, kMenuClose);
  // The id picks the picture by remainder: id 7 with 3 pictures takes number 1.
  if (!m_loadImages.empty()) SetTexture(m_loadImage, m_loadImages[movieId % m_loadImages.size()]);
  // A feed page that showed another video would keep its last picture until the new one plays.
  SetActive(m_loadImage, true);
  SetActive(m_displayTarget, false);
  m_hashtagList->Init(m_master->tag);
  // The player's own mark is added to the master count: 120 with is_favorite 1 shows 121.
  SetText(m_favCountText, std::to_string(m_master->good_count + m_data->is_favorite));
  // Set without notice, because OnSwitchFav would otherwise send the mark to the manager as if the
  // player had tapped it.
  m_favMark->SetIsOnWithoutNotify(m_data->is_favorite == 1);
  m_commentCache.Reset(true);
  m_effectCache.Reset(true);
  m_commentDataList.clear();
  m_commentIndex = 0;
  // The set holds bare pointers to entries of m_commentDataList, so it has to be emptied together
  // with that list.
  m_shownAhead.clear();
  SetText(m_subtitleTarget, "");
  if (play) Play();
  if (!m_reccomend) InitEffectList();
  const auto account = ResponseCache::Tables().master_flickreel_account.list.Find(
      [&](auto& row) { return row->flickreel_account_id == m_master->flickreel_account_id; });
  if (account) OrbisUtil::GeneralImageManager::Load(account->SnsIconPath(), m_userIcon);
  if (m_myIcon) {
    if (const auto own = Data::UserManager::GetCurrentUser()) {
      Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small,
                                   own->set_icon_collection_id,
                                   {this, [this](Ref<Texture> texture) {
                                      if (texture) SetTexture(m_myIcon, texture);
                                    }});
    }
  }
}

// Puts the target in the clip's final pose: the clip is started, moved to its end, applied once by
// Sample and stopped. A missing player or a clip that does not start changes nothing.
void PostedVideo::SampleAtEnd(const Ref<Animation>& player, const char* clip) {
  if (!player || !player->Play(clip)) return;
  if (const Ref<AnimationState> state = player->State(clip)) state->SetNormalizedTime(1);
  player->Sample();
  player->Stop();
}

void PostedVideo::Play() {
  // An earlier start is stopped first, so that two of them never drive the same player.
  m_loading.Stop();
  m_loading = StartCoroutine(PlayMovie());
}

Step PostedVideo::PlayMovie() {
  SetButtonInteractable(m_suspendButton, false);
  m_playing = false;
  // The player is kept between videos and made anew only after DisposePlayer has dropped it.
  if (!m_player) {
    m_player = New<OrbisUtil::MoviePlayer>();
    m_player->Init(transform());
    m_player->OnError = {this, [this] {
                           // On an error the comment fetch is stopped along with the start, and
                           // the whole sequence begins again with the same player.
                           StopAllCoroutines();
                           m_loading = StartCoroutine(PlayMovie());
                         }};
  }
  const int movieId = m_movieId;
  // Comments are fetched only if they are not yet at hand. The fetch runs beside the preparation
  // of the movie to save time and is awaited before playback.
  m_commentFetch = nullptr;
  if (!Data::FlickreelDataManager::GetComment(movieId))
    m_commentFetch = StartCoroutine(FetchComment());
  // A locked video, which runs only as a preview, is not reported as started.
  if (!m_isLocked) {
    auto start = New<FlickreelStartMovie>();
    start->post_data.flickreel_id = movieId;
    co_await start->Send(true);
  }
  co_await m_player->Prepare(MovieFile(movieId));
  if (m_player->MediaPlayer()) m_player->MediaPlayer()->SetVolume(Sound::Manager::VolumeBGM());
  co_await While([this] { return m_commentFetch.IsRunning(); });
  co_await m_player->Play(m_loadImage->gameObject(), m_displayTarget, false);
  if (const auto& media = m_player->MediaPlayer()) {
    media->SelectTextTrack(
        SubtitleTrackFor(media->textTracks(), Data::SaveData::Instance().userData.LanguageId()));
    // Looping makes the clock jump back to the start, which Update takes as the end of a round.
    media->isLooping = true;
  }
  // Cleared before the button is enabled, as Suspend and Resume ignore taps while a start is
  // running.
  m_loading = nullptr;
  m_playing = true;
  SetButtonInteractable(m_suspendButton, true);
  InitComment();
}

Step PostedVideo::FetchComment() {
  auto request = New<FlickreelGetComment>();
  request->post_data.flickreel_id = m_movieId;
  co_await request->Send(true);
}

// Rebuilds the timeline from three kinds of row. The lists are emptied before the lookup, so a
// video without comment data ends with an empty timeline and not with the old one.
void PostedVideo::InitComment() {
  m_commentDataList.clear();
  m_commentIndex = 0;
  m_shownAhead.clear();
  const auto row = Data::FlickreelDataManager::GetComment(m_movieId);
  if (!row) return;
  for (const auto& comment : row->user_comment) {
    m_commentDataList.push_back(MakeShared<TimelineData>({.m_msec = comment->start_msec,
                                                          .m_userId = comment->usr_player_id,
                                                          .m_comment = WordsOf(*comment)}));
  }
  for (const auto& comment : row->master_comment) {
    m_commentDataList.push_back(
        MakeShared<TimelineData>({.m_msec = comment->start_msec,
                                  .m_charaId = comment->flickreel_account_id,
                                  .m_comment = comment->message}));
  }
  // Effect rows carry the id of the effect in their comment_id.
  for (const auto& effect : row->user_effect) {
    m_commentDataList.push_back(
        MakeShared<TimelineData>({.m_msec = effect->start_msec, .m_effectId = effect->comment_id}));
  }
  std::ranges::stable_sort(m_commentDataList, ByTime);
}

void PostedVideo::Update() {
  if (!m_playing || !m_player) return;
  m_prevMsec = m_currentMsec;
  // Seconds become whole milliseconds, the unit of the timeline: 2.5 gives 2500.
  m_currentMsec = static_cast<int>(m_player->CurrentTime() * 1000);
  if (m_subtitleTarget) SetText(m_subtitleTarget, m_player->Subtitle());
  // A clock that runs backwards, say from 9800 to 40, means that the video has looped. The cursor
  // returns to the first entry, and the entries shown ahead are forgotten because they are due in
  // the new round like the others.
  if (m_currentMsec < m_prevMsec && !m_commentDataList.empty()) {
    m_commentIndex = 0;
    m_shownAhead.clear();
    m_timelineScrollRect->SetVerticalNormalizedPosition(kTimelineBottom);
    m_commentCache.Reset(true);
    // Effects still running finish by themselves.
    m_effectCache.Reset(false);
    // From now on StopMovie no longer reports the video as cancelled.
    m_isEndMovie = true;
  }
  // In whole milliseconds this holds from ciPREVIEW_TIME itself onwards.
  if (m_isLocked && m_currentMsec > ciPREVIEW_TIME - 1) {
    m_player->Stop();
    SetActive(m_lockMarkObject, true);
  }
  // While the video is paused or stopped, no entry is shown, even if it is due.
  if (!m_player->IsPlaying()) return;
  while (m_commentIndex < static_cast<int>(m_commentDataList.size())) {
    const TimelineData& due = *m_commentDataList[m_commentIndex];
    // The list is sorted, so nothing behind an entry that is not yet due can be due either.
    if (m_currentMsec < due.m_msec) return;
    ++m_commentIndex;
    // Entries already shown on posting are passed over without using up this frame. Any other
    // entry ends the loop below, so entries with the same time appear over successive frames.
    if (m_shownAhead.erase(&due)) continue;
    ShowEntry(due, false);
    return;
  }
}

void PostedVideo::ShowEntry(const TimelineData& entry, bool postAnimation) {
  if (entry.IsEffect()) {
    SpwanEffect(entry.m_effectId);
    return;
  }
  const Ref<Comment> row = m_commentCache.Get<Comment>();
  // Rows are reused, so one may sit anywhere among its siblings; it has to move to the end to
  // appear as the newest.
  row->transform()->SetAsLastSibling();
  row->Init(entry.m_userId, entry.m_charaId, entry.m_comment, {this, &PostedVideo::OnOpenProfile},
            postAnimation, m_reccomend);
  m_timelineScrollRect->SetVerticalNormalizedPosition(kTimelineBottom);
}

// Sorts a new entry into the timeline without moving the cursor off the entry that is due next.
// With times 1000, 5000 and 9000 and 5000 due next, an entry at 3000 shifts the cursor from 1 to
// 2. The new entry is thus behind the cursor and returns only when the video loops.
void PostedVideo::AddOwnEntry(TimelineData entry) {
  // The pointer stays valid through the insertion and the sort, which move the shared pointers and
  // not the entries themselves.
  const TimelineData* due = m_commentIndex < static_cast<int>(m_commentDataList.size())
                                ? m_commentDataList[m_commentIndex].get()
                                : nullptr;
  const auto added = MakeShared<TimelineData>(std::move(entry));
  m_commentDataList.push_back(added);
  std::ranges::stable_sort(m_commentDataList, ByTime);
  // With nothing left to show, the cursor goes past the new entry too, which the caller shows
  // itself.
  if (!due) {
    m_commentIndex = static_cast<int>(m_commentDataList.size());
    return;
  }
  const auto position = [&](const TimelineData* wanted) {
    return static_cast<int>(
        std::ranges::find_if(m_commentDataList,
                             [&](const auto& item) { return item.get() == wanted; }) -
        m_commentDataList.begin());
  };
  // When the clock is at 2500 and an entry at 2000 still waits for its frame, a new one at 2500
  // lands behind it and would be shown twice.
  m_commentIndex = position(due);
  // Behind an entry that is due but not yet shown, the new one would come round again.
  if (position(added.get()) > m_commentIndex) m_shownAhead.insert(added.get());
}

// Ignored during a start, which sets m_playing itself when it finishes. Clearing m_playing also
// halts Update, and with it the timeline.
void PostedVideo::Suspend() {
  if (!m_player || m_loading.IsRunning()) return;
  m_player->Pause();
  if (m_playMarkAnim) m_playMarkAnim->Play(csSUSPEND_ANIM);
  m_playing = false;
}

void PostedVideo::Resume() {
  if (!m_player || m_loading.IsRunning()) return;
  if (m_player->MediaPlayer()) m_player->MediaPlayer()->Play();
  if (m_playMarkAnim) m_playMarkAnim->Play(csRESUME_ANIM);
  m_playing = true;
}

void PostedVideo::OnSwitchPlayState() { m_playing ? Suspend() : Resume(); }

// The start is stopped first, so that it cannot begin playback after this call. A cancel is sent
// only for a video that was running and had not been marked as ended; one that is paused returns
// before that.
void PostedVideo::StopMovie() {
  m_loading.Stop();
  m_loading = nullptr;
  if (!m_player || !m_player->IsPlaying()) return;
  m_player->Stop();
  if (m_playing && !m_isEndMovie) {
    if (const auto manager = GlintlyManager::Instance()) manager->SendCancelMovie(m_movieId);
  }
}

// StopMovie has to come first, since it needs the player to tell whether a cancel is due.
void PostedVideo::OnDisable() {
  StopMovie();
  DisposePlayer();
}

void PostedVideo::OnDestroy() {
  DisposePlayer();
  UIBase::OnDestroy();
}

// Clearing the reference lets OnDisable and OnDestroy both call this, and makes the next PlayMovie
// create a new player.
void PostedVideo::DisposePlayer() {
  if (m_player) m_player->Dispose();
  m_player = nullptr;
}

void PostedVideo::OnSwitchFav(bool flg) {
  // For a listed video this is the cached row itself, so a later Init of the same video reads the
  // new mark.
  m_data->is_favorite = flg ? 1 : 0;
  SetText(m_favCountText, std::to_string(m_master->good_count + m_data->is_favorite));
  if (const auto manager = GlintlyManager::Instance()) manager->SendFav(m_movieId, flg);
}

void PostedVideo::OnOpenMovieProfile() {
  if (const auto manager = GlintlyManager::Instance())
    manager->OpenCharaProfile(m_master->flickreel_account_id);
}

void PostedVideo::OnOpenProfile(int userId, int charaId) {
  const auto manager = GlintlyManager::Instance();
  if (!manager) return;
  // Scripted comments have no user id, so an id below 1 opens the account's profile and any other
  // the player's.
  userId < 1 ? manager->OpenCharaProfile(charaId) : manager->OpenProfile(userId);
}

void PostedVideo::OnOpenComment() {
  if (!m_commentListWindow) return;
  // Only the player is paused; m_playing keeps its value, so the callback resumes the video just
  // when it was running before the window opened.
  if (m_player) m_player->Pause();
  m_commentListWindow->Init(m_commentDataList, {this, [this] {
                                                  if (m_playing) PlayAgain();
                                                }});
  m_commentListWindow->In();
}

void PostedVideo::OnOpenPostComment() {
  if (!m_commentPostWindow) return;
  if (m_player) m_player->Pause();
  m_commentPostWindow->Init(m_currentMsec, {this, &PostedVideo::OnClosePostWindow});
  m_commentPostWindow->In();
}

void PostedVideo::OnClosePostWindow(std::string message, std::vector<int> comments) {
  if (message.empty()) {
    if (m_playing) PlayAgain();
    return;
  }
  const auto manager = GlintlyManager::Instance();
  // The comment is shown and added only once the manager has accepted it; otherwise the player
  // sees the limit message. The clock has not moved since the window opened, so the entry gets the
  // time of that moment.
  if (manager && manager->RegistComment(m_movieId, m_currentMsec, comments)) {
    const TimelineData entry{
        .m_msec = m_currentMsec, .m_userId = CurrentUserId(), .m_comment = message};
    ShowEntry(entry, true);
    AddOwnEntry(entry);
  } else {
    Common::ToastCommonManager::SetToastCommon(Localize::LocalizeManager::Get(kCommentLimitKey));
  }
  // Posting plays the video on, also when the player had paused it.
  m_playing ? PlayAgain() : Resume();
}

// Restarts the media alone, for pauses that left m_playing set; Resume also sets the flag and
// plays the mark's animation.
void PostedVideo::PlayAgain() {
  if (m_player && m_player->MediaPlayer()) m_player->MediaPlayer()->Play();
}

void PostedVideo::OnSwitchMenu(bool flg) {
  if (m_menuOpenAnimation) m_menuOpenAnimation->Play(flg ? kMenuOpen : kMenuClose);
}

void PostedVideo::OnOpenHashTagList() { m_hashtagList->OpenList(); }

void PostedVideo::OnSelectHashTag(int index) {
  // Slots are filled from the same tag array in the same order, so a slot's number is also the
  // index of its tag.
  if (const auto manager = GlintlyManager::Instance())
    manager->OpenHashtagList(m_master->tag[index]->flickreel_tag_id);
}

void PostedVideo::OnOpenSelectEffect() {
  if (m_effectSelect) m_effectSelect->In();
}

// The effect runs now through SpwanEffect, while its entry in the timeline makes it run again at
// this time after a loop.
void PostedVideo::OnSpawnEffect() {
  const TimelineData entry{
      .m_msec = m_currentMsec, .m_userId = CurrentUserId(), .m_effectId = m_selectEffectId};
  AddOwnEntry(entry);
  SpwanEffect(m_selectEffectId);
  if (const auto manager = GlintlyManager::Instance())
    manager->RegistEffect(m_movieId, m_currentMsec, m_selectEffectId);
}

void PostedVideo::SpwanEffect(int kind) { m_effectCache.Get<Effect>()->Init(kind); }

int PostedVideo::CurrentUserId() const {
  const auto own = Data::UserManager::GetCurrentUser();
  // Without a current user the id is 0, which OnOpenProfile treats as no player.
  return own ? own->id : 0;
}

void PostedVideo::InitEffectList() {
  const auto& effects = ResponseCache::Tables().master_flickreel_effect.list;
  // A stored choice comes before the first effect of the master data; with neither, the id is 0.
  if (engine::Preferences::HasKey(csSELECT_EFFECT_ID)) {
    m_selectEffectId = engine::Preferences::GetInt(csSELECT_EFFECT_ID);
  } else {
    m_selectEffectId = effects.empty() ? 0 : effects[0]->flickreel_effect_id;
  }
  if (m_effectSelect) m_effectSelect->Init(m_selectEffectId, {this, &PostedVideo::OnSelectEffect});
  ChangeEffect();
}

void PostedVideo::OnSelectEffect(int id) {
  m_selectEffectId = id;
  // Written at once, so that the choice outlives the app.
  engine::Preferences::SetInt(csSELECT_EFFECT_ID, id);
  ChangeEffect();
}

void PostedVideo::ChangeEffect() {
  const auto code = EffectCode(m_selectEffectId);
  // An effect without a code leaves the present picture in place.
  if (code) SetTexture(m_selectEffectImage, EffectTexture(m_effectIcon, *code));
}

}  // namespace TAVRO::Glintly
