#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "net/master/master_shop.h"
#include "net/records/shop.h"

namespace TAVRO::Shop::UI {
class ProductUI;
}

namespace TAVRO::SceneQuest::UI {

/// One pack of glow sticks in the purchase dialog: a shop product card that trades paid currency
/// for the pack, marked for the character chosen or for everyone.
class CyalumeInPurchaseUI : public UIBase {
 public:
  using Lineup = Network::Response::Shop::List::Lineup;
  using MasterLineup = Network::Response::MasterShop::List::Lineup;

  void Initialize(Shared<Lineup> lineup, Shared<MasterLineup> lineupMaster,
                  Action<> updateHaveNumEvent);
  void UpdateHaveNum();
  /// The paid currency the player lacks for `difference`.
  void SupplyItem(int difference);

  /// Set by the dialog after Initialize: it locks itself while a purchase runs.
  Action<> beforePurchaseEvent;
  Action<> afterPurchaseEvent;

  int LineupID() const { return lineupID; }

 private:
  void OnButton();
  Step TradeCyalume();
  Step Shortage(int difference);
  void MarkCharacter(int itemId);

  OptionalRef<Shop::UI::ProductUI> productUI;
  OptionalRef<GameObject> charaObj;
  OptionalRef<GameObject> mark_ALL;
  std::string buyItemName;
  int buyNum = 0;
  int lineupID = 0;
  int consumeNum = 0;
  Action<> updateHaveNumEvent;
  FIELDS(CyalumeInPurchaseUI, productUI, charaObj, mark_ALL)
};

}  // namespace TAVRO::SceneQuest::UI
