/*
 * Connects the header's widgets to the scene's back and home actions, shows both currency counters
 * and ties the currency buttons to the greetings.
 */
#include "birthday/ui/header_ui.h"

#include "birthday/emote_chara/character_manager.h"
#include "ui_common/header/header_common.h"

namespace TAVRO::SceneBirthday::UI {
namespace {

using Common::Header::CurrencyType;
using EmoteChara::CharacterManager;

}  // namespace

COMPONENT(::TAVRO::SceneBirthday::UI::HeaderUI)

void HeaderUI::Init(Action<> onBackButton, Action<> onHomeButton) {
  SetButtonListener(backScreenButton, std::move(onBackButton));
  // The back button works without the common header; all that follows needs it.
  if (!headerCommon) return;
  headerCommon->SetHomeButton(std::move(onHomeButton), true);
  headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
  headerCommon->SetCurrencyVisible(CurrencyType::Virtual, true);
  // The shop and the coin supply open over the greetings, which wait for them.
  const Action<> stop{kNoOwner, [] { CharacterManager::StopPlayCharaActionAndWords(); }};
  headerCommon->OnBillingPlusButton = stop;
  headerCommon->OnVirtualPlusButton = stop;
  // The counterpart of the stop above: the end of the supply sets the greetings going again.
  headerCommon->OnVirtualSupplyFinished = {
      kNoOwner, [] { CharacterManager::StartPlayCharaActionAndWords(); }};
}

}  // namespace TAVRO::SceneBirthday::UI
