#pragma once

#include <set>
#include <vector>

#include "content/movie/movie_player.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "glintly/video/hashtag_list.h"
#include "glintly/video/page_parts.h"
#include "net/master/master_flickreel.h"
#include "net/records/flickreel.h"

namespace TAVRO::Glintly {

class CommentListWindow;
class CommentPostWindow;
class EffectSelectWindow;

/// The page of one posted video: it plays the video in a loop and shows the comments and effects
/// of its timeline as playback reaches them. The feed's two pages and the video window are such
/// pages. A locked video plays its first two seconds only.
class PostedVideo : public UIBase {
 public:
  /// Both files are built in; a video plays the one its id picks.
  static constexpr const char* csMOVIE_PATH[] = {"Glintly/durne_test_001.mp4",
                                                 "Glintly/durne_test_002.mp4"};
  static constexpr int ciPREVIEW_TIME = 2000;
  static constexpr const char* csSELECT_EFFECT_ID = "GLINTLY_EFFECT";
  static constexpr const char* csSUSPEND_ANIM = "PlayMark_In";
  static constexpr const char* csRESUME_ANIM = "PlayMark_Out";
  static constexpr const char* kMenuOpen = "Menu_Open";
  static constexpr const char* kMenuClose = "Menu_Close";
  /// The toast of a comment over the limit, from the text tables so that every language has it.
  static constexpr const char* kCommentLimitKey = "GLINTLY_COMMENT_LIMIT";

  /// The page's own buttons, each bound to one of its handlers.
  struct Controls {
    OptionalRef<Button> profile;
    OptionalRef<Button> commentList;
    OptionalRef<Button> postComment;
    OptionalRef<Button> effect;
    OptionalRef<Button> effectSelect;
    OptionalRef<Button> moreTags;
    OptionalRef<Button> closeTags;
    std::vector<Ref<Button>> tags;
    OptionalRef<Toggle> menu;
    OptionalRef<Button> hideUI;
    OptionalRef<Button> showUI;
    FIELDS(Controls, profile, commentList, postComment, effect, effectSelect, moreTags, closeTags,
           tags, menu, hideUI, showUI)
  };

  void Init(int movieId, bool play);
  void Play();
  void Suspend();
  void Resume();
  void OnSwitchPlayState();
  void StopMovie();

  void OnSwitchFav(bool flg);
  void OnOpenMovieProfile();
  void OnOpenProfile(int userId, int charaId);
  void OnOpenComment();
  void OnOpenPostComment();
  void OnClosePostWindow(std::string message, std::vector<int> comments);
  void OnSwitchMenu(bool flg);
  void OnOpenHashTagList();
  void OnSelectHashTag(int index);
  void OnOpenSelectEffect();
  void OnSpawnEffect();
  void SpwanEffect(int kind);
  void OnDisableUI() { m_uiOnOff.Switch(false); }
  void OnEnableUI() { m_uiOnOff.Switch(true); }

  int MovieId() const { return m_movieId; }
  bool IsLocked() const { return m_isLocked; }
  bool IsWantPlaying() const { return m_playing; }
  bool IsLoading() const { return m_loading.IsRunning(); }
  int CurrentMsec() const { return m_currentMsec; }
  int SelectEffectId() const { return m_selectEffectId; }
  const std::vector<Shared<TimelineData>>& Timeline() const { return m_commentDataList; }
  const OptionalRef<OrbisUtil::MoviePlayer>& Player() const { return m_player; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Step PlayMovie();
  Step FetchComment();
  void InitComment();
  /// Puts an entry made now into the timeline so that it is not shown again in this pass.
  void AddOwnEntry(TimelineData entry);
  void ShowEntry(const TimelineData& entry, bool postAnimation);
  void BindControls();
  void DisposePlayer();
  void SampleAtEnd(const Ref<Animation>& player, const char* clip);
  void InitEffectList();
  void OnSelectEffect(int id);
  void ChangeEffect();
  void PlayAgain();
  int CurrentUserId() const;

  /// The folder of the effect pictures, each named by its collection's code.
  std::string m_effectIcon;
  bool m_reccomend = false;
  OptionalRef<RawImage> m_selectEffectImage;
  OptionalRef<RawImage> m_myIcon;
  Ref<GameObject> m_lockMarkObject;
  SwitchObject m_uiOnOff;
  Ref<ScrollRect> m_timelineScrollRect;
  Ref<Toggle> m_favMark;
  Ref<Text> m_favCountText;
  Ref<HashtagList> m_hashtagList;
  OptionalRef<Animation> m_menuOpenAnimation;
  Ref<RawImage> m_userIcon;
  std::vector<Ref<Texture>> m_loadImages;
  Ref<RawImage> m_displayTarget;
  OptionalRef<Text> m_subtitleTarget;
  Ref<RawImage> m_loadImage;
  Ref<Button> m_suspendButton;
  OptionalRef<Animation> m_playMarkAnim;
  CacheObject m_commentCache;
  CacheObject m_effectCache;
  Controls m_controls;
  FIELDS(PostedVideo, m_effectIcon, m_reccomend, m_selectEffectImage, m_myIcon, m_lockMarkObject,
         m_uiOnOff, m_timelineScrollRect, m_favMark, m_favCountText, m_hashtagList,
         m_menuOpenAnimation, m_userIcon, m_loadImages, m_displayTarget, m_subtitleTarget,
         m_loadImage, m_suspendButton, m_playMarkAnim, m_commentCache, m_effectCache, m_controls)

  int m_movieId = 0;
  Shared<Network::Response::MasterFlickreel::List> m_master;
  Shared<Network::Response::FlickreelMovie::List> m_data;
  bool m_isLocked = false;
  bool m_playing = false;
  bool m_isEndMovie = false;
  int m_currentMsec = 0;
  int m_prevMsec = 0;
  std::vector<Shared<TimelineData>> m_commentDataList;
  int m_commentIndex = 0;
  /// Own entries that went in ahead of the read position, shown already when they were made.
  std::set<const TimelineData*> m_shownAhead;
  int m_selectEffectId = 0;
  OptionalRef<OrbisUtil::MoviePlayer> m_player;
  Coroutine m_loading;
  Coroutine m_commentFetch;
  OptionalRef<CommentListWindow> m_commentListWindow;
  OptionalRef<CommentPostWindow> m_commentPostWindow;
  OptionalRef<EffectSelectWindow> m_effectSelect;
};

}  // namespace TAVRO::Glintly
