#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "net/enums/shop.h"

namespace OrbisUtil::Animation {
class AnimationInOut;
}

namespace TAVRO::Shop {
namespace UI {

/// One tab button of the shop's tab bar: its name, its selected look and its "new" badge.
class MenuTab : public UIBase {
 public:
  void Init(std::string tabName, Action<bool> onValueChanged);
  void SetBadge(bool flag) { SetActive(goBadge, flag); }
  void SetIsOn(bool on);
  void SetInteractable(bool interactable);
  bool IsOn() const;
  void ToggleChanged(bool value);

 protected:
  void Awake() override;

 private:
  OptionalRef<Toggle> toggle;
  OptionalRef<::OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> tabNameText;
  OptionalRef<GameObject> goBadge;
  Action<bool> onValueChanged;
  FIELDS(MenuTab, toggle, animInOut, tabNameText, goBadge)
};

/// The line under the open tab, which slides to the next one.
class TabLineUI : public UIBase {
 public:
  static constexpr float kMoveSeconds = 0.1f;
  /// Hidden tabs lie before the later ones, so a later tab's place counts them off.
  void Move(int index, int inactiveToggles);

 private:
  OptionalRef<Graphic> lineImage;
  std::vector<Ref<Transform>> posTransforms;
  int selectOld = 0;
  FIELDS(TabLineUI, lineImage, posTransforms)
};

}  // namespace UI

/// The shop's tab bar. Tab numbers are the buttons' indices: special 0, paid currency 1, VIP 2,
/// item 3, exchange 4.
class MenuViewController : public UIBase {
 public:
  NESTED_ENUM(TabType, Special = 0, NoctaCard = 1, Vip = 2, Item = 3, Exchange = 4)

  /// Names the tabs and hides those the player cannot use: paid currency and VIP without the
  /// store, VIP without a subscription on show.
  void Init();
  /// Turns on the tab that shows that kind of shop; an unknown kind opens the special tab.
  void SelectTab(Network::ShopType type);
  void SetBadge(TabType type, bool flag);
  void SetToggleInteractable(TabType type, bool interactable);
  int InactiveTogglesCount() const { return inactiveTogglesCount; }

  void InvokeOnSpecial(bool value);
  void InvokeOnNoctdCard(bool value);
  void InvokeOnVip(bool value);
  void InvokeOnItem(bool value);
  void InvokeOnExchange(bool value);

  Action<bool> OnSpecial;
  Action<bool> OnNoctaCard;
  Action<bool> OnVip;
  Action<bool> OnItem;
  Action<bool> OnExchange;
  /// The tab number and how many tabs are hidden.
  Action<int, int> OnMoveLine;

 private:
  Ref<UI::MenuTab> TabAt(TabType type) const;
  void Invoke(TabType type, const Action<bool>& action, bool value);

  OptionalRef<ToggleGroup> toggleGroup;
  std::vector<OptionalRef<UI::MenuTab>> toggles;
  FIELDS(MenuViewController, toggleGroup, toggles)

  int inactiveTogglesCount = 0;
  bool isPurchaseInitialized = false;
};

}  // namespace TAVRO::Shop
