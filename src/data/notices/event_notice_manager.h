#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "data/events/event_data.h"

namespace TAVRO::Notice {

/// Raises a notice when an event enters its last day, and when a past event can be replayed.
class EventNoticeManager : public BehaviourSingleton<EventNoticeManager> {
 public:
  static void UpdateEventData(const Data::Rows<Data::EventData>& datas);
  static void Reset();
  static void PublishNotice(int event_id);
  static void RevivalCheck();

 private:
  void Update() override;
};

}  // namespace TAVRO::Notice
