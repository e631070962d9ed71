#include <fmt/format.h>

#include <sstream>

#include "data/events/event_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Progress = QuestClearDataManager;
using SceneQuest::SceneOption;

constexpr int kNormal = 1;
constexpr int kSecret = 2;

/// Part `n` (1 to 3) of a map; the third leads on to the next chapter after either of the others.
int PartId(int chapter, int mode, int n) { return chapter * 100 + mode * 10 + n; }

/// The main quest "001" has three chapters, each with a normal and a secret map of three parts.
/// Quest "002" is in the master data, but the player has not begun it.
class QuestProgressTest : public StoreTest {
 protected:
  QuestProgressTest() {
    std::string chapters;
    for (int chapter = 1; chapter <= 3; ++chapter) {
      std::string modes;
      for (int mode : {kNormal, kSecret}) {
        std::string parts;
        for (int n = 1; n <= 3; ++n) {
          parts += fmt::format(
              "{}{{'id':{},'part_code':'{}001{:03}{:03}','part_type':{},'prev_id_1':{},"
              "'prev_id_2':{},'prev_id_3':-1}}",
              n == 1 ? "" : ",", PartId(chapter, mode, n), mode, chapter, n, n == 3 ? 4 : 1,
              n == 3 ? PartId(chapter, mode, 1) : -1, n == 3 ? PartId(chapter, mode, 2) : -1);
        }
        modes += fmt::format("{}{{'mode_type':{},'part':[{}]}}", mode == kNormal ? "" : ",", mode,
                             parts);
      }
      chapters += fmt::format("{}{{'no':{},'mode':[{}]}}", chapter == 1 ? "" : ",", chapter, modes);
    }
    SetMaster(fmt::format("{{'master_quest':{{'list':[{{'quest_id':4,'quest_code':'001',"
                          "'chapter':[{}]}},{{'quest_id':5,'quest_code':'002'}}]}}}}",
                          chapters))
        ->master_quest.Cache();
  }

  /// The player's progress on the main quest: the parts named, in chapters 1 to 3.
  static void Hold(const std::string& parts) {
    std::string chapters;
    for (int chapter = 1; chapter <= 3; ++chapter) {
      chapters += fmt::format(
          "{}{{'no':{},'mode':[{{'mode_type':1,'part':[{}]}},{{'mode_type':2,'part':[{}]}}]}}",
          chapter == 1 ? "" : ",", chapter, PartsOf(parts, chapter, kNormal),
          PartsOf(parts, chapter, kSecret));
    }
    auto record =
        Parse<Response::Quest>(fmt::format("{{'list':[{{'id':4,'chapter':[{}]}}]}}", chapters));
    record.Cache();
  }

 private:
  /// `parts` is a list such as "111:clear 112" of part ids, each played and maybe cleared.
  static std::string PartsOf(const std::string& parts, int chapter, int mode) {
    std::string rows;
    std::istringstream words(parts);
    for (std::string word; words >> word;) {
      const int id = std::stoi(word);
      if (id / 100 != chapter || id / 10 % 10 != mode) continue;
      rows +=
          fmt::format("{}{{'id':{},'is_play':1,'is_clear':{},'play_count':0,'add_play_count':0}}",
                      rows.empty() ? "" : ",", id, word.ends_with(":clear") ? 1 : 0);
    }
    return rows;
  }
};

TEST_F(QuestProgressTest, AMapCountsAsClearedByItsFirstKnownLastPart) {
  Hold("112:clear 211 212:clear");
  EXPECT_FALSE(Progress::GetIsClearMode("001", 1, kNormal));  // Part 111 has no row.
  EXPECT_TRUE(Progress::GetIsClearMode("001", 2, kNormal));
  EXPECT_FALSE(Progress::GetIsClearMode("001", 3, kNormal));
  EXPECT_FALSE(Progress::GetIsClearMode("002", 1, kNormal));
}

TEST_F(QuestProgressTest, OpenChaptersCountFromTheHighestClearedOne) {
  EXPECT_EQ(Progress::GetIsOpenChapterPartClearNum("001"), 1);
  EXPECT_EQ(Progress::GetLatestClearChapterNum_Secret("001"), 1);

  Hold("111:clear 211:clear 311 121:clear");
  EXPECT_EQ(Progress::GetChapterMaxNum("001"), 3);
  EXPECT_EQ(Progress::GetIsOpenChapterPartClearNum("001"), 2);
  EXPECT_EQ(Progress::GetIsOpenChapterPartClearNum("002"), 1);
  // Chapter 2 is reached on the secret map: chapter 1's secret map and chapter 2's normal one.
  EXPECT_EQ(Progress::GetLatestClearChapterNum_Secret("001"), 2);
  EXPECT_EQ(Progress::GetLatestClearChapterNum_Secret("002"), -1);
}

TEST_F(QuestProgressTest, EchoesOnlyEverRaiseFlagsAndStars) {
  Hold("111 112");
  const int part = PartId(1, kNormal, 1);
  Progress::UpdatePartInfo_Local(part, false, true, false, 2);
  Progress::UpdatePartInfo_Local(part, false, false, false, 1);
  EXPECT_EQ(Progress::GetPartClearInfo(part)->is_clear, 1);
  EXPECT_EQ(Progress::GetPartClearInfo(part)->star, 2);
  EXPECT_EQ(Progress::GetAllGetStar("001", 1, kNormal), 2);

  Progress::UpdatePlayCount(part, 3);
  EXPECT_EQ(Progress::GetPartClearInfo(part)->play_count, 3);
  Progress::UpdatePlayCount(part, 0);
  EXPECT_EQ(Progress::GetPartClearInfo(part)->play_count, 0);
  EXPECT_EQ(Progress::GetLastPlayPartID("001", 1, kNormal), part);
  EXPECT_EQ(Progress::GetLastPlayPartID("001", 9, kNormal), -1);
}

TEST_F(QuestProgressTest, OnlyTheMainQuestMovesTheLastPlayedMap) {
  Hold("221");
  Progress::UpdateLastPlayMapInfo(4, 2, kSecret, PartId(2, kSecret, 1), "003");
  EXPECT_EQ(Progress::LastPlayChapterNum_Main(), 0);
  EXPECT_EQ(Progress::GetLastPlayPartID("001", 2, kSecret), PartId(2, kSecret, 1));
  Progress::UpdateLastPlayMapInfo(4, 2, kSecret, PartId(2, kSecret, 1), "001");
  EXPECT_EQ(Progress::LastPlayChapterNum_Main(), 2);
  EXPECT_EQ(Progress::LastPlayModeType_Main(), kSecret);

  auto& option = SceneQuest::Option();
  option.SetBootInfo();
  EXPECT_EQ(option.questBootInfo.bootQuestCode, "001");
  EXPECT_EQ(option.questBootInfo.bootChapterNum, 2);
  EXPECT_EQ(option.questBootInfo.bootModeType, kSecret);
}

TEST_F(QuestProgressTest, BootInfoFallsBackToTheStartOfTheMainQuest) {
  auto& option = SceneQuest::Option();
  option.SetBootInfo(PartId(3, kSecret, 2));
  EXPECT_EQ(option.questBootInfo.bootChapterNum, 3);
  EXPECT_EQ(option.questBootInfo.bootModeType, kSecret);
  EXPECT_EQ(option.questBootInfo.bootPartID, PartId(3, kSecret, 2));
  option.SetBootInfo(999);
  EXPECT_EQ(option.questBootInfo.bootChapterNum, 1);
  EXPECT_EQ(option.questBootInfo.bootPartID, -1);
  option.SetBootInfo(kNormal, -1);
  EXPECT_EQ(option.questBootInfo.bootChapterNum, 1);

  option.SetBootInfo("002", 2, kNormal, 5, true);
  option.InitBootInfo();
  EXPECT_TRUE(option.questBootInfo.isBootInfo);
  option.questBootInfo.isInitialize = false;  // As the map builder does once it has used it.
  option.InitBootInfo();
  EXPECT_FALSE(option.questBootInfo.isBootInfo);
  EXPECT_EQ(option.questBootInfo.bootQuestCode, "000");
  EXPECT_EQ(option.questBootInfo.bootChapterNum, -1);
}

TEST_F(QuestProgressTest, APlayNotesHowThePartStoodBefore) {
  Hold("111:clear 211:clear 212");
  auto& option = SceneQuest::Option();
  option.SavePlayScenaroInfo(PartId(2, kNormal, 2));
  EXPECT_FALSE(option.isClearNowPlayPart);
  EXPECT_TRUE(option.isClearNowPlayChapter);

  // Without a record of the part, a battle keeps the chapter's flag and a story clears it.
  option.SavePlayBattleInfo(PartId(3, kNormal, 1), false);
  EXPECT_EQ(option.nowPlayPartID, PartId(3, kNormal, 1));
  EXPECT_TRUE(option.isClearNowPlayChapter);
  EXPECT_EQ(option.oldStar, 0);
  option.SavePlayScenaroInfo(PartId(3, kNormal, 1));
  EXPECT_FALSE(option.isClearNowPlayChapter);

  // A part being handed to a scene survives the quest scene's end.
  option.toLoadScene = SceneOption::ToLoadScene::Adv;
  option.InitInfo();
  EXPECT_EQ(option.nowPlayPartID, PartId(3, kNormal, 1));
  option.Init_ToLoadScene();
  option.InitInfo();
  EXPECT_EQ(option.nowPlayPartID, -1);
}

TEST_F(QuestProgressTest, ABattleCreditsTheEventOfItsQuest) {
  EventDataManager::Set(Parse<Response::ReleaseEvent>(
      "{'list':[{'id':30,'quest_id':5},{'id':31,'quest_id':4},{'id':32,'quest_id':0}]}"));
  EXPECT_EQ(SceneOption::GetNowBattleEventID(PartId(1, kNormal, 1)), 31);
  // An unknown part decodes to quest "000", which has no id: the first event without a quest.
  EXPECT_EQ(SceneOption::GetNowBattleEventID(999), 32);
}

}  // namespace
}  // namespace TAVRO::Data
