#pragma once

#include "battle_prep/team_edit/team_edit_types.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::Data {
class TeamData;
}

namespace TAVRO::Common::Header {
class HeaderCommon;
}

namespace TAVRO::SceneQuest::UI::TeamEdit {

class CardListUI;
class TeamUI;

/// The editor's header: its title, the paid and free currencies, the close and home buttons. A
/// team without any character card is left only after the player confirms.
class HeaderUI : public UIBase {
 public:
  void Initialize(Action<> closeEvent, Action<> toHomeEvent);
  void OnCloseButton();
  void OnHomeButtonMethod();
  Step CloseModalCommon(Action<> onFinish);

 private:
  static bool HasCharaCard();
  void Confirm(Action<> onCancel, Action<> onOk);
  void ShowCurrencies();

  Ref<ButtonExtention> backScreenButton;
  OptionalRef<ButtonExtention> homeButton;
  Ref<Text> titleText;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  Action<> closeEvent;
  Action<> toHomeEvent;
  Ref<Modal::ModalCommon> modalCommon;
  FIELDS(HeaderUI, backScreenButton, homeButton, titleText, headerCommon)
};

/// The team editor: the team on top, the card list below, the header above them.
class TeamEditModalUI : public UIBase {
 public:
  void Initialize(bool isFromBattlePrepare, int ediTeamNo, Action<> closeEvent,
                  Action<> toHomeEvent, TeamEditCardType selectCardType, int selectCardNum,
                  int battleType, Action<> goTree);
  /// Every filled slot shows its decision effect while "TeamEdit_Decision" plays.
  Step PlayDecisionAnim();
  /// Runs once, when the dialog or its controller goes.
  void OnDestroyEvent();

  bool IsFromBattlePrepare() const { return isFromBattlePrepare; }
  Shared<Data::TeamData> NowEditTeam() const;
  SettingsData GetSettingsDataFromTeam() const;
  ChangeDisplayType NowChangeDisplayType() const;
  bool IsNowTeamChange() const;
  void SetIsNowTeamChange(bool value);
  void SetActiveBlockTap(bool active) { SetActive(blockTap, active); }
  Ref<TeamUI> Team() const { return teamUI; }
  Ref<CardListUI> List() const { return cardListUI; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step Play(std::string clip);

  Ref<Canvas> canvas;
  Ref<TeamUI> teamUI;
  Ref<CardListUI> cardListUI;
  Ref<HeaderUI> headerUI;
  Ref<Animation> anim;
  Ref<GameObject> blockTap;
  bool isFromBattlePrepare = false;
  bool isExeOnDestroy = false;
  FIELDS(TeamEditModalUI, canvas, teamUI, cardListUI, headerUI, anim, blockTap)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
