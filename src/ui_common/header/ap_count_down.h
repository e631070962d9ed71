#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {

/// The time to the next AP point, under the AP counter.
class ApCountDown : public UIBase {
 public:
  /// Nothing for 0 or less; "mm:ss" under an hour, else "hh:mm:ss".
  void SetRecoveryTime(double time);
  static std::string FormatRecoveryTime(double time);
  bool IsActive() const { return rootObj && rootObj->activeInHierarchy(); }
  Ref<GameObject> RootObj() const { return rootObj; }

 private:
  OptionalRef<GameObject> rootObj;
  OptionalRef<Text> textNumCountdown;
  FIELDS(ApCountDown, rootObj, textNumCountdown)
};

}  // namespace TAVRO::Common::Header
