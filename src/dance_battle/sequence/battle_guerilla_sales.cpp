#include "dance_battle/sequence/battle_guerilla_sales.h"

#include "dance_battle/entry.h"
#include "data/quests/scene_option.h"
#include "data/shop/guerilla_sale_data_manager.h"
#include "shop/entry.h"

namespace TAVRO::SceneBattle::Sequence {

using Network::SaleType;

void BattleGuerillaSales::HandOver(const Shared<Network::Response::GuerillaSale>& record) {
  if (!record) return;
  SceneOption::GuerillaSales forMap;
  SceneOption::GuerillaSales forBattle;
  for (const auto& sale : Data::GuerillaSaleDataManager::All()) {
    // The lists hold each offer's data: an offer without it would stand in the map's list as
    // nothing, which its offer dialog would read.
    if (!sale || !sale->Data || !sale->MasterData()) continue;
    const int type = sale->SaleType();
    if (type == ToInt(SaleType::GuerillaAp)) {
      forMap.Add(sale->Data);
    } else if (type != ToInt(SaleType::Normal)) {
      forBattle.Add(sale->Data);
    }
  }
  SceneQuest::Option().SetGuerillaSales(forMap);
  CurrentOption().SetGuerillaSales(forBattle);
}

Step BattleGuerillaSales::Offer() {
  const auto& sales = CurrentOption().guerillaSales;
  if (sales.empty()) co_return;
  std::vector<int> saleIds;
  for (const auto& sale : sales) saleIds.push_back(sale->sale_id);
  co_await Sale::GuerillaSaleController::Execute(std::move(saleIds));
  CurrentOption().ResetGuerillaSales();
}

}  // namespace TAVRO::SceneBattle::Sequence
