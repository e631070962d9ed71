#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Shop {
namespace Vip {
class VipPurchaseViewController;
}

/// The shop's VIP tab: the VIP page, built when the shop offers the course.
class VipViewController : public UIBase {
 public:
  void Init();
  /// Asks for the shop list again first when the player's course has run out.
  void UpdateView();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step UpdateViewProc();

  OptionalRef<Transform> parentTrans;
  OptionalRef<GameObject> pagePrefab;
  OptionalRef<GameObject> dummy;
  FIELDS(VipViewController, parentTrans, pagePrefab, dummy)

  Ref<Vip::VipPurchaseViewController> controller;
};

}  // namespace TAVRO::Shop
