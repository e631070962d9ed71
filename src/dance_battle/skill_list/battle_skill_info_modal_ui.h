#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/teams/team_data.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/scrollbar.h"

namespace TAVRO::Common::Card {
class CardSUI;
}
namespace TAVRO::Common::Tab {
class TabToggle;
}

namespace TAVRO::SceneBattle::UI {

/// One skill of a card: its icon, kind, name, level and what it does.
class BattleSkillInfoUI : public UIBase {
 public:
  /// `tieType` as PassiveSkillController::TieType: 0 the character's passive skill, 1 a memory
  /// card's skill, 2 the active skill.
  void Init(int charaNo, int tieType, const Shared<Data::TeamData>& teamData);

 private:
  Ref<Text> skillNameText;
  Ref<Text> skillLevelText;
  Ref<Text> skillInfoText;
  Ref<Text> skillTitleText;
  OptionalRef<Text> skillLevelMaxText;
  OptionalRef<GameObject> skillLevelHeaderText;
  Ref<Image> skillIcon;
  Ref<Graphic> colorImage;
  FIELDS(BattleSkillInfoUI, skillNameText, skillLevelText, skillInfoText, skillTitleText,
         skillLevelMaxText, skillLevelHeaderText, skillIcon, colorImage)
};

/// One card and its skills.
class BattleSkillInfoCardRootUI : public UIBase {
 public:
  void Init(bool isPlayer, bool isChara, int charaNo, const Shared<Data::TeamData>& teamData);

 private:
  Ref<Common::Card::CardSUI> cardS;
  Ref<BattleSkillInfoUI> skillInfo;
  Ref<GameObject> enemyObj;
  Ref<Image> enemyImage;
  Ref<Transform> root;
  FIELDS(BattleSkillInfoCardRootUI, cardS, skillInfo, enemyObj, enemyImage, root)
};

/// A heading of the list.
class BattleSkillInfoTitleUI : public UIBase {
 public:
  void Init(std::string title) { SetText(titleText, std::move(title)); }

 private:
  Ref<Text> titleText;
  FIELDS(BattleSkillInfoTitleUI, titleText)
};

/// The skills of one team: each character card's active and passive skill, then each memory
/// card's skill. The pause dialog, the battle preparation and the team editor open it.
class BattleSkillInfoModalUI : public UIBase {
 public:
  /// Shows the own team (`isPlayer`) or the enemy's; either team may be null.
  void Init(bool isPlayer, Shared<Data::TeamData> myTeamData, Shared<Data::TeamData> enemyTeamData,
            Action<> closeAction);
  void TeamView(bool isPlayer);
  void MyTeamView(bool value);
  void EnemyTeamView(bool value);
  /// Slides out and destroys the dialog, then runs the close action.
  Step Close();
  /// Reveals the list once the card icons have loaded.
  Step LoadWait();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Starts the closing once: a second tap or back key during it would destroy the dialog twice
  /// and run the caller's end action twice.
  void closeAction();
  void AddCard(bool isPlayer, bool isChara, int charaNo, const Shared<Data::TeamData>& team);

  OptionalRef<Text> titleText;
  std::vector<Ref<Text>> teamTitleText;
  Ref<Button> CloseBtn;
  Ref<Text> CloseBtnText;
  OptionalRef<Button> backGroundButton;
  std::vector<Ref<Common::Tab::TabToggle>> teamTab;
  Ref<Transform> root;
  Ref<ScrollRect> scrollRect;
  Ref<Scrollbar> bar;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  Ref<BattleSkillInfoTitleUI> titleUI;
  Ref<BattleSkillInfoCardRootUI> skillInfo;
  FIELDS(BattleSkillInfoModalUI, titleText, teamTitleText, CloseBtn, CloseBtnText, backGroundButton,
         teamTab, root, scrollRect, bar, anim, titleUI, skillInfo)

  Shared<Data::TeamData> myTeamData;
  Shared<Data::TeamData> enemyTeamData;
  Action<> endAction;
  bool isViewPlayer = true;
  bool isWait = false;
  bool isClosing = false;
};

}  // namespace TAVRO::SceneBattle::UI
