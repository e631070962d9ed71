/*
 * Collects one block of choices row by row and answers what has been picked, priced or paid.
 * InitSelect starts a block, condition rows then gather in CurrentConditions, and the next answer
 * row takes them all, so conditions have to come before their answer. Saved and paid states are
 * not held in the block: each query looks them up by scenario code and check point.
 */
#include "scenario/select/choice_records.h"

#include <algorithm>

#include "data/play_saves/scenario_save_data_manager.h"
#include "net/enums/shop.h"

namespace TAVRO::Adv::Select {
namespace {

using TAVRO::Data::ScenarioSaveDataManager;

}  // namespace

// No record without a running scenario: an empty code matches none.
bool ChoiceRecords::IsSelect(const std::string& checkPoint) const {
  const auto saved = ScenarioSaveDataManager::GetSelect(RecordScenarioCode(), checkPoint);
  return saved && saved->is_select != 0;
}

bool ChoiceRecords::IsPaid(const std::string& checkPoint) const {
  const auto saved = ScenarioSaveDataManager::GetSelect(RecordScenarioCode(), checkPoint);
  return saved && saved->is_paid != 0;
}

// "I" and the number of the paid currency's item type.
bool ConditionData::IsPurchase() const {
  static const std::string purchase = fmt::format("I{}", ToInt(Network::ItemType::NoctaCard));
  return name == purchase;
}

bool Data::IsPurchase() const {
  return std::ranges::any_of(conditions, &ConditionData::IsPurchase);
}

// Adds up the price conditions alone: prices of 3 and 2 give 5, and an answer without a price
// gives 0.
int Data::PurchaseCost() const {
  int cost = 0;
  for (const ConditionData& condition : conditions) {
    if (condition.IsPurchase()) cost += condition.num;
  }
  return cost;
}

bool Data::IsAd() const {
  return std::ranges::any_of(conditions, [](const ConditionData& condition) {
    return condition.IsPurchase() && condition.bAd;
  });
}

bool Data::IsSelected() const {
  // The manager is held weakly, so it is locked for the length of the call; once it is gone, the
  // answer reads as not selected.
  const Ref<ChoiceRecords> owner = manager;
  return owner && cmd && owner->IsSelect(cmd->CheckPoint());
}

bool Data::IsPaid() const {
  const Ref<ChoiceRecords> owner = manager;
  return owner && cmd && owner->IsPaid(cmd->CheckPoint());
}

// Leaves selectedCmdIds alone, since a need-all block is collected again after each pick and must
// remember the earlier ones.
void Info::Clear() {
  Type = SelectType::None;
  LimitSeconds = 0;
  SelectedData = nullptr;
  shownCmdIds.clear();
  Datas.clear();
  CurrentConditions.clear();
}

void Info::AddSelectData(Shared<Commands::ISelect> cmd, Weak<ChoiceRecords> manager) {
  Datas.push_back({.cmd = std::move(cmd), .manager = manager, .conditions = CurrentConditions});
  // Emptied so that the next answer does not inherit these conditions.
  CurrentConditions.clear();
}

void Info::AddCondition(std::string name, int num, bool bAd) {
  CurrentConditions.push_back({std::move(name), num, bAd});
}

void Info::AddSelected(const Data& data) {
  const int commandId = data.cmd->CommandId();
  if (std::ranges::find(selectedCmdIds, commandId) == selectedCmdIds.end()) {
    selectedCmdIds.push_back(commandId);
  }
}

void Info::SetShown(const std::vector<Data>& shown) {
  shownCmdIds.clear();
  for (const Data& data : shown) shownCmdIds.push_back(data.cmd->CommandId());
}

bool Info::IsPurchaseNotSelected() const {
  return std::ranges::any_of(Datas,
                             [](const Data& data) { return data.IsPurchase() && !data.IsPaid(); });
}

// With 4 and 7 shown and only 7 taken this is false; once 4 is taken too it is true, in whatever
// order they were picked.
bool Info::IsAllSelected() const {
  if (!IsNeedAll || shownCmdIds.empty()) return true;
  return std::ranges::all_of(shownCmdIds, [&](int id) {
    return std::ranges::find(selectedCmdIds, id) != selectedCmdIds.end();
  });
}

void ChoiceCollector::InitSelect(Info::SelectType type, int choiceNumber, int limitTime,
                                 std::string text, bool bNeedAll, bool bTutorialSkip) {
  // Has to come first, as it resets the type and the time limit set below.
  currentSelect.Clear();
  currentSelect.Type = type;
  currentSelect.ChoiceNumber = choiceNumber;
  currentSelect.LimitSeconds = limitTime;
  currentSelect.Text = std::move(text);
  currentSelect.IsNeedAll = bNeedAll;
  currentSelect.IsTutorialSkip = bTutorialSkip;
}

void ChoiceCollector::AddSelectCondition(std::string name, int num, bool bAd) {
  currentSelect.AddCondition(std::move(name), num, bAd);
}

void ChoiceCollector::AddCurrentSelect(Shared<Commands::ISelect> cmd) {
  currentSelect.AddSelectData(std::move(cmd), this);
}

}  // namespace TAVRO::Adv::Select
