#pragma once

#include <string>

#include "core/scene/scene_id.h"
#include "data/quests/part_code.h"
#include "engine/base/array.h"
#include "engine/base/date_time.h"
#include "engine/base/shared.h"
#include "net/records/account.h"
#include "net/records/part_save.h"
#include "net/records/sale.h"

namespace TAVRO::Data {
class EventData;
class TeamData;
}  // namespace TAVRO::Data

namespace TAVRO::SceneQuest {

/// What other scenes hand to the quest map: what to show when it boots, and the part being played,
/// which it carries through the story and the battle and back. A restart of the game clears it
/// (see quest_restart_reset.cpp).
struct SceneOption {
  using PartBootStatus = Network::Response::PartSave::PartBootStatus;
  using GuerillaSales = engine::Array<engine::Shared<Network::Response::GuerillaSale::List>>;

  /// The scene to which the current part was handed.
  enum class ToLoadScene { NONE = -1, Adv = 0, Battle = 1, Adv_Battle = 2, Promo = 3 };
  enum class GetQuestType { CHAPTER_NUM = 0, MODE_TYPE = 1 };

  /// The map to build at the next boot.
  struct QuestBootInfo {
    bool isBootInfo = false;
    std::string bootQuestCode{Quest::kNoQuestCode};
    int bootChapterNum = -1;
    int bootModeType = -1;
    int bootPartID = -1;
    /// Survives the next reset.
    bool isInitialize = false;
  };

  /// The event top page to open at the next boot.
  struct EventTopModalBootInfo {
    int eventID = 0;
    bool isOpenEventTopModal = false;
    bool isFromLauncher = false;
    bool isFromHowToGetCard = false;
    bool fromPromo = false;
  };

  /// The event top page from which the map was opened, and to which its back button leads.
  struct FromEventTopInfo {
    bool isFromEventTop = false;
    int eventID = 0;
    SceneId sceneID = SceneId::Invalid;
    std::string questCode{Quest::kNoQuestCode};
    int chapterNo = 0;
    int mode_type = 0;
    /// Survives the next reset.
    bool isInitialize = false;
  };

  static int GetNumFromPartCode(std::string_view code, GetQuestType getQuestType);
  static std::string GetNumFromPartCode_QuestCode(std::string_view code) {
    return Quest::PartCode::QuestCode(code);
  }
  /// The event whose quest holds the part, or -1.
  static int GetNowBattleEventID(int partID);
  /// Today, in Japan, is a later day than that of `dateTime`.
  static bool IsNextDayFromDate(engine::DateTime dateTime);
  /// False while the map of the main quest is on screen.
  static bool IsCanLoadMainQuest();
  /// Adds the "new chapter" notice when a part clear (`isFromPartClear`) or a level-up from
  /// `oldUser` opened the next chapter of the main story.
  static void CreateNoticeOpenNewChapter(
      const engine::Shared<Network::Response::User::List>& oldUser, bool isFromPartClear);

  /// The quest map opens the top page of `eventId` on arrival, as a notice or the quick-launch
  /// bar asks.
  static void LoadSceneQuestFromLauncher_Hant(int eventId);
  /// The same from a how-to-get link, whose back button returns to where the link was.
  static void LoadEventTopFromHowToGetCard(int eventId);
  /// Before a promotion talk from the map: the same map and the event's top page come back.
  void OnPromoButtonEvent(const engine::Shared<Data::EventData>& eventData);

  void SetBootInfo(std::string bootQuestCode, int bootChapterNum, int bootModeType, int bootPartID,
                   bool isInitialize);
  /// The map of a part; the start of the main quest for an unknown one.
  void SetBootInfo(int bootPartID);
  /// A map of the main quest.
  void SetBootInfo(int bootModeType, int bootChapterNum);
  /// The map of the main quest that was played last.
  void SetBootInfo();
  /// Opens the battle preparation of a part that drops an item the player needs.
  void SetWishItemInfo(int itemID, int requireItemNum, int bootPartID, bool isInitialize);
  void SetWishItemInfo_AlreadyHave(int bootPartID, bool isInitialize);
  void SaveIsFromEventTopInfo(int eventID, SceneId sceneID, std::string questCode, int chapterNo,
                              int mode_type, bool isInitialize);

  bool IsFromScenario() const { return toLoadScene == ToLoadScene::Adv; }
  bool IsFromBattle() const { return toLoadScene == ToLoadScene::Battle; }
  bool IsFromAdvAndBattle() const { return toLoadScene == ToLoadScene::Adv_Battle; }
  bool IsFromAllBattle() const { return IsFromBattle() || IsFromAdvAndBattle(); }
  bool IsFromQuest() const { return IsFromScenario() || IsFromAllBattle(); }
  bool IsToPromo() const { return toLoadScene == ToLoadScene::Promo; }

  /// These note the part, and how it stood before this play.
  void SavePlayBattleInfo(int partID, bool isBoss);
  void SavePlayScenaroInfo(int partID);
  void SavePlayScenaroInfo(int partID, const std::string& partCode);
  void InitPlayScenaroInfo();
  void InitPlayAdvBattleInfo();

  void Init();
  void Init_ToLoadScene() { toLoadScene = ToLoadScene::NONE; }
  void InitUseQuestAppParam();
  // These keep what a hand-over in progress, or `isInitialize`, still needs.
  void InitInfo();
  void InitWishItemInfo();
  void InitBootInfo();
  void InitNotOpenPartIDs();
  void InitFromEventTopInfo();

  void SetGuerillaSales(const GuerillaSales& list);
  void ResetGuerillaSales() { guerillaSales = GuerillaSales::Empty(); }

  // The handshake between the quest app and the quest scene.
  bool isBackHome = false;
  bool isBackPrevScene = false;
  bool isPrepare = false;
  bool isAfterPrepare_Start = false;
  bool isAfterPrepare = true;
  bool isCloseSplashScreen = false;

  // The part being played.
  ToLoadScene toLoadScene = ToLoadScene::NONE;
  int nowPlayPartID = -1;
  PartBootStatus partBootStatus = PartBootStatus::NONE;
  bool isNowAdvBattle = false;
  bool isNowResumeByBattleClear = false;
  int useTeamNo = 0;
  /// For a boss part only.
  engine::Shared<Data::TeamData> savedTeamData;
  bool isEditedRecommendTeam = false;
  /// Sales that the last battle brought, to be offered back on the map.
  GuerillaSales guerillaSales = GuerillaSales::Empty();

  // How things stood before this play.
  bool isClearNowPlayPart = false;
  bool isClearNowPlayChapter = false;
  int oldStar = 0;
  int oldGetStar = 0;
  engine::Array<int> notOpenPartIDs;

  // The next boot.
  QuestBootInfo questBootInfo;
  EventTopModalBootInfo eventTopModalBootInfo;
  FromEventTopInfo fromEventTopInfo;
  bool isOpenBattlePrepareModal = false;
  bool isFromHomeOrLauncher = false;

  // The item being hunted.
  bool isItemWish = false;
  int wishItemID = -1;
  int requireWishItemNum = 0;
  bool IsLevelLimitExceed = false;

  // Daily counts start again when these lie on an earlier day.
  engine::DateTime adViewStartTime;
  engine::DateTime partPlayStartTime;

 private:
  /// Opens the event's own map, chapter 1, with its top page over it.
  static void BootEventTop(int eventId, bool isFromLauncher, bool isFromHowToGetCard);
};

/// The one record of the process.
SceneOption& Option();

}  // namespace TAVRO::SceneQuest
