#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::Common::Card {

/// The shimmer loop of a card's rarity, by widget size; UR+ cards have one of their own.
class RarityAnimation {
 public:
  NESTED_ENUM(CardSize, S = 0, M = 1, L = 2)

  static std::string ClipName(CardSize cardSize, bool bURPlus);
  /// Waits until the animation's object is shown, then starts the loop, which goes on by itself.
  static Step Play(Ref<Animation> anim, CardSize cardSize, bool bURPlus);
  /// Stops the loop `handle` holds and starts another on the scene manager's host.
  static void Restart(Coroutine& handle, Ref<Animation> anim, CardSize cardSize, bool bURPlus);
};

}  // namespace TAVRO::Common::Card
