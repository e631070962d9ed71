#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneWanderling {

/// The mascot mark of a detail panel: whether the event can be started, is running, or may be
/// started free.
class WanderlingCatAnimUI : public UIBase {
 public:
  /// The can-be-started mark when `isStop`, else the running one.
  void SetMark(bool isStop);
  void SetFreeMark();

 private:
  OptionalRef<Animation> anim;
  Ref<GameObject> openTypeImage;
  Ref<GameObject> goImage;
  Ref<GameObject> freeImage;
  FIELDS(WanderlingCatAnimUI, anim, openTypeImage, goImage, freeImage)
};

}  // namespace TAVRO::SceneWanderling
