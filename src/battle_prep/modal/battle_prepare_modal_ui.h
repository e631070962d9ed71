#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle_prep/entry.h"
#include "battle_prep/modal/coma_fixed_info.h"
#include "battle_prep/reset/secret_map_challenge_ui.h"
#include "core/ui/ui_base.h"
#include "data/events/event_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/canvas_group.h"
#include "net/master/master_battle.h"
#include "net/master/master_quest.h"
#include "net/records/quest.h"

namespace TAVRO::Data {
class CharaCardData;
}

namespace TAVRO::Shop {
class ShopSupplyApController;
}

namespace TAVRO::SceneQuest::UI {

class AdModalButtonControlUI;
class AllUnitScrollViewController;
class BattleResultStarUI;
class DropItemUI;
class QuickClearResultModalSetting;
class RequireTypeIcon;
class SecretMapChallengeUI;
class SupportItemUI;
class UnitPageManagerUI;

/// The battle preparation dialog: the stage on page 1, the player's teams, the support items and
/// the start on page 2.
class BattlePrepareModalUI : public UIBase {
 public:
  enum class PredictionType { Lose = 0, Normal = 1, Win = 2, Win2 = 3 };
  enum class CanvasGroupIndex { BackGround = 0, Page1 = 1, Page2 = 2, StageInfo = 3 };
  NESTED_ENUM(AnimationType, BattlePrepareModal_01_In = 0, BattlePrepareModal_01_02 = 1,
              BattlePrepareModal_02_01 = 2, BattlePrepareModal_01_Out = 3)
  enum class State { Page1 = 0, Page2 = 1 };
  using Mode = Network::Response::MasterQuest::List::Chapter::Mode;
  using ProgressPart = Network::Response::Quest::List::Chapter::Mode::Part;

  static constexpr int QuickClearOnceNumber = 1;
  static constexpr int QuickClearThreeNumber = 3;
  /// One slot per entry: only their number counts.
  static constexpr std::array<int, 3> SupportItemIDs{1, 2, 3};
  static constexpr const char* kRecommendedName = "TEAM_EDIT_TEAM_RECOMMENDED_NAME";

  // Building the dialog.
  /// Reads the part's records and fills both pages; `OnStartButtonEvent` runs before every start.
  Step Initialize(int partID, Action<> OnStartButtonEvent);
  int BattleType() const { return comaFixedInfo.battleType; }
  int Difficulty() const;
  Shared<ProgressPart> QuestPartInfo() const;
  /// The recommended team's cards as first built, or none.
  const Shared<Network::Response::Team::List>& RecommendedTeamData_origin() const {
    return recommendedTeamData_origin;
  }

  // Pages and services.
  /// On page 1 answers true; on page 2 goes back to page 1 and answers false.
  bool PrevMenu();
  void SetActiveBlockTap(bool active);
  void ChangeWindow(int dir);
  void OnUnitSettingsButton(TeamEditCardType selectCardType, int selectCardNum);
  void UpdateDropItemHaveNum();
  /// On a map that limits plays: chooses the advert to offer again and shows its button.
  void SetActiveAdModalButtonUI();
  Step LoadAndCacheCyalumeTexture();
  void GetCyalumeTex(Ref<Texture>& tex, const std::string& itemCode);
  Shared<Data::TeamData> GetNowTeamData();
  void PlayAnimation(AnimationType type);
  bool IsPlayingAnimation() const;
  State CurrentState() const { return currentState; }
  int CurrentPartID() const { return currentPartID; }
  /// The key under which page 2 gives the quest header's back button its action.
  int HeaderBackKey() const;
  /// Turns to page 2, as the page-1 buttons do.
  void OpenPage2();

  // Switches for the tutorials and side dialogs.
  void SetAllInteractableButton(bool active);
  void SetAllInteractableButton_NotCylaume(bool active);
  void SetInteractableAllDropItem(bool active);
  void SetInteractableMemoryCard(bool active);

  // Areas and answers for the tutorials.
  Ref<Transform> StartButton_Rect_Tutorial() const;
  std::vector<Ref<Transform>> SupportItemButtonRects_Tutorial() const;
  Ref<Transform> TutorialMask_RequireTypes_ForBattleType() const;
  std::vector<Ref<Transform>> GetTutorial_AttributeIcons() const;
  Ref<Transform> GetCloseBtn_Rect_CardInfoModal() const;
  Ref<Transform> GetTutorial_Mask_SkillInfo_Rect_CardInfoModal() const;
  bool IsEndInAnim_CardInfoModal() const;
  bool IsExistCardInfoModal() const;
  bool HasFirstMemoryCard() const;
  float GetRequireCardLongPressTime() const;
  bool IsMemoryCardPressing() const;

  // Battle start and quick clear.
  /// Reads the battle's scene ahead, once the dialog has opened and stands still, so that the
  /// start does not wait for it.
  void PrepareBattleScene();
  void OnBattleStartButton();
  void OnBattleCutButton();
  Step CheckQuickClearBattleAsync(int clearCount);

  // While a card's detail, the support item selection or a page change is under way, the page
  // keeps still.
  bool IsOpenCardInfoModal() const { return isOpenCardInfoModal; }
  void SetIsOpenCardInfoModal(bool isOpen) { isOpenCardInfoModal = isOpen; }
  bool IsOpenCyalumeSelectModal() const { return isOpenCyalumeSelectModal; }
  void SetIsOpenCyalumeSelectModal(bool isOpen) { isOpenCyalumeSelectModal = isOpen; }
  bool IsNowTeamChange() const { return isNowTeamChange; }
  void SetIsNowTeamChange(bool isNow) { isNowTeamChange = isNow; }

  // Tutorial areas.
  Ref<Transform> tutorial_Mask_StageName;
  Ref<Transform> tutorial_Mask_RequireTypes;
  Ref<Transform> tutorial_Mask_DropItem;
  Ref<Transform> requireAP_Rect;
  Ref<Transform> tutorial_Mask_TeamInfo;
  Ref<Transform> tutorial_Mask_CharaCard;
  Ref<Transform> tutorial_Mask_MemoryCard;
  Ref<Transform> txt_UnitName_Rect;
  Ref<Transform> tutorial_Mask_TotalPower;
  Ref<Transform> tutorial_Mask_TotalPower_Enemy;
  Ref<Transform> unitSettingsButton_Rect;
  Ref<Transform> prediction_Mark_Rect;
  Ref<Transform> tutorial_Mask_RequireTypes_Boss;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Stage record and team data (battle_prepare_modal_ui.cpp).
  template <class T>
  static std::vector<Ref<T>> GetComponentsInChildrenWithoutSelf(const Ref<Transform>& object);
  void SetComaFixedInfo(int partID);
  void CreateRecommendedData();
  void CreateEnemyTeamData();
  void Initialize_LeftUI();
  void Initialize_RightUI(Action<> OnStartButtonEvent);
  void InitAdModalButtonUI();
  void InitializeAddViews();
  void InitSupportItems();
  void SetQuickClearLayout();
  Step SetBattlePrepareInfo();

  // Stage views (battle_prepare_stage_view.cpp).
  Step SetStageInfo();
  void SetMissionStars();
  void SetRequireTypes();
  void SetBossMarks();
  void SetRivalSkillIcons();
  /// The number of the battle picture of a boss's card.
  int GetCharaBattleImageID(const Data::CharaCardData& card) const;
  Step SetBossCharaImage();
  void SetExpectedRank();
  void SetMusicInfo();
  void SetScoreForRankS();
  void CreateRewardIcons();

  // Team page (battle_prepare_team_view.cpp).
  void SetMyUnitInfo() { SetUnitCharaInfo(true); }
  void SetUnitCharaInfo(bool isFirst);
  void SetUnitTotalPower(const Shared<Data::TeamData>& team);
  void UpdateTotalParamAndLoseMark();
  void SetUnitCharaSupportIcon();
  void InitUnitCharaSupportIcon();
  void UpdateUnitCharaSupportIcon();
  void ActiveChangeUnitData(int teamNo);
  void SetSkipButtons();
  void HideUsedCyalumeIcons();
  void OnSupportItemResult(int slot, int result, bool isUsedItem);
  void OnMusicInfoButton();
  /// The skill list of the team on screen, or of the rival's.
  void OnSkillInfoButton(bool isPlayer);
  void OnBackGroundButton();

  // Battle start (battle_prepare_start.cpp).
  /// Answers through `onFinish` whether the part may start.
  void ForgetBattleScene();
  Step IsClearPartStartRequire(Action<bool> onFinish);
  Step CheckCanStartBattle(bool bBattleCut);
  Step BootBattle(bool bBattleCut);
  /// False when the part or its battle was refused.
  StepOf<bool> BootAPI(bool bBattleCut);
  void ShowNoMusicDialog();
  Step CreateSupplyApModal(int haveAP, int useAp);
  void EndStart();

  // Views.
  std::vector<Ref<CanvasGroup>> allCanvasGroup;
  Ref<GameObject> backGround;
  Ref<GameObject> blockTap;
  Ref<Transform> missionClearInfo;
  Ref<GameObject> boss_Mark;
  Ref<RawImage> bossCharaImage;
  Ref<Text> stageName;
  std::vector<Ref<RequireTypeIcon>> normalRequireTypeList;
  Ref<Text> requireParamValue;
  Ref<Transform> rivalSkillObjects;
  Ref<Text> dropItemText;
  Ref<Transform> dropItemParent;
  OptionalRef<GameObject> rewardItemTemplate;
  std::vector<Ref<ButtonExtention>> buttonStartBattles;
  std::vector<Ref<Text>> buttonStartTexts;
  OptionalRef<ButtonExtention> buttonSkip;
  OptionalRef<ButtonExtention> buttonSkipVip;
  std::vector<Ref<Text>> requireAPTitle;
  std::vector<Ref<Text>> requireAPText;
  std::vector<Ref<SecretMapChallengeUI>> hardMapChallangeUIList;
  OptionalRef<AdModalButtonControlUI> adModalButtonUI;
  Ref<AllUnitScrollViewController> scrollViewController;
  Ref<ButtonExtention> left_UnitChangeButton;
  Ref<ButtonExtention> right_UnitChangeButton;
  Ref<GameObject> unitNameIcon_Normal;
  Ref<GameObject> unitNameIcon_Secret;
  Ref<Text> Txt_UnitName;
  Ref<Text> title_UnitTotalPower;
  Ref<Text> unitTotalPower;
  Ref<Text> title_Chara;
  Ref<Text> title_memory;
  Ref<ButtonExtention> unitSettingsButton;
  Ref<Text> unitSettingsButtonText;
  // What the battle is predicted to bring: a loss, an even match, a win, a sure win.
  Ref<GameObject> lose_Mark;
  Ref<GameObject> normal_Mark;
  Ref<GameObject> win_Mark;
  Ref<GameObject> goWin2Mark;
  Ref<UnitPageManagerUI> unitPageManagerUI;
  Ref<Shop::ShopSupplyApController> supplyApController;
  OptionalRef<GameObject> musicInfoModalTemplate;
  OptionalRef<ButtonExtention> unitSkillInfoModalButton;
  OptionalRef<ButtonExtention> rivalSkillInfoModalButton;
  OptionalRef<GameObject> skillInfoTemplate;
  std::vector<Ref<Texture>> testRankTextures;
  Ref<Animation> animation;
  Ref<ButtonExtention> buttonBg;
  std::vector<Ref<GameObject>> rootBossEnemyAures;
  Ref<Image> imageBossIconColor;
  Ref<QuickClearResultModalSetting> quickClearResultModalSetting;
  Ref<Text> textScoreForRankS;
  Ref<GameObject> rootApLayoutNormal;
  Ref<GameObject> rootApLayoutHard;
  Ref<GameObject> rootButtonLayoutPage1PrepareOnly;
  Ref<GameObject> rootButtonLayoutPage1Full;
  std::vector<Ref<ButtonExtention>> buttonNextPages;
  std::vector<Ref<Text>> buttonNextPageTexts;
  Ref<ButtonExtention> buttonQuickOnce;
  Ref<ButtonExtention> buttonQuickThree;
  Ref<Text> textUnitTotalPowerUpped;
  Ref<GameObject> animationItemBoost;
  std::vector<Ref<GameObject>> rootPowerUpIcons;
  std::vector<Ref<SupportItemUI>> supportItemUIList;
  OptionalRef<ButtonExtention> buttonOption;
  /// Marks of the glow sticks the team carries: the page's own slots show them, so these stay
  /// hidden.
  std::vector<Ref<GameObject>> usedCyalumeIcon;
  std::vector<Ref<Slider>> sliderScoreList;
  Ref<RawImage> imageExpectationRank;
  Ref<GameObject> fxClearRank;
  Ref<ButtonExtention> buttonCDJacket;
  Ref<Text> textMusicTitle;
  Ref<Image> imageDifficultyMusicScore;
  Ref<Text> textDifficultyMusicScore;
  Ref<Image> imageBossIcon;
  Ref<Text> textRequireParamValue;

  // State.
  Shared<Network::Response::Team::List> recommendedTeamData_origin;
  bool isOpenCardInfoModal = false;
  bool isOpenCyalumeSelectModal = false;
  bool isNowTeamChange = false;
  int unitTotalPowerValue = 0;
  int unitTotalPowerValue_Enemy = 0;
  Shared<Data::TeamData> enemyTeamData;
  ComaFixedInfo comaFixedInfo;
  int currentPartID = 0;
  Shared<Network::Response::MasterBattleStage::List> masterBattle;
  Shared<Mode> masterMode;
  bool isRequireCheckPlayCount = false;
  bool isCharaBirthDayEvent = false;
  int birthDayCharaID = 0;
  bool isNowStartPart = false;
  Shared<Data::EventData> eventData;
  PredictionType predictionType = PredictionType::Lose;
  int battleCutRate = 0;
  bool bVipSkip = false;
  State currentState = State::Page1;
  std::vector<Ref<DropItemUI>> dropItemUIList;
  /// The stage's drops by kind, which nothing fills: the reward icons above are kept apart from
  /// the held-count refresh, as their counts stay hidden.
  std::vector<Ref<DropItemUI>> normalDropItemList;
  std::vector<Ref<DropItemUI>> specialDropItemList;
  std::map<int, Ref<BattleResultStarUI>> missionClearList;
  std::map<int, Ref<RawImage>> rivalSkillIconList;
  Shared<Network::Response::MasterMusicScore::List> masterMusicScore;
  Shared<Network::Response::MasterMusic::List> masterMusic;
  Action<> onStartButton;

  FIELDS(BattlePrepareModalUI, tutorial_Mask_StageName, tutorial_Mask_RequireTypes,
         tutorial_Mask_DropItem, requireAP_Rect, tutorial_Mask_TeamInfo, tutorial_Mask_CharaCard,
         tutorial_Mask_MemoryCard, txt_UnitName_Rect, tutorial_Mask_TotalPower,
         tutorial_Mask_TotalPower_Enemy, unitSettingsButton_Rect, prediction_Mark_Rect,
         tutorial_Mask_RequireTypes_Boss, allCanvasGroup, backGround, blockTap, missionClearInfo,
         boss_Mark, bossCharaImage, stageName, normalRequireTypeList, requireParamValue,
         rivalSkillObjects, dropItemText, dropItemParent, rewardItemTemplate, buttonStartBattles,
         buttonStartTexts, buttonSkip, buttonSkipVip, requireAPTitle, requireAPText,
         hardMapChallangeUIList, adModalButtonUI, scrollViewController, left_UnitChangeButton,
         right_UnitChangeButton, unitNameIcon_Normal, unitNameIcon_Secret, Txt_UnitName,
         title_UnitTotalPower, unitTotalPower, title_Chara, title_memory, unitSettingsButton,
         unitSettingsButtonText, lose_Mark, normal_Mark, win_Mark, goWin2Mark, unitPageManagerUI,
         supplyApController, musicInfoModalTemplate, unitSkillInfoModalButton,
         rivalSkillInfoModalButton, skillInfoTemplate, testRankTextures, animation, buttonBg,
         rootBossEnemyAures, imageBossIconColor, quickClearResultModalSetting, textScoreForRankS,
         rootApLayoutNormal, rootApLayoutHard, rootButtonLayoutPage1PrepareOnly,
         rootButtonLayoutPage1Full, buttonNextPages, buttonNextPageTexts, buttonQuickOnce,
         buttonQuickThree, textUnitTotalPowerUpped, animationItemBoost, rootPowerUpIcons,
         supportItemUIList, buttonOption, usedCyalumeIcon, sliderScoreList, imageExpectationRank,
         fxClearRank, buttonCDJacket, textMusicTitle, imageDifficultyMusicScore,
         textDifficultyMusicScore, imageBossIcon, textRequireParamValue)
};

}  // namespace TAVRO::SceneQuest::UI
