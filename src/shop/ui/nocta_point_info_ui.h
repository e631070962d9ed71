#pragma once

#include <string_view>

#include "core/ui/ui_base.h"
#include "net/records/shop.h"

namespace TAVRO::Shop::UI {

/// How much of a pack's paid currency was bought with money and how much is free, as the law of a
/// store priced in yen asks. Hidden in any other store and for packs without paid currency.
class NoctaPointInfoUI : public UIBase {
 public:
  using Lineup = Network::Response::Shop::List::Lineup;

  struct RewardCount {
    int paid = 0;
    int free = 0;
  };

  void Set(const Shared<Lineup>& lineup);
  /// The paid and free amounts of the lineup's paid currency; rewards of other kinds, and currency
  /// without its debit-card row, count for neither.
  static RewardCount GetRewardCount(const Shared<Lineup>& lineup);

 private:
  /// One side, left hidden when it holds nothing.
  static void SetPointText(int count, const Ref<Text>& textTitle, const Ref<Text>& textNum,
                           std::string_view titleLabel);

  OptionalRef<Text> textCharge;
  OptionalRef<Text> textChargeNum;
  OptionalRef<Text> textFree;
  OptionalRef<Text> textFreeNum;
  FIELDS(NoctaPointInfoUI, textCharge, textChargeNum, textFree, textFreeNum)
};

}  // namespace TAVRO::Shop::UI
