#pragma once

#include "core/prelude.h"
#include "engine/anim/animation.h"
#include "glintly/navigation.h"

namespace TAVRO::Glintly {

class GlintlyManager;

/// A window that the manager stacks over the tabs. One object per kind serves every layer of that
/// kind: it is filled again from the layer's Param whenever it comes back.
class WindowBase : public Component {
 public:
  static constexpr const char* kFrontIn = "Win_Slide02_In";
  static constexpr const char* kBackIn = "Win_Slide01_In";
  static constexpr const char* kFrontOut = "Win_Slide02_Out";
  static constexpr const char* kBackOut = "Win_Slide01_Out";

  /// `front`: the window comes in over the others, or goes out from the top.
  virtual void In(bool front);
  virtual void Out(bool front);
  virtual void Disable();
  virtual void Enable();
  virtual void Init(const Param& param);

  void Init(const Ref<GlintlyManager>& manager) { m_manager = manager; }
  bool IsPlayingInOut() const { return m_animation && m_animation->isPlaying(); }

 protected:
  Ref<GlintlyManager> Manager() const { return m_manager; }

 private:
  void PlayClip(const char* clip);

  OptionalRef<Animation> m_animation;
  OptionalRef<GlintlyManager> m_manager;
  FIELDS(WindowBase, m_animation)
};

}  // namespace TAVRO::Glintly
