#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"
#include "engine/reflect/enum.h"

namespace TAVRO::Adv {

ENUM(FeelingType, None = 0, Romance = 1, Surprise = 2, Andry = 3, Sad = 4, Happy = 5, Fun = 6,
     Gloomy = 7, Max = 8)

/// The emotion mark that pops up over a character: one variant per feeling, each an animation
/// and some particles. It removes itself once its variant has played out.
class FeelingEffect : public BehaviourBase {
 public:
  /// Shows the variant of that feeling and hides the others.
  void Set(FeelingType type);

 protected:
  void Update() override;

 private:
  std::vector<OptionalRef<GameObject>> goFeelings;
  OptionalRef<Animation> anm;
  std::vector<Ref<ParticleSystem>> particles;
  FIELDS(FeelingEffect, goFeelings)
};

}  // namespace TAVRO::Adv
