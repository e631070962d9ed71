#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/gacha/gacha_data_manager.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Gacha::UI {

/// One tab of the column: the gacha's picture, name and free-draw badges.
class GachaTab : public UIBase {
 public:
  void Init(const Shared<Data::GachaData>& data, int tabIndex);
  int GachaId() const { return gachaId; }
  int EventId() const { return eventId; }
  int TabIndex() const { return tabIndex; }
  const Ref<Toggle>& Toggle() const { return toggle; }
  /// The next selection shows the page at once instead of turning the book's page.
  bool isNotBookAnimation = false;
  Action<int> SelectTabEvent;

 protected:
  void OnDestroy() override;

 private:
  void LoadTabImage(Network::GachaType gachaType);
  void OnValueChange(bool value);
  Step PlayIn();

  Ref<engine::Toggle> toggle;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Image> image;
  OptionalRef<Text> tabName;
  OptionalRef<GameObject> badgeObj;
  OptionalRef<GameObject> countFreeBadgeObj;
  OptionalRef<Text> countFreeBadgeObjText;
  int gachaId = -1;
  int eventId = -1;
  int tabIndex = 0;
  bool isOnOld = false;
  FIELDS(GachaTab, toggle, animInOut, image, tabName, badgeObj, countFreeBadgeObj,
         countFreeBadgeObjText)
};

}  // namespace TAVRO::Gacha::UI

namespace TAVRO::Gacha {

/// The column of tabs, one per gacha on offer, in the master's order.
class TabMenuViewController : public UIBase {
 public:
  void Init(const Data::Rows<Data::GachaData>& gachaData, int gachaId);
  void Clear();
  /// 0 without tabs or for an id below 1; -1 for a gacha without a tab.
  int GetTabIndex(int gachaId) const;
  void Select(int index, bool isPageAnimation);
  void SelectTab(int tabIndex);
  void AllOff();
  void ResetScrollView(float position);
  void ScrollCheck();
  int SelectTabIndex() const { return selectTabIndex; }
  const std::vector<Ref<UI::GachaTab>>& TabList() const { return tabList; }

 private:
  Step SetDefaultScroll(int index);

  OptionalRef<ScrollRect> scrollRect;
  Ref<ToggleGroup> toggleGroup;
  Ref<UI::GachaTab> toggleTabCloneObj;
  OptionalRef<GameObject> topArrow;
  OptionalRef<GameObject> bottomArrow;
  std::vector<Ref<UI::GachaTab>> tabList;
  int selectTabIndex = -1;
  bool initnow = false;
  FIELDS(TabMenuViewController, scrollRect, toggleGroup, toggleTabCloneObj, topArrow, bottomArrow)
};

}  // namespace TAVRO::Gacha
