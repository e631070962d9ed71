/*
 * Runs the app scene around the re-run list. Both ways in, Prepare and Restore, fetch the list
 * first, open an event top if the option asks for it, and only then build the screen. The fetched
 * rows arrive through the response cache rather than as a return value, so that order matters.
 * RestoreState packs the selected event and year into the state type that Restore looks for.
 * Interrput and Resume hide and show the same parts, and Resume also refreshes the shown panel.
 */
#include "core/time/game_timer.h"
#include "dance_battle/entry.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/events/event_data_manager.h"
#include "events/entry.h"
#include "home/entry.h"
#include "wanderling/confirm/wanderling_confirm_modal.h"
#include "wanderling/entry.h"
#include "wanderling/event_top_opener.h"
#include "wanderling/list/wanderling_header_view_controller.h"
#include "wanderling/list/wanderling_ui.h"
#include "wanderling/wanderling_api_manager.h"

namespace TAVRO::SceneWanderling {

COMPONENT(::TAVRO::SceneWanderling::SceneWanderling)

std::string SceneWanderling::BgmPath() const {
  return Data::DressupSetManager::GetBgmPathByHomeChara();
}

// Without a screen the saved event id is 0, the value a screen holds before its first selection.
Shared<SceneHome::RestoreSceneStateBase> SceneWanderling::RestoreState() {
  auto state = MakeShared<RestoreSceneStateWanderling>();
  state->option = MakeShared<Option>();
  state->option->selectEventId = wanderlingUI ? wanderlingUI->selectEventId() : 0;
  state->option->selectYear = year();
  return state;
}

void SceneWanderling::SetHeader() {
  headerViewController->SetTop();
  headerViewController->OnHome = {this, &SceneWanderling::ReturnHome};
  headerViewController->OnPrevApp = {this, &SceneWanderling::ReturnApp};
}

void SceneWanderling::InitList() {
  const Ref<WanderlingConfirmModal> modal = wanderlingConfirmModal;
  wanderlingUI->Init({modal, &WanderlingConfirmModal::Init},
                     {modal, &WanderlingConfirmModal::SetYear});
}

Step SceneWanderling::Prepare() {
  const Ref<SceneWanderling> self = this;
  SetHeader();
  // Drops a leftover quest option, so that a later Restore doesn't take it for its own.
  eventTopGoQuestOption() = nullptr;
  co_await WanderlingApiManager::RevivalList(false);
  // The scene can be gone after a wait, so self is tested before its members are touched again.
  if (!self) co_return;
  Home::SetLauncherEnable(true);
  // The flag is cleared before the wait, so one request opens the event top once.
  if (std::exchange(option().openEventTop, false)) co_await GoEvent(option().selectEventId);
  if (!self) co_return;
  InitList();
  // Comes after InitList, so Init still runs with is_new at 0 in these rows.
  MarkNewRevivals();
}

void SceneWanderling::MarkNewRevivals() {
  std::vector<int> ids;
  const DateTime now = App::GameTimer::Now();
  for (const auto& row : CachedRevivalRows()) {
    // Skips rows already marked and re-runs still ahead: one opening at 12:00 is passed over at
    // 11:59 and taken from 12:00 on.
    if (!row || row->is_new != 0 || row->RevivalDatetime() > now) continue;
    row->is_new = 1;
    ids.push_back(row->event_id);
  }
  // Nobody waits for it: the player is on the list already.
  if (!ids.empty()) StartCoroutine(WanderlingApiManager::EventSelectRevival(std::move(ids)));
}

Step SceneWanderling::Restore(Shared<SceneHome::RestoreSceneStateBase> state) {
  const Ref<SceneWanderling> self = this;
  Home::SetLauncherEnable(true);
  auto restored = state.As<RestoreSceneStateWanderling>();
  // A state of another type, or one without an option, falls back to a default option.
  if (!restored || !restored->option) {
    restored = MakeShared<RestoreSceneStateWanderling>();
    restored->option = MakeShared<Option>();
  }
  // A waiting quest option outranks the saved one and is used once.
  if (eventTopGoQuestOption()) restored->option = eventTopGoQuestOption();
  eventTopGoQuestOption() = nullptr;
  SetHeader();
  co_await WanderlingApiManager::RevivalList(false);
  if (!self) co_return;
  if (std::exchange(restored->option->openEventTop, false))
    co_await GoEvent(restored->option->selectEventId);
  if (!self) co_return;
  InitList();
  // The base gets the state as adjusted above, not the argument.
  co_await AppSceneBase::Restore(restored);
}

Step SceneWanderling::Interrput() {
  SetEnable(camera, false);
  SetActive(wanderlingUI, false);
  SceneQuest::UI::Event::EventTopModalSetting::SetActiveEventTopModal(false);
  co_await AppSceneBase::Interrput();
}

Step SceneWanderling::Resume() {
  const Ref<SceneWanderling> self = this;
  SetEnable(camera, true);
  SetActive(wanderlingUI, true);
  SceneQuest::UI::Event::EventTopModalSetting::SetActiveEventTopModal(true);
  co_await AppSceneBase::Resume();
  if (self) wanderlingUI->Reload();
}

Step SceneWanderling::GoEvent(int eventID) {
  const auto event = Data::EventDataManager::GetByEventID(eventID);
  // An id without event data opens nothing, and the caller carries on.
  if (!event) co_return;
  co_await OpenEventTop(event, {wanderlingUI, &WanderlingUI::Reload});
}

void SceneWanderling::ReturnHome() {
  SceneBattle::CurrentOption().isBackBtnQuest = false;
  SetReturnHome();
}

}  // namespace TAVRO::SceneWanderling
