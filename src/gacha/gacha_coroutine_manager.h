#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::Gacha {

/// The persistent host of the gacha's steps that must outlive the screens that start them: banner
/// changes, dialogs, draws, the free-draw poll and the reveal's phases. Destroyed with the app.
class GachaCoroutineManager : public BehaviourSingleton<GachaCoroutineManager> {};

}  // namespace TAVRO::Gacha
