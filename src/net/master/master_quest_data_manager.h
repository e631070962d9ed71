#pragma once

#include <string>

#include "engine/base/math.h"
#include "net/master/master_quest.h"
#include "net/records/account.h"

namespace TAVRO::Data {

/// Answers questions about the current quest table. It outlives a restart of the game.
class MasterQuestDataManager {
 public:
  using MasterQuest = Network::Response::MasterQuest;
  using Chapter = MasterQuest::List::Chapter;
  using Mode = Chapter::Mode;
  using Part = Mode::Part;

  /// Takes a table whose client fields are filled. One without quests is ignored.
  static void Set(const MasterQuest& quest);

  // 0 or empty for what the table lacks.
  static int GetQuestID(const std::string& questCode);
  static int GetEventID(const std::string& questCode);
  static std::string GetQuestCode(int questID);
  static std::string GetPartCode(int partID);

  /// The scenario before the part's battle, then the one after it; null for a part without any.
  static engine::Array<engine::Shared<Part::Scenario>> GetPartScenario(int partID);
  /// The outline of a panel on the map; transparent when the quest names none.
  static engine::Color GetOutLineColor(const std::string& questCode, MasterQuest::PartType comaType,
                                       int image_no);

  // These find only the chapters and modes that the player's progress has reached.
  static engine::Shared<Chapter> GetChapter(const std::string& questCode, int chapterNo);
  static engine::Shared<Mode> GetMode(const std::string& questCode, int chapterNo, int mode_type);
  static engine::Shared<Mode> GetMode(int partID);
  static std::string GetPartName(int partID);
  static int GetCanGetStar(const std::string& questCode, int chapterNo, int mode_type);
  static bool IsExistSecret(const std::string& questCode, int chapterNo);
  /// Whether `user`, by default the player, has the level that the chapter needs.
  static bool IsClearRequirement_OpenChapter(
      const std::string& questCode, int chapterNo,
      engine::Shared<Network::Response::User::List> user = nullptr);

  // These look at the table alone, and give -1 or null for what it lacks.
  static int GetChapterOpenNeedLevel(const std::string& questCode, int chapterNo);
  static int GetFirstPartID(const std::string& questCode, int chapterNo, int mode_type);
  static engine::Array<int> GetLastPartIDs(const std::string& questCode, int chapterNo,
                                           int mode_type);
  static bool IsLastPartID(const std::string& questCode, int chapterNo, int mode_type, int partID);

  /// The first two parts of the game, with -1 for a missing one; null without a table.
  static engine::Array<int> GetOpeningPartID();
  // The third to sixth parts, through which the tutorial leads; 0 for a missing one.
  static int GetOpeningPartID_1_3();
  static int GetPartID_Tutorial23_15();
  static int GetPartID_Tutorial23_18();
  static int GetPartID_Tutorial23_20();
  /// The part after which the player is asked for a review; 0 when there is none.
  static int GetPartIdForReview();
};

}  // namespace TAVRO::Data
