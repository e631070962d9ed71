#pragma once

#include <string>

#include "data/rows.h"
#include "net/records/account.h"
#include "net/records/quest.h"

namespace TAVRO::Data {

/// How far the player has come in each quest. A map is named by quest code, chapter number and map
/// type; a part by its id. Queries give 0, false or null when any level of the path is missing.
class QuestClearDataManager {
 public:
  using Mode = Response::Quest::List::Chapter::Mode;

  static void Set(const Response::Quest& quest);
  static void Reset();

  static int LastPlayChapterNum_Main();
  static int LastPlayModeType_Main();

  static Shared<Response::Quest::List> GetQuest(const std::string& questCode);
  static int GetChapterMaxNum(const std::string& questCode);
  static bool isExistChapterData(const std::string& questCode, int chapterNo);
  static int GetChapterID(const std::string& questCode, int chapterNo);

  static bool isExistModeData(const std::string& questCode, int chapterNo, int mode_type);
  static int GetAllGetStar(const std::string& questCode, int chapterNo, int mode_type);
  /// -1 for an unknown map.
  static int GetLastPlayPartID(const std::string& questCode, int chapterNo, int mode_type);
  static Shared<Mode::Campaign> GetCampaignInfo(const std::string& questCode, int chapterNo,
                                                int mode_type, int campaign_type);
  /// The map on which a part lies.
  static Shared<Mode> GetModeClearInfo(const std::string& partCode);

  static Shared<Mode::Part> GetPartClearInfo(int partID);
  static Shared<Mode::Part> GetPartClearInfo(int partID, const std::string& partCode);
  static Shared<Mode::Part> GetNowModeClearInfo(int partID) { return GetPartClearInfo(partID); }

  /// One of the parts that lead on to the next chapter is cleared.
  static bool GetIsClearMode(const std::string& questCode, int chapterNo, int mode_type);
  /// Tells the crash log why a map does not count as cleared.
  static void LogIsClearMode(const std::string& questCode, int chapterNo, int mode_type,
                             int needLevel);
  static bool IsClearChapter1_Tutorial23_24();
  /// The quest lesson's last part is cleared: the map's event panels and boosts show from then on.
  static bool IsClearTutorial23_20();
  /// The highest chapter whose normal map is cleared; at least 1.
  static int GetIsOpenChapterPartClearNum(const std::string& questCode);
  /// The highest chapter that the player's level opens; at least 1.
  static int GetIsOpenChapterLevelNum(const std::string& questCode,
                                      const Shared<Response::User::List>& user);
  /// The latest chapter reached on the secret map; -1 for a quest the player does not have.
  static int GetLatestClearChapterNum_Secret(const std::string& questCode);

  // Local echoes, which last until the server's next record.

  /// Flags and stars only ever go up.
  static void UpdatePartInfo_Local(int partID, bool isUpdatePlayCount, bool is_clear, bool is_play,
                                   int star);
  /// Adds plays; a count below 1 sets the part's plays back to 0.
  static void UpdatePlayCount(int partID, int count);
  static void UpdateLastPlayPartID(const std::string& questCode, int chapterNo, int mode_type,
                                   int partID);
  static void UpdateLastPlayMapInfo(int questID, int chapterNo, int mode_type, int partID,
                                    const std::string& questCode);
  /// Notes which parts of this part's map still need stars, so that the map can show the ones that
  /// a battle has opened.
  static void CacheNotOpenPartIDs(int nowPlayID);
};

}  // namespace TAVRO::Data
