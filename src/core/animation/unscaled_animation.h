#pragma once

#include "core/prelude.h"
#include "engine/anim/animation.h"

/// Plays a clip that runs on in real time while game time is stopped.
class UnscaledAnimation : public Component {
 public:
  void Play(std::string name);
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Ref<Animation> Clips() const {
    return m_animation ? Ref<Animation>(m_animation) : GetComponent<Animation>();
  }

  /// The object's own animation unless the layout names another.
  OptionalRef<Animation> m_animation;
  bool m_isPlaying = false;
  FIELDS(UnscaledAnimation, m_animation)
};
