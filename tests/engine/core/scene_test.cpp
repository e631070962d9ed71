/*
 * Exercises the object model: lifecycle order, destruction, copying, transforms, scene loading,
 * callbacks and events. Probe writes its lifecycle calls to ProbeLog, and a test reads them back
 * as one string, so both the calls and their order are checked. Destroy and scene loads take
 * effect when a frame runs, which is why tests look at the state before and after
 * driver.Frames(1). DestroyImmediate is used where the effect is needed at once.
 */
#include "engine/scene/scenes.h"
#include "tests/engine/core/probe.h"

// Probe comes from a header that several test files include, so its registration stands in this
// one file and outside the anonymous namespace.
COMPONENT(Probe)

namespace {

using SceneTest = EngineTest;

TEST_F(SceneTest, LifecycleRunsInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const Ref<GameObject> root = GameObject::Create("root");
  // Under an inactive root the probes are created without waking, so the log stays empty even
  // after a frame.
  root->SetActive(false);
  const Ref<Probe> a = Probe::Create("a", root->transform());
  Probe::Create("b", a->transform());
  driver.Frames(1);
  EXPECT_EQ(ProbeLog::Take(), "");

  root->SetActive(true);
  // Activation is immediate and goes in two passes, parents first: the whole branch awakes before
  // any part of it is enabled. Start is left for the next frame.
  EXPECT_EQ(ProbeLog::Take(), "a.Awake b.Awake a.OnEnable b.OnEnable");
  a->number = 7;
  Destroy(root);
  EXPECT_TRUE(a);
  driver.Frames(1);
  // The pending Start calls still run although Destroy came first. Teardown follows at the end of
  // the frame, again in passes from parent to child.
  EXPECT_EQ(ProbeLog::Take(), "a.Start b.Start a.OnDisable b.OnDisable a.OnDestroy b.OnDestroy");
  EXPECT_FALSE(a);
  // A destroyed object tests false, but the reference still holds its memory, so plain fields
  // remain readable.
  EXPECT_EQ(a->number, 7);
  EXPECT_THROW(a->other->Note("through an empty reference"), NullReferenceError);
}

TEST_F(SceneTest, DestroyingEndsCyclesThroughFieldsAndListeners) {
  // Called for its side effect: whatever it creates on first use is then part of the count taken
  // next.
  Scenes::Active();
  const size_t before = Object::LiveCount();
  {
    const Ref<Probe> a = Probe::Create("a");
    const Ref<Probe> b = Probe::Create("b", a->transform());
    a->other = b;
    b->other = a;
    // Adds a cycle through the event to the one through the fields: b's listener captures b itself
    // and keeps a. Once the block ends, just these cycles hold the two, and destroying a, with b
    // as its child, has to break them.
    b->event.AddListener({Keep(a), [b] { b->Note("never"); }});
    Destroy(a->gameObject());
  }
  driver.Frames(1);
  EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(SceneTest, ACopyRefersIntoItselfAndKeepsOutsideReferences) {
  const Ref<Probe> outside = Probe::Create("outside");
  const Ref<Probe> original = Probe::Create("card");
  const Ref<Probe> child = Probe::Create("child", original->transform());
  original->number = 3;
  original->other = child;
  original->items = {child->transform(), outside->transform()};

  const Ref<Probe> copy = Instantiate(original);
  EXPECT_EQ(copy->name(), "card(Clone)");
  EXPECT_EQ(copy->number, 3);
  EXPECT_EQ(copy->other->transform()->parent(), copy->transform());
  // The reference to the child now points at the copy's own child, while the one to the outside
  // object is unchanged.
  EXPECT_EQ(copy->items, std::vector({copy->other->transform(), outside->transform()}));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorldOnRequest) {
  const Ref<Transform> parent = GameObject::Create("parent")->transform();
  parent->anchoredPosition = {100, 0};
  parent->sizeDelta = {400, 200};
  parent->localScale = Vec3(2);
  parent->localEulerAngles.z = 90;
  const Ref<Transform> child = GameObject::Create("child")->transform();
  child->anchorMin = child->anchorMax = {1, 1};
  child->anchoredPosition = {10, 20};

  child->SetParent(parent, true);
  EXPECT_LT(glm::distance(child->position(), Vec3(10, 20, 0)), 1e-3f);
  // The parent is turned by 90 and scaled by 2, so staying put needs the inverse: 0-90 = -90,
  // stored as 270, and a scale of 1/2.
  EXPECT_NEAR(child->localEulerAngles.z, 270, 1e-3f);
  EXPECT_EQ(child->localScale, Vec3(0.5f));
  child->anchoredPosition = {0, 0};
  // Both anchors are at (1, 1), so a zero offset puts the child on the parent's top right corner,
  // which is corner 2.
  EXPECT_LT(glm::distance(child->position(), parent->GetWorldCorners()[2]), 1e-3f);
  // The child already hangs below this parent, so the call would close a loop in the tree.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

/// Four levels that each stretch, shift or scale their children differently; the second flattens
/// depth and the third is turned.
std::vector<Ref<Transform>> StretchedChain() {
  std::vector<Ref<Transform>> chain;
  for (int level = 0; level < 4; ++level) {
    const Ref<Transform> t = GameObject::Create(fmt::format("level{}", level))->transform();
    t->anchorMin = {0.1f * level, 0.2f};
    t->anchorMax = {0.9f, 0.3f + 0.2f * level};
    t->pivot = {0.25f, 0.75f};
    t->sizeDelta = {300.0f - 50 * level, 120};
    t->anchoredPosition = {7.5f * level, -3};
    // A depth scale of 0 on level 1 makes its matrix singular, so levels 2 and 3 sit below a
    // matrix with no ordinary inverse.
    t->localScale = {1.5f, 0.5f, level == 1 ? 0.0f : 1};
    if (level == 2) t->localEulerAngles.z = 30;
    if (!chain.empty()) t->SetParent(chain.back(), false);
    chain.push_back(t);
  }
  return chain;
}

TEST_F(SceneTest, AWalkDownTheTreeAndAPlacementByWorldPositionAgreeWithThePlainProduct) {
  const std::vector<Ref<Transform>> chain = StretchedChain();
  Mat4 product(1);
  Rect rect;
  for (const Ref<Transform>& level : chain) {
    // Compared exactly, without a tolerance, so the combined call must give the same floats as the
    // plain product.
    EXPECT_EQ(level->WorldMatrixIn(product, rect), product * level->LocalMatrixIn(rect));
    product = product * level->LocalMatrixIn(rect);
    // Updated last, because the matrix lines above need the rectangle of the parent, not that of
    // this level.
    rect = level->RectIn(rect);
    EXPECT_EQ(level->localToWorldMatrix(), product);
    EXPECT_EQ(level->rect(), rect);
  }
  // Both levels lie below the flattened one, where turning a world position into a local one
  // cannot rely on inverting the full matrix.
  for (const Ref<Transform>& placed : {chain[2], chain[3]}) {
    placed->SetPosition({40, -25, 0});
    EXPECT_LT(glm::distance(placed->position(), Vec3(40, -25, 0)), 1e-3f) << placed->name();
  }
  const Ref<Transform>& leaf = chain.back();
  // The point has z = 0 because depth is lost in the flattened level and could not be recovered.
  EXPECT_LT(
      glm::distance(leaf->InverseTransformPoint(leaf->TransformPoint({3, 4, 0})), Vec3(3, 4, 0)),
      1e-3f);
}

TEST_F(SceneTest, LoadsTakeEffectNextFrameAndSparePersistentObjects) {
  WriteFile(dataDir() / "assets/Scenes/One.xml", R"(<Scene><Probe name="one"/></Scene>)");
  WriteFile(dataDir() / "assets/Scenes/Two.xml", R"(<Scene><Probe name="two"/></Scene>)");
  Resources::AddFolder(dataDir() / "assets");
  // Makes One the scene with index 0, which Load(0) and Find(0) refer to.
  Scenes::SetBuildList({"One"});
  const Ref<GameObject> kept = GameObject::Create("kept");
  const Ref<GameObject> dropped = GameObject::Create("dropped");
  Scenes::MakePersistent(kept);

  Scenes::Load(0);
  Scenes::Load("Two", LoadSceneMode::Additive);
  EXPECT_FALSE(Scenes::Find(0));
  driver.Frames(1);
  EXPECT_TRUE(kept && !dropped && GameObject::Find("one") && GameObject::Find("two"));
  // The additive scene does not take over as active. Two gets that role below, when One is
  // unloaded.
  EXPECT_EQ(Scenes::Active()->name(), "One");

  Scenes::Unload("One");
  // A repeated request in the same frame must do no harm.
  Scenes::Unload("One");
  driver.Frames(1);
  EXPECT_FALSE(GameObject::Find("one"));
  EXPECT_EQ(Scenes::Active()->name(), "Two");

  // A missing scene does not throw at the caller. The failure turns up as a logged error once the
  // frame runs.
  Scenes::Load("Missing");
  driver.Frames(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Scenes/Missing")));
}

TEST_F(SceneTest, ACallbackFollowsItsOwner) {
  const Ref<Probe> owner = Probe::Create("owner");
  const Action<std::string> method{owner, &Probe::Note};
  // Keep lets the callback run after its owner is destroyed, whereas the plain form above is
  // silently skipped.
  const Action<std::string> kept{Keep(owner), &Probe::Note};
  EXPECT_EQ(method, Action<std::string>(owner, &Probe::Note));
  EXPECT_NE(method, Action<std::string>(Probe::Create("other"), &Probe::Note));

  DestroyImmediate(owner->gameObject());
  ProbeLog::Take();
  method("skipped");
  kept("kept");
  EXPECT_EQ(ProbeLog::Take(), "owner.kept");
}

TEST_F(SceneTest, AnEventMayLoseListenersAndItsOwnerWhileItFires) {
  // Held weakly here and in the lambda's capture, so the event's own listener does not keep its
  // source alive.
  Weak<Probe> source = Probe::Create("source");
  source->event.AddListener([] { throw std::runtime_error("first"); });
  // The listener removes itself and destroys the event's owner, then still reads its captured
  // word. The event must therefore keep the running callback alive until it returns. A
  // 40-character string normally sits on the heap, so freeing it early would show under a memory
  // checker.
  source->event.AddListener({kNoOwner, [source, word = std::string(40, 'x')] {
                               source->event.RemoveAllListeners();
                               DestroyImmediate(source->gameObject());
                               ProbeLog::Add(word.substr(0, 1));
                             }});
  source->event.AddListener([] { ProbeLog::Add("removed"); });
  ProbeLog::Take();

  source->event.Invoke();
  // The first listener's exception is logged and does not stop the second. The third was removed
  // during the firing and must not run.
  EXPECT_EQ(ProbeLog::Take(), "source.OnDisable source.OnDestroy x");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("first"));
}

}  // namespace
