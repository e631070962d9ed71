#include "platform/notifications/push_notification_manager.h"

#include <algorithm>
#include <map>
#include <set>

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/characters/character_manager.h"
#include "data/items/item_data_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/notices/free_gacha_notice_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "engine/text/regex.h"
#include "net/api/home.h"
#include "net/api/mission.h"
#include "net/api/user.h"
#include "net/network_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Util::PushNofitication {

namespace {

using Localize::LocalizeManager;
using Network::ResponseCache;
using ServerPush = PushNotificationManager::Envelope::LocalPush::List;
using enum ELocalNotificationKind;

/// A kind of the server's notifications stops once it has more than this many.
constexpr int ciSAME_TYPE_REGIST_MAX = 5;
constexpr int kIdsPerKind = 10'000;
constexpr int kDefaultCharaNo = 2;
constexpr int kSecondsPerDay = 86'400;
constexpr std::string_view kListenedTopics[] = {"all", "android"};
constexpr std::string_view kOtherPlatformTopic = "ios";

/// The profile of each kind, filled with the character's number.
const std::map<ELocalNotificationKind, std::string_view>& sPROFILE_NAME() {
  static const std::map<ELocalNotificationKind, std::string_view> formats = {
      {ApRecover, "ap_full_{:03}"},
      {CompleteJob, "job_complete_{:03}"},
      {Incoming, "incoming_{:03}"},
      {Chat, "chat_{:03}"},
      {News, "news"},
  };
  return formats;
}

/// Whether the player wants notifications of the kind; one the settings do not name is let through.
bool IsFire(ELocalNotificationKind kind) {
  const Data::UserData& settings = Data::SaveData::Instance().userData;
  switch (kind) {
    case ApRecover:
      return settings.IsNotificationApRecv();
    case CompleteJob:
      return settings.IsNotificationJobFinished();
    case Incoming:
    case Chat:
      return settings.IsNotificationPhoneChat();
    case News:
      return settings.IsNotificationNews();
  }
  return true;
}

/// Empty for a kind without a profile.
std::string ProfileName(ELocalNotificationKind kind, int charaNo) {
  const auto format = sPROFILE_NAME().find(kind);
  return format == sPROFILE_NAME().end() ? "" : fmt::format(fmt::runtime(format->second), charaNo);
}

int GetCharaNo(int charaId) {
  const auto character = Data::CharacterManager::GetById(charaId);
  return character ? character->CharaNo() : kDefaultCharaNo;
}

int GetHomeCharacterNo() {
  const auto user = Data::UserManager::GetCurrentUser();
  return user ? GetCharaNo(user->set_character_id) : kDefaultCharaNo;
}

std::string InHomeVoice(std::string_view keyPrefix) {
  return fmt::format("{}{:03}", keyPrefix, GetHomeCharacterNo());
}

/// A chat shows its first message, when the master data has one.
std::string TextOf(const ServerPush& push) {
  const bool isChat = push.type == ToInt(Chat) && push.collection_id != 0;
  const auto chat = isChat ? ResponseCache::Tables().GetChat(push.collection_id) : nullptr;
  const std::string message = chat ? chat->GetDefaultMessage(false, false) : "";
  return message.empty() ? push.message : Regex("<[^>]*?>").Replace(message, "");
}

}  // namespace

COMPONENT(PushNotificationManager)

// The desktop's scheduler tells of no registration, received or clicked notification, and there
// is no push service to connect: setting up is clearing what an earlier visit left.
void PushNotificationManager::Initialize() {
  if (!std::exchange(Instance()->m_bInit, true)) Instance()->Clear();
}

void PushNotificationManager::OnTokenReceived(const std::string& token) {
  if (std::exchange(deviceToken, token) != token) SendDeviceToken();
  for (const std::string_view topic : kListenedTopics) topics.emplace(topic);
  topics.erase(std::string(kOtherPlatformTopic));
}

void PushNotificationManager::OnMessageReceived(bool openedApp,
                                                const std::map<std::string, std::string>& data) {
  if (openedApp && data.contains("push_id"))
    _receivedPushId = ParseInt(data.at("push_id")).value_or(0);
}

void PushNotificationManager::Update() { scheduler.DeliverDue(); }

void PushNotificationManager::SendDeviceToken() {
  const int playerId = Network::NetworkManager::PlayerId();
  if (deviceToken.empty() || playerId == 0) return;
  lastSendPlayerId = playerId;
  auto request = New<Network::Api::UserSetDeviceToken>();
  request->post_data.device_token = deviceToken;
  request->Send(Network::QueueType::Less);
}

void PushNotificationManager::OnApplicationPause(bool paused) {
  if (std::exchange(m_bPause, paused) == paused || !m_bInit) return;
  paused ? Regist() : Clear();
}

void PushNotificationManager::Regist() {
  scheduledCount = 0;
  RegistFromServerData();
  RegistRecoverAP();
  RegistJobComplete();
  scheduledCount = RegistRecoveryFreeGacha(GetHomeCharacterNo(), scheduledCount);
  RegistRecoveryLimitedMission();
}

void PushNotificationManager::RegistFromServerData() {
  std::set<std::tuple<std::string, std::string, std::string, int>> seen;
  auto pushes = Data::FilterRows(m_sReserveList.list, [&](const ServerPush& push) {
    return seen.emplace(push.notice_time, push.message, push.title, push.type).second;
  });
  Data::SortBy(pushes, &ServerPush::NoticeTime);
  // Kind by kind, each in the order of its earliest.
  std::vector<int> kinds;
  for (const auto& push : pushes) {
    if (std::ranges::find(kinds, push->type) == kinds.end()) kinds.push_back(push->type);
  }
  for (const int kind : kinds) {
    int count = 0;
    for (const auto& push : pushes) {
      if (push->type != kind) continue;
      count += SetSchedule(Kind{kind}, push->NoticeTime(), GetCharaNo(push->character_id),
                           {.title = push->title, .text = TextOf(*push)});
      if (count > ciSAME_TYPE_REGIST_MAX) break;
    }
  }
}

void PushNotificationManager::RegistRecoverAP() {
  const auto home = ResponseCache::Get<Network::Api::InfoGetHomeData>();
  if (!home || !home->user || home->user->list.empty()) return;
  if (Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Ap) >=
      home->user->list[0]->max_ap)
    return;
  ScheduleAtHome(ApRecover, m_sServerTime.FullTime(), InHomeVoice("PUSH_AP_RECOV_TITLE_"),
                 InHomeVoice("PUSH_AP_RECOV_MSG_"));
}

void PushNotificationManager::RegistJobComplete() {
  for (const auto& job : Data::JobDataManager::GetProgressJobs(true)) {
    ScheduleAtHome(CompleteJob, job->EndTime(), InHomeVoice("PUSH_JOB_TITLE_"),
                   InHomeVoice("PUSH_JOB_MSG_"));
  }
}

int PushNotificationManager::RegistRecoveryFreeGacha(int homeCharaNo, int startIndex) {
  scheduledCount = startIndex;
  for (const auto& entry : Gacha::FreeGachaNoticeManager::FreeModes()) {
    SetSchedule(News, entry.EndTime(), homeCharaNo,
                {.title = LocalizeManager::Get("PUSH_RECOVERY_FREE_GACHA"),
                 .text = LocalizeManager::Get("PUSH_RECOVERY_FREE_GACHA_MSG")});
  }
  return scheduledCount;
}

void PushNotificationManager::RegistRecoveryLimitedMission() {
  const auto reply = ResponseCache::Get<Network::Api::InfoGetMissionTabList>();
  if (!reply || !reply->mission_tab) return;
  for (const auto& window : Data::NonNullRows(reply->mission_tab->time_limit)) {
    const DateTime start = window->StartTime();
    ScheduleAtHome(News, start > App::GameTimer::Now() ? start : start.AddDays(1),
                   "PUSH_START_LIMITED_MISSION", "PUSH_START_LIMITED_MISSION_MSG", kSecondsPerDay);
  }
}

// One count runs through every source: fixed numbers such as 10001 for the AP or 20000 and on for
// the jobs would be those of server notifications of the same kind, and the scheduler would drop
// one of the two.
int PushNotificationManager::MakeUniqueID(Kind kind) {
  return ToInt(kind) * kIdsPerKind + scheduledCount++;
}

void PushNotificationManager::ScheduleAtHome(Kind kind, DateTime fireTime,
                                             const std::string& titleKey,
                                             const std::string& textKey, int intervalSeconds) {
  SetSchedule(kind, fireTime, GetHomeCharacterNo(),
              {.title = LocalizeManager::Get(titleKey),
               .text = LocalizeManager::Get(textKey),
               .intervalSeconds = intervalSeconds});
}

bool PushNotificationManager::SetSchedule(Kind kind, DateTime fireTime, int charaNo,
                                          LocalNotification notification) {
  const double delay = std::trunc((fireTime - App::GameTimer::Now()).TotalSeconds());
  notification.profile = ProfileName(kind, charaNo);
  // A time more than 68 years ahead does not fit the scheduler's whole seconds: turned into them
  // anyway, it would come out as some other delay, or a negative one.
  if (!IsFire(kind) || delay < 0 || delay > std::numeric_limits<int>::max() ||
      notification.profile.empty())
    return false;
  notification.id = MakeUniqueID(kind);
  notification.delaySeconds = static_cast<int>(delay);
  scheduler.Schedule(std::move(notification));
  return true;
}

}  // namespace TAVRO::Util::PushNofitication
