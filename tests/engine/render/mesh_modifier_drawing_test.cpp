// The screen shows a graphic as its enabled mesh modifiers leave it, and only those of its object.
#include <cstring>
#include <functional>

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/shadow.h"
#include "engine/ui/text/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_passes.h"

namespace {

/// Six for each plain picture, twelve for one that casts a shadow.
size_t VerticesOnScreen() {
  return SumOverScreenPasses([](const Pass& pass) { return pass.vertices.size(); });
}

using MeshModifierDrawingTest = EngineTest;

TEST_F(MeshModifierDrawingTest, OnlyTheEnabledModifiersOfAGraphicsOwnObjectChangeWhatIsDrawn) {
  ShowXml(R"(
    <Panel size="400 200">
      <Image name="Cast" pos="-100 0" size="100 100"><Shadow/></Image>
      <Image name="Plain" pos="100 0" size="100 100"/>
    </Panel>)");
  const Ref<Shadow> shadow = Find<Shadow>("Cast");
  ASSERT_TRUE(shadow);
  EXPECT_EQ(VerticesOnScreen(), 12u + 6u) << "the shadow drawn, and only under its own picture";
  shadow->SetEnabled(false);
  EXPECT_EQ(VerticesOnScreen(), 6u + 6u) << "a disabled shadow is not drawn";
  shadow->SetEnabled(true);
  EXPECT_EQ(VerticesOnScreen(), 12u + 6u) << "drawn again at once when enabled again";
  Find<Image>("Plain")->gameObject()->AddComponent<Shadow>();
  EXPECT_EQ(VerticesOnScreen(), 12u + 12u) << "one added to the other picture is drawn too";
}

/// Whether two meshes are the same to the bit, parts and all.
bool SameMesh(const Mesh& a, const Mesh& b) {
  const auto samePart = [](const Mesh::Part& x, const Mesh::Part& y) {
    return x.firstVertex == y.firstVertex && x.paint == y.paint;
  };
  return a.vertices.size() == b.vertices.size() && std::ranges::equal(a.parts, b.parts, samePart) &&
         std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
}

// The effects keep the mesh they made from one frame to the next: one that missed a change would
// go on drawing the word, colour or offset of before.
TEST_F(MeshModifierDrawingTest, AnEffectKeptFromFrameToFrameFollowsEveryChange) {
  ShowXml(R"(
    <Panel size="600 200">
      <Text name="Word" size="500 120" fontSize="56" color="#F0C040" text="Perfect">
        <Shadow effectColor="#10182880" effectDistance="0 -3"/>
        <Outline effectColor="#101828CC" effectDistance="3 -3"/>
      </Text>
    </Panel>)");
  const Ref<Text> word = Find<Text>("Word");
  const Ref<Shadow> shadow = word->GetComponent<Shadow>();
  const Ref<Outline> outline = word->GetComponent<Outline>();
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"nothing", [] {}},
      {"the words", [&] { word->text = "Great"; }},
      {"the text's colour", [&] { word->color = Color(0.9f, 0.3f, 0.5f, 1); }},
      {"the outline's colour", [&] { outline->effectColor = Color(1, 1, 1, 0.5f); }},
      {"the shadow's offset", [&] { shadow->effectDistance = Vec2(4, -6); }},
      {"the outline turned off", [&] { outline->SetEnabled(false); }},
      {"the outline turned on again", [&] { outline->SetEnabled(true); }},
  };
  // As the screen draws it: the stage is at the screen's own size.
  const MeshContext context{word->transform()->rect()};
  for (const auto& c : cases) {
    c.make();
    driver.Frames(1);
    // Drawing makes the effect again if it must, and keeps it.
    const size_t drawn = VerticesOnScreen();
    Mesh kept, fresh;
    word->BuildMesh(kept, context);
    // A copy of the object has the same settings and has kept nothing yet.
    const Ref<Text> copy = Instantiate(word, word->transform()->parent());
    copy->gameObject()->SetActive(false);
    copy->BuildMesh(fresh, context);
    Destroy(copy->gameObject());
    EXPECT_TRUE(SameMesh(kept, fresh)) << "after a change of " << c.change;
    EXPECT_EQ(drawn, fresh.vertices.size()) << "after a change of " << c.change;
  }
}

}  // namespace
