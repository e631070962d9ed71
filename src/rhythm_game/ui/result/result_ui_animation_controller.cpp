/*
 * Gives the events of three result clips an AnimationEventType number each and hands those numbers
 * to one callback as the clips play. InitializeAnimationEvents comes first, since it stores the
 * callback and rewrites the events. Skipping moves a clip to its end and adds its numbers to
 * skipedEvents_, which OnCalledAnimationEvent checks before it passes a number on. Nothing here
 * empties that list, so a skipped number stays silent on later plays too.
 */
#include "rhythm_game/ui/result/result_ui_animation_controller.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/clip_event_call.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(ResultUIAnimationController)
CLIP_EVENT(ResultUIAnimationController, OnCalledAnimationEvent)

namespace {

// Must match the name registered with CLIP_EVENT above, as the rewritten events find their method
// by it.
constexpr const char* kEventCall = "OnCalledAnimationEvent";

ClipEvent Request(float time, int type) {
  ClipEvent event;
  event.time = time;
  event.call = kEventCall;
  event.intValue = type;
  return event;
}

}  // namespace

void ResultUIAnimationController::InitializeAnimationEvents(Action<int> callback) {
  onCalledAnimationEvent = std::move(callback);
  // The records clip's events ask for the performances in their order: the score first, then
  // the judgement counts.
  if (const auto records = animation->GetClip(AnimationRecords)) {
    std::vector<ClipEvent> events;
    int index = 0;
    for (const ClipEvent& authored : records->events)
      events.push_back(Request(authored.time, index++));
    animation->SetEvents(records, std::move(events));
  }
  // Each reward clip keeps one event, at the time of its first, for its own performance.
  const std::pair<const std::string*, AnimationEventType> rewards[] = {
      {&AnimationRewardItem, AnimationEventType::StartRewardItemPerformance},
      {&AnimationRewardExp, AnimationEventType::StartRewardExpPerformance}};
  for (const auto& [name, type] : rewards) {
    const auto clip = animation->GetClip(*name);
    if (!clip) continue;
    std::vector<ClipEvent> events;
    // A clip authored without events gets an empty list, so it plays without asking for its
    // performance.
    if (!clip->events.empty()) events.push_back(Request(clip->events.front().time, ToInt(type)));
    animation->SetEvents(clip, std::move(events));
  }
}

void ResultUIAnimationController::PlayAnimation(const std::string& name) {
  animation->Play(name);
  // SkipAnimation without an argument reads this to know which clip to end, so clips have to be
  // started through here.
  currentPlayingAnimation = name;
}

void ResultUIAnimationController::OnCalledAnimationEvent(int eventType) {
  if (std::ranges::find(skipedEvents_, static_cast<AnimationEventType>(eventType)) !=
      skipedEvents_.end())
    return;
  onCalledAnimationEvent(eventType);
}

std::string ResultUIAnimationController::GetAnimationName(AnimationEventType type) const {
  switch (type) {
    case AnimationEventType::StartScoreGaugePerformance:
    case AnimationEventType::StartTimingCountPerformance:
      return AnimationRecords;
    case AnimationEventType::StartRewardItemPerformance:
      return AnimationRewardItem;
    case AnimationEventType::StartRewardExpPerformance:
      return AnimationRewardExp;
  }
  return "";
}

void ResultUIAnimationController::JumpToEnd(const std::string& name) {
  const Ref<AnimationState> state = animation->State(name);
  if (!state) return;
  state->SetNormalizedTime(1);
  // Poses the parts at the end now, without waiting for the clip's next update.
  animation->Sample();
}

void ResultUIAnimationController::Skip(std::initializer_list<AnimationEventType> events) {
  for (const AnimationEventType type : events) {
    // Each number is kept once, however often its clip is skipped.
    if (std::ranges::find(skipedEvents_, type) == skipedEvents_.end())
      skipedEvents_.push_back(type);
  }
}

void ResultUIAnimationController::SkipAnimation() {
  if (currentPlayingAnimation.empty() || !animation->IsPlaying(currentPlayingAnimation)) return;
  JumpToEnd(currentPlayingAnimation);
  if (currentPlayingAnimation == AnimationRecords) {
    Skip({AnimationEventType::StartScoreGaugePerformance,
          AnimationEventType::StartTimingCountPerformance});
  } else if (currentPlayingAnimation == AnimationRewardItem) {
    Skip({AnimationEventType::StartRewardItemPerformance});
    // Skipping the item clip finishes the experience clip as well, so one skip ends the whole
    // reward part. This also makes the experience clip the current one.
    PlayAnimation(AnimationRewardExp);
    JumpToEnd(AnimationRewardExp);
    Skip({AnimationEventType::StartRewardExpPerformance});
  } else if (currentPlayingAnimation == AnimationRewardExp) {
    Skip({AnimationEventType::StartRewardExpPerformance});
  }
}

void ResultUIAnimationController::SkipAnimation(AnimationEventType type) {
  const std::string name = GetAnimationName(type);
  if (name.empty()) return;
  // A clip that has not begun is started first, then moved to its end. One already playing is not
  // restarted.
  if (!animation->IsPlaying(name)) PlayAnimation(name);
  JumpToEnd(name);
  if (name == AnimationRecords) {
    Skip({AnimationEventType::StartScoreGaugePerformance,
          AnimationEventType::StartTimingCountPerformance});
  } else {
    // Either reward type silences both reward requests, though only the clip of the given type is
    // moved to its end.
    Skip({AnimationEventType::StartRewardItemPerformance,
          AnimationEventType::StartRewardExpPerformance});
  }
}

}  // namespace TAVRO::RhythmGame::UI
