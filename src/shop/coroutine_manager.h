#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::Shop {

/// The persistent host of the shop views' steps (a tab's refresh, the legal notices), so that a
/// step does not end with the view that started it. The shop scene destroys it when it closes.
class CoroutineManager : public BehaviourSingleton<CoroutineManager> {};

}  // namespace TAVRO::Shop
