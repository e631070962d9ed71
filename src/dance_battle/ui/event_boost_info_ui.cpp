#include "dance_battle/ui/event_boost_info_ui.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(EventBoostInfoUI)

void EventBoostInfoUI::Awake() {
  UIBase::Awake();
  SetText(textKakeru.get(), Localize::LocalizeManager::Get("BATTLE_RESULT_REWARD_BOOST_KAKERU"));
}

}  // namespace TAVRO::SceneBattle::UI
