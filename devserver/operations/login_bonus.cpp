// The daily login bonuses. Each bonus of the sample world counts the game days on which the player
// asked for the list, and gives the reward of the day counted, once. A bonus that repeats starts
// again from its first reward after its last; one that does not ends there. Who sees a bonus is its
// audience: everyone, subscribers, the player on his birthday, or the players invited to it (a
// campaign's).
#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/collections.h"
#include "devserver/player/login_bonuses.h"
#include "devserver/player/profile.h"
#include "devserver/player/purchases.h"
#include "devserver/player/wallet.h"
#include "net/api/present.h"
#include "net/enums/gacha.h"

namespace devserver {
namespace {

using BonusRow = Response::LoginBonus::List;
using RewardRow = BonusRow::Reward;
using BonusResultRow = Response::LoginBonusResult::List;

/// A row of sample/login_bonus/server/login_bonuses.tsv.
struct LoginBonusDefinition {
  int login_bonus_id = 0;
  std::string login_bonus_code;
  int login_bonus_type = 0;
  int sort_no = 0;
  std::string title;
  std::string release;
  std::string close;
  std::string audience;
  int repeats = 1;
  int character_id = 0;
  int is_character_valid = 0;
  int costume_id = 0;
  std::string title_image;
  std::string background_image;
  std::string background_pattern_image;
  std::string icon_outline_image;
  std::string rich_icon_outline_image;
  int effect_type = 0;
  std::string texture;
  std::string text_period_color;
  std::string text_no_color;
  std::string text_no_outline_color;
  std::string text_num_color;
  std::string text_num_outline_color;
  FIELDS(LoginBonusDefinition, login_bonus_id, login_bonus_code, login_bonus_type, sort_no, title,
         release, close, audience, repeats, character_id, is_character_valid, costume_id,
         title_image, background_image, background_pattern_image, icon_outline_image,
         rich_icon_outline_image, effect_type, texture, text_period_color, text_no_color,
         text_no_outline_color, text_num_color, text_num_outline_color)
};

/// A row of sample/login_bonus/server/login_bonus_rewards.tsv: what day `reward_no` gives, an
/// item, a card or a collection.
struct LoginBonusDay {
  int login_bonus_id = 0;
  int reward_no = 0;
  int item_id = 0;
  int count = 0;
  int card_id = 0;
  int card_type = 0;
  int collection_id = 0;
  int is_rich = 0;
  FIELDS(LoginBonusDay, login_bonus_id, reward_no, item_id, count, card_id, card_type,
         collection_id, is_rich)
};

/// A row of sample/login_bonus/server/login_bonus_messages.tsv: what the bonus's character says.
struct LoginBonusLine {
  int login_bonus_id = 0;
  int message_no = 0;
  int motion_type = 0;
  std::string voice_code;
  std::string message_text;
  FIELDS(LoginBonusLine, login_bonus_id, message_no, motion_type, voice_code, message_text)
};

std::vector<LoginBonusDay> BonusDaysOf(Call& call, int bonusId) {
  std::vector<LoginBonusDay> days;
  for (const auto& day : call.Table<LoginBonusDay>("login_bonus_rewards")) {
    if (day.login_bonus_id == bonusId) days.push_back(day);
  }
  std::ranges::sort(days, {}, &LoginBonusDay::reward_no);
  return days;
}

std::string GameDayOf(const Call& call) { return StartOfGameDay(call.now).ToString(); }

bool IsInAudience(Call& call, const LoginBonusDefinition& bonus) {
  if (bonus.audience.empty() || bonus.audience == "all") return true;
  if (bonus.audience == "vip") return call.Get<Purchases>().IsSubscribed(call.now);
  if (bonus.audience == "birthday") {
    const auto& user = call.Get<Profile>().user;
    const DateTime day = StartOfGameDay(call.now);
    return user.birth_day_month == day.Month() && user.birth_day_date == day.Day();
  }
  if (bonus.audience == "invited")
    return std::ranges::count(call.Get<LoginBonusProgress>().invited, bonus.login_bonus_id) > 0;
  return false;
}

/// The day of the cycle that today counts as, from 1; 0 before the first count. A bonus that does
/// not repeat stays on its last day.
int TodaysRewardNo(const LoginBonusDefinition& bonus, const LoginBonusProgress::Bonus& progress,
                   int days) {
  if (progress.login_count <= 0 || days <= 0) return 0;
  if (!bonus.repeats) return std::min(progress.login_count, days);
  return (progress.login_count - 1) % days + 1;
}

/// Whether the player sees the bonus now: in its dates, in its audience, and not run out.
bool IsBonusRunning(Call& call, const LoginBonusDefinition& bonus) {
  if (!bonus.release.empty() && ReadTime(bonus.release) > call.now) return false;
  if (!bonus.close.empty() && ReadTime(bonus.close) <= call.now) return false;
  if (!IsInAudience(call, bonus)) return false;
  if (bonus.repeats) return true;
  const auto& progress = call.Get<LoginBonusProgress>().For(bonus.login_bonus_id);
  const int days = static_cast<int>(BonusDaysOf(call, bonus.login_bonus_id).size());
  // Shown through the day its last reward is taken.
  return progress.login_count <= days;
}

Shared<RewardRow> RewardRowOf(const LoginBonusDay& day, bool got) {
  auto reward = MakeShared<RewardRow>(
      {.reward_no = day.reward_no, .is_get = got ? 1 : 0, .is_rich = day.is_rich});
  if (day.card_id != 0) {
    reward->card_result = MakeShared<Response::CardResult>(
        {.card_id = day.card_id, .card_type = day.card_type, .card_lv = 1});
  } else if (day.collection_id != 0) {
    reward->reward_collection.Add(
        MakeShared<RewardRow::RewardCollection>({.collection_id = day.collection_id}));
  } else {
    reward->reward_item.Add(
        MakeShared<RewardRow::RewardItem>({.item_id = day.item_id, .count = day.count}));
  }
  return reward;
}

Shared<BonusRow> BonusRowOf(Call& call, const LoginBonusDefinition& bonus,
                            const LoginBonusProgress::Bonus& progress) {
  const auto days = BonusDaysOf(call, bonus.login_bonus_id);
  const int today = TodaysRewardNo(bonus, progress, static_cast<int>(days.size()));
  const bool takenToday = progress.received_day == GameDayOf(call);
  auto row = MakeShared<BonusRow>({.login_bonus_id = bonus.login_bonus_id,
                                   .login_bonus_code = bonus.login_bonus_code,
                                   .login_bonus_type = bonus.login_bonus_type,
                                   .sort_no = bonus.sort_no,
                                   .release = bonus.release,
                                   .close = bonus.close,
                                   .title = bonus.title,
                                   .login_count = progress.login_count,
                                   .get_no = today,
                                   .is_character_valid = bonus.is_character_valid,
                                   .character_id = bonus.character_id,
                                   .costume_id = bonus.costume_id,
                                   .background_image = bonus.background_image,
                                   .background_pattern_image = bonus.background_pattern_image,
                                   .icon_outline_image = bonus.icon_outline_image,
                                   .rich_icon_outline_image = bonus.rich_icon_outline_image,
                                   .effect_type = bonus.effect_type,
                                   .texture = bonus.texture,
                                   .title_image = bonus.title_image,
                                   .text_period_color = bonus.text_period_color,
                                   .text_no_color = bonus.text_no_color,
                                   .text_no_outline_color = bonus.text_no_outline_color,
                                   .text_num_color = bonus.text_num_color,
                                   .text_num_outline_color = bonus.text_num_outline_color});
  for (const auto& day : days) {
    const bool got = day.reward_no < today || (day.reward_no == today && takenToday);
    row->reward.Add(RewardRowOf(day, got));
  }
  for (const auto& line : call.Table<LoginBonusLine>("login_bonus_messages")) {
    if (line.login_bonus_id != bonus.login_bonus_id) continue;
    row->message.Add(MakeShared<BonusRow::Message>({.motion_type = line.motion_type,
                                                    .voice_code = line.voice_code,
                                                    .message_no = line.message_no,
                                                    .message_text = line.message_text}));
  }
  return row;
}

void FillLoginBonus(Call& call, Response::LoginBonus& record) {
  for (const auto& bonus : call.Table<LoginBonusDefinition>("login_bonuses")) {
    if (!IsBonusRunning(call, bonus)) continue;
    auto& progress = call.Get<LoginBonusProgress>().For(bonus.login_bonus_id);
    record.list.Add(BonusRowOf(call, bonus, progress));
  }
}
REGISTER(RecordSource, Supply<FillLoginBonus>())

/// The day an account is made, its welcome gifts stand in for the bonuses: they count from the
/// next game day on. A veteran has been invited to the sample's campaigns.
void SeedLoginBonuses(Call& call) {
  auto& progress = call.Get<LoginBonusProgress>();
  for (const auto& bonus : call.Table<LoginBonusDefinition>("login_bonuses")) {
    auto& counted = progress.For(bonus.login_bonus_id);
    counted.counted_day = counted.received_day = GameDayOf(call);
    if (call.sample.isVeteran && bonus.audience == "invited")
      progress.invited.push_back(bonus.login_bonus_id);
  }
}
REGISTER(Seed, SeedLoginBonuses)

/// Asking for the list is what counts a day.
void GetLoginBonusList(CallOf<Api::InfoGetLoginBonusList>& call) {
  const std::string today = GameDayOf(call);
  for (const auto& bonus : call.Table<LoginBonusDefinition>("login_bonuses")) {
    if (!IsBonusRunning(call, bonus)) continue;
    auto& counted = call.Get<LoginBonusProgress>().For(bonus.login_bonus_id);
    if (counted.counted_day == today) continue;
    ++counted.login_count;
    counted.counted_day = today;
  }
}
REGISTER(Operation, Serve<GetLoginBonusList>())

Shared<BonusResultRow> GiveDay(Call& call, const LoginBonusDay& day) {
  if (day.card_id != 0) {
    // A card the player has already only counts as overlaid; the sample grants nothing for it.
    const bool gained = GrantCard(call, day.card_id);
    return MakeShared<BonusResultRow>(
        {.card_result = MakeShared<Response::CardResult>(
             {.card_id = day.card_id,
              .card_type = day.card_type,
              .card_lv = 1,
              .result_type = ToInt(gained ? GachaResultType::Gain : GachaResultType::Overlaid)})});
  }
  if (day.collection_id != 0) {
    GrantCollection(call, day.collection_id);
    return MakeShared<BonusResultRow>({.collection_id = day.collection_id});
  }
  Grant(call, day.item_id, day.count);
  return MakeShared<BonusResultRow>({.item_id = day.item_id, .get_count = day.count});
}

void ReceiveLoginBonus(CallOf<Api::InfoReceiveLoginBonusList>& call) {
  const auto& bonuses = call.Table<LoginBonusDefinition>("login_bonuses");
  const auto bonus =
      std::ranges::find(bonuses, call.body.login_bonus_id, &LoginBonusDefinition::login_bonus_id);
  Require(bonus != bonuses.end() && IsBonusRunning(call, *bonus), "no such login bonus");
  auto& progress = call.Get<LoginBonusProgress>().For(bonus->login_bonus_id);
  const std::string today = GameDayOf(call);
  Require(progress.counted_day == today, "today has not been counted");
  Require(progress.received_day != today, "today's reward was received");
  const auto days = BonusDaysOf(call, bonus->login_bonus_id);
  const int rewardNo = TodaysRewardNo(*bonus, progress, static_cast<int>(days.size()));
  for (const auto& day : days) {
    if (day.reward_no == rewardNo) call.reply.login_bonus_result->list.Add(GiveDay(call, day));
  }
  progress.received_day = today;
  call.KeepAsIs(call.reply.login_bonus_result);
}
REGISTER(Operation, Serve<ReceiveLoginBonus>())

}  // namespace
}  // namespace devserver
