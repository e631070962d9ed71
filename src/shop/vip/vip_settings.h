#pragma once

#include "data/shop/shop_data_manager.h"

namespace TAVRO::Shop::Vip {

/// What the VIP page shows: the monthly course on offer and where the player stands with its free
/// trial. Read again from the shop store by every Update.
class VipSettings {
 public:
  void Init() { Update(); }
  void Update();

  const Shared<Data::LineupData>& MonthlySubscriptionData() const {
    return monthlySubscriptionData;
  }
  Network::SubscriptionFreeStatus Status() const { return status; }

 private:
  void UpdateSubscriptionData();
  void UpdateFreeStatus();

  Shared<Data::LineupData> monthlySubscriptionData;
  Network::SubscriptionFreeStatus status = Network::SubscriptionFreeStatus::After;
};

}  // namespace TAVRO::Shop::Vip
