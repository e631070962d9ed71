#pragma once

#include "core/prelude.h"
#include "data/events/event_data.h"

namespace TAVRO::SceneWanderling {

/// Opens the event's top over the app; `closeAct` runs when it closes. Over the home the home
/// opens it, so that its own screens wait meanwhile; after a re-run's opening story the app was
/// loaded alone, and the top opens by itself.
Step OpenEventTop(Shared<Data::EventData> event, Action<> closeAct);

}  // namespace TAVRO::SceneWanderling
