/*
 * Exercises the component helpers: cached lookup of child parts, copying, two kinds of singleton,
 * reuse of copies, and layers and particles in a subtree. Tests build small trees, mostly under
 * `owner`, and check which reference comes back and whether an object still exists. A Ref to a
 * destroyed object tests false, and where destruction is put off the tests step a frame before
 * they look.
 */
#include "core/behaviour/behaviour_singleton.h"
#include "core/behaviour/cache_object_list.h"
#include "core/behaviour/game_object_extension.h"
#include "core/behaviour/singleton_base.h"
#include "core/util/object_pool.h"
#include "engine/anim/particle_system.h"
#include "tests/engine/core/probe.h"

namespace {

class Owner : public BehaviourBase {};

/// Looks a part up once more as it goes, after its cache has been dropped.
class LateLooker : public BehaviourBase {
 protected:
  // The base call has to come first, since it is what drops the cache; the lookup after it is then
  // expected to throw. Catching the error here turns it into a log entry the test can read.
  void OnDestroy() override {
    BehaviourBase::OnDestroy();
    try {
      Get<Probe>("Part");
    } catch (const NullReferenceError&) {
      ProbeLog::Add("lookup failed");
    }
  }
};
COMPONENT(LateLooker)

class Solo : public BehaviourSingleton<Solo> {};
COMPONENT(Solo)

class Placed : public SingletonBase<Placed> {
  // Logging the object's name shows which of two copies got as far as AwakeChild.
  void AwakeChild() override { ProbeLog::Add(name() + ".AwakeChild"); }
};
COMPONENT(Placed)

class BehaviourTest : public EngineTest {
 protected:
  Ref<Owner> owner = GameObject::Create("Owner")->AddComponent<Owner>();

  // An empty parent puts the probe directly under the owner; otherwise `parent` is a path looked
  // up from the owner, so that object must have been added before.
  Ref<Probe> Add(const std::string& name, const std::string& parent) {
    const Ref<Transform> above =
        parent.empty() ? owner->transform() : owner->transform()->Find(parent);
    return Probe::Create(name, above);
  }
};

TEST_F(BehaviourTest, FindsPartsByNameOrParentAndName) {
  Add("A", "");
  Add("B", "");
  const Ref<Probe> first = Add("Icon", "A");
  const Ref<Probe> second = Add("Icon", "B");
  // The plain name is shared by both icons, and the one added later holds it. The parent's name in
  // front tells them apart.
  EXPECT_EQ(owner->Get<Probe>("Icon"), second);
  EXPECT_EQ(owner->Get<Probe>("A/Icon"), first);
  EXPECT_EQ(owner->Get<Probe>("B/Icon"), second);
  EXPECT_FALSE(owner->Get<Probe>("C/Icon"));
  // Four probes with two keys each, the name and parent/name, would make 8; the shared `Icon`
  // leaves 7.
  EXPECT_EQ(owner->Gets<Probe>().size(), 7u) << "two keys each, and the Icons share one";

  const Ref<Probe> late = Add("Late", "");
  EXPECT_FALSE(owner->Get<Probe>("Late")) << "the cache is kept";
  // The lookups above filled the cache before Late existed, so it is found only after the cache is
  // rebuilt.
  owner->UpdateObjects<Probe>();
  EXPECT_EQ(owner->Get<Probe>("Late"), late);
  EXPECT_THAT(owner->ToString(), testing::HasSubstr("    Owner/Late\n"));
}

TEST_F(BehaviourTest, ALookupAfterTheDestroyStepFails) {
  const Ref<LateLooker> looker = GameObject::Create("Looker")->AddComponent<LateLooker>();
  Probe::Create("Part", looker->transform());
  EXPECT_TRUE(looker->Get<Probe>("Part"));
  Destroy(looker->gameObject());
  driver.Frames(1);
  EXPECT_THAT(ProbeLog::Take(), testing::HasSubstr("lookup failed"));
}

TEST_F(BehaviourTest, ACopyLosesCloneAndKeepsItsLocalScale) {
  const Ref<Probe> original = Probe::Create("Card(Clone)");
  original->transform()->localScale = Vec3(2);
  const Ref<GameObject> parent = GameObject::Create("Parent");
  // The copy keeps a local scale of 2 under a parent scaled by 0.5. Keeping its size in the world
  // instead would have made it 4.
  parent->transform()->localScale = Vec3(0.5f);

  const Ref<Probe> copy =
      BehaviourBase::Instantiate<Probe>(original->gameObject(), parent->transform());
  EXPECT_EQ(copy->name(), "Card");
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localScale, Vec3(2));
  EXPECT_TRUE(BehaviourBase::GetComponents<Probe>(parent).empty()) << "only the object's own";
  EXPECT_FALSE(BehaviourBase::Instantiate(nullptr));
}

TEST_F(BehaviourTest, ASingletonIsMadeAgainAfterItGoesAndAPlacedCopyStepsAside) {
  const Ref<Solo> solo = Solo::Instance();
  EXPECT_EQ(solo->name(), "Solo");
  Solo::DestroySingleton();
  EXPECT_FALSE(Solo::IsExistInstance());
  const Ref<Solo> next = Solo::Instance();
  EXPECT_NE(next, solo);

  // A second Solo added by hand is marked at once, but its object goes only with the next frame;
  // the instance stays the one made before it.
  const Ref<Solo> duplicate = GameObject::Create("Duplicate")->AddComponent<Solo>();
  EXPECT_TRUE(duplicate->IsDestroy);
  EXPECT_EQ(Solo::Instance(), next);
  driver.Frames(1);
  EXPECT_FALSE(duplicate);
}

TEST_F(BehaviourTest, ASecondPlacedSingletonGoesAtOnce) {
  const Ref<Placed> first = GameObject::Create("First")->AddComponent<Placed>();
  const Ref<Placed> second = GameObject::Create("Second")->AddComponent<Placed>();
  // Unlike the duplicate Solo above, this one is gone without a frame passing, and the log shows
  // that its AwakeChild never ran.
  EXPECT_FALSE(second);
  EXPECT_EQ(Placed::Instance(), first);
  EXPECT_EQ(ProbeLog::Take(), "First.AwakeChild");
}

TEST_F(BehaviourTest, CopiesComeRoundAgainInARingOrFromAPool) {
  const Ref<Probe> original = Probe::Create("Effect");
  CacheObjectList<Probe> ring(original->gameObject(), 3);
  const Ref<Probe> first = ring.Get();
  ring.Get();
  ring.Get();
  // The ring holds three copies, so the fourth Get comes round to the first, whether or not anyone
  // still uses it.
  EXPECT_EQ(ring.Get(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());

  OrbisUtil::ObjectPool<Probe> pool(original->gameObject());
  const Ref<Probe> row = pool.Get(owner->transform());
  pool.Return(row);
  EXPECT_FALSE(row->gameObject()->activeSelf());
  EXPECT_EQ(pool.Get(nullptr), row);
  EXPECT_TRUE(row->gameObject()->activeSelf());
  // Clear makes the pool forget its rows: the next Get makes a new one, and All counts just that
  // one.
  pool.Clear();
  EXPECT_NE(pool.Get(nullptr), row);
  EXPECT_EQ(pool.All().size(), 1u);
}

TEST_F(BehaviourTest, ParticlesGoOnlyWithEffectsOff) {
  using OrbisUtil::GameObjectExtension;
  const Ref<Probe> holder = Add("Holder", "");
  const Ref<GameObject> sparks = GameObject::Create("Sparks", holder->transform());
  sparks->AddComponent<ParticleSystem>();
  // Inactive on purpose: setting the layer and removing particles must both reach an inactive
  // object two levels below the owner.
  sparks->SetActive(false);
  GameObjectExtension::SetLayer(owner->gameObject(), OrbisUtil::Layer::Modal);
  EXPECT_EQ(sparks->layer, 21);

  // No effect setting has been given in this test yet, and the particles stay. Once the setting
  // answers false, the same call removes them, while Holder, which has no particles, is kept.
  GameObjectExtension::RemoveParticlesInChilren(owner->gameObject());
  driver.Frames(1);
  EXPECT_TRUE(sparks);
  GameObjectExtension::SetEffectSetting([] { return false; });
  GameObjectExtension::RemoveParticlesInChilren(owner->gameObject());
  driver.Frames(1);
  EXPECT_FALSE(sparks);
  EXPECT_TRUE(holder);
}

}  // namespace
