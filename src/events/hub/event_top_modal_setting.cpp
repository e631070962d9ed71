/*
 * Creates the event hub, keeps the one reference to it and takes it down again. Creation loads the
 * template, keeps the hub transparent until the screen behind it has been captured, then animates
 * it in; closing animates it out and destroys it. UI input is off during the opening, so the ways
 * out after that point switch it on again. The other calls are static shortcuts that look up the
 * current hub and do nothing, or return an empty answer, when there is none.
 */
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "home/entry.h"
#include "quest/map/modal_control.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(EventTopModalSetting)

namespace {

using OrbisUtil::Scene::SceneManager;
using Util::Sound::SePlayer;

constexpr std::string_view kTemplatePath = "Quest/Event/EventTopModal";

// Gives null for a missing hub as well as for a hub without the component; callers test the result
// before animating.
Ref<ModalControl::ModalControl> ControlOf(const Ref<EventTopModalUI>& hub) {
  return hub ? hub->GetComponent<ModalControl::ModalControl>() : nullptr;
}

}  // namespace

// Asks IsExistInstance first, so that a mere question about the hub never reaches for an owner
// that is not there.
Ref<EventTopModalUI> EventTopModalSetting::CurrentModalInstance() {
  return IsExistInstance() ? Ref<EventTopModalUI>(Instance()->eventTopModalUI) : nullptr;
}

bool EventTopModalSetting::IsOpenEventTopModal() {
  return static_cast<bool>(CurrentModalInstance());
}

// Stricter than IsOpenEventTopModal: a hub hidden by SetActiveEventTopModal(false) is open but not
// active.
bool EventTopModalSetting::IsActiveEventTopModal() {
  const Ref<EventTopModalUI> hub = CurrentModalInstance();
  return hub && hub->isActiveAndEnabled();
}

// Three answers: 0 without a hub or event, -1 for an event that has no row, and otherwise the
// event's id.
int EventTopModalSetting::NowOpenEventID() {
  const Ref<EventTopModalUI> hub = CurrentModalInstance();
  const auto event = hub ? hub->EventData() : nullptr;
  if (!event) return 0;
  return event->Data ? event->EventId() : -1;
}

Step EventTopModalSetting::CreateEventTopModal(
    Shared<Data::EventData> eventData, Action<> onCaptureBeforeEvent, Action<> onCaptureAfterEvent,
    Action<> /*onPromoButtonEvent*/, Action<> toHomeEvent, Action<> closeEvent, Action<> badgeEvent,
    Action<> launcherEvent, bool isFromQuestMap, bool isFromAnniversary) {
  // Started on the owner, so that the creation goes on, and input comes back, should the opener go.
  const Ref<EventTopModalSetting> owner = Instance();
  co_await owner->StartCoroutine(owner->_CreateEventTopModal(
      eventData, onCaptureBeforeEvent, onCaptureAfterEvent, toHomeEvent, closeEvent, badgeEvent,
      launcherEvent, isFromQuestMap, isFromAnniversary));
}

Step EventTopModalSetting::_CreateEventTopModal(Shared<Data::EventData> eventData,
                                                Action<> onCaptureBeforeEvent,
                                                Action<> onCaptureAfterEvent, Action<> toHomeEvent,
                                                Action<> closeEvent, Action<> badgeEvent,
                                                Action<> launcherEvent, bool isFromQuestMap,
                                                bool isFromAnniversary) {
  const Ref<GameObject> original = Resources::Load<GameObject>(kTemplatePath);
  if (!original) co_return;
  // The previous hub goes only once the template has been found, so a failed load leaves it
  // standing.
  DestroyModals();
  const Ref<GameObject> made = Instantiate(original);
  if (!made) co_return;
  EventSystemInstance::SetEnabled(false);
  const Ref<EventTopModalUI> hub = made->GetComponent<EventTopModalUI>();
  if (!hub) {
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  eventTopModalUI = hub;
  const Ref<ModalControl::ModalControl> control = ControlOf(hub);
  // The callback writes to this flag by reference. It lives in the coroutine's frame, which the
  // wait below holds until the flag is set or the hub is gone.
  bool captured = false;
  hub->SetActionDidCaptureTex({hub, [hub, &captured] {
                                 captured = true;
                                 hub->CanvasGroupAlpha(1);
                               }});
  // Invisible until the backdrop holds the screen behind it.
  hub->CanvasGroupAlpha(0);
  // Bound to this very hub and its control rather than to the current one, so a late close cannot
  // take down a hub opened afterwards.
  const Action<> close{
      this, [this, hub, control, closeEvent] { CloseEventTopModal(hub, control, closeEvent); }};
  hub->Initialize(eventData, close, toHomeEvent, badgeEvent, isFromQuestMap, isFromAnniversary);
  hub->SetLauncherEvent({kNoOwner, [launcherEvent] {
                           if (launcherEvent) launcherEvent();
                         }});
  SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  // Asked for only after the callback is registered and the hub made transparent: otherwise the
  // end of the capture could be missed, or the hub itself be in the picture.
  hub->Capture();
  co_await While([&] { return hub && !captured; });
  // A hub taken down before its capture came would leave UI input off for good.
  if (!hub) {
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  if (onCaptureBeforeEvent) onCaptureBeforeEvent();
  SetActiveLauncher(true);
  // Input is still off while the hub animates in; a hub without a control simply appears.
  if (control) co_await control->In();
  if (onCaptureAfterEvent) onCaptureAfterEvent();
  EventSystemInstance::SetEnabled(true);
  // Rule pages never seen open by themselves, on the owner so that hiding the hub keeps them.
  if (eventData && eventData->Data && eventData->Data->is_url_view == 0)
    StartCoroutine(hub->CreateEventRule());
}

// The closing runs on the owner, since the hub is destroyed at its end and could not carry the
// coroutine through.
void EventTopModalSetting::CloseEventTopModal(const Ref<EventTopModalUI>& hub,
                                              const Ref<ModalControl::ModalControl>& control,
                                              const Action<>& closeEvent) {
  StartCoroutine(CloseModal(hub, control, closeEvent));
}

// The opener's handler comes first, while the hub still exists; then the captured backdrop is
// released and the hub animates out.
Step EventTopModalSetting::CloseModal(Ref<EventTopModalUI> hub,
                                      Ref<ModalControl::ModalControl> control,
                                      Action<> closeEvent) {
  if (closeEvent) closeEvent();
  if (hub) hub->ReleaseCaptureTex();
  if (!control) {
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  SePlayer::PlaySE(Util::Sound::SeId::Select);
  SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  // The hub outlives its closing animation, and OnFinish then destroys it.
  co_await control->FinishNotDestroy({this, [this, hub] { OnFinish(hub); }});
}

void EventTopModalSetting::OnFinish(const Ref<EventTopModalUI>& hub) {
  // Comes before the test of the hub, so that input returns even if the hub was destroyed in the
  // meantime.
  EventSystemInstance::SetEnabled(true);
  if (!hub) return;
  Destroy(hub->gameObject());
  // The home keeps its quick-launch bar to itself.
  if (SceneManager::CurrentSceneId() != SceneId::SceneHomeNew) SetActiveLauncher(true);
}

void EventTopModalSetting::SetActiveLauncher(bool active) { Home::SetLauncherEnable(active); }

// Hides or shows the hub without closing it. Showing it also switches the launcher bar on; hiding
// leaves the bar as it is.
void EventTopModalSetting::SetActiveEventTopModal(bool flag) {
  const Ref<EventTopModalUI> hub = CurrentModalInstance();
  if (!hub) return;
  hub->SetActive(flag);
  if (flag) SetActiveLauncher(true);
}

void EventTopModalSetting::UpdateBadgeInfo() {
  if (const Ref<EventTopModalUI> hub = CurrentModalInstance()) hub->UpdateBadgeInfo();
}

void EventTopModalSetting::PauseUpdateEventRewardEndDateTime() {
  if (const Ref<EventTopModalUI> hub = CurrentModalInstance())
    hub->PauseUpdateEventRewardEndDateTime();
}

void EventTopModalSetting::ResumeUpdateEventRewardEndDateTime() {
  if (const Ref<EventTopModalUI> hub = CurrentModalInstance())
    hub->ResumeUpdateEventRewardEndDateTime();
}

void EventTopModalSetting::DestroyModals() {
  if (!IsExistInstance()) return;
  if (const Ref<EventTopModalUI> hub = CurrentModalInstance()) {
    // The reward dialog is instantiated on its own and not under the hub, so destroying the hub
    // would leave it on screen.
    if (const Ref<RewardConfirmModalUI> modal = hub->RewardConfirmModal())
      Destroy(modal->gameObject());
    Destroy(hub->gameObject());
  }
  // Cleared by hand, so that the lookups above find no hub from this moment on.
  Instance()->eventTopModalUI = nullptr;
}

// Goes through the hub's own close button, and so through the same close action as a tap by the
// player.
void EventTopModalSetting::CloseCurrent() {
  if (const Ref<EventTopModalUI> hub = CurrentModalInstance()) hub->Close();
}

}  // namespace TAVRO::SceneQuest::UI::Event
