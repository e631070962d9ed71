// A stage copied from another takes what a stored stage keeps, its parameters, and nothing else.
#include <gtest/gtest.h>

#include "scenario/data/chapter.h"

namespace {

using TAVRO::Adv::Data::Chapter;

TEST(ChapterCopyTest, TakesTheParametersAndKeepsItsOwnStage) {
  Chapter source;
  source.parameter.Set("met", 3, 41);
  source.bg.currentBgId = "bg_bridge";
  source.sns->headerName = "Aurend";
  Chapter copy;
  copy.parameter.Set("old", 1, 7);
  copy.bg.currentBgId = "bg_room";

  copy.Copy(source);
  EXPECT_EQ(copy.parameter.Get("met"), 3);
  ASSERT_EQ(copy.parameter.Datas().size(), 1u) << "the parameters are replaced, not added to";
  EXPECT_EQ(copy.parameter.Datas()[0].parameterId, 41);
  EXPECT_EQ(copy.bg.currentBgId, "bg_room");
  EXPECT_TRUE(copy.sns->headerName.empty());
  EXPECT_NE(copy.sns, source.sns);
}

}  // namespace
