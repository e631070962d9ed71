/*
 * Decides which of the day's bonuses are shown and in what order, then plays them one by one.
 * Start registers the main sequence and enters it; its Execute takes the scene option's record,
 * lets PlayList filter and sort the rows, and awaits Play for each. Play maps the bonus type to
 * the manager method that presents it. After the last row the scene is sent back home.
 */
#include "login_bonus/sequence/sequence_manager.h"

#include <algorithm>

#include "login_bonus/entry.h"
#include "login_bonus/manager/login_bonus_manager.h"
#include "net/enums/event.h"

namespace TAVRO::SceneLoginBonus::Sequence {
namespace {

using Network::LoginBonusType;

}  // namespace

void SequenceManager::Start(const Ref<SceneLoginBonus>& owner) {
  Register<LoginBonusMainSequence>(Sequence::Main);
  SequenceManagerBase::Start(owner, Sequence::Main, nullptr);
}

std::vector<LoginBonusMainSequence::BonusRow> LoginBonusMainSequence::PlayList(
    const Shared<Network::Response::LoginBonus>& record) {
  std::vector<BonusRow> rows;
  if (!record) return rows;
  for (const BonusRow& row : record->list) {
    // A row is kept if it has a reward number, was gained today and has a place in the play order;
    // a negative order marks a type that is not played.
    if (row && row->get_no > 0 && row->IsGetToday() && PlayOrderOf(row->login_bonus_type) >= 0)
      rows.push_back(row);
  }
  const int birthday = PlayOrderOf(ToInt(LoginBonusType::BirthDay));
  std::ranges::stable_sort(rows, [&](const BonusRow& a, const BonusRow& b) {
    const int orderA = PlayOrderOf(a->login_bonus_type);
    const int orderB = PlayOrderOf(b->login_bonus_type);
    if (orderA != orderB) return orderA < orderB;
    // Both orders are equal here, so testing one of them covers both rows. Rows of one type go by
    // sort_no: 2 and 1 play as 1, 2. Birthday rows compare as equal, and the stable sort leaves
    // them in the record's order.
    return orderA != birthday && a->sort_no < b->sort_no;
  });
  return rows;
}

Step LoginBonusMainSequence::Play(Ref<LoginBonus::LoginBonusManager> manager, BonusRow row) {
  if (!manager) co_return;
  switch (static_cast<LoginBonusType>(row->login_bonus_type)) {
    // These four types share the period view and its controller.
    case LoginBonusType::Beginner:
    case LoginBonusType::Comeback:
    case LoginBonusType::LimitedContinue:
    case LoginBonusType::LimitedSum:
      co_await manager->ExecutePeriodSpecialLoginBonus(row);
      break;
    case LoginBonusType::DailyLimited:
      co_await manager->ExecuteDaySpecialLoginBonus(row);
      break;
    case LoginBonusType::Normal:
      co_await manager->ExecuteNormalLoginBonus(row);
      break;
    case LoginBonusType::Vip:
      co_await manager->ExecuteVipLoginBonus(row);
      break;
    case LoginBonusType::BirthDay:
      co_await manager->ExecuteUserBirthDayLoingBonus(row);
      break;
    default:
      break;
  }
}

Step LoginBonusMainSequence::Execute() {
  const Ref<SceneLoginBonus> owner = scene;
  // The list is built once, before the first bonus, and holds its own shared rows, so a later
  // change to the option does not alter what is played.
  for (const BonusRow& row : PlayList(SceneLoginBonus::option().loginBonusData)) {
    co_await Play(owner ? owner->Manager() : nullptr, row);
  }
  // Reached with an empty list as well, so a day without bonuses returns home directly.
  if (owner) owner->BackHome();
}

}  // namespace TAVRO::SceneLoginBonus::Sequence
