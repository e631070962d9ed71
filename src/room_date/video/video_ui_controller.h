/*
 * Slides the footer and the player's widget in and out, and keeps free stamps out of the way of
 * forced choices. isView and isUserView record which of the two is in. ForceTextSelect and
 * ForceStampSelect set isForceView, which makes FooterUserUIViewChange do nothing until
 * ForceSelectFinish or ForceSelectAnimEnd_Stamp clears it. Init must run first, as it puts both
 * parts out and sets the flags to match.
 */
#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "room_date/room/ui_controller_base.h"

namespace TAVRO::RoomDate {

class RoomDateVideoStampHukidasiUI;
class RoomDateVideoStampSelectUI;
class RoomDateVideoNoticeUI;

/// The call's screen: join and leave notices, a footer with the player's widget that a forced
/// choice slides in, stamp choices, and the player's own stamps between choices.
class RoomDateVideoUIController : public RoomDateUIControllerBase {
 public:
  static constexpr int kFirstFreeStamp = 35;
  static constexpr int kLastFreeStamp = 46;

  /// The back button runs `backAct`, which the scene sets first.
  void Init(bool isMemoryBox, bool isNozoki);
  void FooterUserUIViewChange();
  Step SelectStamp(std::string stampName);
  void OpenFreeStampSelect();

  void BeforeShare() override;
  void AfterShare() override;
  Step AddChara(int charaId, std::string charaName) override;
  Step RemoveChara(int charaId, std::string charaName) override;
  void ForceTextSelect() override;
  void ForceStampSelect() override;
  void ForceSelectEnd(bool isStamp) override;
  void ForceSelectAnimEnd() override;
  void ForceSelectFinish() override;
  // Frees the footer toggle and nothing else. isUserView stays true, so a SelectStamp that follows
  // finds the widget in and slides it out once the stamp has ended.
  void ForceSelectAnimEnd_Stamp() override { isForceView = false; }
  void AddSelectStamp(Select::Data _data, Action<Select::Data> selectStamp) override;
  void StampSelect(Select::Data data) override;
  void StampSelectClose() override;

 private:
  void PlayFooter(bool in);
  void PlayUser(bool in);
  void StampLook(bool usable, bool forced);

  OptionalRef<GameObject> markMemoryBox;
  OptionalRef<GameObject> markNozoki;
  OptionalRef<Animation> footerAnim;
  OptionalRef<Animation> userWidAnim;
  OptionalRef<Animation> userIconAnim;
  OptionalRef<Button> backBtn;
  OptionalRef<Button> stampBtn;
  OptionalRef<GameObject> stampOn;
  OptionalRef<GameObject> stampOff;
  OptionalRef<GameObject> stampForce;
  OptionalRef<GameObject> serifOn;
  OptionalRef<GameObject> serifOff;
  OptionalRef<RoomDateVideoStampSelectUI> stampSelectUI;
  OptionalRef<RoomDateVideoStampHukidasiUI> stamp;
  OptionalRef<RoomDateVideoNoticeUI> noticeUI;
  // BeforeShare slides the footer out without touching this flag, which is how AfterShare knows
  // what to restore.
  bool isView = true;
  bool isForceView = false;
  bool isUserView = true;
  // Written by StampLook together with the button's look. Forced choices pass false, so
  // OpenFreeStampSelect opens nothing during them.
  bool stampUsable = true;
  bool isPeepingCall = false;
  FIELDS(RoomDateVideoUIController, markMemoryBox, markNozoki, footerAnim, userWidAnim,
         userIconAnim, backBtn, stampBtn, stampOn, stampOff, stampForce, serifOn, serifOff,
         stampSelectUI, stamp, noticeUI)
};

}  // namespace TAVRO::RoomDate
