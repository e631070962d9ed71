#pragma once

#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// The two inner tabs of the search and requests tab, with the count of pending requests.
class FriendSearchAddTabUI : public UIBase {
 public:
  /// Each action runs when its tab is selected or deselected, with the new state.
  void Init(Action<bool> onToggleChangeSearch, Action<bool> onToggleChangeAwaiting);
  void badgeNum(int num);

 protected:
  void Awake() override;

 private:
  void OnChange(const Ref<Common::Tab::TabToggle>& tab, const Action<bool>& action, bool value);

  Ref<Text> textSearch;
  Ref<Text> textAwaiting;
  Ref<Text> textBadge;
  Ref<GameObject> goBadge;
  Ref<ToggleGroup> toggleGroup;
  Ref<Common::Tab::TabToggle> toggleSearch;
  Ref<Common::Tab::TabToggle> toggleAwaiting;
  Action<bool> searchChanged;
  Action<bool> awaitingChanged;
  FIELDS(FriendSearchAddTabUI, textSearch, textAwaiting, textBadge, goBadge, toggleGroup,
         toggleSearch, toggleAwaiting)
};

}  // namespace TAVRO::Phone::FriendSearchAdd
