#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/gacha/gacha_data_manager.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Gacha::UI {

class GachaTabFolder;

/// One tab of the column: the gacha's picture, name and free-draw badges.
class GachaTab : public UIBase {
 public:
  void Init(const Shared<Data::GachaData>& data, int tabIndex);
  int GachaId() const { return gachaId; }
  int EventId() const { return eventId; }
  int TabIndex() const { return tabIndex; }
  const Ref<Toggle>& Toggle() const { return toggle; }
  const OptionalRef<Image>& Picture() const { return image; }
  /// Shows the first frame of its in and out clips.
  void ResetAnimations();
  /// The next selection shows the page at once instead of turning the book's page.
  bool IsNotBookAnimation() const { return isNotBookAnimation; }
  void IsNotBookAnimation(bool value) { isNotBookAnimation = value; }
  Action<int> SelectTabEvent;

 protected:
  void OnDestroy() override;

 private:
  void LoadTabImage(Network::GachaType gachaType);
  void LoadEventTabImage();
  void OnValueChange(bool value);
  Step PlayIn();
  Step PlayOut();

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
  bool isNotBookAnimation = false;
  FIELDS(GachaTab, toggle, animInOut, image, tabName, badgeObj, countFreeBadgeObj,
         countFreeBadgeObjText)
};

}  // namespace TAVRO::Gacha::UI

namespace TAVRO::Gacha {

/// The column of tabs, one per gacha on offer, in the master's order, with the re-run folder
/// last.
class TabMenuViewController : public UIBase {
 public:
  /// Switches the column's layout on or off, so that the folder can have it laid out anew.
  static void Call_SetLayoutGroupActive(bool enable);

  void Init(const Data::Rows<Data::GachaData>& gachaData, int gachaId);
  void Clear();
  /// 0 without tabs or for an id below 1; -1 for a gacha without a tab.
  int GetTabIndex(int gachaId) const;
  void Select(int index, bool isPageAnimation);
  void SelectTab(int tabIndex);
  void AllOff();
  void ResetScrollView(float position);
  void ScrollCheck();
  void SetLayoutGroupActive(bool enable);
  /// The folder opened: the first of its tabs is chosen when none is, and the column's go off.
  void OpenRevivalTabEvent();
  /// A tab of the folder was chosen.
  void SelectRevivalTabEvent();
  int SelectTabIndex() const { return selectTabIndex; }
  /// From `Init` until the first scroll position is set.
  bool InitNow() const { return initnow; }
  const Ref<UI::GachaTabFolder>& TabFolder() const { return tabFolder; }
  const std::vector<Ref<UI::GachaTab>>& TabList() const { return tabList; }

 private:
  Step SetDefaultScroll(int index);
  void InitFolder(const Data::Rows<Data::GachaData>& revivals);
  /// The lowest item of the column: the open folder's last tab, the closed folder, or the last tab.
  Ref<Transform> LastItem() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<LayoutGroup> layoutGroup;
  Ref<UI::GachaTabFolder> tabFolder;
  Ref<ToggleGroup> toggleGroup;
  Ref<UI::GachaTab> toggleTabCloneObj;
  OptionalRef<GameObject> topArrow;
  OptionalRef<GameObject> bottomArrow;
  std::vector<Ref<UI::GachaTab>> tabList;
  int selectTabIndex = -1;
  bool initnow = false;
  FIELDS(TabMenuViewController, scrollRect, layoutGroup, tabFolder, toggleGroup, toggleTabCloneObj,
         topArrow, bottomArrow)
};

}  // namespace TAVRO::Gacha
