#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Adv::Menu {

/// The paid-currency counter shown beside a priced choice.
class HaveMoney : public UIBase {
 protected:
  void Update() override;

 private:
  Ref<Text> textHaveMoney;
  int noctaCardCountOld = -1;
  FIELDS(HaveMoney, textHaveMoney)
};

}  // namespace TAVRO::Adv::Menu
