#pragma once

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::SceneBattle {

/// A component of the battle's display that holds nothing and does nothing.
class BattleDebug : public BehaviourBase {
  FIELDS(BattleDebug)
};

}  // namespace TAVRO::SceneBattle
