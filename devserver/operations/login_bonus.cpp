// The daily login bonuses. Each bonus of the sample world counts the game days on which the player
// asked for the list, and gives the reward of the day counted, once; after its last reward it
// starts again from the first.
#include "devserver/api/operation.h"
#include "devserver/player/wallet.h"
#include "net/api/present.h"

namespace devserver {
namespace {

using BonusRow = Response::LoginBonus::List;
using RewardRow = BonusRow::Reward;

/// A row of sample/login_bonus/server/login_bonuses.tsv.
struct LoginBonusDefinition {
  int login_bonus_id = 0;
  std::string login_bonus_code;
  int login_bonus_type = 0;
  int sort_no = 0;
  std::string title;
  std::string release;
  std::string close;
  FIELDS(LoginBonusDefinition, login_bonus_id, login_bonus_code, login_bonus_type, sort_no, title,
         release, close)
};

/// A row of sample/login_bonus/server/login_bonus_rewards.tsv: what day `reward_no` gives.
struct LoginBonusDay {
  int login_bonus_id = 0;
  int reward_no = 0;
  int item_id = 0;
  int count = 0;
  int is_rich = 0;
  FIELDS(LoginBonusDay, login_bonus_id, reward_no, item_id, count, is_rich)
};

/// How far the player has come with each bonus.
struct LoginBonusProgress {
  static constexpr std::string_view kDocument = "login_bonuses";
  struct Bonus {
    int login_bonus_id = 0;
    /// Game days counted, from the first.
    int login_count = 0;
    /// The start of the game day counted last, and of the day whose reward was taken last.
    std::string counted_day;
    std::string received_day;
    FIELDS(Bonus, login_bonus_id, login_count, counted_day, received_day)
  };
  std::vector<Bonus> bonuses;
  FIELDS(LoginBonusProgress, bonuses)

  Bonus& For(int id) {
    const auto found = std::ranges::find(bonuses, id, &Bonus::login_bonus_id);
    if (found != bonuses.end()) return *found;
    return bonuses.emplace_back(Bonus{.login_bonus_id = id});
  }
};

std::vector<LoginBonusDay> BonusDaysOf(Call& call, int bonusId) {
  std::vector<LoginBonusDay> days;
  for (const auto& day : call.Table<LoginBonusDay>("login_bonus_rewards")) {
    if (day.login_bonus_id == bonusId) days.push_back(day);
  }
  std::ranges::sort(days, {}, &LoginBonusDay::reward_no);
  return days;
}

bool IsBonusRunning(const LoginBonusDefinition& bonus, DateTime now) {
  if (!bonus.release.empty() && ReadTime(bonus.release) > now) return false;
  return bonus.close.empty() || ReadTime(bonus.close) > now;
}

std::string GameDayOf(const Call& call) { return StartOfGameDay(call.now).ToString(); }

/// The day of the cycle that today counts as, from 1; 0 before the first count.
int TodaysRewardNo(const LoginBonusProgress::Bonus& progress, int days) {
  return progress.login_count > 0 && days > 0 ? (progress.login_count - 1) % days + 1 : 0;
}

Shared<BonusRow> BonusRowOf(Call& call, const LoginBonusDefinition& bonus,
                            const LoginBonusProgress::Bonus& progress) {
  const auto days = BonusDaysOf(call, bonus.login_bonus_id);
  const int today = TodaysRewardNo(progress, static_cast<int>(days.size()));
  const bool takenToday = progress.received_day == GameDayOf(call);
  auto row = MakeShared<BonusRow>({.login_bonus_id = bonus.login_bonus_id,
                                   .login_bonus_code = bonus.login_bonus_code,
                                   .login_bonus_type = bonus.login_bonus_type,
                                   .sort_no = bonus.sort_no,
                                   .release = bonus.release,
                                   .close = bonus.close,
                                   .title = bonus.title,
                                   .login_count = progress.login_count,
                                   .get_no = today});
  for (const auto& day : days) {
    const bool got = day.reward_no < today || (day.reward_no == today && takenToday);
    auto reward = MakeShared<RewardRow>(
        {.reward_no = day.reward_no, .is_get = got ? 1 : 0, .is_rich = day.is_rich});
    reward->reward_item.Add(
        MakeShared<RewardRow::RewardItem>({.item_id = day.item_id, .count = day.count}));
    row->reward.Add(reward);
  }
  return row;
}

void FillLoginBonus(Call& call, Response::LoginBonus& record) {
  auto& progress = call.Get<LoginBonusProgress>();
  for (const auto& bonus : call.Table<LoginBonusDefinition>("login_bonuses")) {
    if (IsBonusRunning(bonus, call.now)) {
      record.list.Add(BonusRowOf(call, bonus, progress.For(bonus.login_bonus_id)));
    }
  }
}
REGISTER(RecordSource, Supply<FillLoginBonus>())

/// The day an account is made, its welcome gifts stand in for the bonuses: they count from the
/// next game day on.
void SeedLoginBonuses(Call& call) {
  auto& progress = call.Get<LoginBonusProgress>();
  for (const auto& bonus : call.Table<LoginBonusDefinition>("login_bonuses")) {
    auto& counted = progress.For(bonus.login_bonus_id);
    counted.counted_day = counted.received_day = GameDayOf(call);
  }
}
REGISTER(Seed, SeedLoginBonuses)

/// Asking for the list is what counts a day.
void GetLoginBonusList(CallOf<Api::InfoGetLoginBonusList>& call) {
  auto& progress = call.Get<LoginBonusProgress>();
  const std::string today = GameDayOf(call);
  for (const auto& bonus : call.Table<LoginBonusDefinition>("login_bonuses")) {
    if (!IsBonusRunning(bonus, call.now)) continue;
    auto& counted = progress.For(bonus.login_bonus_id);
    if (counted.counted_day == today) continue;
    ++counted.login_count;
    counted.counted_day = today;
  }
}
REGISTER(Operation, Serve<GetLoginBonusList>())

void ReceiveLoginBonus(CallOf<Api::InfoReceiveLoginBonusList>& call) {
  const auto& bonuses = call.Table<LoginBonusDefinition>("login_bonuses");
  const auto bonus =
      std::ranges::find(bonuses, call.body.login_bonus_id, &LoginBonusDefinition::login_bonus_id);
  Require(bonus != bonuses.end() && IsBonusRunning(*bonus, call.now), "no such login bonus");
  auto& progress = call.Get<LoginBonusProgress>().For(bonus->login_bonus_id);
  const std::string today = GameDayOf(call);
  Require(progress.counted_day == today, "today has not been counted");
  Require(progress.received_day != today, "today's reward was received");
  const auto days = BonusDaysOf(call, bonus->login_bonus_id);
  const int rewardNo = TodaysRewardNo(progress, static_cast<int>(days.size()));
  for (const auto& day : days) {
    if (day.reward_no != rewardNo) continue;
    Grant(call, day.item_id, day.count);
    call.reply.login_bonus_result->list.Add(MakeShared<Response::LoginBonusResult::List>(
        {.item_id = day.item_id, .get_count = day.count}));
  }
  progress.received_day = today;
  call.KeepAsIs(call.reply.login_bonus_result);
}
REGISTER(Operation, Serve<ReceiveLoginBonus>())

}  // namespace
}  // namespace devserver
