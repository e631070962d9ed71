// The kinds of panels: their names in words, and the downloaded icons of event panels.
#include <gtest/gtest.h>

#include "quest/map/coma/coma_icon_image_loader.h"
#include "quest/map/coma_data_manager.h"

namespace {

using TAVRO::SceneQuest::PartType;
using TAVRO::SceneQuest::Coma::ComaDataManager;
using TAVRO::SceneQuest::Coma::ComaIconImageLoader;

// The path is built from the event's name, used as folder and as prefix, then a word for the kind,
// then the number. E01, a boss and 2 give E01_Boss_2, while the number 0 adds no ending at all. A
// kind without a word gives an empty path whatever its number, as NONE with 3 shows.
TEST(ComaKindsTest, ThePathNamesTheEventTheKindAndAnyPictureNumber) {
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

// The names are matched exactly, with upper and lower case kept apart: "scenario" is a kind, but
// "Scenario" falls to NONE, as the empty name does.
TEST(ComaKindsTest, APanelsKindInWordsIsOneOfTheFiveOrNone) {
  const std::pair<const char*, PartType> cases[] = {{"battle_normal", PartType::BATTLE_NORMAL},
                                                    {"battle_boss", PartType::BATTLE_BOSS},
                                                    {"scenario", PartType::SCENARIO},
                                                    {"chapter_back", PartType::CHAPTER_BACK},
                                                    {"chapter_next", PartType::CHAPTER_NEXT},
                                                    {"Scenario", PartType::NONE},
                                                    {"", PartType::NONE}};
  for (const auto& [name, kind] : cases)
    EXPECT_EQ(ComaDataManager::DecideComaType(name), kind) << name;
}

}  // namespace
