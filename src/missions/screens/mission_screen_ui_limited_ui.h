#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "net/records/mission.h"

namespace TAVRO::SceneMission {

/// The free AP of the board's time-limited tab: the day's time windows, and a claim once per open
/// window. It decides every frame whether a window is open and whether its AP was taken.
class MissionScreenUILimitedUI : public UIBase {
 public:
  using TimeLimit = Network::Response::Mission::TimeLimit;

  /// `timeLimits` may be none. `reload` runs after every claim, and when the time falls outside
  /// every window while the record still reads the AP as claimable.
  void InIt(Shared<Network::Response::Mission> mission, Action<> reload,
            const Array<Shared<TimeLimit>>* timeLimits);
  /// A window contains the time now; sets whether its AP was taken.
  bool TimeCheck();
  void Get();
  Step GetProc();
  void OpenItemDetail();

  bool IsGet() const { return isGet; }

 protected:
  void Update() override;

 private:
  void DrawTimes();
  void DrawVip();

  OptionalRef<RawImage> logoIcon;
  OptionalRef<Text> titleText;
  OptionalRef<Text> infoText;
  OptionalRef<Text> numText;
  OptionalRef<Text> getBtnText;
  std::vector<Ref<Text>> timeText;
  OptionalRef<GameObject> btn_disable;
  OptionalRef<GameObject> btn_disableBase;
  OptionalRef<Transform> timeRoot;
  OptionalRef<Button> getBtn;
  OptionalRef<Button> itemBtn;
  OptionalRef<Button> buttonVip;
  OptionalRef<Text> textVipSentence;
  OptionalRef<GameObject> goVipMark;
  OptionalRef<Animation> animVip;
  FIELDS(MissionScreenUILimitedUI, logoIcon, titleText, infoText, numText, getBtnText, timeText,
         btn_disable, btn_disableBase, timeRoot, getBtn, itemBtn, buttonVip, textVipSentence,
         goVipMark, animVip)

  bool isProc = false;
  bool isGet = false;
  bool isLastGet = false;
  int apNum = 0;
  std::vector<Shared<TimeLimit>> timeLimit;
  Action<> reload;
  Shared<Network::Response::Mission> missionData;
  DateTime lastGetTime;
  DateTime lastViewTime;
};

}  // namespace TAVRO::SceneMission
