#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/texture.h"
#include "engine/step/step.h"
#include "net/enums/home.h"
#include "net/records/team.h"

namespace TAVRO::Data {
class TeamData;
}

namespace TAVRO::Tutorial {
class Arrow;
class Message;
}  // namespace TAVRO::Tutorial

namespace TAVRO::SceneQuest::ModalControl {
class ModalControl;
}

namespace TAVRO::SceneQuest {

/// Clears every glow stick chosen for the battle preparation: the choice of the team on screen
/// and the glow sticks of the recommended and every own team, whose powers are worked out again.
void InitAllSetCyalumesInfo();

}  // namespace TAVRO::SceneQuest

namespace TAVRO::SceneQuest::UI {

class BattlePrepareModalUI;

/// Which kind of slot of a team a card widget stands for.
enum class TeamEditCardType { NONE = -1, CHARA = 0, MEMORY = 1 };

/// Owns the battle preparation dialog of the quest scene: opens it for a part, closes it, and
/// answers the small questions that other dialogs of the quest scene ask while it is open. Every
/// service does nothing (or answers false or null) while no dialog is open.
class BattlePrepareModalSetting : public BehaviourSingleton<BattlePrepareModalSetting> {
 public:
  /// The host that carries the dialog's templates, made on first use when the scene has none.
  static constexpr const char* kHostPath = "BattlePrepare/BattlePrepareModalSetting";

  /// Creates and opens the dialog for the part; ends once the dialog is ready for the player.
  static Step CreateBattlePrepareModal(int partID);
  /// On page 1 closes the dialog; on page 2 goes back to page 1.
  static void CloseBattlePrepareModal();
  static bool IsExistBattlePrepareModal();
  static void SetActiveBlockTap(bool active);
  /// Team page left (-1) or right (1).
  static void ChangeWindow(int dir);
  static Shared<Network::Response::Team::List> GetRecommendedTeamData_origin();
  static bool GetIsOpenCardInfoModal();
  static void SetIsOpenCardInfoModal(bool isOpen);
  static bool GetIsOpenCyalumeSelectModal();
  static void SetIsOpenCyalumeSelectModal(bool isOpen);
  static bool GetIsNowTeamChange();
  static void SetIsNowTeamChange(bool isNow);
  /// Opens the team editor with that slot chosen.
  static void OnUnitSettingsButton(TeamEditCardType selectCardType, int selectCardNum);
  static void UpdateDropItemHaveNum();
  static void SetActiveAdModalButtonUI();
  /// Leaves `tex` as it is without a dialog; null when no texture of that item is cached.
  static void GetCyalumeTex(Ref<Texture>& tex, const std::string& itemCode);
  static Shared<Data::TeamData> GetNowTeamData();

  static void IsOpenSupportItemSelectModal(bool value);
  static void IsSetSupportItem(bool value);
  static void IsCreateCardInfoModal(bool value);
  static bool IsOpenSupportItemSelectModal();
  static bool IsSetSupportItem();
  static bool IsCreateCardInfoModal();
  /// Run when the card info dialog opened from a memory card closes; set by the tutorials.
  static void SetCloseButtonEvent_CardInfoModal(Action<> event);
  static Action<>& CloseButtonEvent_CardInfoModal();

  /// The open dialog, or none.
  static Ref<BattlePrepareModalUI> Dialog();
  /// The back key's action while the dialog is open. On page 2 it turns back to page 1 and stays
  /// on the stack, so that the next press closes the dialog rather than leaving the app.
  void CloseFromBackKey();

  /// The scene's root when unset: the dialog is a canvas of its own.
  OptionalRef<Transform> battlePrepareModalParent;
  OptionalRef<GameObject> battlePrepareModalTemplate;
  OptionalRef<GameObject> newBattlePrepareModalTemplate;

 private:
  static Ref<BattlePrepareModalSetting> Host();
  Step Create(int partID);
  Step CloseModal();
  void OnFinishClose();
  /// After the opening: a lesson, or the dialog given to the player.
  void StartFollowUp(int partID);
  void GiveToPlayer();

  // The lessons over the dialog.
  Step Tutorial23_16();
  Step Tutorial23_21();
  Step Tutorial_BattleType(Network::TutorialType tutorialType);
  /// Until a touch ends.
  Step TapWait();
  Step UpdateLongPressSlider(Ref<Tutorial::Arrow> arrow, Ref<Tutorial::Message> msgBox);

  Ref<BattlePrepareModalUI> battlePrepareModalUI;
  /// The dialog object's in and out animation, kept as the dialog is made.
  Ref<ModalControl::ModalControl> modalControl;
  bool isOpenSupportItemSelectModal = false;
  bool isSetSupportItem = false;
  bool isCreateCardInfoModal = false;
  Action<> closeButtonEvent_CardInfoModal;

  FIELDS(BattlePrepareModalSetting, battlePrepareModalParent, battlePrepareModalTemplate,
         newBattlePrepareModalTemplate)
};

// The quick-clear and battle-count reset dialogs that the quest map opens over a part. Each call
// does nothing, or answers false, while the dialog does not exist.

/// Shows or hides both with the quest app, as another app covers it and goes.
void SetActivePartModals(bool active);
bool IsExistQuickClearModal();
/// Shows in the quick-clear dialog what a covering app spent or bought.
void RefreshQuickClearModal();
/// Takes down the owners of both, which are placed in the quest scene and would outlive it.
void DestroyPartModals();

}  // namespace TAVRO::SceneQuest::UI

namespace TAVRO::SceneQuest::UI::TeamEdit {

/// Opens the scene's team editor on team `editTeamNo` with no card chosen, as an app outside a
/// battle's preparation does; ends at once when the scene has no editor. `goTree` leads from a
/// card to its enhance tree.
Step OpenTeamEditor(Action<> toHomeEvent, int editTeamNo, int battleType, Action<> goTree);

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
