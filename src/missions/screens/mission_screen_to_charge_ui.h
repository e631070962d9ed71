#pragma once

#include <vector>

#include "missions/screens/mission_screen_ui_base.h"

namespace TAVRO::SceneMission {

class MissionChargeWindowUI;

/// A charge mission's orders as large windows, one shown at a time, paged by buttons and swipes;
/// it opens on the first order not yet received and moves on after each claim.
class MissionScreenToChargeUI : public MissionScreenUIBase {
 public:
  void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
            Action<> tabBadgeAct, Action<> returnHomeAct) override;
  void CreateView() override;
  void GetAfterReload() override;
  /// Refreshes the windows in place; the window shown stays.
  void Reload();
  void AfterReward();
  void ViewRight();
  void ViewLeft();

  int WindowNo() const { return windowNo; }
  const std::vector<Ref<MissionChargeWindowUI>>& Windows() const { return missionChargeWindows; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawHeader();
  void InitWindow(const Ref<MissionChargeWindowUI>& window, Shared<MissionData> data);
  void Turn(bool right);
  void StartTimeCheck();
  Step WindowOutAnim(Ref<MissionChargeWindowUI> window);
  void OnBeginDrag(const PointerEventData& data);
  void OnDrag(const PointerEventData& data);
  void OnEndDrag(const PointerEventData& data);

  OptionalRef<RawImage> bgImage;
  OptionalRef<RawImage> onePictureBgImage;
  OptionalRef<RawImage> logoIcon;
  OptionalRef<RawImage> banner;
  OptionalRef<Text> infoText;
  OptionalRef<Text> periodText;
  OptionalRef<Text> getPeriodText;
  OptionalRef<Text> eventEndText;
  OptionalRef<Button> pageRBtn;
  OptionalRef<Button> pageLBtn;
  OptionalRef<Button> rewardDetailsBtn;
  Ref<Transform> WindowRootObj;
  OptionalRef<GameObject> endMark;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<Image> filter;
  Ref<MissionChargeWindowUI> panelPrefab;
  FIELDS(MissionScreenToChargeUI, bgImage, onePictureBgImage, logoIcon, banner, infoText,
         periodText, getPeriodText, eventEndText, pageRBtn, pageLBtn, rewardDetailsBtn,
         WindowRootObj, endMark, eventTrigger, filter, panelPrefab)

  bool bChecked = false;
  int missionId = -1;
  int windowNo = -1;
  std::vector<Ref<MissionChargeWindowUI>> missionChargeWindows;
  Coroutine timeCheck;
};

}  // namespace TAVRO::SceneMission
