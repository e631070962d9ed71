#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

/// The plays left of a part on a map that limits them, with the button that buys more.
class SecretMapChallengeUI : public UIBase {
 public:
  void Initialize(int partID, int maxChallengeNum, Action<> battleCountResetEvent,
                  Action<> closeEvent, bool isFromQuickClearModal, Action<> onClickPlusBtn);
  /// "left/limit", where what is left counts the bought plays too.
  void SetChallengeNumText(int playCount, int add_count);
  /// Both redraw the counter from the part's progress.
  void SetActiveDisabledPlusButtonObj();
  void RecovertHaveChallengeNum(bool isShowAd);
  void OnPlusButton();
  void CreateResetBattleCountModal(Action<> onFinish);
  int MaxChallengeNum() const { return maxChallengeNum; }

 private:
  OptionalRef<Text> challengeText;
  Ref<Text> challengeNumText;
  Ref<ButtonExtention> plusButton;
  Action<> battleCountResetEvent;
  Action<> closeEvent;
  Action<> onClickPlusBtn;
  int partID = 0;
  int maxChallengeNum = 3;
  bool isFromQuickClearModal = false;
  FIELDS(SecretMapChallengeUI, challengeText, challengeNumText, plusButton)
};

}  // namespace TAVRO::SceneQuest::UI
