#pragma once

#include "core/prelude.h"
#include "net/enums/quest.h"

namespace TAVRO::Network::Response {
struct ShopResult;
}

namespace TAVRO::Util::Ad::Event {

/// The game's reports to analytics and to the crash reporter, which on the desktop are the files
/// logs/analytics.log and logs/crash.log in the data folder. Everything is dropped until Init.
class Manager {
 public:
  /// From then on, errors that the engine reports go to the crash log too.
  static Step Init();
  static Step WaitInitAndLaunch();
  /// Reports a login. The player appears under a digest of the auth code, never the code itself:
  /// the code signs the account in, and the logs would keep it in the clear.
  static void Launch();
  static void ApplicationLowMemoryProc();
  /// Makes ApplicationLowMemoryProc run when an allocation fails.
  static void SetLowMemoryCallback();
  /// Takes the number after "bookid=" from a link; 0 when there is none.
  static void DeferredDeeplinkCallback(const std::string& deeplinkURL);
  static int BookId();

  // Any thread may call these three.
  static void CrashlyticsLog(std::string_view message);
  static void CrashlyticsSetCustomKey(std::string_view key, std::string_view value);
  static void CrashlyticsLogException(const std::exception& exp);

  static void NewUser() { Send("newuser"); }
  static void CompletedTutorial() { Send("tutorial_complete"); }
  /// One event for each milestone passed.
  static void PlayerLevelUP(int prevLevel, int level);
  static void CharacterBondsLevelUP(int characterId, int prevBonds, int bonds);

  static void StartQuest(int questId) { Send("Play_Quest", {{"QuestID", questId}}); }
  static void CompleteQuest(int questId) { Send("Complete_Quest", {{"QuestID", questId}}); }
  static void StartBattle(int stageID) { Send("Play_Battle", {{"BattleStageID", stageID}}); }
  static void ClearBattle(int stageId, int starAmount) {
    Send("Clear_Battle", {{"BattleStageID", stageId}, {"StarAmount", starAmount}});
  }
  /// The map type says which of the chapter's maps was cleared; the event carries only the id.
  static void ChapterClear(Network::MapType type, int chapterNo, int chapterId);

  static void ReceiveMission_Daily(int missionId) { SendAchievement(missionId); }
  static void ReceiveMission_Continuation(int missionId) { SendAchievement(missionId); }
  static void ReceiveMission_Chara(int missionId) { SendAchievement(missionId); }
  static void ReceiveMission_Beginenr(int missionId) { SendAchievement(missionId); }
  static void ReceiveMission_Event(int missionId) { SendAchievement(missionId); }
  static void ReceiveMission_Panel(int missionId) { SendAchievement(missionId); }

  static void Event_OpenHunt(int eventId) { TakePart("Hunt", eventId); }
  static void Event_OpenGacha(int eventId) { TakePart("Gacha", eventId); }
  static void Event_GetBoost(int eventId) { TakePart("Boost", eventId); }
  static void Event_GuerrillaSale(int eventId) { TakePart("GuerrillaSale", eventId); }
  static void Event_LimitedTimeSale(int eventId) { TakePart("LimitedTimeSale", eventId); }
  static void Event_OpenTowerContens(int eventId) { TakePart("TowerContents", eventId); }
  static void Event_OpenUserBirthday(int eventId) { TakePart("UserBirthday", eventId); }
  static void Event_OpenCharacterBirthday(int eventId) { TakePart("CharaBirthday", eventId); }
  static void Event_OpenDiamondUse(int missionId) {
    TakePart("DiamondUse", missionId, "MissionID");
  }
  static void Event_OpenDiamondCharge(int missionId) {
    TakePart("DiamondCharge", missionId, "MissionID");
  }

  static void TurnNormalGacha(int gachaId) {
    Send("Turn_the_gacha_Normal", {{"GachaID", gachaId}});
  }
  static void TurnCoinGacha(int gachaId) { Send("Turn_the_gacha_Coin", {{"GachaID", gachaId}}); }
  static void TurnEventGacha(int gachaId) { Send("Turn_the_gacha_Event", {{"GachaID", gachaId}}); }

  // These send nothing for an id that the master data does not know.
  static void GetCard(int cardId);
  static void UseItem(int itemId, int amount);
  /// An offer paid for with items; one paid for with money is not reported.
  static void PurchaseItem(int lineupId);
  static void PurchaseAP(int cost);
  static void PurchaseCoin(int cost);
  /// `cost` units of paid currency spent on goods of `itemType`, under that type's master item.
  static void PurchaseItemEx(int itemType, int cost);
  /// A purchase with money that the server has granted. Install attribution, the only service
  /// that would hear of it, is not used by this build: it keeps no event tokens and sends none.
  static void AfterPurchase(std::string_view /*productId*/, int /*priceJPY*/,
                            const Shared<Network::Response::ShopResult>& /*shopResult*/) {}

 private:
  struct Parameter {
    Parameter(std::string_view name, int value);
    Parameter(std::string_view name, std::string_view value);
    std::string text;
  };

  static void Send(std::string_view event, std::initializer_list<Parameter> parameters = {});
  static void SendAchievement(int missionId) {
    Send("unlock_achievement", {{"achievement_id", missionId}});
  }
  static void TakePart(std::string_view kind, int id, std::string_view idName = "EventID");
  static void SendLevelUps(int character, int before, int now, int milestoneGap);
  static void SendSpend(std::string_view goods, int currencyItemId, int cost);
};

}  // namespace TAVRO::Util::Ad::Event
