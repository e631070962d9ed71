/*
 * Sums the unread messages of the chat's rooms into the badge, which is held at zero early in the
 * prologue.
 */
#include "home/icons/kinds/chat_menu_ui.h"

#include "data/communication/chat_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(ChatMenuUI)
MENU_ICON_KIND(Chat, ChatMenuUI)

ChatMenuUI::ChatMenuUI() { loadSceneId = SceneId::SceneChat; }

void ChatMenuUI::_UpdatePlayableInfo() {
  const auto chat = Data::ChatDataManager::Chat();
  // Without chat data the badge keeps its last number.
  if (!chat) return;
  if (Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                Tutorial::TutorialStep::Adv1_2)) {
    SetBadgeCount(0);
    return;
  }
  int unread = 0;
  for (const auto& room : chat->timeline_list) {
    // Empty entries are skipped; rooms with 2, 0 and 3 unread give 5.
    if (room) unread += room->GetUnreadNum();
  }
  SetBadgeCount(unread);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
