// The event top views over the home: opened from an event icon or by the home's entry, hidden
// while an app is shown and opened again when the home is back.
#include "content/sound/sound_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/events/event_data_manager.h"
#include "events/entry.h"
#include "home/system/home_system.h"

namespace TAVRO::Home {
namespace {

using SceneQuest::UI::Event::EventTopModalSetting;

bool InHome() { return OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneHomeNew; }

}  // namespace

bool HomeSystem::ViewEventList() {
  const auto system = Instance();
  return system && system->viewEventStatus.isOpenedEventList;
}

void HomeSystem::SetViewEventList(bool view) {
  if (const auto system = Instance()) system->viewEventStatus.isOpenedEventList = view;
}

bool HomeSystem::ViewEventTopView() {
  const auto system = Instance();
  return system && system->viewEventStatus.isOpenedEventTopView;
}

int HomeSystem::ViewEventID() {
  const auto system = Instance();
  return system ? system->viewEventStatus.openEventID : 0;
}

void HomeSystem::ResetViewEvent() {
  if (const auto system = Instance()) system->viewEventStatus.Reset();
  SetAnniversaryEventId(0);
}

void HomeSystem::_ViewEventOptionSetting(bool is_view) {
  if (InHome()) NoticeWidManager::SetEnable(!is_view);
}

Step HomeSystem::OpenEventTopModalProc(Shared<Data::EventData> event, Action<> closeAct,
                                       bool isFromAnniversary) {
  const bool inHome = InHome();
  if (inHome) {
    _ViewEventOptionSetting(true);
    StopLeavePlayReactionProc();
  }
  Sound::Manager::StopVoice();
  co_await EventTopModalSetting::CreateEventTopModal(
      event, nullptr, nullptr, nullptr, nullptr,
      {this,
       [this, inHome, closeAct] {
         if (inHome) OnCloseEventTop();
         if (closeAct) closeAct();
       }},
      {this, [] { EventTopModalSetting::UpdateBadgeInfo(); }},
      {this, &HomeSystem::ExecuteLauncherApp}, false, isFromAnniversary);
  // Until the event screens are built nothing opens, and the home goes on as before.
  if (!EventTopModalSetting::IsOpenEventTopModal()) {
    if (inHome) {
      _ViewEventOptionSetting(false);
      StartLeavePlayReactionProc();
    }
    co_return;
  }
  if (inHome) {
    viewEventStatus.isOpenedEventTopView = true;
    viewEventStatus.openEventID = event->Data->id;
  }
}

void HomeSystem::OnCloseEventTop() {
  viewEventStatus.isOpenedEventTopView = false;
  viewEventStatus.openEventID = 0;
  _ViewEventOptionSetting(false);
  StartLeavePlayReactionProc();
}

Step HomeSystem::_ViewEventSetting() {
  if (viewEventStatus.isOpenedEventTopView) {
    EventTopModalSetting::SetActiveEventTopModal(true);
    _ViewEventOptionSetting(true);
    co_return;
  }
  const int eventId = std::exchange(viewEventStatus.openEventID, 0);
  if (eventId == 0) co_return;
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  if (!event) co_return;
  co_await OpenEventTopModalProc(event, nullptr, false);
}

}  // namespace TAVRO::Home
