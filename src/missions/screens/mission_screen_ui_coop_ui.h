#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "missions/reward/mission_card_list_modal.h"
#include "missions/screens/mission_screen_ui_base.h"

namespace TAVRO::SceneMission {

class MissionCoopList;

/// A cooperation mission: everyone's total against its tiers, the play and claim periods, the
/// button that goes where it is played and the list of the cards among its rewards. It turns to
/// its ended state the frame the mission closes.
class MissionScreenUICoopUI : public MissionScreenUIBase {
 public:
  void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
            Action<> tabBadgeAct, Action<> returnHomeAct) override;
  void CreateView() override;
  void GetAfterReload() override;
  void SetBg();
  void SetBannerAndLogo(const std::string& missionCode);
  void SetDetail();
  void OnChallenge();
  void OnGet(int orderId);
  void SetEventClose();

  const std::vector<MissionCardListModal::MissionCardListModalData>& DetailEntries() const {
    return entries;
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Step TimeLoop();
  void Jump();
  void OpenDetail();

  OptionalRef<GameObject> rewardGetModalPrefab;
  OptionalRef<RawImage> imageBg;
  OptionalRef<RawImage> imagePattern;
  OptionalRef<Animation> animBanner;
  OptionalRef<RawImage> imageBanner;
  OptionalRef<GameObject> goEndMark;
  OptionalRef<Text> textEventEnd;
  OptionalRef<RawImage> imageLogo;
  OptionalRef<Text> textTime;
  OptionalRef<Text> textReceive;
  OptionalRef<Button> buttonDetail;
  OptionalRef<MissionCoopList> coopList;
  FIELDS(MissionScreenUICoopUI, rewardGetModalPrefab, imageBg, imagePattern, animBanner,
         imageBanner, goEndMark, textEventEnd, imageLogo, textTime, textReceive, buttonDetail,
         coopList)

  Coroutine coTimeLoop;
  std::vector<MissionCardListModal::MissionCardListModalData> entries;
};

}  // namespace TAVRO::SceneMission
