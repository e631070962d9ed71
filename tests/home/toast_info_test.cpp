/*
 * Builds notices through the two factories of ToastInfo and checks where each one leads. One
 * factory takes a kind the game raises itself, the other a schedule entry from the server. Both
 * can come back empty, so the tests check refusals as well as the app, scene, times and ids of
 * what is made.
 */
#include "core/notice/toast_info.h"

#include <gmock/gmock.h>

#include "events/entry.h"

namespace {

using TAVRO::Network::HomeIcon;
using TAVRO::Network::ToastType;
using TAVRO::SceneHome::UI::NoticeWid::ToastInfo;
using TexType = ToastInfo::TexType;

// Dereferenced while the program starts, so the text must parse. The schedule below spells the
// same instant, which lets both factories be compared with one value.
const DateTime kDue = *DateTime::ParseZoned("2026-12-28 10:00:00 +00:00");

// Dereferences the result without a check, so pass just the kinds the factory accepts; Cms would
// give an empty result here.
ToastInfo InGame(ToastType type, int optionId = 0) {
  return *ToastInfo::CreateInGameNoticeInfo(type, kDue, kDue.AddDays(7), true, optionId, 2);
}

TEST(ToastInfoTest, EachKindOfTheGameLeadsToItsApp) {
  struct Case {
    ToastType type;
    TexType tex;
    HomeIcon app;
    SceneId scene;
  };
  // The accessor returns a reference to shared state. It is cleared before the loop, so the true
  // expected after it must come from making a notice, the weekly quest's.
  TAVRO::SceneWeekQuest::SceneWeekQuest::IsNeedApi() = false;
  const Case cases[] = {
      {ToastType::Chapter, TexType::TEX_QUEST, HomeIcon::Quest, SceneId::SceneQuest},
      {ToastType::Chat, TexType::TEX_CHAT, HomeIcon::Chat, SceneId::SceneChat},
      {ToastType::Job, TexType::TEX_JOBS, HomeIcon::Jobs, SceneId::SceneJOBS},
      {ToastType::RevivalEvent, TexType::TEX_WANDERLING, HomeIcon::Wanderling,
       SceneId::SceneWanderling},
      {ToastType::WeekQuest, TexType::TEX_WEEKQUEST, HomeIcon::Weekquest, SceneId::SceneDailyQuest},
      {ToastType::EventGroup, TexType::INVALID, HomeIcon{}, SceneId::Max},
  };
  for (const Case& c : cases) {
    // The option is 5 and not the default 0, so a factory that dropped it would be noticed.
    const ToastInfo info = InGame(c.type, 5);
    EXPECT_EQ(info.tex_type, c.tex) << EnumName(c.type);
    EXPECT_EQ(info.app_type, c.app) << EnumName(c.type);
    EXPECT_EQ(info.scene_id, c.scene) << EnumName(c.type);
    EXPECT_EQ(info.toast_id, 0) << "the game's own notices have no id";
    EXPECT_FALSE(info.title) << "nor a title";
    EXPECT_EQ(info.optionId, 5);
    EXPECT_EQ(info.noticeTime, kDue);
  }
  EXPECT_TRUE(TAVRO::SceneWeekQuest::SceneWeekQuest::IsNeedApi())
      << "a new weekly quest makes its app ask the server again";
  EXPECT_FALSE(ToastInfo::CreateInGameNoticeInfo(ToastType::Cms, kDue, kDue, false, 0, 0))
      << "only the server writes announcements";
  ToastInfo card = InGame(ToastType::Card);
  ToastInfo fragment = InGame(ToastType::CardFragment);
  fragment.toast_type = ToastType::Card;
  EXPECT_EQ(card.scene_id, fragment.scene_id);
  EXPECT_EQ(card.splash_type, fragment.splash_type);
  EXPECT_EQ(card.message, fragment.message);
}

TEST(ToastInfoTest, AnAnnouncementIsMadeOnlyForTargetsTheGameOpens) {
  TAVRO::Network::Response::ToastSchedule::List schedule;
  schedule.id = 41;
  schedule.title = "Winter festival";
  schedule.message = "It starts tonight.";
  schedule.grouping_no = 3;
  schedule.notice_time = "2026-12-28 10:00:00 +00:00";
  schedule.limit_time = "2027-01-04 10:00:00 +00:00";
  schedule.target_id = 12;
  // The rest of the schedule is already filled in, so the target type alone decides: 0, 6, 8 and
  // 10 give nothing, while 7 leads to the home scene and 1 to the gacha.
  for (int target : {0, 6, 8, 10}) {
    schedule.target_type = target;
    EXPECT_FALSE(ToastInfo::CreateInCmsNoticeInfo(schedule, true)) << target;
  }
  schedule.target_type = 7;
  const auto anniversary = ToastInfo::CreateInCmsNoticeInfo(schedule, true);
  ASSERT_TRUE(anniversary);
  EXPECT_EQ(anniversary->scene_id, SceneId::SceneHomeNew);
  EXPECT_EQ(anniversary->toast_type, ToastType::Cms);
  EXPECT_EQ(anniversary->toast_id, 41);
  EXPECT_EQ(anniversary->groupNo, 3);
  EXPECT_EQ(anniversary->optionId, 12);
  EXPECT_EQ(anniversary->title, "Winter festival");
  EXPECT_EQ(anniversary->noticeTime, kDue);
  EXPECT_TRUE(anniversary->callRegistApi);
  schedule.target_type = 1;
  EXPECT_EQ(ToastInfo::CreateInCmsNoticeInfo(schedule, false)->scene_id, SceneId::SceneGacha);
}

}  // namespace
