#pragma once

#include <map>

#include "quest/map/coma/base_coma.h"

namespace TAVRO::SceneQuest::UI {
class BattleResultStarUI;
}

namespace TAVRO::SceneQuest::Coma {

/// A battle part, normal (kind 1) or boss (kind 2). A tap fetches the stage and opens the battle
/// preparation.
class BattleComa : public BaseComa {
 public:
  void Initialize(PartType comaType, int myID, MapType mapType,
                  const Ref<Texture>& comaImage) override;
  Step PlayLockOpenAnim() override;
  void OnButton() override;
  void SetActiveLockObj() override;
  /// The rank-S mark is never shown on the map; the stars the part has earned are lit.
  void SetBattleResultStar();
  /// Nothing on the panel changes with a result.
  Step UpdateBattleResult() { co_return; }
  bool IsOpenRequirement() const { return CheckPartOpenRequirement(); }

 private:
  Step BootBattle();
  bool IsLocked() const { return IsWaitingToOpen() || !CheckPartOpenRequirement(); }
  void ShowBossLock(bool locked);

  OptionalRef<GameObject> allStar;
  OptionalRef<RawImage> lockImage_NormalBattle;
  OptionalRef<GameObject> unLockObj_BossBattle;
  OptionalRef<GameObject> lockObj_BossBattle;
  OptionalRef<RawImage> lockImage_BossBattle;
  OptionalRef<Text> textStageNum_BossBattle;
  FIELDS(BattleComa, allStar, lockImage_NormalBattle, unLockObj_BossBattle, lockObj_BossBattle,
         lockImage_BossBattle, textStageNum_BossBattle)

  std::map<int, Ref<UI::BattleResultStarUI>> starList;
};

}  // namespace TAVRO::SceneQuest::Coma
