/*
 * Puts three 40-point labels in one row and checks that the two with bestFit share the smaller
 * fitted size, then return to 40 together once the long text is shortened.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace {

// Labels that shrink to fit their boxes, side by side: each at a size of its own reads unevenly.
class EvenTextSizesTest : public EngineTest {
 protected:
  EvenTextSizesTest() {
    Stage();
    ShowXml(R"(<Panel name="Row" size="900 80">
        <HorizontalLayoutGroup spacing="20"/>
        <EvenTextSizes/>
        <Text name="Short" size="200 60" fontSize="40" bestFit="true" minFontSize="12" text="Help"/>
        <Text name="Long" size="200 60" fontSize="40" bestFit="true" minFontSize="12"
              text="Transfer your data"/>
        <Text name="Fixed" size="200 60" fontSize="40" text="Other"/>
      </Panel>)");
    driver.Frames(2);
  }
  static Ref<Text> Label(std::string_view name) { return Find<Text>(name); }
};

TEST_F(EvenTextSizesTest, TheLabelsThatShrinkTakeTheSmallestSizeAndGrowBackTogether) {
  const int shrunk = Label("Long")->layout().fontSize;
  // Without this the next check could pass with nothing shrunk, both labels simply standing at 40.
  ASSERT_LT(shrunk, 40);
  EXPECT_EQ(Label("Short")->layout().fontSize, shrunk);
  EXPECT_EQ(Label("Fixed")->layout().fontSize, 40) << "a label that does not shrink keeps its size";

  Label("Long")->text = "Data";
  // Two frames, as in the constructor, let the new text be fitted before the sizes are read.
  driver.Frames(2);
  EXPECT_EQ(Label("Long")->layout().fontSize, 40);
  EXPECT_EQ(Label("Short")->layout().fontSize, 40);
}

}  // namespace
