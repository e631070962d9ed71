#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/anim/particle_system.h"

namespace TAVRO::Glintly {

/// A burst fired on a video, with the picture of its effect. It plays as it is taken from the
/// page's pool and goes back there, inactive, once its particles are gone.
class Effect : public BehaviourBase {
 public:
  void Init(int kind);

 protected:
  void Update() override;

 private:
  /// The folder of the pictures, each named by its effect's collection code.
  std::string m_textures;
  Ref<ParticleSystem> m_particle;
  FIELDS(Effect, m_textures, m_particle)

  /// The particles' own material instance, which takes the effect's picture in Init.
  Ref<Material> m_material;
};

}  // namespace TAVRO::Glintly
