/*
 * Works out what a box gacha offers from its response data and master rows, without touching any
 * UI: the draw buttons, the skip to the next box, and the texts for box number and countdown. The
 * functions keep no state, so they can be called in any order. Missing master data yields the
 * answer that offers nothing.
 */
#include "gacha/box/box_draw_rules.h"

#include <algorithm>
#include <cmath>

#include "content/localize/localize_manager.h"

namespace TAVRO::SceneBoxGacha {
namespace {

using Network::Response::BoxGacha;

constexpr int kLargestShownBoxNo = 99;
/// From this many days left the countdown counts days.
constexpr double kCountdownDays = 2;

bool AllSpecialsDrawn(const BoxGacha::List::Box& box,
                      const Network::Response::MasterBoxGacha::List::Box& master) {
  // Goes by the rewards in the box's own data; those without a master row are passed over, and an
  // empty list counts as all drawn.
  for (const auto& reward : box.reward) {
    const auto row = reward ? master.GetReward(reward->reward_id) : nullptr;
    if (row && row->IsSpecial() && reward->get_count < row->max_count) return false;
  }
  return true;
}

bool HasSpecial(const Network::Response::MasterBoxGacha::List& master) {
  for (const auto& box : master.box) {
    if (box && box->ExistSpecial()) return true;
  }
  return false;
}

}  // namespace

DrawCounts CountDraws(const BoxGacha::List& data, int points) {
  const auto master = data.Master();
  if (!master || master->cost.empty() || !master->cost[0]) return {};
  DrawCounts counts{.hasCost = true, .cost = master->cost[0]->need_count};
  const int stock = data.GetCurrentRemainingNum();
  counts.single = points >= counts.cost && stock > 0;
  // The check avoids dividing by a cost of zero. With 450 points, a cost of 100 and a stock of 30
  // this gives 4, and multi becomes min(30, 4, 10) = 4.
  const int affordable = counts.cost >= 1 ? points / counts.cost : 0;
  const int multi = std::min({stock, affordable, kMaxDrawCount});
  counts.multi = multi > 1 ? multi : 0;
  return counts;
}

SkipButtonState SkipStateOf(const BoxGacha::List* data) {
  const auto master = data ? data->Master() : nullptr;
  if (!master || master->box.empty()) return SkipButtonState::Disable;
  // Disable is settled by the master data alone; from here on the state is Deactive or Active,
  // depending on how the current box stands.
  if (!HasSpecial(*master)) return SkipButtonState::Disable;
  const auto current = data->GetCurrentBox();
  if (!data->IsInPeriod() || !current) return SkipButtonState::Deactive;
  // Nothing follows the last box unless the gacha loops, so only then can it be skipped.
  const bool isLast = !data->box.empty() && data->box.back() == current;
  if (isLast && !master->IsLoop()) return SkipButtonState::Deactive;
  const auto masterBox = master->GetBox(current->box_id);
  // Needed before AllSpecialsDrawn, which would also be true for a box that has no specials.
  if (!masterBox || !masterBox->ExistSpecial()) return SkipButtonState::Deactive;
  return AllSpecialsDrawn(*current, *masterBox) ? SkipButtonState::Active
                                                : SkipButtonState::Deactive;
}

std::string BoxNumText(int boxNo) {
  return boxNo > kLargestShownBoxNo ? "99+" : std::to_string(boxNo);
}

std::string CountdownText(engine::TimeSpan left) {
  using Localize::LocalizeManager;
  // 2.9 days reads as 2 days, while 1 day and 23 hours falls below the limit and reads as 47
  // hours.
  if (left.TotalDays() >= kCountdownDays) {
    return LocalizeManager::FormatPlural("BOXGACHA_PRERELEASE_COUNTDOWN_DAY",
                                         static_cast<int>(std::floor(left.TotalDays())));
  }
  return Format(LocalizeManager::Get("BOXGACHA_PRERELEASE_COUNTDOWN_TIME"),
                static_cast<int>(std::floor(left.TotalHours())), left.Minutes(), left.Seconds());
}

}  // namespace TAVRO::SceneBoxGacha
