#pragma once

#include <vector>

#include "net/master/master_sale.h"
#include "net/records/sale.h"
#include "quest/ui/base_icon_ui.h"

namespace TAVRO::SceneQuest::UI {

/// A time-limited sale on the map: its home icon's picture and title and the time it has left.
/// A tap opens the sale's dialog or the shop's special tab, as the sale's icon type says.
class SaleButtonUI : public BaseIconUI {
 public:
  void Initialize_Sale(DateTime endTime, Shared<Network::Response::MasterSale::List> masterSale,
                       Shared<Network::Response::Sale::List> sale);
  void OnButton_Sale();

 protected:
  void OnEnable() override;

 private:
  void Initialize_Common(DateTime end, int eventID);
  Step UpdateSaleDateTime();
  Step OpenSaleModal();

  OptionalRef<Button> button;
  OptionalRef<Text> appNameText;
  OptionalRef<Image> icon;
  OptionalRef<Text> eventLimitText;
  FIELDS(SaleButtonUI, button, appNameText, icon, eventLimitText)

  Shared<Network::Response::MasterSale::List> masterSale;
  Shared<Network::Response::Sale::List> sale;
};

/// Up to two icons for the sales that the last chapter reply lists.
class SaleControlUI : public UIBase {
 public:
  static constexpr int MaxIconCreateNum = 2;

  void Initialize();
  void ClearIcons();

 private:
  OptionalRef<GameObject> saleIconTemplate;
  FIELDS(SaleControlUI, saleIconTemplate)

  std::vector<Ref<SaleButtonUI>> campaignButtonUIs;
};

}  // namespace TAVRO::SceneQuest::UI
