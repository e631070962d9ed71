#pragma once

#include "data/items/item_data_manager.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Option::Modal {

/// How much paid currency and in-game money the player holds, each split into what was bought
/// and what was given. The values are read once, when the dialog is made; it destroys itself when
/// closed.
class ModalNoctaPoint : public TAVRO::Modal::ModalBase {
 public:
  Step Close() override;

  /// Sums over the items' server rows; 0 for none.
  static int GetPaidCount(const Data::Rows<Data::ItemData>& items);
  static int GetFreeCount(const Data::Rows<Data::ItemData>& items);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClose();

  OptionalRef<Text> textTitle;
  OptionalRef<Text> textInformation;
  OptionalRef<Text> textTotalPoint;
  OptionalRef<Text> textTotalTitle;
  OptionalRef<Text> textChargePoint;
  OptionalRef<Text> textChargeTitle;
  OptionalRef<Text> textFreePoint;
  OptionalRef<Text> textFreeTitle;
  OptionalRef<Text> textTotalPointCoin;
  OptionalRef<Text> textTotalTitleCoin;
  OptionalRef<Text> textChargePointCoin;
  OptionalRef<Text> textChargeTitleCoin;
  OptionalRef<Text> textFreePointCoin;
  OptionalRef<Text> textFreeTitleCoin;
  OptionalRef<TAVRO::Modal::Button> buttonClose;
  FIELDS(ModalNoctaPoint, textTitle, textInformation, textTotalPoint, textTotalTitle,
         textChargePoint, textChargeTitle, textFreePoint, textFreeTitle, textTotalPointCoin,
         textTotalTitleCoin, textChargePointCoin, textChargeTitleCoin, textFreePointCoin,
         textFreeTitleCoin, buttonClose)

  Action<> closeAction;
  bool bClosing = false;
};

}  // namespace TAVRO::Option::Modal
