/*
 * Switches the room screen between its states by turning groups of objects on and off, and opens
 * the panels and dialogs its buttons lead to. Start wires the fixed buttons, while the room hands
 * in its callbacks through setters, which keep them until a panel needs them. The way back has two
 * triggers, the header and the back key, and both setters of a back action end by bringing the key
 * up to date. The present panel takes over the header's back while it is open and gives it up once
 * it has closed.
 */
#include "room_date/room/ui_controller.h"

#include "content/localize/localize_manager.h"
#include "core/behaviour/game_object_extension.h"
#include "core/boot/scene_root.h"
#include "core/fade/fade_manager.h"
#include "core/input/back_button_manager.h"
#include "engine/scene/scenes.h"
#include "room_date/memory_box/memory_box_ui.h"
#include "room_date/modal/chara_select_modal.h"
#include "room_date/present/present_ui.h"
#include "room_date/room/fade_manager.h"
#include "room_date/room/header_view_controller.h"
#include "room_date/room/serif_ui.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::RoomDate {
namespace {

constexpr std::string_view kPresentAskText = "ROOMDATE_PRESENT_CALL_ASK";
// The call question's two answers read the same in every language.
constexpr std::string_view kPresentCallNo = "No";
constexpr std::string_view kPresentCallYes = "YES";
constexpr std::string_view kDebugBootScene = "DebugBoot";
constexpr float kDisconnectFadeSeconds = 0.5f;

}  // namespace

COMPONENT(RoomDate::RoomDateUIController)

void RoomDateUIController::Start() {
  RoomDateUIControllerBase::Start();
  if (memoryBox) SetButtonListener(memoryBoxBtn, {this, [this] { OpenMemoryBox(false); }});
  // The developers' start scene is there only for a game that began at it: anywhere else the
  // button would load a scene that is not in the build, and leave the player on an empty screen.
  const bool fromDeveloperStart = SceneRoot::SceneRoot::StartsAt(kDebugBootScene);
  SetActive(disconnectBtn, fromDeveloperStart);
  if (fromDeveloperStart)
    SetButtonListener(disconnectBtn, {this, &RoomDateUIController::Disconnect});
  SetButtonListener(hideBtn, {this, &RoomDateUIController::Hide});
  SetButtonListener(uiOnBtn, {this, &RoomDateUIController::Show});
  SetButtonListener(presentBtn, {this, &RoomDateUIController::OpenPresentCheck});
  SetToggleListener(toggleMenu, {this, &RoomDateUIController::OnMenuToggle});
}

void RoomDateUIController::Disconnect() {
  const Action<> leave{this,
                       [] { Scenes::Load(std::string(kDebugBootScene), LoadSceneMode::Single); }};
  // A scene without the game's fade drops the action with the fade; the room then leaves at once.
  if (!FadeManager::FadeOut(kDisconnectFadeSeconds, leave)) leave();
}

// uiOn comes on as the menu and header go off, and Show reverses all three. The base call comes
// last, so WillDisableUI runs with the objects already switched.
void RoomDateUIController::Hide() {
  SetActive(dateMenu, false);
  SetActive(headerUI, false);
  SetActive(uiOn, true);
  RoomDateUIControllerBase::Hide();
}

void RoomDateUIController::Show() {
  SetActive(dateMenu, true);
  SetActive(headerUI, true);
  SetActive(uiOn, false);
  RoomDateUIControllerBase::Show();
}

// Unlike Hide, this leaves uiOn alone and runs no hook. AfterShare does not restore an earlier
// state: it turns the menu and header on whatever they were before.
void RoomDateUIController::BeforeShare() {
  SetActive(dateMenu, false);
  SetActive(headerUI, false);
}

void RoomDateUIController::AfterShare() {
  SetActive(dateMenu, true);
  SetActive(headerUI, true);
}

// The character buttons open the dialog once the room says who is in it.
void RoomDateUIController::SetCharaChange(Func<std::vector<int>> getCharaIdFunc,
                                          Action<int> action) {
  getCharaId = std::move(getCharaIdFunc);
  charaChangeAct = std::move(action);
  // Both callbacks are stored before this test, so a screen without the button still answers
  // CharaIdsHere and can still pass a choice on.
  if (!charaChangeBtn) return;
  SetButtonListener(charaChangeBtn, {this, &RoomDateUIController::OpenCharaChangeModal});
  if (charaChangeBtn_present) {
    SetButtonListener(charaChangeBtn_present,
                      {this, &RoomDateUIController::OpenCharaChangeModal_Present});
  }
}

void RoomDateUIController::HeaderInit(Action<> goHome, Action<> returnAction, SceneId sceneId,
                                      std::string titleName) {
  // The room's return action stays here instead of going to the header, so that OnReturn can run
  // backAct after it.
  returnAct = std::move(returnAction);
  if (header) {
    header->Init(std::move(goHome), {this, &RoomDateUIController::OnReturn}, sceneId,
                 std::move(titleName));
  }
}

void RoomDateUIController::SetTitle(std::string titleName) {
  if (header) header->SetTitle(std::move(titleName));
}

void RoomDateUIController::OnReturn() {
  if (returnAct) returnAct();
  if (backAct) backAct();
}

void RoomDateUIController::OnBackKey() {
  if (header) {
    header->Back();
  } else {
    // A sub-screen's back is stored in the header, so without one there is none to run and the key
    // goes straight to leaving.
    OnReturn();
  }
}

void RoomDateUIController::SetLeaveAct(Action<> act) {
  backAct = std::move(act);
  SyncBackKey();
}

// A null `act` clears the sub-screen's back, as the present panel does once closed. The key may
// stay registered even then, if a leave action is still set.
void RoomDateUIController::SetSubScreenBack(Action<> act) {
  if (header) header->backAct = std::move(act);
  SyncBackKey();
}

// The app's own back only leaves the room. While the header's back does more (closes a sub-screen,
// or tells the map what to reopen), the back key runs it instead, from above the app's.
void RoomDateUIController::SyncBackKey() {
  const Action<> key{this, &RoomDateUIController::OnBackKey};
  // The entry is taken out before the test, so repeated calls do not pile up entries, and with
  // neither back action set it simply stays out.
  BackButtonManager::DelItemBackAction(key);
  if ((header && header->backAct) || backAct) BackButtonManager::SetBackAction(key);
}

void RoomDateUIController::PlayMenu(bool on) {
  if (!toggleMenuAnim) return;
  // The clip name joins the kind and the direction: opening the ordinary menu plays
  // "Menu_ADV2_In", folding it during an accident plays "Menu_ADV_Out".
  const std::string_view kind = isAccidentMenu ? "Menu_ADV" : "Menu_ADV2";
  toggleMenuAnim->Play(fmt::format("{}_{}", kind, on ? "In" : "Out"));
}

void RoomDateUIController::OnMenuToggle(bool on) { PlayMenu(on); }

void RoomDateUIController::SetPeep() {
  SetActive(markEvent, false);
  SetActive(dateMenu, true);
  SetActive(headerUI, true);
  SetActive(uiOn, false);
  if (serifUI) serifUI->gameObject()->SetActive(false);
  // Cleared before the toggle goes off, because SetIsOn notifies OnMenuToggle, which picks its
  // clip by this flag: here "Menu_ADV2_Out".
  isAccidentMenu = false;
  if (toggleMenu && toggleMenu->isOn()) toggleMenu->SetIsOn(false);
}

void RoomDateUIController::SetAccident(bool isOn) {
  SetActive(dateMenu, !isOn);
  SetActive(headerUI, !isOn);
  SetActive(markEvent, isOn);
  const bool wasOn = toggleMenu && toggleMenu->isOn();
  isAccidentMenu = isOn;
  if (isOn || !wasOn) return;
  // The clip is named outright because isAccidentMenu is already false here, and PlayMenu(false)
  // would choose "Menu_ADV2_Out" for a menu that opened with the accident's clips.
  if (toggleMenuAnim) toggleMenuAnim->Play("Menu_ADV_Out");
  // The menu folds as the accident ends, and its toggle goes off with it: a toggle left on over a
  // folded menu would show it as open, and the player's next tap would only fold it again,
  // flashing its buttons, so that a second tap were needed to open it.
  toggleMenu->SetIsOnWithoutNotify(false);
}

void RoomDateUIController::SetMemoryUi(bool isOn) {
  SetActive(dateMenu, !isOn);
  SetActive(markMemory, isOn);
}

void RoomDateUIController::SetAccidentMarkByMemory(bool isOn) { SetActive(markEvent_Memory, isOn); }

void RoomDateUIController::SetPresentActionUI(bool isOn) {
  SetActive(dateMenu, !isOn);
  // Rewinding first makes a repeated action start the clip from its beginning. Turning the action
  // off only brings the menu back and plays nothing.
  if (isOn && roomAnim) {
    roomAnim->Rewind();
    roomAnim->Play("Room_In");
  }
}

// Neither Show nor SetPeep undoes this state in full: they do not switch videoMenu off or the
// toggle's object on again.
void RoomDateUIController::SetZoom() {
  SetActive(markEvent, false);
  SetActive(dateMenu, false);
  SetActive(headerUI, false);
  SetActive(uiOn, false);
  if (serifUI) serifUI->gameObject()->SetActive(false);
  if (toggleMenu) toggleMenu->gameObject()->SetActive(false);
  SetActive(videoMenu, true);
}

void RoomDateUIController::OpenMemoryBox(bool isBack) {
  if (!memoryBox) return;
  memoryBox->gameObject()->SetActive(true);
  memoryBox->Init(nullptr, false, isMap, isBack, camera);
  memoryBox->SetSameSceneChange(sameSceneChangeAct_memoryBox);
}

void RoomDateUIController::BackChangeMemory(Action<> act) {
  // `act` is captured by value because the stored back action outlives this call.
  SetSubScreenBack({this, [this, act] {
                      BackMemory();
                      if (act) act();
                    }});
}

void RoomDateUIController::OpenPresentCheck() {
  // With one character or none there is nobody to choose between, so the panel opens at once; with
  // ids {3, 7} the question comes first. "No" carries no action, and "YES" opens the character
  // dialog, whose choice goes to charaChangeAct.
  if (CharaIdsHere().size() < 2) {
    OpenPresentUI();
    return;
  }
  const Ref<::TAVRO::Modal::ModalCommon> dialog = ::TAVRO::Modal::ModalManager::Open2Button(
      ::TAVRO::Modal::Size::L, "", Localize::LocalizeManager::Get(kPresentAskText),
      std::string(kPresentCallNo), nullptr, std::string(kPresentCallYes),
      {this, &RoomDateUIController::OpenCharaChangeModal});
  if (dialog) {
    // The dialog is moved under this screen's canvas without keeping its world placement, then its
    // offset and scale are reset so that it sits centred on its new parent's origin at normal
    // size.
    dialog->transform()->SetParent(getCanvas(), false);
    dialog->transform()->SetLocalPosition(Vec3(0));
    dialog->transform()->localScale = Vec3(1);
    OrbisUtil::GameObjectExtension::SetLayer(dialog->gameObject(), OrbisUtil::Layer::UI);
  }
}

void RoomDateUIController::OpenPresentUI() {
  if (!presentUI) return;
  presentUI->gameObject()->SetActive(true);
  SetActive(roomUI, false);
  isPresentView = true;
  // One closing action serves both the panel's own end and the header's back. The coroutine runs
  // on the panel, and the room's interface returns only in the callback it passes to Close, so
  // isPresentView stays true while the panel is still closing.
  const Action<> close{this, [this] {
                         presentUI->StartCoroutine(presentUI->Close({this, [this] {
                                                                       SetActive(roomUI, true);
                                                                       SetSubScreenBack(nullptr);
                                                                       isPresentView = false;
                                                                     }}));
                       }};
  presentUI->endAction = close;
  SetSubScreenBack(close);
  const std::vector<int> here = CharaIdsHere();
  // The panel starts with the first character in the room, so {3, 7} gives 3, and with 0 when the
  // list is empty. The last argument reads charaChangeModal each time it is called, so the panel
  // learns of a dialog opened later.
  presentUI->Init(here.empty() ? 0 : here.front(), presentAct,
                  {this, [this] { return static_cast<bool>(charaChangeModal); }});
}

// Returns null without a prefab. Otherwise each call makes a new dialog and replaces the reference
// in charaChangeModal, which the present panel's check reads.
Ref<Modal::RoomDateCharaSelectModal> RoomDateUIController::MakeCharaSelect(Action<int> picked) {
  if (!charaChangeModalPrefab) return nullptr;
  charaChangeModal =
      Instantiate(Ref<Modal::RoomDateCharaSelectModal>(charaChangeModalPrefab), getCanvas());
  charaChangeModal->gameObject()->SetActive(true);
  charaChangeModal->Init(CharaIdsHere(), std::move(picked));
  return charaChangeModal;
}

std::vector<int> RoomDateUIController::CharaIdsHere() const {
  // Until the room has called SetCharaChange the list is empty, which callers treat as nobody
  // present.
  return getCharaId ? getCharaId() : std::vector<int>{};
}

void RoomDateUIController::OpenCharaChangeModal() { MakeCharaSelect(charaChangeAct); }

// The choice goes to the room first, then the panel is set up again for the same id. It uses the
// chosen id itself, not the first of CharaIdsHere, so the panel shows the right character whatever
// order the room lists them in.
void RoomDateUIController::OpenCharaChangeModal_Present() {
  MakeCharaSelect({this, [this](int id) {
                     if (charaChangeAct) charaChangeAct(id);
                     if (presentUI) {
                       presentUI->Init(
                           id, presentAct,
                           {this, [this] { return static_cast<bool>(charaChangeModal); }});
                     }
                   }});
}

}  // namespace TAVRO::RoomDate
