/*
 * Sets up the event hub's header and decides where its back button leads. Initialize stores the
 * caller's callbacks and origin flags, and SetBackAction turns these, the current scene and the
 * shared boot options into one label and one action. The same BackAction serves the button and the
 * back key; OnEnable and OnDisable take and release the key as the header is shown and hidden.
 * Leaving goes through closeEvent, through toHomeEvent and a scene change, or through a flag in
 * the shared options.
 */
#include "events/hub/event_top_header_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/quests/scene_option.h"
#include "events/entry.h"
#include "home/entry.h"
#include "shop/entry.h"
#include "ui_common/header/header_common.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(EventTopHeaderUI)

namespace {

using Common::Header::CurrencyType;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using SceneHome::App::AppSceneManager;

}  // namespace

void EventTopHeaderUI::Initialize(Action<> close, Action<> toHome, bool fromQuestMap,
                                  bool fromAnniversary) {
  closeEvent = std::move(close);
  toHomeEvent = std::move(toHome);
  isFromQuestMap = fromQuestMap;
  isFromAnniversary = fromAnniversary;
  if (headerCommon) {
    // The hub's header counts the two currencies; the shared header's AP counter is not its.
    headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
    headerCommon->SetCurrencyVisible(CurrencyType::Virtual, true);
    headerCommon->SetCurrencyVisible(CurrencyType::AP, false);
    // The reward-term dialog waits while the player is buying coins, so it cannot close the hub
    // under the purchase.
    headerCommon->OnVirtualPlusButton = {
        this, [] { EventTopModalSetting::PauseUpdateEventRewardEndDateTime(); }};
    headerCommon->OnVirtualSupplyFinished = {
        this, [] {
          EventTopModalSetting::SetActiveLauncher(true);
          EventTopModalSetting::ResumeUpdateEventRewardEndDateTime();
        }};
    headerCommon->OnBillingPlusButton = {this, [] { Shop::SceneShop::IsFromEvent = true; }};
    headerCommon->isEventTop = true;
  }
  SetText(titleText.get(), LocalizeManager::Get("EVENT_TOP_TITLE"));
  // Needs the two origin flags set above. The key is registered here as well as in OnEnable,
  // because BackAction is still empty if the header was enabled before this call.
  SetBackAction();
  if (BackAction) BackButtonManager::SetBackAction(BackAction);
  SetButtonListener(homeButton.get(), {this, &EventTopHeaderUI::backHome});
  SetActive(homeButton.get(), true);
}

void EventTopHeaderUI::SetBackAction() {
  auto& boot = Option().eventTopModalBootInfo;
  const SceneId scene = SceneManager::CurrentSceneId();
  // boot refers to the shared options, so the cleared flag stays cleared. Without this, a flag
  // left from an earlier visit would win over the home screen's own case below.
  if (isFromQuestMap || scene == SceneId::SceneHomeNew) boot.isFromHowToGetCard = false;
  const Action<> close{this, &EventTopHeaderUI::OnCloseButton};
  const Action<> home{this, &EventTopHeaderUI::backHome};
  const std::string prevApp = AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneQuest);
  std::string label;
  Action<> action;
  // The first case that holds decides.
  if (isFromQuestMap) {
    label = LocalizeManager::Get("HOME_APP_QUEST");
    action = close;
  } else if (boot.isFromHowToGetCard) {
    label = prevApp;
    action = {this, &EventTopHeaderUI::LoadPrevAppScene};
  } else if (boot.isFromLauncher) {
    // Tested before the scenes: a hub opened from the launcher on the home screen runs the home
    // action, not a plain close.
    label = LocalizeManager::Get("COMMON_HOME");
    action = home;
  } else if (scene == SceneId::SceneHomeNew) {
    label = LocalizeManager::Get(isFromAnniversary ? "HOME_APP_ANNIVERSARY" : "COMMON_HOME");
    action = close;
  } else if (scene == SceneId::SceneQuest && Option().IsToPromo()) {
    label = LocalizeManager::Get("HOME_APP_QUEST");
    action = close;
  } else if (scene == SceneId::SceneQuest) {
    // The label names the app visited before the quest scene. If that was the home screen, the
    // action loads home; otherwise it only closes the hub.
    label = prevApp;
    action =
        AppSceneManager::PrevSceneID(SceneId::SceneQuest) == SceneId::SceneHomeNew ? home : close;
  } else if (scene == SceneId::SceneWanderling) {
    label = LocalizeManager::Get("HOME_APP_WANDERLING");
    action = close;
  }
  // When no case holds, the button and BackAction keep what they had, while the label becomes
  // empty.
  if (action) {
    BackAction = action;
    SetButtonListener(backAppButton.get(), action);
  }
  SetText(backAppButtonText.get(), label);
}

void EventTopHeaderUI::OnCloseButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
  // Input goes off before the callback, so that a second tap cannot start the close again.
  EventSystemInstance::SetEnabled(false);
  if (closeEvent) closeEvent();
}

Step EventTopHeaderUI::OnHomeButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  EventSystemInstance::SetEnabled(false);
  if (toHomeEvent) toHomeEvent();
  // Awaited before the home scene is started, so the scene change does not begin until this
  // loading step is through.
  co_await Common::Loading::LoadingManager::SetScreenCaptureLoading(false);
  Home::PlayHomeScene(false, false, false, 0);
}

// Only raises a flag in the shared options; unlike the other two ways out, it plays no sound,
// leaves input on and calls no callback.
void EventTopHeaderUI::LoadPrevAppScene() { Option().isBackPrevScene = true; }

// True is the usable state: the header is visible, takes taps and has its buttons enabled. False
// makes it transparent, lets taps through to what lies beneath and disables both buttons, but the
// back key stays registered.
void EventTopHeaderUI::SetTouchBlockRaycast(bool flag) {
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = flag;
    canvasGroup->alpha = flag ? 1 : 0;
  }
  SetButtonInteractable(backAppButton.get(), flag);
  SetButtonInteractable(homeButton.get(), flag);
}

void EventTopHeaderUI::OnEnable() {
  UIBase::OnEnable();
  // Hidden under another app, the hub gave up the back key; back on top, it closes the hub again
  // rather than acting on the screen beneath.
  if (BackAction) BackButtonManager::SetBackAction(BackAction);
}

void EventTopHeaderUI::OnDisable() {
  // Passes the very action that was registered, so BackAction must not change between registering
  // and this call without being registered anew, as Initialize does.
  if (BackAction) BackButtonManager::DelItemBackAction(BackAction);
  UIBase::OnDisable();
}

}  // namespace TAVRO::SceneQuest::UI::Event
