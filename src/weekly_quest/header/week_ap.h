#pragma once

#include "ui_common/header/currency_base.h"

namespace TAVRO::SceneWeekQuest::Header {

/// The weekly AP counter, "have/max": in the app's header and in the challenge-count dialog. It
/// counts to each new value over a second while it shows, and jumps to it while hidden.
class WeekAp : public Common::Header::CurrencyBase {
 public:
  void Init(int num);
  void UpdateHaveNum(int num);
  void SetHaveNum(int haveCount) override;

  int Total() const override { return oldNum; }
  bool IsAutoUpdateOfKind() const override { return false; }

 private:
  void StopCount();

  int oldNum = 0;
  Coroutine countAnimation;
};

}  // namespace TAVRO::SceneWeekQuest::Header
