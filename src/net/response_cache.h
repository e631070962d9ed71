#pragma once

#include <string_view>

#include "net/api/meta.h"

namespace TAVRO::Network {

/// The last successful reply of every operation: the very object that its request holds.
class ResponseCache {
 public:
  /// Empty until a `Request` has succeeded.
  template <class Request>
  static Shared<typename Request::ResponseData> Get() {
    return Find(Request::kPath).template As<typename Request::ResponseData>();
  }
  static void Set(const Ref<Api::Base>& api);
  /// Forgets the last reply of that request, so that a reader finds none until the next success.
  template <class Request>
  static void Clear() {
    Forget(Request::kPath);
  }
  static void Reset();

  /// The master data; empty until they are loaded.
  static Shared<Api::MetaGetData::ResponseData> MetaGetData();
  /// The master data, or tables without rows until they are loaded. Keep rows, never this.
  static const Response::MasterTables& Tables();

  static auto GetMasterCharacterFromNo(int charaNo) { return Tables().GetCharacterFromNo(charaNo); }
  static auto GetMasterCharacterFromId(int charaId) { return Tables().GetCharacterFromId(charaId); }
  static auto GetMasterSnsRoom(int roomId) { return Tables().GetSnsRoom(roomId); }
  static auto GetMasterBanner(int bannerId) { return Tables().GetBanner(bannerId); }
  static auto GetMasterQuest(int questId) { return Tables().GetQuest(questId); }
  static auto GetMasterItem(int itemId) { return Tables().GetItem(itemId); }
  static auto GetMasterItems(ItemType itemType) { return Tables().GetItems(itemType); }
  static auto GetMasterScenario(int scenarioId) { return Tables().GetScenario(scenarioId); }
  static auto GetMasterGacha(int gachaId) { return Tables().GetGacha(gachaId); }
  static auto GetBattleStage(int partId) { return Tables().GetBattleStage(partId); }
  static auto GetMasterEvent(int eventId) { return Tables().GetMasterEvent(eventId); }
  static auto GetMasterHomeImage(int collectionId) {
    return Tables().GetMasterHomeImage(collectionId);
  }
  static auto GetMasterStill(int collectionId) { return Tables().GetMasterStill(collectionId); }
  static auto GetMasterCollection(int collectionId) { return Tables().GetCollection(collectionId); }
  static auto GetMasterFlickreel(int flickreelId) {
    return Tables().GetMasterFlickreel(flickreelId);
  }
  static auto GetMasterMusic(int musicId) { return Tables().GetMusic(musicId); }
  static auto GetMasterMusicScore(int scoreId) { return Tables().GetMusicScore(scoreId); }
  static auto GetMasterBattleType(int rank) { return Tables().GetBattleType(rank); }
  static auto GetMasterPassiveSkill(int id) { return Tables().GetPassiveSkill(id); }

 private:
  static Shared<Api::ApiResponseBase> Find(std::string_view path);
  static void Forget(std::string_view path);
};

}  // namespace TAVRO::Network
