// The downloaded icons of event panels are found by the panel's kind and picture number.
#include <gtest/gtest.h>

#include "quest/map/coma/coma_icon_image_loader.h"

namespace {

using TAVRO::SceneQuest::PartType;
using TAVRO::SceneQuest::Coma::ComaIconImageLoader;

TEST(ComaIconTest, ThePathNamesTheEventTheKindAndAnyPictureNumber) {
  const struct {
    PartType kind;
    int imageNo;
    const char* path;
  } cases[] = {
      {PartType::BATTLE_BOSS, 2, "PartIcon/E01/E01_Boss_2"},
      {PartType::BATTLE_BOSS, 0, "PartIcon/E01/E01_Boss"},
      {PartType::BATTLE_NORMAL, 1, "PartIcon/E01/E01_Battle_1"},
      {PartType::SCENARIO, 0, "PartIcon/E01/E01_Scenario"},
      // Chapter panels have no icon of their own.
      {PartType::CHAPTER_NEXT, 0, ""},
      {PartType::NONE, 3, ""},
  };
  for (const auto& row : cases)
    EXPECT_EQ(ComaIconImageLoader::IconPath(row.kind, "E01", row.imageNo), row.path)
        << static_cast<int>(row.kind) << " " << row.imageNo;
}

}  // namespace
