#pragma once

#include <vector>

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::LoginBonus {

/// The particle effect that a bonus may show behind its view.
class LoginBonusEffectGenerator : public BehaviourSingleton<LoginBonusEffectGenerator> {
 public:
  /// Type n takes the n-th template, with the server's texture of that name. Nothing when effects
  /// are off, the parent is missing or the type has no template.
  static void Generate(int type, const std::string& texture, const Ref<Transform>& parent);

  /// Removes the particle systems under the object when the player has switched effects off.
  static void RemoveParticlesWhenOff(const Ref<GameObject>& object);
  static bool IsEffectOn();

 private:
  std::vector<OptionalRef<GameObject>> effectPrefabs;
  FIELDS(LoginBonusEffectGenerator, effectPrefabs)
};

}  // namespace TAVRO::LoginBonus
