/*
 * Runs the feed of recommended videos on pages that take turns. Init fills the visible page and
 * starts its video. A swipe up or down moves the index, loads the next page without playing it,
 * and starts ChangeVideo, which slides the pages, hides the old one and only then plays the new
 * one. Swipes are ignored while that coroutine runs.
 */
#include "glintly/tabs/recommend.h"

#include "data/videos/flickreel_data_manager.h"
#include "glintly/glintly_manager.h"
#include "glintly/unlocked_lists.h"

namespace TAVRO::Glintly {
namespace {

// Places in m_locList, the anchors that pages follow during a slide.
constexpr int kAbove = 0, kCentre = 1, kBelow = 2;

bool IsUnlocked(int movieId) {
  const auto row = Data::FlickreelDataManager::GetMovie(movieId);
  return row && row->is_get == 1;
}

}  // namespace

COMPONENT(::TAVRO::Glintly::FollowUI)
COMPONENT(::TAVRO::Glintly::Recommend)

void FollowUI::LateUpdate() {
  if (m_target) transform()->SetPosition(m_target->position());
}

void Recommend::Awake() {
  for (int i = 0; i < static_cast<int>(m_video.size()); ++i) {
    if (i != m_currentTarget) m_video[i]->gameObject()->SetActive(false);
  }
}

int Recommend::CurrentVideoId() const {
  const std::vector<int> list = RecommendedVideos();
  // Gives 0 when the index lies past the end of the list, as with an empty list.
  return m_currentVideoIndex < static_cast<int>(list.size()) ? list[m_currentVideoIndex] : 0;
}

void Recommend::Init() {
  m_reccomendNum = static_cast<int>(RecommendedVideos().size());
  const int id = CurrentVideoId();
  const Ref<PostedVideo>& page = VisiblePage();
  page->gameObject()->SetActive(true);
  page->Init(id, true);
  m_isUnlock = IsUnlocked(id);
  Manager()->SetCurrentVideo(id);
  m_swipeEvent->SetOnMoveEvent({this, &Recommend::OnSwiped});
}

void Recommend::Suspend() { VisiblePage()->Suspend(); }

void Recommend::Resume() { VisiblePage()->Resume(); }

void Recommend::OnSwiped(SwipeEvent::EMoveDirection dir) {
  using enum SwipeEvent::EMoveDirection;
  // With nothing recommended there is nothing to move to, and the wrap-around would divide by 0.
  if (m_changing.IsRunning() || m_reccomendNum == 0) return;
  // A swipe left leaves the feed where it is and opens the video only if it is unlocked.
  if (dir == eLeft) {
    if (m_isUnlock) Manager()->OpenMovie(CurrentVideoId());
    return;
  }
  if (dir == eRight) return;
  const bool next = dir == eUp;
  NextVideo(next ? 1 : -1);
  VisiblePage()->StopMovie();
  Follow(VisiblePage(), m_locList[kCentre]);
  // From here VisiblePage() is the incoming page; the calls above still meant the outgoing one.
  // With two pages the target goes 1, 0, 1.
  m_currentTarget = (m_currentTarget + 1) % static_cast<int>(m_video.size());
  Follow(VisiblePage(), m_locList[next ? kBelow : kAbove]);
  VisiblePage()->Init(CurrentVideoId(), false);
  m_changing = StartCoroutine(ChangeVideo(next ? kNextClip : kPrevClip));
}

void Recommend::NextVideo(int step) {
  // Adding the count keeps the sum from going negative: with 5 videos, a step of -1 from index 0
  // gives 4, and a step of 1 from 4 gives 0.
  m_currentVideoIndex = (m_currentVideoIndex + step + m_reccomendNum) % m_reccomendNum;
  const int id = CurrentVideoId();
  Manager()->SetCurrentVideo(id);
  m_isUnlock = IsUnlocked(id);
}

void Recommend::Follow(const Ref<PostedVideo>& page, const Ref<Transform>& anchor) {
  if (const auto follower = page->GetComponentInChildren<FollowUI>(true))
    follower->SetTarget(anchor);
}

Step Recommend::ChangeVideo(std::string clip) {
  // Both pages must be visible during the slide; without a clip to play, the change happens at
  // once.
  for (const auto& page : m_video) page->gameObject()->SetActive(true);
  if (m_animation && m_animation->Play(clip))
    co_await While([&] { return m_animation->IsPlaying(clip); });
  // Hiding the old page also disposes of its player, through PostedVideo::OnDisable.
  for (int i = 0; i < static_cast<int>(m_video.size()); ++i) {
    if (i != m_currentTarget) m_video[i]->gameObject()->SetActive(false);
  }
  VisiblePage()->Play();
}

}  // namespace TAVRO::Glintly
