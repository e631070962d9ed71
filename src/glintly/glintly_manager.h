#pragma once

#include <vector>

#include "core/behaviour/singleton_base.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/widgets/button.h"
#include "glintly/navigation.h"
#include "glintly/tab_base.h"
#include "glintly/window_base.h"
#include "net/api/flickreel.h"

namespace TAVRO::Glintly {

/// The short-video app's screen: its tabs, the stack of windows over them with their sorting
/// orders, the header's back and home buttons, and the comments and effects waiting to be sent.
/// Pending postings travel when the player moves between windows, and go with the scene.
class GlintlyManager : public SingletonBase<GlintlyManager> {
 public:
  /// The sorting orders a window layer spans.
  static constexpr int csORDER_IN_LAYER_COUNT = 5;
  static constexpr int kHeaderOrderOffset = 3;
  /// The comment and effect dialogs sort this far above their window.
  static constexpr int kDialogOrderOffset = 4;
  static constexpr int kDefaultCommentLimit = 10;
  static constexpr float kFadeInSeconds = 0.5f;

  void Init();

  void OpenMovie(int movieId);
  void OpenProfile(int userId);
  void OpenCharaProfile(int charaId);
  void OpenHashtagList(int tagId);
  void OpenMovieList(int tagId) { OpenHashtagList(tagId); }
  void OnPrev();
  /// Back to the tab level; open windows stay as they are underneath.
  void ChangeTab(int kind);
  void SetCurrentVideo(int movieId) { m_currentInfo.m_param.m_movieId = movieId; }

  void SendFav(int movieId, bool isOn);
  void SendFriendRequest(int userId);
  /// Stopping a video before its end is not reported.
  void SendCancelMovie(int /*movieId*/) {}

  /// Queues a comment of one or two words; false when the video has reached the limit.
  bool RegistComment(int movieId, int msec, const std::vector<int>& commentIds);
  /// Queues an effect; effects have no limit.
  bool RegistEffect(int movieId, int msec, int effectId);
  /// Starts a sender whether or not one runs.
  void SendComment() { StartCoroutine(_SendComment()); }
  void SetHeaderOrderInLayer(int layer);
  /// What the back action does when no layer is left to return to.
  void OnExit() {}

  int CurrentOrderInLayer() const { return m_orderInLayer; }
  EWindowKind CurrentWindow() const { return m_currentWindow; }
  int CommentLimit() const { return m_commentLimit; }
  const std::vector<Ref<Network::Api::FlickreelSendComment>>& PendingComments() const {
    return m_sendComments;
  }

 protected:
  void AwakeChild() override;

 private:
  using SendCommentApi = Network::Api::FlickreelSendComment;

  Step Next(EWindowKind kind, Param param);
  Step Prev();
  Step _SendComment();
  Step _SendFav(int movieId, bool isOn);
  Step _SendFriendRequest(int userId);
  void StartSenderUnlessRunning();
  void Open(EWindowKind kind, Param param);
  void ShowHeaderButtons();
  Ref<WindowBase> WindowOf(EWindowKind kind) const;
  Ref<TabBase> CurrentTab() const;
  void ShowWindowAt(EWindowKind kind, int order);
  /// The pending request for a video, made when `create` and there is none.
  Ref<SendCommentApi> PendingFor(int movieId, bool create);

  std::vector<Ref<Canvas>> m_headerCanvas;
  Ref<GameObject> m_homeButton;
  Ref<GameObject> m_backButton;
  std::vector<Ref<TabBase>> m_tabs;
  int m_currentTab = 0;
  std::vector<Ref<WindowBase>> m_window;
  FIELDS(GlintlyManager, m_headerCanvas, m_homeButton, m_backButton, m_tabs, m_currentTab, m_window)

  std::vector<Ref<SendCommentApi>> m_sendComments;
  Coroutine m_sender;
  int m_commentLimit = kDefaultCommentLimit;
  EWindowKind m_currentWindow = EWindowKind::eNone;
  int m_orderInLayer = 0;
  std::vector<History> m_history;
  History m_currentInfo;
};

}  // namespace TAVRO::Glintly
