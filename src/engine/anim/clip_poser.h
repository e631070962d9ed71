#pragma once

#include <map>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Applies clips to the tree below one object.
class ClipPoser {
 public:
  /// Throws MarkupError for a track that does not fit the objects. A `weight` below 1 moves each
  /// number only that share of the way from what it is to the clip's value, which blends a clip
  /// over one posed before it; a whole rotation turns that share of the way instead, by the
  /// shortest arc. Values that change in steps follow the heavier clip.
  void Pose(GameObject& root, const Shared<const AnimationClip>& clip, float time,
            float weight = 1);
  /// Moves each number that `clip` drives and `keep` (which may be empty) does not, `weight` of
  /// the way back to where it stood before this poser first drove it.
  void Rest(GameObject& root, const Shared<const AnimationClip>& clip,
            const Shared<const AnimationClip>& keep, float weight);
  /// The same for every number this poser has driven that neither clip (either may be empty)
  /// drives: what a clip replaced at run time left behind.
  void RestOthers(GameObject& root, const Shared<const AnimationClip>& first,
                  const Shared<const AnimationClip>& second, float weight);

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
    /// All three local Euler angles, which blend as one turn.
    bool isRotation = false;
  };

  const std::vector<BoundTrack>& Bound(GameObject& root, const Shared<const AnimationClip>& clip);
  std::vector<BoundTrack> Bind(GameObject& root, const AnimationClip& clip);
  static bool Drives(const std::vector<BoundTrack>& tracks, const float* number);
  void RestTrack(const BoundTrack& bound, float weight);
  static void BindField(BoundTrack& bound, GameObject& object);
  /// "blendShape.<name>" drives that shape's weight on the object's skinned mesh, 0..100.
  static void BindBlendShape(BoundTrack& bound, GameObject& object);
  static void Apply(const BoundTrack& bound, float time, float weight);

  std::map<const AnimationClip*, std::vector<BoundTrack>> bound_;
  /// Each number as the first clip to drive it found it: what relative tracks add to, and where
  /// Rest goes back to.
  std::map<const float*, float> restValues_;
};

}  // namespace engine
