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
  EXPECT_EQ(character->GetComponent<LookAtHead>()->head, head);
  EXPECT_EQ(character->GetComponent<BoneCloth>()->root, head->Find("Hair_1"));
  EXPECT_TRUE(character->GetComponent<Animator>()->controller.empty());

  // The copy's skin follows the copy's bones, not the template's.
  const Ref<SkinnedMeshRenderer> body = FindLastSkinnedMesh(character->transform(), "_body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->bones.front(), FindLastNamed(character->transform(), "Hips"));
}

TEST_F(ModelTemplateTest, TheStageShowsItsNormalLightUntilTheFever) {
  const Ref<GameObject> stage =
      Instantiate(Resources::Require<GameObject>("Battle/Stage/test_stage0001"));
  EXPECT_TRUE(stage->transform()->Find("NormalLight")->gameObject()->activeSelf());
  EXPECT_FALSE(stage->transform()->Find("FeverLight")->gameObject()->activeSelf());
  EXPECT_FALSE(stage->transform()->Find("FeverFilter")->gameObject()->activeSelf());
}

TEST_F(ModelTemplateTest, ANodeOrModelThatIsNotThereNamesTheLayout) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Node path="Armature/Tail"/>)", "has no node Armature/Tail"},
      {R"(<Node path="Armature"><Node path="Head"/></Node>)", "Armature has no node Head"},
      {R"(<Node name="Lost"/>)", "path"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(
        [&] {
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
