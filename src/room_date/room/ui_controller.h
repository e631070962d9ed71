#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "room_date/room/ui_controller_base.h"

namespace TAVRO::RoomDate {

class RoomDateFadeManager;
class RoomDateHeaderViewController;
namespace MemoryBox {
class RoomDateMemoryBoxUI;
}
namespace Present {
class RoomDatePresentUI;
}
namespace Modal {
class RoomDateCharaSelectModal;
}

/// The room's screen: its menus and marks, hiding and showing the interface, the memory box,
/// presents and the change of characters.
class RoomDateUIController : public RoomDateUIControllerBase {
 public:
  void Hide() override;
  void Show() override;
  void BeforeShare() override;
  void AfterShare() override;

  void HeaderInit(Action<> goHome, Action<> returnAction, SceneId sceneId, std::string titleName);
  /// The title bar's text, set again when the room's characters change.
  void SetTitle(std::string titleName);
  /// `getCharaIdFunc` names the characters in the room now; `action` takes the one chosen.
  void SetCharaChange(Func<std::vector<int>> getCharaIdFunc, Action<int> action);
  void SetPresentAct(Action<int, int> action) { presentAct = std::move(action); }
  void SetSameSceneActMemoryBox(Action<> action) {
    sameSceneChangeAct_memoryBox = std::move(action);
  }
  void SetPeep();
  void SetAccident(bool isOn);
  void SetMemoryUi(bool isOn);
  void SetAccidentMarkByMemory(bool isOn);
  void SetPresentActionUI(bool isOn);
  /// Only the zoom menu shows: the marks, menus, header and text window leave the room in view.
  void SetZoom();
  void OpenMemoryBox(bool isBack);
  void BackMemory() { OpenMemoryBox(true); }
  /// The header's back ends the replay: the memory box opens again, then `act` runs.
  void BackChangeMemory(Action<> act);
  void OpenPresentCheck();
  void OpenPresentUI();
  void OpenCharaChangeModal();
  void OpenCharaChangeModal_Present();
  Ref<RoomDateFadeManager> Fade() const { return fadeManager; }

  bool isMap = false;
  /// The present panel or its item dialog is open.
  bool isPresentView = false;
  /// `act` runs as the player leaves the room by the header's back or the back key: it becomes
  /// the controller's `backAct`.
  void SetLeaveAct(Action<> act);

 protected:
  void Start() override;

 private:
  /// The header's return: the app's, then the controller's `backAct`.
  void OnReturn();
  /// The back key, while the header's back does more than the app's own.
  void OnBackKey();
  /// The developers' button: the screen fades out and their start scene comes back.
  void Disconnect();
  /// What the header's back and the back key do first, while a sub-screen is open; empty for none.
  void SetSubScreenBack(Action<> act);
  void SyncBackKey();
  void OnMenuToggle(bool on);
  void PlayMenu(bool on);
  Ref<Modal::RoomDateCharaSelectModal> MakeCharaSelect(Action<int> picked);
  std::vector<int> CharaIdsHere() const;

  OptionalRef<RoomDateHeaderViewController> header;
  OptionalRef<GameObject> markEvent;
  OptionalRef<GameObject> markMemory;
  OptionalRef<GameObject> markEvent_Memory;
  OptionalRef<GameObject> dateMenu;
  /// The backlog, sound, share and skip buttons.
  OptionalRef<GameObject> uiMenu;
  OptionalRef<GameObject> headerUI;
  OptionalRef<GameObject> uiOn;
  OptionalRef<GameObject> roomUI;
  OptionalRef<Animation> roomAnim;
  OptionalRef<Animation> toggleMenuAnim;
  OptionalRef<Toggle> toggleMenu;
  OptionalRef<Button> hideBtn;
  OptionalRef<Button> disconnectBtn;
  OptionalRef<Button> uiOnBtn;
  OptionalRef<Button> memoryBoxBtn;
  OptionalRef<Button> charaChangeBtn;
  OptionalRef<Button> charaChangeBtn_present;
  OptionalRef<Button> presentBtn;
  OptionalRef<GameObject> videoMenu;
  /// Dressing up is not offered during a date: the room leaves this button unwired and hidden.
  OptionalRef<Button> costumeChangeBtn;
  OptionalRef<MemoryBox::RoomDateMemoryBoxUI> memoryBox;
  OptionalRef<Present::RoomDatePresentUI> presentUI;
  OptionalRef<Modal::RoomDateCharaSelectModal> charaChangeModalPrefab;
  OptionalRef<RoomDateFadeManager> fadeManager;
  OptionalRef<Camera> camera;

  Action<> returnAct;
  Action<int> charaChangeAct;
  Func<std::vector<int>> getCharaId;
  Action<int, int> presentAct;
  Action<> sameSceneChangeAct_memoryBox;
  bool isAccidentMenu = false;
  Ref<Modal::RoomDateCharaSelectModal> charaChangeModal;
  FIELDS(RoomDateUIController, header, markEvent, markMemory, markEvent_Memory, dateMenu, uiMenu,
         headerUI, uiOn, roomUI, roomAnim, toggleMenuAnim, toggleMenu, hideBtn, disconnectBtn,
         uiOnBtn, memoryBoxBtn, charaChangeBtn, charaChangeBtn_present, presentBtn, videoMenu,
         costumeChangeBtn, memoryBox, presentUI, charaChangeModalPrefab, fadeManager, camera)
};

}  // namespace TAVRO::RoomDate
