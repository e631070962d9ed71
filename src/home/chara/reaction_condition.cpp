/*
 * Answers whether a reaction row may be said at this moment. IsClearedCondition tests the row's
 * keyword through IsKeywordCleared, a chain of comparisons that reads the current game data, and
 * then the bond level the row asks for. Answers are worked out anew on each call. The one piece of
 * state kept here is the launched app behind ExeAppType, which callers can both read and write
 * through the returned reference.
 */
#include "home/chara/reaction_condition.h"

#include <algorithm>

#include "core/app/play_parameter.h"
#include "data/cards/card_story_data.h"
#include "data/characters/character_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/service/user_manager.h"
#include "home/chara/character_manager.h"
#include "home/icons/app_menu_manager.h"
#include "missions/entry.h"
#include "net/response_cache.h"

namespace TAVRO::SceneHome::Character {
namespace {

using Network::HomeIcon;

// The year is left out, so this holds for the whole local day. An id without a master row has no
// birthday.
bool IsCharacterBirthday(int charaId, const DateTime& now) {
  // The home character's id is the master character's number.
  const auto master = Network::ResponseCache::GetMasterCharacterFromNo(charaId);
  return master && master->birth_month == now.Month() && master->birth_day == now.Day();
}

bool IsPlayerBirthday(const DateTime& now) {
  const auto user = Data::UserManager::GetCurrentUser();
  return user && user->birth_day_month == now.Month() && user->birth_day_date == now.Day();
}

// An event counts only when it is open now and also has an icon in the app menu. With events 3 and
// 7 open and icons for 7 and 9, event 7 makes this true; with only 3 open it is false.
bool HasOpenEventIcon() {
  const auto icons = UI::AppMenuManager::ActiveEventIds();
  const auto open = Data::EventDataManager::GetNowOpenEvents(false);
  return std::ranges::any_of(
      open, [&](const auto& event) { return std::ranges::count(icons, event->EventId()) > 0; });
}

bool HasUnreadChat() {
  const auto chat = Data::ChatDataManager::Chat();
  if (!chat) return false;
  int unread = 0;
  for (const auto& room : chat->timeline_list) {
    if (room) unread += room->GetUnreadNum();
  }
  return unread > 0;
}

// One entry with status 0 is enough. Null entries are passed over, and an empty history gives
// false.
bool HasMissedCall() {
  const auto phone = Data::PhoneDataManager::Phone();
  return phone && std::ranges::any_of(phone->history_list, [](const auto& entry) {
           return entry && entry->status == 0;
         });
}

constexpr std::string_view kMovieStillAnimation = "movie_still_animation_";

/// What the moving still plays now; without one it counts as resting in its loop.
bool IsMovieStillPlaying(const std::string& keyword) {
  using Kind = CharacterManager::AnimationKind;
  const auto self = CharacterManager::Instance();
  const Kind now =
      self && self->PreStillCardCode() ? self->CurrentMovieStillAnimation() : Kind::Wait;
  // With no still showing, `now` is Wait, so the loop rows hold while the a and b rows do not.
  if (keyword == "movie_still_animation_loop") return now == Kind::Wait;
  if (keyword == "movie_still_animation_a") return now == Kind::A;
  if (keyword == "movie_still_animation_b") return now == Kind::B;
  return true;
}

bool IsAppLaunched(HomeIcon app) { return ReactionCondition::ExeAppType() == app; }

/// The keywords and when they hold; an unknown keyword always holds.
bool IsKeywordCleared(const std::string& keyword, int charaId, const DateTime& now) {
  // Taken from the same `now` as the birthday tests, so one call cannot straddle two times of day.
  const PlayTimeType time = ReactionCondition::PlayTimeOf(now.Hour());
  if (keyword == "time_morning") return time == PlayTimeType::Morning;
  // The daytime keyword goes with Evening, hours 12 to 17; from 18 on, "time_night" takes over.
  if (keyword == "time_daytime") return time == PlayTimeType::Evening;
  if (keyword == "time_night") return time == PlayTimeType::Night;
  if (keyword == "time_midnight") return time == PlayTimeType::MidNight;
  if (keyword == "birthday_chara") return IsCharacterBirthday(charaId, now);
  if (keyword == "birthday_player") return IsPlayerBirthday(now);
  if (keyword == "vip_user") return Data::UserManager::IsVipUser();
  // Also holds for launched apps that have no keyword of their own below, since only HomeIcon{}
  // counts as none.
  if (keyword == "exe_app_generic") return ReactionCondition::ExeAppType() != HomeIcon{};
  if (keyword == "exe_app_event") return IsAppLaunched(HomeIcon::Event);
  if (keyword == "exe_app_gacha") return IsAppLaunched(HomeIcon::Gacha);
  if (keyword == "exe_app_parttime") return IsAppLaunched(HomeIcon::Jobs);
  if (keyword == "exe_app_quest") return IsAppLaunched(HomeIcon::Quest);
  if (keyword == "induction_present")
    return !Data::PresentDataManager::GetsByUnGetPresent().empty();
  if (keyword == "induction_event") return HasOpenEventIcon();
  if (keyword == "induction_mission") return SceneMission::MissionBadgeCount() > 0;
  if (keyword == "induction_sns") return HasUnreadChat();
  if (keyword == "induction_phone") return HasMissedCall();
  if (keyword == "induction_cardstory") return SceneCardStory::Data::CardStoryData::IsBadge();
  if (keyword == "induction_parttime") {
    // Strictly below the limit: 399 coins make the row hold, 400 do not.
    return Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Virtual) <
           ReactionCondition::InductionJobsCoinCount;
  }
  if (keyword == "chara_gleefilly") {
    return PlayParameter::PlayParameter::SkinshipResult() ==
           ReActionSystem::InputTableType::VERYGOOD;
  }
  if (keyword.starts_with(kMovieStillAnimation)) return IsMovieStillPlaying(keyword);
  // A misspelt keyword ends up here and lets its row through at any time, so a new keyword needs a
  // branch above.
  return true;
}

}  // namespace

// The ranges include their first hour and exclude their last, so they meet without overlapping: 4
// is MidNight, 5 is Morning, 12 is Evening. An hour outside 0-23 gives Invalid, for which no
// "time_*" keyword holds.
PlayTimeType ReactionCondition::PlayTimeOf(int hour) {
  if (hour >= BeginMorningHour && hour < EndMorningHour) return PlayTimeType::Morning;
  if (hour >= BeginEveningHour && hour < EndEveningHour) return PlayTimeType::Evening;
  if (hour >= BeginNightHour && hour < EndNightHour) return PlayTimeType::Night;
  if (hour >= BeginMidNightHour && hour < EndMidNightHour) return PlayTimeType::MidNight;
  return PlayTimeType::Invalid;
}

bool ReactionCondition::IsClearedCondition(const CSV::ConditionData& condition, int charaId,
                                           const DateTime& localNow) {
  if (!IsKeywordCleared(condition.conditionBranch, charaId, localNow)) return false;
  // Rows that ask for no level pass before the bond record is looked up, so they hold even for a
  // character without one.
  if (condition.relationJudgeNumber < 1) return true;
  const auto bond = Data::CharacterManager::GetById(charaId);
  // Reaching the level is enough: a row asking for 5 passes at 5 and fails at 4. Without a bond
  // record the row fails.
  return bond && bond->Ll() >= condition.relationJudgeNumber;
}

namespace {
// A type of its own for the Global lookup. Its value starts as HomeIcon{}, so no app counts as
// launched until one is written.
struct LaunchedApp {
  HomeIcon app{};
};
}  // namespace

HomeIcon& ReactionCondition::ExeAppType() { return Global<LaunchedApp>().app; }

}  // namespace TAVRO::SceneHome::Character
