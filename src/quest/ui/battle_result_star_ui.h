#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI {

/// One star of a battle's missions, lit or not.
class BattleResultStarUI : public UIBase {
 public:
  void SetStarOnOffChange(bool active);
  /// Lights it with its clip when asked.
  Step SetStarOnOffChange(bool active, bool isPlayOpenAnim);

 private:
  OptionalRef<Animation> anim;
  OptionalRef<GameObject> onObj;
  OptionalRef<GameObject> offObj;
  FIELDS(BattleResultStarUI, anim, onObj, offObj)
};

}  // namespace TAVRO::SceneQuest::UI
