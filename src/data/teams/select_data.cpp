#include "data/teams/select_data.h"

#include <algorithm>

namespace TAVRO::Data {

void SelectData::Set(int cardId, int power, int charaId) {
  const Pick offered{cardId, power, charaId};
  if (centerCharaId_ != 0 && charaId == centerCharaId_) {
    if (power > center_.power) center_ = offered;
    return;
  }
  const auto rival = std::ranges::find(ranking_, charaId, &Pick::charaId);
  if (charaId != 0 && rival != ranking_.end()) {
    if (rival->power >= power) return;
    ranking_.erase(rival);
  }
  ranking_.insert(std::ranges::upper_bound(ranking_, power, std::greater(), &Pick::power), offered);
  if (std::ssize(ranking_) > places_) ranking_.pop_back();
}

std::vector<int> SelectData::GetNoList() const {
  std::vector<int> cardIds;
  if (centerCharaId_ != 0) cardIds.push_back(center_.cardId);
  for (const Pick& pick : ranking_) cardIds.push_back(pick.cardId);
  cardIds.resize(places_);
  return cardIds;
}

}  // namespace TAVRO::Data
