#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {

/// The time to the next AP point, under the AP counter.
class ApCountDown : public UIBase {
 public:
  /// Nothing for 0 or less; "mm:ss" under an hour, else "hh:mm:ss".
  void SetRecoveryTime(double time);
  static std::string FormatRecoveryTime(double time);
  /// The root is switched on, whether or not what holds it shows.
  bool IsActive() const { return rootObj && rootObj->activeSelf(); }
  Ref<GameObject> RootObj() const { return rootObj; }

 private:
  OptionalRef<GameObject> rootObj;
  OptionalRef<Text> textNumCountdown;
  FIELDS(ApCountDown, rootObj, textNumCountdown)
};

}  // namespace TAVRO::Common::Header
