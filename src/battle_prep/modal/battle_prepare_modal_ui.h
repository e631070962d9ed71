#pragma once

#include <string>

#include "battle_prep/entry.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI {

/// The battle preparation dialog: the stage on page 1, the teams on page 2, and the start.
class BattlePrepareModalUI : public UIBase {
 public:
  NESTED_ENUM(AnimationType, BattlePrepareModal_01_In = 0, BattlePrepareModal_01_02 = 1,
              BattlePrepareModal_02_01 = 2, BattlePrepareModal_01_Out = 3)

  /// Reads the part's records and fills both pages; `onStart` runs once they are filled.
  Step Initialize(int partID, Action<> onStart);
  /// On page 1 answers true; on page 2 goes back to page 1 and answers false.
  bool PrevMenu();
  void SetActiveBlockTap(bool active);
  void ChangeWindow(int dir);
  void OnUnitSettingsButton(TeamEditCardType selectCardType, int selectCardNum);
  void UpdateDropItemHaveNum();
  void SetActiveAdModalButtonUI();
  Step LoadAndCacheCyalumeTexture();
  void GetCyalumeTex(Ref<Texture>& tex, const std::string& itemCode);
  Shared<Data::TeamData> GetNowTeamData();
  /// The mode's battle type; below 1 for none.
  int BattleType() const;
  void PlayAnimation(AnimationType type);
  bool IsPlayingAnimation() const;

  Shared<Network::Response::Team::List> recommendedTeamData_origin;
  bool isOpenCardInfoModal = false;
  bool isOpenCyalumeSelectModal = false;
  bool isNowTeamChange = false;
  int partID = 0;

 private:
  OptionalRef<GameObject> blockTap;
  OptionalRef<Animation> animation;
  int page = 1;

  FIELDS(BattlePrepareModalUI, blockTap, animation)
};

}  // namespace TAVRO::SceneQuest::UI
