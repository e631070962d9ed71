// An effect's texture goes on its own material, and a burst from a pool ends by itself.
#include "engine/anim/particle_system.h"
#include "tests/support/engine_test.h"

namespace {

using ParticleMaterialTest = EngineTest;

// Follows one copy of a particle effect through a pooled life: it gets a material of its own,
// plays out, is switched off and on to play again, and is destroyed. The shared material is
// checked along the way, and must neither gain the texture nor go with the copy.
TEST_F(ParticleMaterialTest, ATextureOnOneCopysOwnMaterialLeavesTheTemplateAndTheOtherCopies) {
  const Ref<Material> shared = New<Material>(Shader::Additive);
  const Ref<GameObject> effect = ShowXml(
      R"(<ParticleSystem name="Burst" size="100 100" burst="6" rate="0" loop="false" duration="0.2" lifetime="0.3"/>)");
  // Set before the copy is made, so the copy's own material has the Additive shader to take over.
  effect->GetComponent<ParticleSystem>()->material = shared;
  const Ref<GameObject> copy = Instantiate(effect, effect->transform()->parent());
  const Ref<ParticleSystem> particles = copy->GetComponent<ParticleSystem>();

  const Ref<Material> own = particles->OwnMaterial();
  own->mainTexture = New<Texture>(Bitmap(4, 4));
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->shader, Shader::Additive);
  EXPECT_EQ(particles->material, own) << "it draws with it";
  EXPECT_FALSE(shared->mainTexture);
  EXPECT_EQ(particles->OwnMaterial(), own) << "made once";
  EXPECT_TRUE(ShowXml("<ParticleSystem/>")->GetComponent<ParticleSystem>()->OwnMaterial())
      << "a plain one without a material";

  EXPECT_TRUE(particles->IsAlive());
  // Emission lasts 0.2 s and a particle 0.3 s, so even one born last is gone by 0.5 s.
  driver.Seconds(0.6f);
  EXPECT_FALSE(particles->IsAlive()) << "a burst that does not loop ends by itself";
  copy->SetActive(false);
  copy->SetActive(true);
  EXPECT_TRUE(particles->IsAlive()) << "and plays again when its pool hands it out";

  // The material is looked at after `driver.Frames`, not straight after `Destroy`.
  Destroy(copy);
  driver.Frames();
  EXPECT_TRUE(own->IsDestroyed()) << "the material goes with its object";
  EXPECT_FALSE(shared->IsDestroyed());
}

}  // namespace
