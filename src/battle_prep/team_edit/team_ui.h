/*
 * Declares the editor's team panel and the attribute icons it fills. TeamUI holds the edited team,
 * hands card work to the scroll view controller and gives each icon its totals. Initialize comes
 * before the other public calls, as it sets the team and creates the icons. While isNowTeamChange
 * is set, paging, the skill list and the rename button do nothing.
 */
#pragma once

#include <map>

#include "battle_prep/team_edit/team_edit_types.h"
#include "battle_prep/widgets/phone_layer.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Data {
class TeamData;
}

namespace TAVRO::SceneQuest::UI {
class UnitPageManagerUI;
}

namespace TAVRO::SceneQuest::UI::TeamEdit {

class AllUnitScrollViewController;

/// One attribute of the team's totals, with arrows for how the editing moved it.
class CardInfoAttrUIIcon_TeamEditUI : public UIBase {
 public:
  // Call this before SetValue, which falls back on the text colour recorded here.
  void Init(int sin, int num, bool isStageAttr);
  // A repeated call for the same team replaces its baseline.
  void CacheDefaultAttrValues(int teamNo, int attrNum) { defaultAttrValues[teamNo] = attrNum; }
  // Compares with the baseline of the team TeamEditControlUI reports as current, not with the
  // value shown before.
  void SetValue(int num);
  int Sin() const { return sinTyep; }

  Color Color_ParamUp = Color::FromBytes(0, 159, 159);
  Color Color_ParamDown = Color::FromBytes(231, 32, 188);

 private:
  Ref<Image> imageIcon;
  OptionalRef<Text> attrText;
  Ref<Text> attrNumText;
  OptionalRef<GameObject> effect;
  Ref<GameObject> arrow_Up;
  Ref<GameObject> arrow_Down;
  Color defaultTextColor = Color::White();
  int sinTyep = 0;
  // Keyed by team number, with 0 for the recommended team.
  std::map<int, int> defaultAttrValues;
  FIELDS(CardInfoAttrUIIcon_TeamEditUI, imageIcon, attrText, attrNumText, effect, arrow_Up,
         arrow_Down, Color_ParamUp, Color_ParamDown)
};

/// The upper half of the editor: the team being edited, its name, its slots and totals.
class TeamUI : public UIBase {
 public:
  static constexpr int kAttributeCount = 7;

  void Initialize(bool isFromBattlePrepare, int ediTeamNo, TeamEditCardType selectCardType,
                  int selectCardNum, int battleType, Action<> goTree);
  // A negative `dir` pages left and a positive one right.
  void ChangeWindow(int dir);
  void SetAllTeamCardInfo();
  void UpdateAttributesValue();
  SettingsData GetSettingsDataFromTeam() const;
  void SetViewType(ChangeDisplayType type, bool useTeamDataSin);
  void SetAllEnabledAnimator();
  void ReloadImage(int cardId);
  void ActiveDecisionEffect();
  void SetIsOpenCardInfoModal(bool isOpen);

  /// The skills of the team being edited.
  void OnSkillInfoButton();
  void OnSelectLeftTeamButton() { ChangeWindow(-1); }
  void OnSelectRightTeamButton() { ChangeWindow(1); }

  // Renaming.
  void OnNameEditButton();
  void ChangeTeamName();

  Shared<Data::TeamData> NowEditTeam() const { return nowEditTeam; }
  bool IsNowTeamChange() const { return isNowTeamChange; }
  // ChangeWindow sets the flag but does not clear it; that is left to the caller once the change
  // has ended.
  void IsNowTeamChange(bool value) { isNowTeamChange = value; }

 protected:
  /// The frame sits in front of the editor while it lives, and goes back as it goes.
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowTeam(int teamNo);
  /// Gives back the quick-launch bar, the frame's layer and the editor's taps.
  void OnSkillInfoClosed();
  void CreateAttributes();
  Step ChangeTeamNameStep();
  // Gives true only for an accepted name.
  StepOf<bool> NGWordCheck(std::string name);

  OptionalRef<GameObject> attributeTemplate;
  OptionalRef<Transform> attributesParent;
  // Two saved layers, because the skill list opens on top of the editor: closing the list returns
  // to the editor's layer, destroying the editor to the one before it.
  PhoneRenderType prevRenderTypeByTeamEdit = PhoneRenderType::Invalid;
  PhoneRenderType prevRenderTypeByOpenModal = PhoneRenderType::Invalid;
  Ref<Text> teamNameText;
  Ref<GameObject> unitNameIcon_Normal;
  Ref<GameObject> unitNameIcon_Secret;
  OptionalRef<Text> title_Chara;
  OptionalRef<Text> title_Memory;
  Ref<ButtonExtention> nameEditButton;
  OptionalRef<ButtonExtention> teamSkillInfoModalButton;
  OptionalRef<Text> teamSkillInfoModalButtonText;
  OptionalRef<GameObject> skillInfoTemplate;
  Ref<ButtonExtention> left_TeamChangeButton;
  Ref<ButtonExtention> right_TeamChangeButton;
  Ref<UnitPageManagerUI> unitPageManagerUI;
  Ref<AllUnitScrollViewController> scrollViewController;
  // Keyed by attribute number, 1 to kAttributeCount; stays empty without a template or parent, and
  // updates then do nothing.
  std::map<int, Ref<CardInfoAttrUIIcon_TeamEditUI>> attributes;
  Shared<Data::TeamData> nowEditTeam;
  bool isFromBattlePrepare = false;
  bool isNowTeamChange = false;
  bool isOK_NGWordCheck = false;
  FIELDS(TeamUI, attributeTemplate, attributesParent, teamNameText, unitNameIcon_Normal,
         unitNameIcon_Secret, title_Chara, title_Memory, nameEditButton, teamSkillInfoModalButton,
         teamSkillInfoModalButtonText, skillInfoTemplate, left_TeamChangeButton,
         right_TeamChangeButton, unitPageManagerUI, scrollViewController)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
