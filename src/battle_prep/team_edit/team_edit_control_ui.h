#pragma once

#include <map>
#include <string>

#include "battle_prep/team_edit/team_edit_types.h"
#include "battle_prep/widgets/phone_layer.h"
#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::ModalControl {
class ModalControl;
}

namespace TAVRO::Data {
class TeamData;
}

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::SceneQuest::UI::TeamEdit {

class NameEditModalUI;
class TeamEditModalUI;

/// Owns the team editor and its name dialog in its scene, and is the one way by which the
/// editor's widgets reach each other. On leaving, teams that changed are sent to the server.
class TeamEditControlUI : public UIBase {
 public:
  /// The controller of the active scene, or none.
  static Ref<TeamEditControlUI> Instance();

  Step CreateTeamEditModal(Action<> toHomeEvent, Action<> closeEvent, bool isFromBattlePrepare,
                           int editTeamNo, TeamEditCardType selectCardType, int selectCardNum,
                           int battleType, Action<> goTree);
  void CloseTeamEditModal();
  void DestroyTeamEditModal();
  bool IsOpen() const { return static_cast<bool>(teamEditModalUI); }

  // The name dialog.
  Step CreateNameEditModal(std::string nowTeamName, Action<> okButtonEvent);
  void CloseNameEditModal();
  void CloseNameEditModal(Action<> okButtonEvent);
  static std::string GetEditedName();
  static void SetPrevPhoneRenderType();
  static void IsEndNgWordCheck(bool value);

  // Forwarding for the editor's widgets; defaults while no editor is open.
  static Shared<Data::TeamData> GetNowTeamData();
  static SettingsData GetSettingsDataFromTeam();
  static bool GetIsFromBattlePrepare();
  static ChangeDisplayType GetNowChangeDisplayType();
  static bool GetIsNowTeamChange();
  static void SetIsNowTeamChange(bool value);
  static void SetActiveBlockTap(bool active);
  static void SetActiveSelectMark(int selectCardID);
  static void ChangeViewCardType(TeamEditCardType type);
  static void SetActiveAllTeamMark();
  static void SetAllToggleOff();
  static void SetAllEnabledAnimator_TeamCard();
  static void SetAllEnabledAnimator_ListCard();
  static void UpdateTeamData();
  static void ChangeWindow(int dir);
  static void SetViewType(ChangeDisplayType type, bool useTeamDataSin);
  static void SetIsOpenCardInfoModal(bool isOpen);
  static void ReloadImage(int cardId);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Ref<TeamEditModalUI> OpenEditor();
  Step Close();
  Step FinishNameEditModal(Action<> okButtonEvent);
  void DestroyNameEditModal();
  void SnapshotTeams();
  void SendChangedTeams();
  void ExecuteTeamEditAPI();
  void UnregisterFromLauncher();

  OptionalRef<GameObject> teamEdit_RootTemplate;
  OptionalRef<Transform> teamEdit_RootParent;
  OptionalRef<GameObject> nameEdit_RootTemplate;
  OptionalRef<Transform> nameEdit_RootParent;
  Ref<TeamEditModalUI> teamEditModalUI;
  OptionalRef<ModalControl::ModalControl> teamEdit_modalControl;
  /// The editor's blurred background, taken from the dialog: it closes before the dialog leaves.
  OptionalRef<::Common::Modal::ModalBlur> teamEdit_modalBlur;
  Ref<NameEditModalUI> nameEditModalUI;
  OptionalRef<ModalControl::ModalControl> nameEdit_modalControl;
  /// A blurred background of the name dialog's own, when the host gives it one.
  OptionalRef<::Common::Modal::ModalBlur> nameEdit_modalBlur;
  Action<> closeEvent;
  PhoneRenderType prevPhoneRenderType = PhoneRenderType::Invalid;
  /// Registered with the quick-launch bar's icons while the editor is open.
  Action<> launcherAction;
  bool isEndNgWordCheck = false;
  bool isClosing = false;
  std::string sceneName;
  /// Each team's slots and name as the editor opened, to tell what changed.
  std::map<int, std::string> teamsAtOpening;
  FIELDS(TeamEditControlUI, teamEdit_RootTemplate, teamEdit_RootParent, nameEdit_RootTemplate,
         nameEdit_RootParent, nameEdit_modalBlur)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
