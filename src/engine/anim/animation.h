#pragma once

#include "engine/anim/clip_player.h"

namespace engine {

/// Plays named clips on its object. A clip that ends or is stopped is rewound, and leaves the
/// object as it last posed it. Deactivating the object stops them all.
class Animation : public ClipPlayer {
 public:
  /// Stops the other clips and poses the object at once; a clip that is playing goes on. Without a
  /// name it plays the default clip. False when there is no such clip.
  bool Play(std::string_view name = {});
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  /// Poses the object from the enabled states, without moving them.
  void Sample();

  bool isPlaying();
  bool IsPlaying(std::string_view name);
  /// The one that `defaultClip` names, or the first.
  Ref<AnimationState> DefaultState();

  std::string defaultClip;
  /// Plays the default clip whenever the component is enabled.
  bool playAutomatically = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

 private:
  FIELDS(Animation, defaultClip, playAutomatically)
};

}  // namespace engine
