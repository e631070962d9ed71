#include "room_date/video/video_ui_controller.h"

#include "room_date/room/serif_ui.h"
#include "room_date/video/stamp_hukidasi_ui.h"
#include "room_date/video/stamp_select_ui.h"

namespace TAVRO::RoomDate {

COMPONENT(RoomDate::RoomDateVideoUIController)

void RoomDateVideoUIController::PlayFooter(bool in) {
  if (footerAnim) footerAnim->Play(in ? "Footer_In" : "Footer_Out");
}

void RoomDateVideoUIController::PlayUser(bool in) {
  if (userWidAnim) userWidAnim->Play(in ? "User_Wid_In" : "User_Wid_Out");
}

void RoomDateVideoUIController::StampLook(bool usable, bool forced) {
  stampUsable = usable;
  SetActive(stampOn, usable && !forced);
  SetActive(stampOff, !usable && !forced);
  SetActive(stampForce, forced);
}

void RoomDateVideoUIController::Init(bool isMemoryBox, bool isNozoki) {
  SetButtonListener(backBtn, {this, &RoomDateVideoUIController::Back});
  if (serifUI) serifUI->isTextAddName = true;
  SetActive(markMemoryBox, isMemoryBox);
  isPeepingCall = isNozoki;
  SetActive(markNozoki, isNozoki);
  StampLook(!isNozoki, false);
  SetActive(serifOn, false);
  SetActive(serifOff, true);
  SetButtonListener(stampBtn, {this, &RoomDateVideoUIController::OpenFreeStampSelect});
  isView = false;
  isUserView = false;
  for (const auto& [player, clip] :
       {std::pair{footerAnim, "Footer_Out"}, {userWidAnim, "User_Wid_Out"}}) {
    if (!player || !player->Play(clip)) continue;
    if (const Ref<AnimationState> state = player->State(clip)) state->SetNormalizedTime(1);
    player->Sample();
  }
}

void RoomDateVideoUIController::FooterUserUIViewChange() {
  if (isForceView) return;
  isView = !isView;
  isUserView = isView;
  PlayFooter(isView);
  PlayUser(isView);
}

Step RoomDateVideoUIController::SelectStamp(std::string stampName) {
  const Ref<RoomDateVideoUIController> self = this;
  if (!isUserView) {
    PlayUser(true);
    isUserView = true;
  }
  if (stamp) co_await stamp->Open(std::move(stampName));
  if (!self) co_return;
  PlayUser(false);
  isUserView = false;
}

void RoomDateVideoUIController::OpenFreeStampSelect() {
  if (!stampSelectUI) return;
  if (!stampSelectUI->btnRect && stampBtn) stampSelectUI->btnRect = stampBtn->transform();
  if (!stampUsable) return;
  if (stampSelectUI->isFreeOpen) {
    stampSelectUI->StartCoroutine(stampSelectUI->Close());
    return;
  }
  stampSelectUI->OpenFree({this, [this](std::string name) { StartCoroutine(SelectStamp(name)); }});
}

void RoomDateVideoUIController::BeforeShare() {
  PlayFooter(false);
  PlayUser(false);
}

// Back as they were: a footer put away before the capture must not come out with it.
void RoomDateVideoUIController::AfterShare() {
  PlayFooter(isView);
  PlayUser(isUserView);
}

Step RoomDateVideoUIController::AddChara(int charaId, std::string charaName) {
  const Ref<RoomDateVideoUIController> self = this;
  if (noticeUI) co_await noticeUI->InNotice(charaId, charaName);
  if (self) co_await RoomDateUIControllerBase::AddChara(charaId, std::move(charaName));
}

Step RoomDateVideoUIController::RemoveChara(int charaId, std::string charaName) {
  const Ref<RoomDateVideoUIController> self = this;
  if (noticeUI) co_await noticeUI->OutNotice(charaId, charaName);
  if (self) co_await RoomDateUIControllerBase::RemoveChara(charaId, std::move(charaName));
}

// The footer and the widget are in for the choice, and the flags say so: left out, the stamp
// that ends a stamp choice would slide the widget in again over itself, and the first tap after
// the choice would bring in a footer already in.
void RoomDateVideoUIController::ForceTextSelect() {
  isForceView = true;
  if (!isView) PlayFooter(true);
  if (!isUserView) PlayUser(true);
  isView = isUserView = true;
  StampLook(false, false);
  SetActive(serifOn, true);
  SetActive(serifOff, false);
}

void RoomDateVideoUIController::ForceStampSelect() {
  isForceView = true;
  if (!isView) PlayFooter(true);
  if (!isUserView) PlayUser(true);
  isView = isUserView = true;
  StampLook(false, true);
  SetActive(serifOn, false);
  SetActive(serifOff, true);
  if (stampSelectUI) stampSelectUI->OpenForce();
}

void RoomDateVideoUIController::ForceSelectEnd(bool /*isStamp*/) {
  isView = false;
  PlayFooter(false);
  // A peeping call's stamp button stays unusable: made usable here, it would open the free
  // stamps after the call's first choice, in a call the player only watches.
  StampLook(!isPeepingCall, false);
  SetActive(serifOn, false);
  SetActive(serifOff, true);
}

void RoomDateVideoUIController::ForceSelectAnimEnd() {
  if (!userIconAnim) return;
  userIconAnim->SetEnabled(true);
  userIconAnim->Play("Talk_Icon");
}

void RoomDateVideoUIController::ForceSelectFinish() {
  isForceView = false;
  isUserView = false;
  PlayUser(false);
  if (userIconAnim) userIconAnim->Play("Talk_Icon_Off");
}

void RoomDateVideoUIController::AddSelectStamp(Select::Data _data,
                                               Action<Select::Data> selectStamp) {
  if (stampSelectUI) stampSelectUI->AddForceStamp(std::move(_data), std::move(selectStamp));
}

void RoomDateVideoUIController::StampSelect(Select::Data data) {
  StartCoroutine(SelectStamp(data.cmd->GeneralImageId()));
}

void RoomDateVideoUIController::StampSelectClose() {
  if (stampSelectUI) stampSelectUI->ForceSelectClose();
}

}  // namespace TAVRO::RoomDate
