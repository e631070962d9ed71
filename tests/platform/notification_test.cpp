/*
 * Checks the clock that follows the server's time and the local notifications scheduled from it.
 * Reserve takes the server's own notifications, and the response cache supplies the mission and
 * home replies. NotifyPause(true) turns these into scheduled notifications and NotifyPause(false)
 * cancels them. Tests therefore initialize the manager, supply the data, pause, inspect the
 * scheduler and then resume.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/save/save_data.h"
#include "devserver/player/wallet.h"
#include "engine/scene/lifecycle.h"
#include "net/api/home.h"
#include "net/api/mission.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "platform/notifications/push_notification_manager.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::App::GameTimer;
using TAVRO::Util::PushNofitication::LocalNotification;
using TAVRO::Util::PushNofitication::PushNotificationManager;
using testing::ElementsAre;
using testing::IsEmpty;
using ServerPush = PushNotificationManager::Envelope::LocalPush::List;
using TAVRO::Network::NetworkManager;
using TAVRO::Network::Api::UserSetDeviceToken;
using DeviceClockTest = EngineTest;

// The kinds of notification as they stand in a push's type. A scheduled id is the kind times 10000
// plus a running number, so 30002 is a kIncoming.
constexpr int kAp = 1;
constexpr int kIncoming = 3;
constexpr int kChat = 4;
constexpr int kNews = 5;

TEST_F(DeviceClockTest, TheServerClockRunsOnRealTimeWhateverTheDeviceSays) {
  // Without a server time the clock follows the device. The two readings are taken one after the
  // other, hence the tolerance of a second.
  EXPECT_LT(std::abs((GameTimer::Now() - DateTime::UtcNow()).TotalSeconds()), 1) << "until a reply";
  GameTimer::SettingServerBaseTime("2024-03-01 12:00:00 +09:00");
  driver.Seconds(30);
  // Noon at +09:00 is 03:00 UTC, and the 30 seconds run since then are added.
  EXPECT_EQ(GameTimer::Now().ToString(), "2024-03-01 03:00:30 +00:00");
  GameTimer::SetNow(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(GameTimer::Now().ToString(), "2024-03-01 03:00:30 +00:00")
      << "setting it moves nothing";

  // A time that cannot be parsed puts the clock back on the device's time and does not keep the
  // last server time.
  GameTimer::SettingServerBaseTime("the first of March");
  EXPECT_LT(std::abs((GameTimer::Now() - DateTime::UtcNow()).TotalSeconds()), 1);
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "a crash report, not an error";
}

// The server reports whole seconds: a reply within the running second leaves the clock running,
// one outside it sets the clock, backwards too.
TEST_F(DeviceClockTest, AReplyWithinTheRunningSecondNeverStepsTheClockBack) {
  GameTimer::SettingServerBaseTime("2024-03-01 12:00:00 +09:00");
  driver.Seconds(0.5f);
  const DateTime running = GameTimer::Now();
  // The clock stands at about 03:00:00.5 when the server says 03:00:00 again. Taking that over
  // would step it back half a second.
  GameTimer::SettingServerBaseTime("2024-03-01 12:00:00 +09:00");
  EXPECT_GE(GameTimer::Now(), running);
  driver.Seconds(1);
  // By now the clock is at about 03:00:01.5, so the same reply lies outside the running second and
  // sets it back.
  GameTimer::SettingServerBaseTime("2024-03-01 12:00:00 +09:00");
  EXPECT_EQ(GameTimer::Now().ToString(), "2024-03-01 03:00:00 +00:00") << "a second behind";
  GameTimer::SettingServerBaseTime("2024-03-01 12:05:00 +09:00");
  EXPECT_EQ(GameTimer::Now().ToString(), "2024-03-01 03:05:00 +00:00");
}

TEST_F(DeviceClockTest, TheBackgroundHoldsTheGameClockUntilAResumeThatNoOtherHandlingHolds) {
  const Ref<GameTimer> timer = GameTimer::Instance();
  Lifecycle::NotifyPause(true);
  EXPECT_TRUE(GameTimer::isResetTimer());
  // While this flag is up, a resume leaves the clock held. Once it is down, a new pause and resume
  // lets the clock go.
  timer->bProcessResumeSleep = true;
  Lifecycle::NotifyPause(false);
  EXPECT_TRUE(GameTimer::isResetTimer()) << "a resume handling is running";

  timer->bProcessResumeSleep = false;
  Lifecycle::NotifyPause(true);
  Lifecycle::NotifyPause(false);
  EXPECT_FALSE(GameTimer::isResetTimer());
}

/// The server's notifications of one reply, `hoursAhead` of the server clock.
PushNotificationManager::Envelope::LocalPush Pushes(int type, const std::vector<int>& hoursAhead) {
  PushNotificationManager::Envelope::LocalPush pushes;
  for (int hours : hoursAhead) {
    // Times count from the game clock, so a negative hour gives a notification already past. The
    // message repeats the hour, which lets a test tell the entries apart after sorting.
    pushes.list.Add(
        MakeShared<ServerPush>({.type = type,
                                .notice_time = GameTimer::Now().AddHours(hours).ToString(),
                                .title = "Rin",
                                .message = fmt::format("in {} hours", hours)}));
  }
  return pushes;
}

// Ids in the scheduler's own order, which the tests below find to be by id and not by time.
std::vector<int> ScheduledIds() {
  std::vector<int> ids;
  for (const LocalNotification& notification :
       PushNotificationManager::Instance()->scheduler.scheduled()) {
    ids.push_back(notification.id);
  }
  return ids;
}

TEST_F(DeviceClockTest, PausingSchedulesSixOfAKindAndResumingCancelsThemAll) {
  PushNotificationManager::Initialize();
  // Of these, the one an hour ago is dropped and the earliest six, 1 to 6 hours, are kept. The
  // limit cuts off 7, 8 and the repeated 8. The chat counts towards its own kind, so it is still
  // scheduled.
  auto pushes = Pushes(kIncoming, {8, 7, -1, 6, 5, 4, 3, 2, 1});
  pushes.list.Add(pushes.list[0]);  // The same again.
  for (const auto& chat : Pushes(kChat, {2}).list) pushes.list.Add(chat);
  PushNotificationManager::Reserve(pushes);

  Lifecycle::NotifyPause(true);
  const auto scheduled = PushNotificationManager::Instance()->scheduler.scheduled();
  std::vector<std::string> texts;
  for (const LocalNotification& notification : scheduled) texts.push_back(notification.text);
  EXPECT_THAT(texts, ElementsAre("in 1 hours", "in 2 hours", "in 3 hours", "in 4 hours",
                                 "in 5 hours", "in 6 hours", "in 2 hours"));
  EXPECT_EQ(scheduled.front().profile, "incoming_002");
  EXPECT_EQ(scheduled.back().profile, "chat_002");

  Lifecycle::NotifyPause(false);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(DeviceClockTest, ServerNotificationsAreNumberedKindByKindInTheOrderOfEachKindsEarliest) {
  PushNotificationManager::Initialize();
  auto pushes = Pushes(kChat, {3, 1});
  for (const auto& call : Pushes(kIncoming, {2}).list) pushes.list.Add(call);
  PushNotificationManager::Reserve(pushes);

  Lifecycle::NotifyPause(true);
  // The chats go first because their earliest, at 1 hour, precedes the call at 2 hours. They take
  // the running numbers 0 and 1, and the call takes 2. The scheduler then lists them by id, which
  // puts the call in front.
  EXPECT_THAT(ScheduledIds(), ElementsAre(30002, 40000, 40001));
  Lifecycle::NotifyPause(false);
}

TEST_F(DeviceClockTest, AKindTheStoredSettingsSwitchOffIsNeverScheduled) {
  PushNotificationManager::Initialize();
  TAVRO::Data::UserData& settings = TAVRO::Data::SaveData::Instance().userData;
  settings.SetIsNotificationPhoneChat(false);
  auto pushes = Pushes(kChat, {1});
  for (const auto& news : Pushes(kNews, {2}).list) pushes.list.Add(news);
  PushNotificationManager::Reserve(pushes);

  Lifecycle::NotifyPause(true);
  // The chat would have come first at 1 hour, yet the news has running number 0, so a kind
  // switched off uses up no number.
  EXPECT_THAT(ScheduledIds(), ElementsAre(50000)) << "the news alone";
  Lifecycle::NotifyPause(false);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  // The setting lives in the shared save data and not in this test, so it is switched on again.
  settings.SetIsNotificationPhoneChat(true);
}

// A limited mission's window opens daily: one that opened earlier today is told of at the same
// time tomorrow and every day after, one yet to open today at its start, and one that opened more
// than a day ago not at all. A reply without its mission tab schedules none.
TEST_F(DeviceClockTest, ALimitedMissionIsToldOfAtItsNextStartAndThenDaily) {
  using TAVRO::Network::Api::InfoGetMissionTabList;
  using TAVRO::Network::Response::MissionTab;
  PushNotificationManager::Initialize();
  const auto tabs = New<InfoGetMissionTabList>();
  tabs->response_data->mission_tab = MakeShared<MissionTab>();
  // A start 2 hours ago comes round again in 22 hours, one at -3 lies 3 hours ahead, and one 25
  // hours ago gets nothing.
  for (const int hoursAgo : {2, -3, 25}) {
    tabs->response_data->mission_tab->time_limit.Add(MakeShared<MissionTab::TimeLimit>(
        {.start_time = GameTimer::Now().AddHours(-hoursAgo).ToString()}));
  }
  TAVRO::Network::ResponseCache::Set(tabs);

  Lifecycle::NotifyPause(true);
  std::vector<std::pair<int, int>> told;  // Hours ahead, and hours between repeats.
  for (const LocalNotification& notification :
       PushNotificationManager::Instance()->scheduler.scheduled()) {
    EXPECT_EQ(notification.profile, "news");
    // The delay can fall a little short of a full hour, since time passes and the start is written
    // in whole seconds. The extra minute keeps the division from rounding 22 hours down to 21.
    told.emplace_back((notification.delaySeconds + 60) / 3600, notification.intervalSeconds / 3600);
  }
  EXPECT_THAT(told, ElementsAre(std::pair(22, 24), std::pair(3, 24)));
  Lifecycle::NotifyPause(false);

  // The reply is emptied in place without another Set, and the next pause must cope with the
  // missing tab.
  tabs->response_data->mission_tab = nullptr;
  Lifecycle::NotifyPause(true);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  Lifecycle::NotifyPause(false);
}

// A home reply that came without the player's record tells of no AP, and the kinds after it are
// still told of.
TEST_F(DeviceClockTest, AHomeReplyWithoutThePlayerSkipsOnlyTheAPNotification) {
  using TAVRO::Network::Api::InfoGetHomeData;
  using TAVRO::Network::Api::InfoGetMissionTabList;
  using TAVRO::Network::Response::MissionTab;
  PushNotificationManager::Initialize();
  const auto home = New<InfoGetHomeData>();
  home->response_data->user = nullptr;
  TAVRO::Network::ResponseCache::Set(home);
  const auto tabs = New<InfoGetMissionTabList>();
  tabs->response_data->mission_tab = MakeShared<MissionTab>();
  tabs->response_data->mission_tab->time_limit.Add(
      MakeShared<MissionTab::TimeLimit>({.start_time = GameTimer::Now().AddHours(3).ToString()}));
  TAVRO::Network::ResponseCache::Set(tabs);

  Lifecycle::NotifyPause(true);
  const auto scheduled = PushNotificationManager::Instance()->scheduler.scheduled();
  // Stops the test before front() is called on an empty list. The single entry comes from the
  // mission tab, so the scheduling went on past the missing player.
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled.front().profile, "news");
  Lifecycle::NotifyPause(false);
}

using PushTest = GameTest;

// The server's own AP notifications are kept beside the game's: the scheduler replaces one of the
// same id, and none of theirs may take the id of the game's.
TEST_F(PushTest, AnAPNotificationSpeaksInTheHomeCharactersVoice) {
  StartSession();
  Run(TAVRO::Data::MetaDataManager::Load(false, ""));
  // AP must be below its most for the game to have a recovery to tell of. The home data is fetched
  // afterwards so that its reply already shows the spending.
  OnServer([](devserver::Call& call) { devserver::Spend(call, devserver::kApItemId, 3); });
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  PushNotificationManager::Initialize();
  PushNotificationManager::Reserve(Pushes(kAp, {1, 2}));

  Lifecycle::NotifyPause(true);
  const auto scheduled = PushNotificationManager::Instance()->scheduler.scheduled();
  EXPECT_EQ(
      std::ranges::count_if(
          scheduled, [](const LocalNotification& n) { return n.profile.starts_with("ap_full_"); }),
      3)
      << "the server's two and the game's";
  // Pushes titles the server's notifications Rin, so another title marks the game's own.
  const auto ap = std::ranges::find_if(scheduled, [](const LocalNotification& n) {
    return n.profile.starts_with("ap_full_") && n.title != "Rin";
  });
  ASSERT_NE(ap, scheduled.end()) << "AP is below its most";
  // The last three characters of the profile choose the text: a profile ending in 002 leads to the
  // key PUSH_AP_RECOV_TITLE_002.
  const std::string number = ap->profile.substr(ap->profile.size() - 3);
  EXPECT_EQ(ap->title, TAVRO::Localize::LocalizeManager::Get("PUSH_AP_RECOV_TITLE_" + number));
  // The comparison above would also hold if both sides were a bare key, so the actual words are
  // checked as well.
  EXPECT_THAT(ap->title, testing::EndsWith(": AP is full"));
  EXPECT_THAT(ap->text, testing::Not(testing::StartsWith("PUSH_")));
  Lifecycle::NotifyPause(false);
}

TEST_F(PushTest, ANewTokenGoesToTheServerAtOnceAndEveryTokenListensToThisPlatformsTopics) {
  StartSession();
  const Ref<PushNotificationManager> push = PushNotificationManager::Instance();
  // A topic left from another platform has to be replaced, not added to.
  push->topics = {"ios"};
  push->OnTokenReceived("device-1");
  EXPECT_TRUE(NetworkManager::ExistQueue<UserSetDeviceToken>());
  EXPECT_THAT(push->topics, ElementsAre("all", "android"));
  WaitForNetwork();

  // The same token again still rebuilds the topics, but must not cause a second request.
  push->topics.clear();
  push->OnTokenReceived("device-1");
  EXPECT_THAT(push->topics, ElementsAre("all", "android"));
  // Gives a wrongly queued request time to go out before the requests are counted.
  driver.Frames(2);
  EXPECT_EQ(server.Count("user/setDeviceToken"), 1) << "the same token goes once";
}

}  // namespace
