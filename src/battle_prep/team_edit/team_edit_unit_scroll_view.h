#pragma once

#include <vector>

#include "battle_prep/team_edit/team_edit_types.h"
#include "core/ui/ui_base.h"
#include "core/util/double_buffer.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

class TeamEditCardUI;

/// One team page of the editor: three character slots over three memory slots, one selected.
class UnitScrollViewControlUI : public UIBase {
 public:
  void Initialize(bool isFromBattlePrepare, TeamEditCardType selectCardType, int selectCardNum,
                  int battleType, Action<> goTree);
  void SetAllTeamCardInfo();
  SettingsData GetSettingsDataFromTeam() const;
  /// `selectNum` counts from 0.
  void SetActiveSelectMark(TeamEditCardType cardType, int selectNum);
  void ActiveDecisionEffect();
  void SetAllEnabledAnimator();
  void ReloadImage(int cardId);
  void SetViewType(ChangeDisplayType type, bool useTeamDataSin);
  void IsOpenCardInfoModal(bool isOpen) { isOpenCardInfoModal = isOpen; }

 private:
  void OnSwipe(Common::SwipeScrollRect::SwipeDir dir);
  /// The three character and three memory cards of the page, the chosen one selected.
  void CreateCard(bool isFromBattlePrepare, TeamEditCardType selectCardType, int selectCardNum,
                  int battleType, const Action<>& goTree);

  Ref<GameObject> teamEditCardUITemplate;
  Ref<Transform> teamEditCharaUIParent;
  Ref<Transform> teamEditMemoryUIParent;
  OptionalRef<Common::SwipeScrollRect> scrollRect;
  Ref<ToggleGroup> cardToggle_Group;
  std::vector<Ref<TeamEditCardUI>> teamEditCharaUIs;
  std::vector<Ref<TeamEditCardUI>> teamEditMemoryUIs;
  bool isOpenCardInfoModal = false;
  FIELDS(UnitScrollViewControlUI, teamEditCardUITemplate, teamEditCharaUIParent,
         teamEditMemoryUIParent, scrollRect, cardToggle_Group)
};

/// The editor's two team pages, which take turns as the player pages through the teams.
class AllUnitScrollViewController : public UIBase {
 public:
  static constexpr float kMoveSeconds = 0.25f;

  void InitializeAllView(bool isFromBattlePrepare, TeamEditCardType selectCardType,
                         int selectCardNum, int battleType, Action<> goTree);
  void ChangeWindow(int dir);
  Ref<UnitScrollViewControlUI> Current() { return buffScrollView.Current(); }
  void CurrentViewTab(int tab) { currentViewTab = tab; }
  int CurrentViewTab() const { return currentViewTab; }

 protected:
  void Awake() override;

 private:
  Step MoveWindow(int dir);

  Ref<UnitScrollViewControlUI> scrollViewOrig;
  SceneCardStory::DoubleBuffer<Ref<UnitScrollViewControlUI>> buffScrollView;
  int currentViewTab = 1;
  int minTabNum = 1;
  FIELDS(AllUnitScrollViewController, scrollViewOrig)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
