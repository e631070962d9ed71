#pragma once

#include "core/ui/ui_base.h"
#include "platform/purchasing/store_product.h"

namespace TAVRO::Util::Purchasing {

/// The desktop store's own sheet, drawn over the game as a phone's store draws its own: what is
/// bought, at what price, and Buy or Cancel. The store charges only after Buy.
class StoreSheet : public UIBase {
 public:
  static constexpr std::string_view kPath = "Store/StoreSheet";

  /// Shows the sheet; `onAnswer` hears true for Buy, false for Cancel, the background or the back
  /// key, once, after the sheet is gone.
  static Ref<StoreSheet> Open(const StoreProduct& product, Action<bool> onAnswer);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Buy() { Answer(true); }
  void Cancel() { Answer(false); }
  void Answer(bool buy);

  Ref<Text> titleText;
  Ref<Text> priceText;
  Ref<Button> buyButton;
  Ref<Button> cancelButton;
  Ref<Button> shadeButton;
  FIELDS(StoreSheet, titleText, priceText, buyButton, cancelButton, shadeButton)

  Action<bool> onAnswer;
};

}  // namespace TAVRO::Util::Purchasing
