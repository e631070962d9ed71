#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Adv::Menu {

/// The paid-currency counter shown beside a priced choice, with a way to the shop to buy more.
class HaveMoney : public UIBase {
 public:
  /// When the shop opens over the story, and when the story comes back from it.
  Action<> OnShop;
  Action<> OnReturnAdv;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnClickShop();

  Ref<Text> textHaveMoney;
  OptionalRef<Button> buttonShop;
  int noctaCardCountOld = -1;
  FIELDS(HaveMoney, textHaveMoney, buttonShop)
};

}  // namespace TAVRO::Adv::Menu
