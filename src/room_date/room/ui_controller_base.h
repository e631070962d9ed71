#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "room_date/engine/main.h"
#include "room_date/select/select_manager.h"
#include "room_date/select/text_view.h"
#include "scenario/menu/log_view_controller.h"
#include "scenario/stage/title_view.h"
namespace TAVRO::Option::Sound {
class SoundModal;
}
namespace TAVRO::Common {
class FullScreenViewMediaController;
}

namespace TAVRO::RoomDate {

class RoomDateSerifUI;

/// The screen a date script talks to: the text window, the menu's buttons, the backlog, sound,
/// title and movie overlays, and the hooks through which the call screen shows characters and
/// choices. The room keeps the hooks empty.
class RoomDateUIControllerBase : public UIBase {
 public:
  virtual void Reset();
  virtual void Hide();
  virtual void Show();
  virtual void BeforeShare() {}
  virtual void AfterShare() {}
  virtual Step AddChara(int charaId, std::string charaName);
  virtual Step RemoveChara(int charaId, std::string charaName);
  virtual void ForceTextSelect() {}
  virtual void ForceStampSelect() {}
  virtual void ForceSelectEnd(bool /*isStamp*/) {}
  virtual void ForceSelectAnimEnd() {}
  virtual void ForceSelectFinish() {}
  virtual void ForceSelectAnimEnd_Stamp() {}
  virtual void AddSelectStamp(Select::Data /*_data*/, Action<Select::Data> /*selectStamp*/) {}
  virtual void StampSelect(Select::Data /*data*/) {}
  virtual void StampSelectClose() {}

  // The menu's buttons take the menu's actions; a screen without the button passes it over.
  void SetSkip(Action<> act) { SetButtonListener(skipBtn, std::move(act)); }
  void SetShare(Action<> act) { SetButtonListener(shareBtn, std::move(act)); }
  void SetLog(Action<> act) { SetButtonListener(logBtn, std::move(act)); }
  void SetSound(Action<> act) { SetButtonListener(soundBtn, std::move(act)); }

  /// Opens the text window and draws `msg` in it; nothing without a text window.
  Step SetMsg(std::string msg);
  Step MsgOff();
  void Back() {
    if (backAct) backAct();
  }
  Step OpenLog(std::vector<SaveLog> logs);
  Step OpenSound();
  Step TitleViewOn(std::string title);
  Step TitleViewOff();
  Step Movie(std::string file);

  Ref<RoomDateSerifUI> SerifUI() const { return serifUI; }
  Ref<Select::Text::RoomDateSelectTextView> textSelectView() const { return textSelect; }
  Ref<Transform> getCanvas() const;
  /// Where the effects that belong over the scene, below the interface, are drawn; none when the
  /// scene's own stage takes them.
  Ref<Transform> SceneEffectRoot() const { return sceneEffectRoot; }
  Ref<GameObject> widItemPrefab() const { return itemWindowPrefab; }
  Ref<GameObject> widBgPrefab() const { return itemWindowBgPrefab; }

  OptionalRef<Button> skipBtn;
  OptionalRef<Button> shareBtn;
  OptionalRef<Button> logBtn;
  OptionalRef<Button> soundBtn;
  /// The screen's own back: the call's way out, or what the room does as the player leaves it.
  Action<> backAct;
  Action<> WillDisableUI;
  Action<> DidDisableUI;
  Action<bool> pauseAct;

 protected:
  OptionalRef<RoomDateSerifUI> serifUI;
  OptionalRef<Select::Text::RoomDateSelectTextView> textSelect;
  OptionalRef<Transform> canvas;
  OptionalRef<Adv::Menu::LogViewController> logVCPrefab;
  OptionalRef<GameObject> itemWindowPrefab;
  OptionalRef<GameObject> itemWindowBgPrefab;
  OptionalRef<Adv::TitleView> titleViewPrefab;
  OptionalRef<Transform> sceneEffectRoot;

 private:
  /// The backlog while it is open: a second opening fills the same view.
  Ref<Adv::Menu::LogViewController> logVC;
  Ref<Adv::TitleView> titleView;
  Ref<Common::FullScreenViewMediaController> movie;
  FIELDS(RoomDateUIControllerBase, skipBtn, shareBtn, logBtn, soundBtn, serifUI, textSelect, canvas,
         logVCPrefab, itemWindowPrefab, itemWindowBgPrefab, titleViewPrefab, sceneEffectRoot)
};

}  // namespace TAVRO::RoomDate
