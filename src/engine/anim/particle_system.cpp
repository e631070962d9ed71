/*
 * Simulates particles in a list of reusable places and draws them as soft dots or textured quads.
 * Update hands the time that steps_ releases to Simulate, which moves the living before it emits
 * new ones; FillMesh then turns each place into triangles. aliveCount_ must match the living
 * entries of particles_, because IsAlive and the limit in Emit rely on it instead of counting.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <functional>

#include "engine/base/random.h"
#include "engine/step/frame_demand.h"
#include "engine/step/time.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;

float DrawFrom(Vec2 range) { return Random::Range(range.x, range.y); }

Vec2 UnitVector(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

void AddSoftDot(Mesh& mesh, Vec2 center, float radius, Color color) {
  constexpr int kSides = 10;
  const auto rim = [&](int side) {
    return Vertex{Vec3(center + UnitVector(360.0f * static_cast<float>(side) / kSides) * radius, 0),
                  {},
                  color.WithAlpha(0)};
  };
  for (int side = 0; side < kSides; ++side)
    mesh.AddTriangle({Vec3(center, 0), {}, color}, rim(side), rim(side + 1));
}

// `halfWidth` carries both turn and size: it points along the quad's width, and its perpendicular
// gives the height. A zero vector collapses the quad to a point.
void AddTurnedQuad(Mesh& mesh, Vec2 center, Vec2 halfWidth, const Rect& uv, Color color) {
  const auto corner = [&](float x, float y) {
    const Vec2 position =
        center + halfWidth * (2 * x - 1) + Vec2(-halfWidth.y, halfWidth.x) * (2 * y - 1);
    return Vertex{Vec3(position, 0), uv.min() + uv.size() * Vec2(x, y), color};
  };
  mesh.AddTriangle(corner(0, 1), corner(1, 1), corner(1, 0));
  mesh.AddTriangle(corner(1, 0), corner(0, 0), corner(0, 1));
}

}  // namespace

COMPONENT(ParticleSystem)

std::vector<Ref<ParticleSystem>> ParticleSystem::Systems(bool withChildren) const {
  return withChildren ? GetComponentsInChildren<ParticleSystem>()
                      : gameObject()->GetComponents<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Systems(withChildren)) {
    // The exchange comes first, so a paused system merely resumes, without a new burst.
    if (std::exchange(system->paused_, false) || system->emitting_ || !system->isActiveAndEnabled())
      continue;
    system->emitting_ = true;
    system->passTime_ = 0;
    system->Emit(system->burst);
    // Short steps instead of one jump give the particles different ages, up to the longest
    // lifetime.
    for (float time = 0; system->prewarm && time < system->lifetime.y; time += kPrewarmStep)
      system->Simulate(kPrewarmStep);
  }
}

void ParticleSystem::Pause(bool withChildren) {
  // A system with nothing going on is not marked paused; otherwise the next Play would only lift
  // the pause and start nothing.
  for (const Ref<ParticleSystem>& system : Systems(withChildren))
    system->paused_ = system->IsAlive(false);
}

void ParticleSystem::Stop(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Systems(withChildren))
    system->emitting_ = system->paused_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Systems(withChildren)) {
    system->particles_.clear();
    system->aliveCount_ = 0;
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  return std::ranges::any_of(Systems(withChildren), [](const Ref<ParticleSystem>& system) {
    return system->emitting_ || system->aliveCount_ > 0;
  });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  emitting_ = paused_ = false;
  particles_.clear();
  aliveCount_ = 0;
  // Drops time saved up for the next step, so that it is not added to the first one after
  // enabling.
  steps_.Reset();
}

void ParticleSystem::OnDestroy() { Destroy(std::exchange(ownMaterial_, nullptr)); }

Ref<Material> ParticleSystem::OwnMaterial() {
  // If `material` was replaced since, the old copy is destroyed and a new one made from the
  // replacement.
  if (ownMaterial_ && material == ownMaterial_) return ownMaterial_;
  Destroy(ownMaterial_);
  ownMaterial_ = material ? material->Clone() : New<Material>();
  material = ownMaterial_;
  return ownMaterial_;
}

void ParticleSystem::Update() {
  if (paused_ || !IsAlive(false)) return;
  // Drawn in frame 99, it still asks for more in frame 100; last drawn in 98, it does not, though
  // it goes on simulating.
  if (drawnFrame_ + 1 >= Time::frameCount()) FrameDemand::Continue();
  if (const float seconds = steps_.Take(Time::deltaTime(), stepsPerSecond); seconds > 0) {
    Simulate(seconds);
  }
}

void ParticleSystem::Simulate(float seconds) {
  for (Particle& particle : particles_) {
    if (!particle.IsAlive()) continue;
    particle.age += seconds;
    // The factor stops at 0, or a long step would reverse the flight: drag 2 over 0.6 s would give
    // -0.2.
    particle.velocity =
        (particle.velocity + gravity * seconds) * std::max(0.0f, 1 - drag * seconds);
    particle.position += particle.velocity * seconds;
    // Those already dead were skipped above, so each death is counted once.
    if (!particle.IsAlive()) --aliveCount_;
  }
  if (!emitting_) return;

  owed_ += rate * seconds;
  Emit(static_cast<int>(owed_));
  // The fraction carries over: at rate 25 and steps of 0.1 s, 2.5 are owed, 2 are born, and the
  // next step owes 3. Births refused by maxParticles are not made up later.
  owed_ -= std::floor(owed_);
  passTime_ += seconds;
  if (passTime_ < duration) return;
  passTime_ = 0;
  emitting_ = loop;
  if (loop) Emit(burst);
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && aliveCount_ < maxParticles; --count) {
    const Rect area = transform()->rect();
    const Particle born{
        .position = area.min() + area.size() * Vec2(Random::Value(), Random::Value()),
        .velocity = UnitVector(DrawFrom(direction)) * DrawFrom(speed),
        .color = Lerp(Color::White(), variation, Random::Value()),
        .size = DrawFrom(startSize),
        .spin = DrawFrom(spin),
        .lifetime = DrawFrom(lifetime)};
    // One born without lifetime must not be counted, for Simulate would never take it off
    // aliveCount_ again.
    if (!born.IsAlive()) continue;
    const auto free = std::ranges::find_if(particles_, std::not_fn(&Particle::IsAlive));
    free == particles_.end() ? particles_.push_back(born) : void(*free = born);
    ++aliveCount_;
  }
}

void ParticleSystem::FillMesh(Mesh& mesh, const MeshContext&) {
  drawnFrame_ = Time::frameCount();
  // Its own sprite first; else the texture that an effect put on its material.
  Texture* texture = sprite                              ? sprite->texture.get()
                     : material && material->mainTexture ? material->mainTexture.get()
                                                         : nullptr;
  const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  mesh.SetPaint({.texture = texture, .additive = additive});
  for (const Particle& particle : particles_) {
    // A free place keeps its vertices, unseen, where its last particle ended.
    if (!particle.IsAlive()) {
      // The free place uses the same form as the living, since a quad has two triangles and a dot
      // ten.
      texture ? AddTurnedQuad(mesh, particle.position, Vec2(0), uv, Color::Clear())
              : AddSoftDot(mesh, particle.position, 0, Color::Clear());
      continue;
    }
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    // `size` is the full width, hence the half.
    const float radius = particle.size * sizeOverLife.Evaluate(life) / 2;
    Color shade = color * particle.color;
    shade.a *= alphaOverLife.Evaluate(life);
    if (texture) {
      AddTurnedQuad(mesh, particle.position, UnitVector(particle.spin * particle.age) * radius, uv,
                    shade);
    } else {
      AddSoftDot(mesh, particle.position, radius, shade);
    }
  }
}

}  // namespace engine
