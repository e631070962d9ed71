#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneBattle::UI {

/// The caption and rate of an event's point boost, the rate behind its multiplication sign.
class EventBoostInfoUI : public UIBase {
 public:
  void SetInfo(std::string caption, std::string rate) {
    SetText(textInfo.get(), std::move(caption));
    SetText(textBoostNum.get(), std::move(rate));
  }

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textInfo;
  OptionalRef<Text> textBoostNum;
  OptionalRef<Text> textKakeru;
  FIELDS(EventBoostInfoUI, textInfo, textBoostNum, textKakeru)
};

}  // namespace TAVRO::SceneBattle::UI
