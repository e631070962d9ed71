/*
 * Seeds a new account's profile, fills the user, setting and bond records from the stored
 * documents, and checks texts that players enter. Rank and bond levels both come from master
 * tables, but are kept differently: the bond level is worked out from the points at each request,
 * while the rank is stored beside the RP and raised by GainRp. The two tables also count
 * differently, the bond table in totals and the rank table in steps.
 */
#include "devserver/player/profile.h"

#include "devserver/api/operation.h"
#include "devserver/secrets.h"
#include "net/records/character.h"

namespace devserver {
namespace {

constexpr size_t kFriendCodeLength = 8;
constexpr int kStartingMaxAp = 50;
constexpr int kMostFriends = 30;
constexpr int kMostFriendApPerDay = 30;
constexpr int kVeteranLevel = 12;
/// A veteran is part of the way into his rank, so that the home's rank gauge has something to show.
constexpr int kVeteranRankProgress = 245;
constexpr int kStepOfNameEntry = 1;

constexpr std::string_view kForbiddenWords[] = {"admin", "moderator", "idiot", "運営"};
constexpr std::string_view kAddressMarks[] = {"://", "www.", "@"};

void FillUser(Call& call, Response::User& record) {
  record.list = {MakeShared<Response::User::List>(call.Get<Profile>().user)};
}
REGISTER(RecordSource, Supply<FillUser>())

void FillConfig(Call& call, Response::UserConfig& record) {
  record.list = call.Get<Profile>().config;
}
REGISTER(RecordSource, Supply<FillConfig>())

/// A row's `need_exp` is the total at which its level ends.
int BondLevel(Call& call, int points) {
  // With rows ending level 1 at 100, level 2 at 300 and level 3 at 600, 150 points give level 2.
  // 600 points would give level 4, which the table lacks, so the highest row caps it at 3. An
  // empty table gives 1.
  int level = 1;
  int highest = 1;
  for (const auto& row : call.master().master_ll.list) {
    highest = std::max(highest, row->ll);
    // A row without a need_exp above 0 ends no level; without this test, 0 points would already
    // pass it.
    if (row->need_exp > 0 && points >= row->need_exp) level = std::max(level, row->ll + 1);
  }
  return std::min(level, highest);
}

void FillCharacters(Call& call, Response::Character& record) {
  for (const auto& character : call.master().master_character.list) {
    const int points = call.Get<Bonds>().Points(character->character_id);
    record.list.Add(MakeShared<Response::Character::List>(
        {character->character_id, points, BondLevel(call, points)}));
  }
}
REGISTER(RecordSource, Supply<FillCharacters>())

int FirstMainCharacter(Call& call) {
  const auto character = call.master().master_character.list.Find(
      [](auto& row) { return row->type == ToInt(CharacterType::Main) && row->character_id > 0; });
  return character ? character->character_id : 0;
}

void SeedProfile(Call& call) {
  auto& profile = call.Get<Profile>();
  auto& user = profile.user;
  user.id = call.player->id();
  user.level = call.sample.isVeteran ? kVeteranLevel : 1;
  for (const auto& row : call.master().master_player_lv.list) {
    // RP is a running total, so a player seeded at level 12 starts with the steps of levels 1 to
    // 11 added up.
    if (row->lv < user.level) user.rp += std::max(row->need_exp, 0);
  }
  if (call.sample.isVeteran) user.rp += kVeteranRankProgress;
  // Level 1 has 50 and each further level one more, so level 12 has 61.
  user.max_ap = kStartingMaxAp + user.level - 1;
  user.max_friend = kMostFriends;
  user.max_friend_ap = kMostFriendApPerDay;
  user.set_character_id = FirstMainCharacter(call);
  user.friend_code = RandomCode(kFriendCodeLength);
  call.player->SetKey(kFriendCodeKey, user.friend_code);

  user.is_term_view = call.sample.prologueStep < kStepOfNameEntry;
  // An account that has yet to see the terms stops here, with no name, birthday or agreement set.
  if (user.is_term_view) return;
  user.name = "Robin";
  profile.SetBirthday("2000-04-01 00:00:00 +00:00");
  profile.config.Add(MakeShared<Profile::Setting>({ToInt(ConfigTypeId::TermAgreeFlag), 1}));
}
REGISTER(Seed, SeedProfile, Seed::kFoundation - 1)

}  // namespace

void Profile::SetBirthday(const std::string& text) {
  // The split below counts on a date of three parts, so the text is checked before anything is
  // stored.
  Require(DateTime::ParseZoned(text).has_value(), "the birthday is not a date");
  user.birth_day = text;
  // The day as the player wrote it, not as it falls in universal time.
  const auto date = Split(SplitWords(text).front(), '-');
  // "2000-04-01 00:00:00 +09:00" gives month 4 and day 1, though it is still 31 March in universal
  // time.
  user.birth_day_month = ParseInt(date.at(1)).value();
  user.birth_day_date = ParseInt(date.at(2)).value();
}

bool IsAcceptableText(const std::string& text, bool refusesAddresses) {
  // The text is lowered but the lists are not, so their entries must be in lower case. A match
  // inside a longer word counts too.
  const auto isInText = [lower = ToLower(text)](std::string_view part) {
    return Contains(lower, part);
  };
  return std::ranges::none_of(kForbiddenWords, isInText) &&
         !(refusesAddresses && std::ranges::any_of(kAddressMarks, isInText));
}

bool IsEnterable(const std::string& text, size_t limit) {
  const std::u16string units = ToUtf16(text);
  // A character outside the basic plane takes two surrogate units, so refusing surrogates also
  // makes the unit count equal the character count.
  const auto isSurrogate = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; };
  return !units.empty() && units.size() <= limit && std::ranges::none_of(units, isSurrogate) &&
         !Contains(text, "<") && !Contains(text, ">") && !Contains(text, "\\n");
}

namespace {

// The RP a player needs in all to reach `level`; 0 past the last level of the table.
int RpToReach(Call& call, int level) {
  int total = 0;
  for (int lv = 1; lv < level; ++lv) {
    const auto step =
        call.master().master_player_lv.list.Find([&](const auto& row) { return row->lv == lv; });
    // A gap in the table reads as its end, and GainRp stops raising the level there.
    if (!step) return 0;
    total += step->need_exp;
  }
  return total;
}

}  // namespace

void GainRp(Call& call, int rp) {
  auto& user = call.Get<Profile>().user;
  const int before = user.level;
  user.rp += rp;
  // Each turn compares the same total with the next threshold. With steps of 10, 20 and 40, a
  // level 1 player who comes to 35 RP passes 10 and 30 but not 70, and ends at level 3.
  for (int next = RpToReach(call, user.level + 1); next > 0 && user.rp >= next;
       next = RpToReach(call, user.level + 1))
    ++user.level;
  if (user.level > before) call.saleOccasions.insert(SaleType::GuerillaLvup);
}

int BondLevelOf(Call& call, int characterId) {
  return BondLevel(call, call.Get<Bonds>().Points(characterId));
}

}  // namespace devserver
