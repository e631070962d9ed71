#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneBattle::UI {

/// The caption and rate of an event's point boost.
class EventBoostInfoUI : public UIBase {
 public:
  void SetInfo(std::string caption, std::string rate) {
    SetText(textInfo.get(), std::move(caption));
    SetText(textBoostNum.get(), std::move(rate));
  }

 private:
  OptionalRef<Text> textInfo;
  OptionalRef<Text> textBoostNum;
  FIELDS(EventBoostInfoUI, textInfo, textBoostNum)
};

}  // namespace TAVRO::SceneBattle::UI
