#pragma once

#include "data/events/event_data.h"
#include "quest/ui/base_icon_ui.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
class BadgeNumIcon;
}

namespace TAVRO::SceneQuest::UI {

/// An event's button in the map's open event panel: its icon, title, remaining time and the hunt
/// rewards waiting. It counts the event's period down, then, for a hunt, watches the period in
/// which rewards can still be claimed, and hides when its watch ends. A tap opens the event's hub.
class EventButtonUI : public BaseIconUI {
 public:
  NESTED_ENUM(NowCheckDateType, END = 0, REWARD_END = 1)

  void Initialize(Shared<Data::EventData> event);
  void UpdateBadgeInfo();
  void LoadIconImage();
  void StartUpdateEventRewardEndTime();
  void OnButton();

 protected:
  void OnEnable() override;

 private:
  Step UpdateEventDateTime();
  Step UpdateEventRewardEndTime();
  bool HasEvent() const { return eventData && eventData->Data; }

  OptionalRef<Button> button;
  OptionalRef<Text> appNameText;
  OptionalRef<Image> icon;
  OptionalRef<Text> eventLimitText;
  OptionalRef<SceneHome::UI::MenuIcon::BadgeNumIcon> hantRewardCheckButtonBadge;
  FIELDS(EventButtonUI, button, appNameText, icon, eventLimitText, hantRewardCheckButtonBadge)

  Shared<Data::EventData> eventData;
  NowCheckDateType nowCheckDateType = NowCheckDateType::END;
};

/// An event's small icon in the map's folded event panel; it hides when the event's last period
/// ends.
class EventSmallIconUI : public BaseIconUI {
 public:
  void Initialize(Shared<Data::EventData> event);
  void LoadIconImage();

 protected:
  void OnEnable() override;

 private:
  Step UpdateEventDateTime();

  OptionalRef<Image> icon;
  FIELDS(EventSmallIconUI, icon)

  Shared<Data::EventData> eventData;
};

}  // namespace TAVRO::SceneQuest::UI
