/*
 * Checks the sizes and places that layout groups and fitters give to small panels built from XML
 * or in code. Changes take effect through a new frame, a forced rebuild or direct calls of the
 * layout passes, and Box reads the outcome.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/fitters.h"
#include "engine/ui/text/text.h"
#include "tests/support/engine_test.h"

namespace {

class LayoutGroupTest : public EngineTest {
 protected:
  // Left, top, width and height within the parent.
  static std::array<float, 4> Box(std::string_view name) {
    const auto child = Find<Transform>(name);
    // Offsets count upwards from the anchors, so the top is the upper edge's offset negated; this
    // suits a child anchored at its parent's top left.
    return {child->offsetMin().x, -child->offsetMax().y, child->rect().width, child->rect().height};
  }
};

TEST_F(LayoutGroupTest, RowSharesOutItsRoomAndSkipsWhatIsLeftOut) {
  const auto row = ShowXml(R"(
    <Panel size="500 100">
      <HorizontalLayoutGroup padding="10 0 30 20" spacing="10" childControlWidth="true"
                             childAlignment="LowerLeft"/>
      <Panel name="A" size="0 50"><LayoutElement minWidth="20" preferredWidth="100"/></Panel>
      <Panel name="Hidden" active="false"/>
      <Panel name="Free"><LayoutElement ignoreLayout="true"/></Panel>
      <Panel name="B" size="0 80"><LayoutElement minWidth="50" flexibleWidth="1"/></Panel>
    </Panel>)");
  // Padding reads left, top, right, bottom: 500 - 10 - 30 and 10 of spacing leave 450. A takes its
  // preferred 100 and the flexible B the other 350. Both stand on the bottom padding, at 80, so A
  // begins at 30 and B at 0.
  EXPECT_EQ(Box("A"), (std::array<float, 4>{10, 30, 100, 50}));
  EXPECT_EQ(Box("B"), (std::array<float, 4>{120, 0, 350, 80}));

  row->transform()->SetWidth(160);
  driver.Frames();
  // Now 110 is left, between the least widths' 70 and the preferred widths' 150. That is half of
  // the 80 between them, so A grows from 20 to 60, while B, which prefers no more than its 50,
  // stays.
  EXPECT_EQ(Box("A")[2], 60);
  EXPECT_EQ(Box("B")[2], 50);
}

TEST_F(LayoutGroupTest, NestedFittersFollowATextAtOnce) {
  const auto list = ShowXml(R"(
    <Panel size="600 0">
      <VerticalLayoutGroup/>
      <ContentSizeFitter verticalFit="PreferredSize"/>
      <Panel name="Bubble">
        <VerticalLayoutGroup padding="10" childControlWidth="true" childControlHeight="true"/>
        <ContentSizeFitter horizontalFit="PreferredSize" verticalFit="PreferredSize"/>
        <Text name="Line" fontSize="20" text="あい"><LayoutElement maxWidth="100"/></Text>
      </Panel>
    </Panel>)");
  EXPECT_EQ(Box("Bubble"), (std::array<float, 4>{0, 0, 60, 47}));

  Find<Text>("Line")->text = "あいうえおかき";
  LayoutRebuilder::ForceRebuildLayoutImmediate(list->transform());
  // Seven letters of 20 would take 140, so the text wraps at its maxWidth of 100 and the padding
  // makes 120. The list's height follows in the same call.
  EXPECT_EQ(Box("Bubble"), (std::array<float, 4>{0, 0, 120, 73}));
  EXPECT_EQ(list->transform()->rect().height, 73);
}

TEST_F(LayoutGroupTest, GridWrapsAndLeavesADraggedCellAloneUntilRebuilt) {
  const auto grid = ShowXml(R"(
    <Panel size="230 0">
      <GridLayoutGroup cellSize="100 50" spacing="10 5" childAlignment="UpperCenter"/>
      <ContentSizeFitter verticalFit="PreferredSize"/>
      <Panel name="A"/><Panel name="B"/><Panel name="C"/>
    </Panel>)");
  EXPECT_EQ(Box("B"), (std::array<float, 4>{120, 0, 100, 50}));
  // Two cells and a gap take 210 of 230, and half the spare 20 goes on the left. C begins at that
  // 10 too, not centred on its own.
  EXPECT_EQ(Box("C"), (std::array<float, 4>{10, 55, 100, 50}));
  EXPECT_EQ(grid->transform()->rect().height, 105);

  Find<Transform>("C")->anchoredPosition.x += 7;
  driver.Frames();
  // Moving a cell does not ask for a rebuild, so the shift of 7 outlasts the frame.
  EXPECT_EQ(Box("C")[0], 17);
  grid->GetComponent<LayoutGroup>()->SetLayoutHorizontal();
  EXPECT_EQ(Box("C")[0], 10);
}

TEST_F(LayoutGroupTest, AspectFitterFitsOrCoversItsParent) {
  ShowXml(R"(
    <Panel size="400 100">
      <AspectRatioFitter name="Inside" aspectMode="FitInParent" aspectRatio="2"/>
      <AspectRatioFitter name="Around" aspectMode="EnvelopeParent" aspectRatio="2"/>
    </Panel>)");
  // At a ratio of 2 the height of 100 allows a width of 200; covering takes the full width of 400
  // and so a height of 200.
  EXPECT_EQ(Find<Transform>("Inside")->rect().size(), Vec2(200, 100));
  EXPECT_EQ(Find<Transform>("Around")->rect().size(), Vec2(400, 200));
}

TEST_F(LayoutGroupTest, ExplicitPassesSizeAStripBuiltInCodeBeforeTheFrameDoes) {
  const auto strip = ShowXml(R"(
    <Panel name="Strip" anchor="top-left" pivot="0 1" size="0 60">
      <HorizontalLayoutGroup padding="20 0" spacing="10" childControlWidth="true"
                             childControlHeight="true"/>
      <ContentSizeFitter horizontalFit="PreferredSize"/>
    </Panel>)");
  float words = 0;
  for (const char* tag : {"#sky", "#night market", "#rain"}) {
    const auto label = GameObject::Create(tag, strip->transform())->AddComponent<Text>();
    label->text = tag;
    words += label->preferredWidth();
  }
  // As a tag strip runs them once its items are made: groups measure, fitters size, groups place.
  const auto group = strip->GetComponent<LayoutGroup>();
  const auto fitter = strip->GetComponent<ContentSizeFitter>();
  group->CalculateLayoutInputVertical();
  group->CalculateLayoutInputHorizontal();
  // The fitter reads what the group has just measured. The group places last, since until the
  // fitter has run the strip is 0 wide.
  fitter->SetLayoutVertical();
  fitter->SetLayoutHorizontal();
  group->SetLayoutVertical();
  group->SetLayoutHorizontal();
  LayoutRebuilder::MarkLayoutForRebuild(strip->transform());
  const float width = 20 + words + 2 * 10 + 20;
  EXPECT_FLOAT_EQ(strip->transform()->rect().width, width);
  EXPECT_FLOAT_EQ(Box("#rain")[0] + Box("#rain")[2], width - 20);
  driver.Frames();
  EXPECT_FLOAT_EQ(strip->transform()->rect().width, width) << "the frame's own pass agrees";
}

}  // namespace
