/*
 * Plays one call script as a scene of its own. Prepare reads the global hand-off, chooses from it
 * how the scene will be left, gives that action to the call screen and starts Video. Video
 * connects the tiles, characters and menu to a new engine, loads the script, plays it and then
 * goes back through the call screen. Prepare resets the flags it has used, while scriptName and
 * ModelOff stay for Video to read.
 */
#include "room_date/video/room_date_video_main.h"

#include "core/fade/fade.h"
#include "room_date/chara/character_manager.h"
#include "room_date/data/script_store.h"
#include "room_date/engine/main.h"
#include "room_date/map/room_date_map_main.h"
#include "room_date/menu/menu_manager.h"
#include "room_date/room/room_date_main.h"
#include "room_date/video/room_image_controller.h"
#include "room_date/video/video_ui_controller.h"

namespace TAVRO::RoomDate {
namespace {

constexpr float kCallFadeIn = 0.5f;

}  // namespace

COMPONENT(RoomDate::RoomDateVideoMain)

RoomDateVideoMain::HandOff& RoomDateVideoMain::Statics() { return Global<HandOff>(); }

Step RoomDateVideoMain::Prepare() {
  const Ref<RoomDateVideoMain> self = this;
  HandOff& hand = Statics();
  // Copied before the reset below, because the leaving action runs much later and a flag left set
  // would carry over into the next call.
  const bool isMemory = hand.isMemory;
  const bool isPreMap = hand.isPreMap;
  hand.isMemory = false;
  hand.isPreMap = false;
  // The map wins over the memory flag: with both set, the call returns to the map, which is told
  // to open its memories.
  if (hand.isMap) {
    hand.isMap = false;
    backAct = {this, [this, isMemory] {
                 Map::RoomDateMapMain::Statics().isOpenMemory = isMemory;
                 SetReturnPrevApp();
               }};
  } else if (isMemory) {
    backAct = {this, [this, isPreMap] {
                 RoomDateMain::Statics().isOpenMemory = true;
                 if (isPreMap) RoomDateMain::Statics().isMap = true;
                 SetReturnPrevApp();
               }};
  } else {
    backAct = {this, &RoomDateVideoMain::ReturnApp};
  }
  ::UI::Fade::Out(0);
  uiController->backAct = backAct;
  uiController->Init(isMemory, hand.isNozoki);
  hand.isNozoki = false;
  videoScript = New<ScriptStore>();
  StartCoroutine(Video());
  co_await NextFrame();
  if (self) ::UI::Fade::In(kCallFadeIn);
}

Step RoomDateVideoMain::Video() {
  const Ref<RoomDateVideoMain> self = this;
  const HandOff& hand = Statics();
  roomImage->Init();
  chara->Init(roomImage);
  // A model that fails to load leaves the call by the same way back, so backAct has to be set
  // before Video starts.
  chara->SetModelFailedAct(backAct);
  chara->isLookAt = true;
  roomImage->SetOtherTap({uiController.get(), &RoomDateVideoUIController::FooterUserUIViewChange});
  chara->isModel = !hand.ModelOff;
  roomImage->isModel = !hand.ModelOff;
  const Ref<Main> engine = New<Main>();
  const Ref<PlaySetting> setting = New<PlaySetting>();
  const Ref<MenuManager> menu = gameObject()->AddComponent<MenuManager>();
  menu->ui = uiController;
  setting->menuManager = menu;
  setting->charaManager = chara;
  setting->uiController = uiController;
  setting->roomImageController = roomImage;
  engine->Init(setting);
  // Copied because hand refers to the global, which could change while the load is awaited.
  const std::string code = hand.scriptName;
  engine->script = co_await videoScript->Load(code);
  if (!self) co_return;
  setting->scenarioCode = code;
  co_await engine->PlayScript(true, 0);
  if (!self) co_return;
  StartCoroutine(uiController->MsgOff());
  uiController->Back();
}

}  // namespace TAVRO::RoomDate
