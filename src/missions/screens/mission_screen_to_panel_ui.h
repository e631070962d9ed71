/*
 * Pages through a tab's missions with a list of panels and a page number into it. Init prepares
 * the screen and leads to CreateView, which builds or refreshes the panels. ViewRight and ViewLeft
 * both end in Turn, after which the base's mission id follows the page's panel.
 */
#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "missions/screens/mission_screen_ui_base.h"

namespace TAVRO::SceneQuest::UI {
class UnitPageUI;
}

namespace TAVRO::SceneMission {

class MissionPanelListUI;

/// The panel missions of a tab as a row of pages, one panel a mission: the page's banner, logo,
/// period, background and effect, paged by buttons or a swipe, moving on by itself once a panel's
/// orders are all received.
class MissionScreenToPanelUI : public MissionScreenUIBase {
 public:
  bool isLoadedItem() const override;
  void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
            Action<> tabBadgeAct, Action<> returnHomeAct) override;
  void CreateView() override;
  void ReCreateView() override;
  /// Refreshes the shown panel in place.
  void Reload();
  void ViewRight();
  void ViewLeft();
  // Called back by a panel; turns to the next page once the current mission has no open order
  // left.
  void NextCheck();

  int Page() const { return page; }
  int MaxPage() const { return maxPage; }
  const std::vector<Ref<MissionPanelListUI>>& Panels() const { return missionPanels; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChangePage();
  void Turn(bool right);
  Step PanelOutAnim(Ref<MissionPanelListUI> panel);
  Step bannerChangeAnim();
  Step OpenEndNextPage();
  void StartTimeCheck();
  void OnBeginDrag(const PointerEventData& data);
  void OnDrag(const PointerEventData& data);
  void OnEndDrag(const PointerEventData& data);
  // With `banners` false the banner is left as it is and only the logo is loaded again.
  void LoadBannerAndLogo(const MissionDataController::MasterMissionRow& mission, bool banners);
  void DrawHeader();
  void DrawBackground();
  void DrawDots();
  bool IsClosed() const;
  Ref<MissionPanelListUI> CurrentPanel() const;

  OptionalRef<Animation> bannerAnim;
  OptionalRef<RawImage> bgImage;
  OptionalRef<RawImage> onePictureBgImage;
  OptionalRef<RawImage> banner;
  OptionalRef<RawImage> logoIcon;
  OptionalRef<Text> periodText;
  OptionalRef<Text> pageText;
  OptionalRef<Text> LockText;
  OptionalRef<Text> getPeriodText;
  OptionalRef<Text> eventEndText;
  OptionalRef<Button> rewardDetailsBtn;
  OptionalRef<Button> pageRBtn;
  OptionalRef<Button> pageLBtn;
  Ref<Transform> PanelRootObj;
  Ref<MissionPanelListUI> panelObj;
  OptionalRef<GameObject> endMark;
  OptionalRef<SceneQuest::UI::UnitPageUI> pagePrefab;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<Image> filter;
  FIELDS(MissionScreenToPanelUI, bannerAnim, bgImage, onePictureBgImage, banner, logoIcon,
         periodText, pageText, LockText, getPeriodText, eventEndText, rewardDetailsBtn, pageRBtn,
         pageLBtn, PanelRootObj, panelObj, endMark, pagePrefab, eventTrigger, filter)

  bool bChecked = false;
  // The tab the panels were built for; -1 means that none are built or that a full rebuild is due.
  int preTabId = -1;
  // The mission whose header was drawn last; -1 has it drawn again.
  int preMissionId = -1;
  // Runs from 1 to maxPage, or is 0 when there are no pages.
  int page = 0;
  int maxPage = 0;
  // In page order, with page n at index n - 1.
  std::vector<Ref<MissionPanelListUI>> missionPanels;
  // False while a leaving panel is still moving; true at rest, so a wait on it ends at once.
  bool isPanelAnimEnd = true;
  std::vector<Ref<SceneQuest::UI::UnitPageUI>> pages;
  // Runs only while the screen is enabled: OnDisable stops it and OnEnable starts it anew.
  Coroutine timeCheck;
};

}  // namespace TAVRO::SceneMission
