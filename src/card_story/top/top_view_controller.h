#pragma once

#include <vector>

#include "card_story/detail/detail_view_controller.h"
#include "card_story/resume_data.h"
#include "card_story/top/tab_window.h"
#include "core/animation/animation_in_out.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::Common::Bonds {
class BondsList;
}

namespace TAVRO::SceneCardStory::Top {

/// The top screen: the tab strip (Recommend, the server's tabs, Favorite), the list of the tab's
/// cards, the sort button, and the detail pages that slide in over the list when a card is chosen.
class TopViewController : public UIBase {
 public:
  using CardData = Data::CardData;
  using SwipeDir = Common::SwipeScrollRect::SwipeDir;

  using TabKind = TabWindow::TabKind;

  /// Builds the strip and the list of the saved tab, or of Recommend.
  Step Prepare(Shared<ResumeData::Data> resumeData, Ref<engine::Camera> camera,
               Ref<::TAVRO::SceneCardStory::StillManager> manager);
  Step OpenDetail(Shared<CardData> card, float vertical);
  Step CloseDetail();
  void ChangeSort();
  /// Goes to Recommend, or scrolls its list to the top when already there.
  void SelectRecommend();
  void UpdateDetailCostNum(const Shared<CardData>& card, int index);
  void UpdateDetailCostNumAll();
  void SetScrollable(bool scrollable);
  /// Whether the detail page shown plays the still of the bar in its middle.
  void SetStillUpdatable(bool updatable);
  Step OpenBondsList(Ref<Detail::CardDetail> detail);
  float tabScrollPos() const;
  bool IsOpenDetail() const { return isOpenDetail; }
  /// The detail page in front: the one shown while a detail is open.
  Ref<Detail::DetailViewController> CurrentDetail() const { return buffDetail.Current(); }
  /// Cards of a tab position; none for a negative one.
  std::vector<Shared<CardData>> GetCards(int tabIndex) const;

  // What the first-run lesson points at.
  Ref<Transform> GetTitleUpRt() const;
  Ref<Transform> GetCorvashTabRt() const;
  Ref<Transform> GetFirstMoreRt() const;

  Action<Shared<CardData>, int, float> OnSelectStory;
  Action<> OnSort;
  /// A hashtag of the detail, and how far down its page was scrolled.
  Action<std::string, float> OnHashtag;
  Action<> OnTop;
  Action<> OnChangeTab;
  Action<> DidOpenDetail;
  Action<> WillCloseDetail;
  /// The app's way back, above which a trip to Recommend clears the back key's stack.
  Action<> closeAction;
  int CurrentSelectTabIndex = -1;
  /// Fades the whole view out while the hashtag search covers it.
  OptionalRef<OrbisUtil::Animation::AnimationInOut> AnmInOut;

 protected:
  void Awake() override;

 private:
  void OnSelectTab(int index);
  void OnSwipe(SwipeDir dir);
  void SetTabs();
  void TabOn();
  void TabOff();
  Step MoveWindow(int dir);
  int LastTab() const;
  int ServerTabCount() const;
  /// None for a roster number past the pictures.
  Ref<Texture> TabTexture(int charaNo) const;

  OptionalRef<Common::Tab::TabViewController> tabVC;
  OptionalRef<TabWindow> tabWindow;
  Ref<Detail::DetailViewController> detailViewOrig;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutTab;
  OptionalRef<Button> buttonSortFilter;
  OptionalRef<Text> textSortFilter;
  OptionalRef<ScrollRect> tabScroll;
  OptionalRef<Common::Bonds::BondsList> bondsList;
  OptionalRef<engine::Camera> cameraShare;
  OptionalRef<::TAVRO::SceneCardStory::StillManager> stillManager;
  DoubleBuffer<Ref<Detail::DetailViewController>> buffDetail;
  Shared<CardData> selectedCard;
  int detailTabIndex = 0;
  bool isOpenDetail = false;
  bool bTabReduced = true;
  Coroutine coTabOnOff;
  int swipeDir = 0;
  bool bSetRecommend = false;
  /// Element n - 1 for the character of roster number n; the last for the memory cards' tab.
  std::vector<Ref<Texture>> tabTextures;
  FIELDS(TopViewController, tabVC, tabWindow, detailViewOrig, anmInOutTab, buttonSortFilter,
         textSortFilter, tabScroll, bondsList, AnmInOut, tabTextures)
};

}  // namespace TAVRO::SceneCardStory::Top
