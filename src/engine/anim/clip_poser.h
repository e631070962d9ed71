#pragma once

#include <map>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Applies clips to the tree below one object.
class ClipPoser {
 public:
  /// Throws MarkupError for a track that does not fit the objects.
  void Pose(GameObject& root, const Shared<const AnimationClip>& clip, float time);

  /// Raises the events after `from` up to and including `to`, whichever way that runs.
  static void RaiseEvents(GameObject& root, const AnimationClip& clip, float from, float to);

 private:
  struct BoundTrack {
    const AnimationClip::Track* track;
    Weak<GameObject> object;
    /// Empty for the object's `active` flag.
    Weak<Component> component;
    Value field;
    /// The floats that the track drives; none for a value that changes in steps.
    float* numbers = nullptr;
    int numberCount = 0;
    Vec4 rest{0};
  };

  std::vector<BoundTrack> Bind(GameObject& root, const AnimationClip& clip);
  static void BindField(BoundTrack& bound, GameObject& object);
  /// "blendShape.<name>" drives that shape's weight on the object's skinned mesh, 0..100.
  static void BindBlendShape(BoundTrack& bound, GameObject& object);
  static void Apply(const BoundTrack& bound, float time);

  std::map<const AnimationClip*, std::vector<BoundTrack>> bound_;
  /// What relative tracks add to: each number as the first clip to drive it found it.
  std::map<const float*, float> restValues_;
};

}  // namespace engine
