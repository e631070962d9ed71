/*
 * Lets the home try to open the event top first, and opens the modal from here only when the home
 * reports that it did not; `closeAct` goes along either way.
 */
#include "wanderling/event_top_opener.h"

#include "events/entry.h"
#include "home/entry.h"

namespace TAVRO::SceneWanderling {

Step OpenEventTop(Shared<Data::EventData> event, Action<> closeAct) {
  using SceneQuest::UI::Event::EventTopModalSetting;
  if (co_await Home::OpenEventTopOverHome(event, closeAct)) co_return;
  co_await EventTopModalSetting::CreateEventTopModal(
      event, nullptr, nullptr, nullptr, nullptr, closeAct,
      {EventTopModalSetting::Instance(), [] { EventTopModalSetting::UpdateBadgeInfo(); }}, nullptr,
      false, false);
}

}  // namespace TAVRO::SceneWanderling
