// Layouts place models by path: the model's nodes become the object's children, <Node> adds to
// one of them, and a name that is not in the model fails with the layout's file and line.
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/layout/markup.h"
#include "engine/model/bone_cloth.h"
#include "engine/model/look_at_head.h"
#include "engine/model/model_search.h"
#include "engine/scene/instantiate.h"
#include "tests/support/engine_test.h"

namespace {

class ModelTemplateTest : public EngineTest {
 protected:
  // `name` serves as both the file's stem and the resource path to load. A MarkupError from a bad
  // layout passes through to the caller, which is what the failure cases catch.
  Ref<GameObject> Define(const std::string& name, const std::string& xml) {
    WriteFile(dataDir() / "assets" / (name + ".xml"), xml);
    Resources::AddFolder(dataDir() / "assets");
    return Resources::Load<GameObject>(name);
  }
};

TEST_F(ModelTemplateTest, TheCharacterTemplateAddsItsPartsToTheModel) {
  const Ref<GameObject> character =
      Instantiate(Resources::Require<GameObject>("Models/Chara/ch000_0003"));
  EXPECT_EQ(character->name, "ch000_0003(Clone)");
  const Ref<Transform> head = character->transform()->Find("Armature/Hips/Spine/Neck/Head");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->gameObject()->name, "Head") << "an id names no node";
  EXPECT_EQ(head->gameObject()->layer, character->layer) << "the model takes the object's layer";
  // The components' references must lead to the copy's own bones: comparing with `head`, found by
  // walking the copy, would fail if they still led to the template's.
  EXPECT_EQ(character->GetComponent<LookAtHead>()->head, head);
  EXPECT_EQ(character->GetComponent<BoneCloth>()->root, head->Find("Hair_1"));
  EXPECT_TRUE(character->GetComponent<Animator>()->controller.empty());

  // The copy's skin follows the copy's bones, not the template's.
  const Ref<SkinnedMeshRenderer> body = FindLastSkinnedMesh(character->transform(), "_body");
  ASSERT_TRUE(body);
  // Compares identity, not name: the template has a Hips too, so equal names would prove nothing.
  EXPECT_EQ(body->bones.front(), FindLastNamed(character->transform(), "Hips"));
}

TEST_F(ModelTemplateTest, EveryDateCharacterLoadsByItsNumberInColoursOfItsOwn) {
  // This is the template itself, not a copy; it is only read, as the reference for skin and hair.
  const Ref<GameObject> test = Resources::Require<GameObject>("Models/Chara/ch000_0003");
  std::set<std::string> hairs;
  for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}) {
    // Numbers below 8 have the "_0003" model, the others "_0001".
    const std::string path = fmt::format("Models/Chara/ch{:03}_{}", id, id < 8 ? "0003" : "0001");
    const Ref<GameObject> character = Instantiate(Resources::Require<GameObject>(path));
    EXPECT_TRUE(FindLastNamed(character->transform(), "Hips")) << path;
    EXPECT_TRUE(character->GetComponent<Animator>()->writeDefaults) << path;
    const Ref<SkinnedMeshRenderer> body = FindLastSkinnedMesh(character->transform(), "_body");
    const Ref<SkinnedMeshRenderer> own = FindLastSkinnedMesh(test->transform(), "_body");
    // An assertion rather than an expectation, because the lines below index both lists: slot 0 is
    // the skin, which must match the test character's, and slot 1 is the hair.
    ASSERT_EQ(body->materials.size(), own->materials.size()) << path;
    EXPECT_EQ(body->materials[0]->color.ToHex(), own->materials[0]->color.ToHex()) << "skin";
    // Two characters with one hair colour would collapse into a single entry and leave the set
    // short of 13.
    hairs.insert(body->materials[1]->color.ToHex());
    Destroy(character);
  }
  EXPECT_EQ(hairs.size(), 13u) << "each has hair of its own colour";
  EXPECT_FALSE(
      hairs.contains(FindLastSkinnedMesh(test->transform(), "_body")->materials[1]->color.ToHex()));
}

TEST_F(ModelTemplateTest, EverySinsStageShowsItsNormalLightUntilTheFever) {
  for (int sin = 1; sin <= 7; ++sin) {
    const std::string path = fmt::format("Battle/Stage/test_stage{:04}", sin);
    const Ref<GameObject> stage = Instantiate(Resources::Require<GameObject>(path));
    EXPECT_TRUE(stage->transform()->Find("NormalLight")->gameObject()->activeSelf()) << path;
    // The fever's parts exist but are inactive, and `Find` has to reach them even so.
    EXPECT_FALSE(stage->transform()->Find("FeverLight")->gameObject()->activeSelf()) << path;
    EXPECT_FALSE(stage->transform()->Find("FeverFilter")->gameObject()->activeSelf()) << path;
    Destroy(stage);
  }
}

TEST_F(ModelTemplateTest, ANodeOrModelThatIsNotThereNamesTheLayout) {
  // Each pair holds the body line and a piece of the expected message. The second case shows that
  // a nested path starts at its enclosing node and is not searched for deeper: Head exists, but
  // under Armature/Hips/Spine/Neck.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Node path="Armature/Tail"/>)", "has no node Armature/Tail"},
      {R"(<Node path="Armature"><Node path="Head"/></Node>)", "Armature has no node Head"},
      {R"(<Node name="Lost"/>)", "path"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(
        [&] {
          // The newline after the opening tag puts the tested element on the second line, hence
          // `Placed.xml:2`.
          Define("Placed", "<Model src=\"Models/Chara/Mesh/ch000_0003\">\n" + line + "\n</Model>");
        },
        testing::ThrowsMessage<MarkupError>(
            testing::AllOf(testing::HasSubstr("Placed.xml:2"), testing::HasSubstr(message))));
  }
  EXPECT_THAT([&] { Define("Nowhere", R"(<Panel><Model src="Models/Nothing"/></Panel>)"); },
              testing::ThrowsMessage<MarkupError>(testing::AllOf(
                  testing::HasSubstr("Nowhere.xml:1"), testing::HasSubstr("Models/Nothing"))));
}

}  // namespace
