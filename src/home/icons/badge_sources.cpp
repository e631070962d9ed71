/*
 * Works out an app's badge count afresh from the data stores at each call and keeps nothing
 * itself. One switch sends each app to its source, and a separate query answers for the second
 * badge. An empty result differs from 0: it means there is no count to give, either because the
 * app has no source here or because its store has no data yet.
 */
#include "home/icons/badge_sources.h"

#include <algorithm>

#include "data/cards/card_data_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/jobs/job_data_manager.h"
#include "home/system/home_system.h"
#include "missions/mission_api_manager.h"
#include "net/records/friend.h"
#include "stories/card_story/card_story_data.h"
#include "title/tutorial/tutorial_manager.h"

namespace TAVRO::Home {
namespace {

using Network::HomeIcon;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

std::optional<int> GachaBadge() {
  // Early in the prologue the badge is 1 whatever the store holds; after that, the quest tutorial
  // decides which free gachas count.
  if (TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Home2)) return 1;
  return HomeSystem::IsFinishedQuestTutorial()
             ? Data::GachaDataManager::GetFreeGachaCount()
             : Data::GachaDataManager::GetQuestTutorialFreeGachaCount();
}

std::optional<int> ChatBadge() {
  const auto chat = Data::ChatDataManager::Chat();
  if (!chat) return std::nullopt;
  // This 0 is a real count, unlike the empty result above: messages already in the timeline don't
  // count until this step is reached.
  if (TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Adv1_2)) return 0;
  int unread = 0;
  for (const auto& room : chat->timeline_list) {
    if (room) unread += room->GetUnreadNum();
  }
  return unread;
}

std::optional<int> PhoneBadge() {
  const auto phone = Data::PhoneDataManager::Phone();
  if (!phone) return std::nullopt;
  // Null entries are passed over, and entries with any status but 0 don't count.
  return static_cast<int>(std::ranges::count_if(
      phone->history_list, [](const auto& entry) { return entry && entry->status == 0; }));
}

int CardBadge() {
  int count = 0;
  // Each comparison adds 1 when true, so 2 new memory cards, 1 new character card and 3 fragments
  // ready to make a card give 6.
  for (const auto& card : Data::CardDataManager::memory()) count += card->row().new_flag == 1;
  for (const auto& card : Data::CardDataManager::chara()) count += card->row().new_flag == 1;
  for (const auto& fragment : Data::CardDataManager::fragment())
    count += fragment->IsCanCreateCard();
  return count;
}

}  // namespace

std::optional<int> BadgeCountOf(HomeIcon app) {
  switch (app) {
    case HomeIcon::Gacha:
      return GachaBadge();
    case HomeIcon::Chat:
      return ChatBadge();
    case HomeIcon::Phone:
      return PhoneBadge();
    case HomeIcon::Card:
      return CardBadge();
    case HomeIcon::Todo:
      return SceneMission::MissionApiManager::GetMissionbadgeNum();
    case HomeIcon::Cardstory:
      // The number is never read as such, since this app shows a mark; 1 merely makes it visible.
      return SceneCardStory::Data::CardStoryData::IsBadge() ? 1 : 0;
    case HomeIcon::Jobs:
      return static_cast<int>(Data::JobDataManager::GetFinishedJobs().size());
    default:
      return std::nullopt;
  }
}

std::optional<int> FriendBadgeCountOf(HomeIcon app) {
  if (app != HomeIcon::Phone) return std::nullopt;
  using Network::Response::FriendStatus;
  const int gifts = FriendStatus::BadgeNum();
  // The two are not added up: 3 gifts and 5 requests give 3, and the requests count once no gift
  // is left.
  return gifts > 0 ? gifts : FriendStatus::RequestCount();
}

bool IsMarkBadge(HomeIcon app) { return app == HomeIcon::Cardstory; }

}  // namespace TAVRO::Home
