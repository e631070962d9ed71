#include "wanderling/event_top_opener.h"

#include "events/entry.h"
#include "home/system/home_system.h"

namespace TAVRO::SceneWanderling {

Step OpenEventTop(Shared<Data::EventData> event, Action<> closeAct) {
  using SceneQuest::UI::Event::EventTopModalSetting;
  if (const auto home = Home::HomeSystem::Instance()) {
    co_await home->OpenEventTopModalProc(event, closeAct, false);
    co_return;
  }
  co_await EventTopModalSetting::CreateEventTopModal(
      event, nullptr, nullptr, nullptr, nullptr, closeAct,
      {EventTopModalSetting::Instance(), [] { EventTopModalSetting::UpdateBadgeInfo(); }}, nullptr,
      false, false);
}

}  // namespace TAVRO::SceneWanderling
