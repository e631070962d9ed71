#include "room_date/room/header_view_controller.h"

#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::RoomDate {

COMPONENT(RoomDate::RoomDateHeaderViewController)

void RoomDateHeaderViewController::Init(Action<> goHome, Action<> returnAction, SceneId sceneId,
                                        std::string titleName) {
  returnAct = std::move(returnAction);
  // Over the home, the home's own frame is already drawn around the room.
  if (!OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew)) ShowPhoneFrame();
  SetTitle(std::move(titleName));
  if (title) {
    // Not one-shot: the back closes a sub-screen first (the memory box, a replay) and must still
    // work afterwards to leave the room.
    title->SetBackAppMode(SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(sceneId),
                          {this, &RoomDateHeaderViewController::Back}, false);
    title->SetNozoki(false);
  }
  if (headerCommon) {
    headerCommon->SetHomeButton(std::move(goHome), true);
    headerCommon->SetCurrencyVisible(Common::Header::CurrencyType::Billing, false);
    headerCommon->SetCurrencyVisible(Common::Header::CurrencyType::Virtual, false);
  }
}

void RoomDateHeaderViewController::SetTitle(std::string titleName) {
  if (title) title->SetTitle(std::move(titleName));
}

void RoomDateHeaderViewController::Back() {
  if (backAct) {
    const Action<> once = std::exchange(backAct, nullptr);
    once();
    return;
  }
  if (returnAct) returnAct();
}

// The frame is drawn behind an app's screen, where the home's screen lies; alone, the room's own
// canvas would cover it there. So it is sorted in front, as it is over the lock screen.
void RoomDateHeaderViewController::ShowPhoneFrame() {
  using Frame = SceneHome::UI::PhoneUIManager;
  if (!phone) return;
  phone->SetActive(true);
  if (const Ref<Frame> frame = phone->GetComponent<Frame>())
    frame->SetCurrentCanvasType(Frame::CanvasType::FrontLockScreen);
}

}  // namespace TAVRO::RoomDate
