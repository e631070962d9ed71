#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/gacha/gacha_data_manager.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Gacha {
class TabMenuViewController;
}

namespace TAVRO::Gacha::UI {

class GachaTab;

/// The folder at the foot of the tab column that gathers the re-run gachas: closed, a title with
/// up to four small icons; open, a tab per re-run.
class GachaTabFolder : public UIBase {
 public:
  static constexpr int kMaxIcons = 4;

  void Init(const Data::Rows<Data::GachaData>& gachas, Action<> onOpen, Action<> onSelect);
  void AddTab(const Shared<Data::GachaData>& data, int tabIndex);
  void Cleanup();
  void SetFreeBadge(bool flag) { SetActive(freeBadgeObj, flag); }
  void Select(int index, bool isPageAnimation);
  /// Opens the folder first when it is closed.
  void SelectWaitOpen(int index, bool isPageAnimation);
  void AllOff();
  bool AnyToggleOn() const;
  /// The position of that gacha's tab in the folder, when it holds one.
  bool TryGetTabIndex(int gachaId, int& index) const;
  Ref<Transform> GetLastTabTransform() const;
  bool IsOpen() const;
  Step Open();
  Step Close();
  void UpdateLayoutGroup();
  void SelectTab(int tabIndex);
  void OnClick_Open();
  void OnClick_Close();

  const std::vector<Ref<GachaTab>>& TabList() const { return tabList; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Step SetDefaultScroll();
  Step _SelectWaitOpen(int index, bool isPageAnimation);
  void AddIcon(const Data::GachaData& data);
  /// Closed, the folder offers to open; open, to close.
  void ShowOpenButton(bool flag);

  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Button> openButton;
  OptionalRef<Button> closeButton;
  OptionalRef<Text> tabNameText;
  /// Lines up the small icons on the closed folder.
  OptionalRef<HorizontalLayoutGroup> appLayoutGroup;
  OptionalRef<Image> iconAppImage;
  Ref<ToggleGroup> toggleGroup;
  Ref<GameObject> toggleLayoutGroup;
  Ref<GachaTab> toggleTabCloneObj;
  OptionalRef<GameObject> freeBadgeObj;
  std::vector<Ref<Image>> iconList;
  std::vector<Ref<GachaTab>> tabList;
  Action<> onOpen;
  Action<> onSelect;
  Weak<ScrollRect> scrollRect;
  Weak<TabMenuViewController> tabMenuViewController;
  FIELDS(GachaTabFolder, animInOut, openButton, closeButton, tabNameText, appLayoutGroup,
         iconAppImage, toggleGroup, toggleLayoutGroup, toggleTabCloneObj, freeBadgeObj)
};

}  // namespace TAVRO::Gacha::UI
