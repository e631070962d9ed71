#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::LoginBonus {

/// Hosts the steps that run beside a presentation (line sweeps, skips, sub-steps), so that the
/// scene's release can stop them all at once.
class LoginBonusCoroutineManager : public BehaviourSingleton<LoginBonusCoroutineManager> {};

}  // namespace TAVRO::LoginBonus
