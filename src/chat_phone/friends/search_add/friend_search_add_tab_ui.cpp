/*
 * Passes the state changes of two toggles to the actions given in Init, keeps the selected toggle
 * from being pressed again, and shows the request count.
 */
#include "chat_phone/friends/search_add/friend_search_add_tab_ui.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Phone::FriendSearchAdd {

COMPONENT(Phone::FriendSearchAdd::FriendSearchAddTabUI)

void FriendSearchAddTabUI::Awake() {
  // The tab that starts selected cannot be pressed again.
  for (const auto& tab : {toggleSearch, toggleAwaiting}) {
    if (tab->IsOn()) {
      tab->SetIsInteractable(false);
      break;
    }
  }
}

void FriendSearchAddTabUI::Init(Action<bool> onToggleChangeSearch,
                                Action<bool> onToggleChangeAwaiting) {
  SetText(textSearch, Localize::LocalizeManager::Get("FRIEND_SEARCH_TAB"));
  SetText(textAwaiting, Localize::LocalizeManager::Get("FRIEND_AWAITING_TAB"));
  searchChanged = std::move(onToggleChangeSearch);
  awaitingChanged = std::move(onToggleChangeAwaiting);
  // The handler reads the stored action when it runs, so calling Init again replaces the action.
  toggleSearch->OnToggleChange = {
      this, [this](bool value) { OnChange(toggleSearch, searchChanged, value); }};
  toggleAwaiting->OnToggleChange = {
      this, [this](bool value) { OnChange(toggleAwaiting, awaitingChanged, value); }};
}

void FriendSearchAddTabUI::OnChange(const Ref<Common::Tab::TabToggle>& tab,
                                    const Action<bool>& action, bool value) {
  // Going from search to requests unlocks the search toggle with false and locks the requests
  // toggle with true, before each one's action runs.
  tab->SetIsInteractable(!value);
  if (action) action(value);
}

void FriendSearchAddTabUI::badgeNum(int num) {
  // Zero hides the badge; the text is still written, so it is never out of date.
  goBadge->SetActive(num > 0);
  SetText(textBadge, fmt::format("{}", num));
}

}  // namespace TAVRO::Phone::FriendSearchAdd
