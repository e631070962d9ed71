/*
 * Loads layouts written in XML and checks the objects that come out of them. One test walks the
 * game's real layouts, while the others write small files through Define and inspect the result.
 * Between them they cover placement and colour, how ids are resolved across included files, and
 * the error text for a faulty line. The tests share the asset folder under dataDir(), so a file
 * defined earlier in a test can be included by a later one.
 */
#include "engine/layout/layout.h"

#include "engine/anim/clip_player.h"
#include "engine/layout/markup.h"
#include "engine/ui/graphics/image.h"
#include "tests/engine/core/probe.h"

namespace {

class NeedsLabel : public Component {
  // A plain Ref has to be filled by the markup, or loading fails with "NeedsLabel.label is
  // unfilled". Probe::other is an OptionalRef and may stay empty.
  Ref<Transform> label;
  FIELDS(NeedsLabel, label)
};
COMPONENT(NeedsLabel)

class LayoutTest : public EngineTest {
 protected:
  Ref<GameObject> Define(const std::string& name, const std::string& xml) {
    WriteFile(dataDir() / "assets" / (name + ".xml"), xml);
    Resources::AddFolder(dataDir() / "assets");
    // An open layout is meant for inclusion by another file, so it is written but not loaded by
    // itself and the caller gets null.
    return Contains(xml, "open=") ? nullptr : Resources::Load<GameObject>(name);
  }
};

TEST_F(LayoutTest, EveryLayoutOfTheGameLoadsAndItsClipsFit) {
  const std::vector<std::string> paths = AllLayouts();
  // Without this an empty list would let the loop below pass without checking a thing.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    try {
      const Ref<GameObject> copy = CopyAsTemplate(Resources::Require<GameObject>(path));
      for (const Ref<ClipPlayer>& player : copy->GetComponentsInChildren<ClipPlayer>(true)) {
        for (const ClipList::Entry& entry : player->clips.entries) {
          // A clip that does not fit its layout throws here. The catch below reports it with the
          // layout's path and goes on to the next one.
          ClipPoser().Pose(*player->gameObject(), entry.clip, entry.clip->length);
        }
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
}

TEST_F(LayoutTest, PlacesObjectsAndGivesThemABackground) {
  const Ref<GameObject> root = Define("Card", R"(<Panel size="400 200">
      <Panel name="Bar" anchor="fill-top" size="0 40" margin="10 5 30 0" color="@rose/0.5" layer="Modal"/>
    </Panel>)");
  const Ref<Transform> bar = root->transform()->Find("Bar");
  // The 400 by 200 parent spans -200..200 and -100..100 about its centre. The margins are left,
  // top, right, bottom, so x runs from -200+10 to 200-30 and the top is 100-5 = 95. With a height
  // of 40 the bottom is 55. Corner 0 is bottom left, corner 2 top right.
  EXPECT_EQ(Vec2(bar->GetWorldCorners()[0]), Vec2(-190, 55));
  EXPECT_EQ(Vec2(bar->GetWorldCorners()[2]), Vec2(170, 95));
  // Half opacity is 127.5 of 255, which rounds up to 0x80.
  EXPECT_EQ(bar->GetComponent<Image>()->color.ToHex(), "F0628F80");
  EXPECT_EQ(bar->gameObject()->layer, 21);
}

TEST_F(LayoutTest, IdsStayInsideTheirFileUnlessItIsOpen) {
  Define("Row", R"(<Probe number="${count=1}"><Panel id="items" name="Inner"/></Probe>)");
  Define("Frame", R"(<Panel open="true"><Panel id="items" name="Body"><Slot/></Panel></Panel>)");
  const Ref<Probe> list = Define("List", R"(<Include src="Frame">
      <Probe/>
      <Include src="Row" id="other items" name="First" count="5"/>
      <Probe name="Pointer" items="#other.items"/>
    </Include>)")
                              ->GetComponent<Probe>();

  const Ref<Transform> top = list->transform();
  // The field name doubles as the id to collect. Body counts because Frame is open, and First
  // carries "items" among its two ids. Inner has that id as well but stays private to Row, where
  // it fills the inner Probe instead.
  EXPECT_EQ(list->items, std::vector({top->Find("Body"), top->Find("Body/First")}));
  EXPECT_EQ(list->other->number, 5);
  EXPECT_EQ(list->other->items, std::vector({top->Find("Body/First/Inner")}));
  EXPECT_EQ(top->Find("Body/Pointer")->GetComponent<Probe>()->items, list->other->items);
}

TEST_F(LayoutTest, AMistakeNamesItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Probe nmber="1"/>)", "has no attribute nmber"},
      {R"(<Probe number="x"/>)", "number cannot be"},
      {R"(<Nothing/>)", "unknown component Nothing"},
      {R"(<NeedsLabel/>)", "NeedsLabel.label is unfilled"},
      {R"(<Probe other="#nobody"/>)", "#nobody"},
      {R"(<Image sprite="No/Such"/>)", "No/Such"},
      {R"(<Panel style="nope"/>)", "unknown style"},
      {R"(<Panel clips="nope"/>)", "clip nope"},
      {R"(<Include src="Bad"/>)", "includes itself"},
      {R"(<Panel name=oops/>)", ""},
      {R"(<Panel layer="Colider"/>)", "unknown layer \"Colider\""},
      {R"(<Camera layers="UI Moddal"/>)", "layers cannot be \"UI Moddal\""},
  };
  // Each faulty line goes second in the file, after "<Panel>", hence "Bad.xml:2". An empty
  // expected message matches any text, so that case checks the place alone.
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { Define("Bad", "<Panel>\n" + line + "\n</Panel>"); },
                testing::ThrowsMessage<MarkupError>(
                    testing::AllOf(testing::HasSubstr("Bad.xml:2"), testing::HasSubstr(message))));
  }
}

}  // namespace
