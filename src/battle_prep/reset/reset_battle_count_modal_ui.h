#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"

namespace OrbisUtil::Animation {
class AnimationInOut;
}

namespace TAVRO::SceneQuest::UI {

/// How many resets to buy: one step a press, and on and on while a button is held.
class ResetBattleCountModalBuyNum : public UIBase {
 public:
  /// `addNum` plays come back with each reset; `haveItem` bounds the count, -1 for no bound.
  void Init(int cost, int addNum, int haveItem);
  void UpdateView();
  void OnPressMinus();
  void OnPressPlus();
  int CurrentCount() const { return currentCount; }
  Action<> OnChangeBuyNum;

 protected:
  void Awake() override;

 private:
  Ref<Text> textNum;
  Ref<ButtonExtention> buttonMinus;
  Ref<ButtonExtention> buttonPlus;
  int currentCount = 1;
  int costCount = 0;
  int addNum = 0;
  int haveItemCount = -1;
  FIELDS(ResetBattleCountModalBuyNum, textNum, buttonMinus, buttonPlus)
};

/// Buys back the plays of a part, with battle-recovery items when the player holds any and else
/// with paid currency. It draws its own frame rather than the common text dialog's: that one takes
/// a single answer, so after a shortage the confirm button would answer no more while the dialog
/// stays open for another try.
class ResetBattleCountModalUI : public UIBase {
 public:
  void Initialize(int partID, int maxChallengeNum, Action<> exeAction, Action<> closeEvent);
  void SetCostText(int value);
  void SetActiveBlockTap(bool active) { SetActive(blockTap, active); }
  bool BillingMode() const { return billingMode; }

 private:
  Step ResetBattleCount();
  /// The paid currency the player lacks for the resets.
  void SupplyItem(int difference);
  void CloseModal();
  Step Finish();
  void ShowItemIcon();
  int Price() const;
  int Held() const;

  Ref<GameObject> blockTap;
  OptionalRef<ButtonExtention> blackBase;
  Ref<Text> textSentence;
  Ref<ButtonExtention> buttonNegative;
  Ref<ButtonExtention> buttonPositive;
  Ref<GameObject> costCard;
  Ref<Text> costCardText;
  Ref<GameObject> costItem;
  Ref<Text> costItemText;
  /// The battle-recovery item's picture, in place of the cost's own drawing once it has come.
  OptionalRef<RawImage> itemIcon;
  OptionalRef<GameObject> itemGlyph;
  OptionalRef<::OrbisUtil::Animation::AnimationInOut> anim;
  Ref<ResetBattleCountModalBuyNum> buyNum;
  int partID = 0;
  bool billingMode = false;
  bool isClosing = false;
  Action<> exeAction;
  Action<> closeEvent;
  FIELDS(ResetBattleCountModalUI, blockTap, blackBase, textSentence, buttonNegative, buttonPositive,
         costCard, costCardText, costItem, costItemText, itemIcon, itemGlyph, anim, buyNum)
};

/// Owns the one play-reset dialog open at a time.
class ResetBattleCountModalSetting : public BehaviourSingleton<ResetBattleCountModalSetting> {
 public:
  static constexpr const char* kTemplatePath = "BattlePrepare/ResetBattleCountModal";

  static void Initialize(int partID, int maxChallengeNum, Action<> exeAction, Action<> closeEvent);
  static bool IsOpen();
  /// Hidden while another app covers the quest app, shown again when it returns.
  static void SetActiveResetBattleCountModalUI(bool active);

 private:
  Ref<ResetBattleCountModalUI> resetBattleCountModalUI;
};

}  // namespace TAVRO::SceneQuest::UI
