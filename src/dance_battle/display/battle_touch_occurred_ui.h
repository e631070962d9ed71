#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::UI {

/// The announcement that the battle leads to a meeting: it plays once and then removes itself.
class BattleTouchOccurredUI : public UIBase {
 public:
  bool IsAnimation() const { return anim && anim->isPlaying(); }
  void DestroySelf() { Destroy(gameObject()); }

 private:
  OptionalRef<Animation> anim;
  FIELDS(BattleTouchOccurredUI, anim)
};

}  // namespace TAVRO::SceneBattle::UI
