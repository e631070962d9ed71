#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneHome::UI {

/// The phone's clock: weekday, month, day, the 24-hour time and the half of the day, by the
/// server's clock in the device's time zone. It redraws only when the minute has turned.
class DateTimeUI : public UIBase {
 public:
  Ref<Text> LabelHour() const { return labelHour; }
  Ref<Text> LabelMinute() const { return labelMinute; }
  Ref<Text> TimerColon() const { return timerColon; }
  Ref<Text> LabelDate() const { return labelDate; }

  void StartDateTimeCount();
  void StopDateTimeCount();

  /// "AM" up to 11:59, "PM" from noon.
  static std::string AmPm(const DateTime& local);

 protected:
  void Awake() override { StartDateTimeCount(); }
  void OnEnable() override { StartDateTimeCount(); }
  void OnDisable() override { StopDateTimeCount(); }
  void OnDestroy() override;

 private:
  Step UpdateDateTimeProc();
  void Show(const DateTime& local);

  OptionalRef<Text> labelHour;
  OptionalRef<Text> labelMinute;
  OptionalRef<Text> timerColon;
  OptionalRef<Text> labelDate;
  Coroutine dateTimeCountProc;
  DateTime resultTime;
  OptionalRef<Text> textWeek;
  OptionalRef<Text> textMonth;
  OptionalRef<Text> textDay;
  OptionalRef<Text> textTime;
  OptionalRef<Text> textAmPm;
  FIELDS(DateTimeUI, labelHour, labelMinute, timerColon, labelDate, textWeek, textMonth, textDay,
         textTime, textAmPm)
};

}  // namespace TAVRO::SceneHome::UI
