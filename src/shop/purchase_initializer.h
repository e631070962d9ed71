#pragma once

#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "net/records/shop.h"

namespace TAVRO::Shop {

/// Keeps the store purchasing service set up with the shop's store products. One set-up runs at
/// a time; a request made meanwhile is dropped, and who needs the fresh products waits while
/// IsInitializing.
class PurchaseInitializer : public BehaviourSingleton<PurchaseInitializer> {
 public:
  using Lineups = std::vector<Shared<Network::Response::Shop::List::Lineup>>;

  /// Without lineups it asks the server for the shop list first; from the title it also tells
  /// the server whether the store sells in yen.
  static void InitPurhcase(std::optional<Lineups> lineups, bool isSimpleLoading, bool isTitle);
  static bool IsInitializing();
  static void Reset();
  /// Some store product is priced in yen.
  static bool IsJpy();

 private:
  static Step _InitPurchase(std::optional<Lineups> lineups, bool isSimpleLoading, bool isTitle);

  Coroutine coInitPurchase;
};

}  // namespace TAVRO::Shop
