#pragma once

#include <vector>

#include "glintly/tab_base.h"
#include "glintly/video/posted_video.h"
#include "glintly/video/swipe_event.h"

namespace TAVRO::Glintly {

/// Keeps its object where another is, frame by frame.
class FollowUI : public Component {
 public:
  void SetTarget(const Ref<Transform>& target) { m_target = target; }

 protected:
  void LateUpdate() override;

 private:
  OptionalRef<Transform> m_target;
  FIELDS(FollowUI, m_target)
};

/// The feed of recommended videos: swiped up and down through a list that wraps around, on two
/// pages that take turns. A swipe left opens the shown video on its own.
class Recommend : public TabBase {
 public:
  static constexpr const char* kNextClip = "Video_Slide_M_B";
  static constexpr const char* kPrevClip = "Video_Slide_M_U";

  void Init() override;
  void Suspend() override;
  void Resume() override;
  void Up() {}
  void Down() {}
  void OnSwiped(SwipeEvent::EMoveDirection dir);

  const Ref<PostedVideo>& VisiblePage() const { return m_video[m_currentTarget]; }
  int CurrentVideoIndex() const { return m_currentVideoIndex; }
  int CurrentVideoId() const;
  bool IsChanging() const { return m_changing.IsRunning(); }

 protected:
  void Awake() override;

 private:
  void NextVideo(int step);
  void Follow(const Ref<PostedVideo>& page, const Ref<Transform>& anchor);
  Step ChangeVideo(std::string clip);

  OptionalRef<Animation> m_animation;
  std::vector<Ref<PostedVideo>> m_video;
  std::vector<Ref<Transform>> m_locList;
  Ref<SwipeEvent> m_swipeEvent;
  FIELDS(Recommend, m_animation, m_video, m_locList, m_swipeEvent)

  int m_currentTarget = 1;
  int m_currentVideoIndex = 0;
  int m_reccomendNum = 0;
  bool m_isUnlock = false;
  Coroutine m_changing;
};

}  // namespace TAVRO::Glintly
