/*
 * Presents a featured card through one neutral interface, read from its master row, and works out
 * where the card can be obtained. The two concrete constructors look up a level-1 view of the card
 * and hand it with the row to the shared base, which stores both and then collects the sources
 * once. The property getters read the stored row on each call, while the choice of a source works
 * on the list gathered at construction.
 */
#include "home/pickup/card_data.h"

#include "data/cards/card_data_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Modal::Pickup {

using Network::TaAccessType;
using Network::TaTargetType;
using Network::TreeRewardType;
using Network::Response::TargetAccess;

namespace {

// Appends without clearing, so that one list can gather the sources of several targets in call
// order. Null sources are dropped here, which lets the code that reads the list dereference its
// entries unchecked.
void AppendSources(std::vector<Shared<ICardData::Source>>& sources,
                   const TargetAccess& targetAccess, TaTargetType type, int id) {
  for (const auto& target : targetAccess.target) {
    if (!target || !Network::Response::Holds(target->target_type, type) || target->id != id)
      continue;
    for (const auto& source : target->access) {
      if (source) sources.push_back(source);
    }
  }
}

Shared<ICardData::Source> FirstHuntOrFirst(const std::vector<Shared<ICardData::Source>>& sources) {
  for (const auto& source : sources) {
    if (Network::Response::Holds(source->access_type, TaAccessType::Hunt)) return source;
  }
  return sources.empty() ? nullptr : sources.front();
}

}  // namespace

// With an unable hunt followed by an able source of another type, `able` holds just the second,
// which is returned. Only when `able` is empty does the full list count, and then the unable hunt
// would win.
Shared<ICardData::Source> ICardData::Access() const {
  std::vector<Shared<Source>> able;
  std::ranges::copy_if(accesses, std::back_inserter(able),
                       [](const Shared<Source>& source) { return source->is_able != 0; });
  return FirstHuntOrFirst(able.empty() ? accesses : able);
}

bool ICardData::IsTreeReward(TreeRewardType type) const { return !GetTreeRewards(type).empty(); }

// Filters a freshly built copy, so erasing from it leaves the master row as it was.
std::vector<TreeReward> ICardData::GetTreeRewards(TreeRewardType type) const {
  std::vector<TreeReward> rewards = TreeRewards();
  std::erase_if(rewards, [type](const TreeReward& reward) { return reward.type != type; });
  return rewards;
}

void ICardData::SetAccess(int cardId, const Shared<TargetAccess>& targetAccess) {
  // Cleared before the null check, so that a missing table leaves no sources of an earlier call
  // behind.
  accesses.clear();
  if (!targetAccess) return;
  AppendSources(accesses, *targetAccess, TaTargetType::Card, cardId);
  // A fragment is tied to the card by `card_id`, but the access table lists it as an item, under
  // its `item_id`.
  for (const auto& fragment : Network::ResponseCache::Tables().master_fragment.list) {
    if (fragment && fragment->card_id == cardId)
      AppendSources(accesses, *targetAccess, TaTargetType::Item, fragment->item_id);
  }
}

std::string ICardData::ToString() const {
  return fmt::format(
      "id={0}, code={1}, name={2}, sin={3}, rarity={4}, anime={5}, image_no={6}, "
      "cutin={7}",
      CardId(), CardCode(), CardName(), Attribute(), Rarity(), IsAnime(), BattleImageNo(),
      CutinCode());
}

MasterCardEntry::MasterCardEntry(Shared<Network::Response::MasterCard> masterRow,
                                 Shared<Data::CardData> levelOneView,
                                 const Shared<TargetAccess>& targetAccess, int movieStillType)
    : ICardData(movieStillType), master(std::move(masterRow)), view(std::move(levelOneView)) {
  // The row is already in its member here, which the CardId() call relies on; it would give 0
  // otherwise.
  SetAccess(CardId(), targetAccess);
}

int MasterCardEntry::CardId() const { return master ? master->card_id : 0; }
std::string MasterCardEntry::CardCode() const { return master ? master->card_code : ""; }
std::string MasterCardEntry::CardName() const { return master ? master->card_name : ""; }
// The sin comes from the view and not from the row, so it is 0 as well when no view was found.
int MasterCardEntry::Attribute() const { return master && view ? view->GoodSin() : 0; }
int MasterCardEntry::Rarity() const { return master ? master->rarity : 0; }
int MasterCardEntry::BattleImageNo() const { return master ? master->battle_image_no : 0; }
std::string MasterCardEntry::CutinCode() const { return master ? master->skill_card_code : ""; }
std::string MasterCardEntry::BattleImageName() const {
  return master ? master->battle_image_name : "";
}

std::vector<TreeReward> MasterCardEntry::TreeRewards() const {
  std::vector<TreeReward> rewards;
  if (!master) return rewards;
  for (const auto& reward : master->tree_reward) {
    if (reward) rewards.push_back({static_cast<TreeRewardType>(reward->type), reward->id});
  }
  return rewards;
}

// The base gets copies of the pointer and is built before the member, so the move at the end can't
// empty the row too early.
CharaCardData::CharaCardData(Shared<Network::Response::MasterCharaCard::List> masterRow,
                             const Shared<TargetAccess>& targetAccess, int movieStillType)
    : MasterCardEntry(
          masterRow,
          masterRow ? Data::CardDataManager::GetCharaCardByCardID_NoUser(masterRow->card_id, 1)
                    : nullptr,
          targetAccess, movieStillType),
      masterCharaCard(std::move(masterRow)) {}

MemoryCardData::MemoryCardData(Shared<Network::Response::MasterMemoryCard::List> masterRow,
                               const Shared<TargetAccess>& targetAccess, int movieStillType)
    : MasterCardEntry(
          masterRow,
          masterRow ? Data::CardDataManager::GetMemoryCardByCardID_NoUser(masterRow->card_id, 1)
                    : nullptr,
          targetAccess, movieStillType) {}

}  // namespace TAVRO::Modal::Pickup
