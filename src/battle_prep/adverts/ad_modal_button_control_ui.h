#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas_group.h"
#include "platform/analytics/placement_manager.h"

namespace TAVRO::SceneQuest::UI {

/// What an advert brings back: AP, or the plays of a part.
ENUM(AdRequireType, AP = 0, BattleCount = 1)

/// The buttons that offer a rewarded advert: one for AP, one for the plays of a part with none
/// left. Today's adverts are counted down here as they are watched and refilled on the first
/// refresh of a new day. A refresh chooses the advert to offer and leaves both buttons hidden;
/// the owner shows the chosen one (ShowChosenGroup) where it wants it seen.
class AdModalButtonControlUI : public UIBase {
 public:
  void Initialize(AdRequireType type, Action<> showedAdEvent_AP, Action<> showAdEvent_BattleCount,
                  int partID, int maxChallengeNum, Action<> onClickBtn, bool isFromQuestMap,
                  bool isRequireCheckPlayCount);
  void SetActiveAllObj();
  /// Shows the button that the last refresh chose, if it chose one.
  void ShowChosenGroup();
  void SetAPCanvasGroup(bool isActive);
  void SetBattleAllCanvasGroup(bool isActive);
  bool SetActiveAdButton_Battle(int haveShowAdCount);
  void SetActiveAdButton_AP(int haveShowAdCount);
  bool IsActiveMe_AP() const;
  bool IsActiveMe_BattleCount() const { return GetBattleCount() == 0; }
  /// The plays left of the part; 999 when it has no progress.
  int GetBattleCount() const;
  void UpdateHaveShowAdCount();
  void SetAdRequireType() { kind = static_cast<Util::Ad::Placement::Kind>(ToInt(adRequireType)); }
  AdRequireType RequireType() const { return adRequireType; }
  void OnButton();

 private:
  Step CreateAdModal();
  static void SetGroup(const Ref<CanvasGroup>& group, bool shown);

  Ref<GameObject> adShowModalTemplate;
  Ref<CanvasGroup> canvasGroup_AP;
  Ref<ButtonExtention> button_AP;
  Ref<CanvasGroup> canvasGroup_BattleCount;
  Ref<ButtonExtention> button_BattleCount;
  FIELDS(AdModalButtonControlUI, adShowModalTemplate, canvasGroup_AP, button_AP,
         canvasGroup_BattleCount, button_BattleCount)

  AdRequireType adRequireType = AdRequireType::AP;
  Util::Ad::Placement::Kind kind = Util::Ad::Placement::Kind::ApRecovery;
  int partID = 0;
  int maxChallengeNum = 0;
  Action<> showedAdEvent_AP;
  Action<> showAdEvent_BattleCount;
  Action<> onClickBtn;
  bool isFromQuestMap = false;
  bool isRequireCheckPlayCount = false;
  bool isNowCreateAdModal = false;
  /// Whether the last refresh found an advert to offer.
  bool isChosen = false;
};

}  // namespace TAVRO::SceneQuest::UI
