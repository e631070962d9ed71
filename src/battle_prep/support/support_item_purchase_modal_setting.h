#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

class SupportItemPurchaseModalUI;

/// Opens the glow-stick purchase dialog from the glow-stick choice.
class SupportItemPurchaseModalSetting : public UIBase {
 public:
  /// `updateHaveNumEvent` refreshes the choice's held counts after a purchase.
  Step CreateSupportItemPurchaseModal(Action<> updateHaveNumEvent);

 private:
  OptionalRef<GameObject> supportItemPurchaseModalTemplate;
  Ref<SupportItemPurchaseModalUI> supportItemPurchaseModalUI;
  FIELDS(SupportItemPurchaseModalSetting, supportItemPurchaseModalTemplate)
};

}  // namespace TAVRO::SceneQuest::UI
