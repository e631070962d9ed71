// The event top views over the home: opened from an event icon or by the home's entry, hidden
// while an app is shown and opened again when the home is back.
#include "content/sound/sound_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/events/event_data_manager.h"
#include "events/entry.h"
#include "home/entry.h"
#include "home/events/event_list_ui.h"
#include "home/icons/app_menu_manager.h"
#include "home/launcher/launcher.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"

namespace TAVRO::SceneHome {
namespace {

using UI::AppMenuManager;
using UI::HomeUI;
using UI::EventList::EventListUI;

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
  const Action<> beforeCapture =
      inHome ? Action<>{this, &HomeSystem::HideHomeForEventTop} : nullptr;
  co_await EventTopModalSetting::CreateEventTopModal(
      event, beforeCapture, nullptr, nullptr, nullptr,
      {this,
       [this, inHome, closeAct] {
         if (inHome) OnCloseEventTop();
         if (closeAct) closeAct();
       }},
      {this,
       [inHome] {
         if (!inHome) return;
         if (const auto list = EventListUI::Instance()) list->UpdateView();
         AppMenuManager::UpdateView({});
       }},
      {this, &HomeSystem::ExecuteLauncherApp}, false, isFromAnniversary);
  // A hub that could not be built opens nothing: marked as shown, it would keep the notice
  // widget off and the character silent until the home is left.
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

void HomeSystem::HideHomeForEventTop() {
  ShowHomeCanvases(false);
  if (viewEventStatus.isOpenedEventList) EventListUI::CloseViewImmediate();
}

void HomeSystem::ShowHomeCanvases(bool shown) {
  using Canvas = HomeUI::CanvasNumber;
  for (const Canvas canvas : {Canvas::CHARA, Canvas::BG, Canvas::UPPER_TAB, Canvas::UI})
    homeUI->SetActiveCanvas(canvas, shown);
}

void HomeSystem::OnCloseEventTop() {
  viewEventStatus.isOpenedEventTopView = false;
  viewEventStatus.openEventID = 0;
  _ViewEventOptionSetting(false);
  Launcher::Launcher::SetEnable(false);
  ShowHomeCanvases(true);
  if (viewEventStatus.isOpenedEventList) EventListUI::OpenViewImmediate();
  HomeUI::AgainSetBackGroundEffectTexture();
  StartLeavePlayReactionProc();
}

Step HomeSystem::_ViewEventSetting() {
  if (viewEventStatus.isOpenedEventTopView) {
    EventTopModalSetting::SetActiveEventTopModal(true);
    _ViewEventOptionSetting(true);
    co_return;
  }
  const int eventId = viewEventStatus.openEventID;
  if (eventId == 0) co_return;
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  // An event the store lacks shows no view, so the notice widget is left on for the home.
  if (!event) co_return;
  // The anniversary that led here opens again once the event's view is closed.
  const int anniversary = AnniversaryEventId();
  SetAnniversaryEventId(0);
  const Action<> reopen = {this, [anniversary] { OpenAnniversary(anniversary); }};
  co_await OpenEventTopModalProc(event, reopen, anniversary != 0);
}

}  // namespace TAVRO::SceneHome
