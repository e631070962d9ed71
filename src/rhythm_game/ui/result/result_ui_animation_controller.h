#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Animation;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// Plays the result screen's clips and turns their events into numbered performance requests.
/// The clips are shared: the events it rewrites are this player's own copies.
class ResultUIAnimationController : public Component {
 public:
  NESTED_ENUM(AnimationEventType, StartScoreGaugePerformance = 0, StartTimingCountPerformance,
              StartRewardItemPerformance, StartRewardExpPerformance)

  std::string AnimationRecords = "01_Record";
  std::string AnimationRewardItem = "02_Reward_Item";
  std::string AnimationRewardExp = "02_Reward_Card";

  void InitializeAnimationEvents(Action<int> callback);
  void PlayEnterAnimation() { PlayAnimation(AnimationRecords); }
  void PlayAnimation(const std::string& name);
  void PlayRewardAnimation() { PlayAnimation(AnimationRewardItem); }
  void PlayExpAnimation() { PlayAnimation(AnimationRewardExp); }
  /// The clips' events call this.
  void OnCalledAnimationEvent(int eventType);
  void SkipAnimation();
  void SkipAnimation(AnimationEventType type);
  std::string GetAnimationName(AnimationEventType type) const;
  const std::vector<AnimationEventType>& skipedEvents() const { return skipedEvents_; }

 private:
  void JumpToEnd(const std::string& name);
  void Skip(std::initializer_list<AnimationEventType> events);

  Ref<Animation> animation;
  FIELDS(ResultUIAnimationController, AnimationRecords, AnimationRewardItem, AnimationRewardExp,
         animation)

  Action<int> onCalledAnimationEvent;
  std::string currentPlayingAnimation;
  std::vector<AnimationEventType> skipedEvents_;
};

}  // namespace TAVRO::RhythmGame::UI
