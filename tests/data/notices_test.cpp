/*
 * Checks when the stores raise a notice and which announcements remain after sorting and clearing.
 * The usual path is to fill a store, move the clock and read NewNotices, which gives what was
 * raised since the last read; a second read that comes back empty shows that nothing is raised
 * twice. The other tests hand lists straight to ToastDataManager, whose functions may change the
 * lists they are given. Time comes from the test's clock, so a notice is due only after SetClock
 * has reached it.
 */
#include "data/communication/chat_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/notices/call_collection_manager.h"
#include "data/notices/notice_toast_manager.h"
#include "data/notices/toast_data_manager.h"
#include "data/notices/umbracast_notice_manager.h"
#include "data/post/present_data_manager.h"
#include "data/service/user_manager.h"
#include "net/api/home.h"
#include "net/api/user.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Network::ToastType;
using Toast = ToastDataManager::Toast;
using Schedule = ToastDataManager::Schedule;

TEST_F(StoreTest, AFinishedJobRaisesOneNotice) {
  // The job ends at 12:30, later than the clock at the first read, so that read finds nothing.
  JobDataManager::Set(Parse<Response::Job>(
      R"({'list':[{'job_id':1,'is_end':1,'end':@12:30,'character':[{'character_id':4}]}],
    'columns':[{'no':1,'is_open':1,'character_id':4},{'no':2,'is_open':1}]})"));
  EXPECT_THAT(NewNotices(), IsEmpty());
  SetClock("12:30");
  EXPECT_THAT(NewNotices(), ElementsAre(Raised{ToastType::Job}));
  EXPECT_THAT(NewNotices(), IsEmpty());
  // Both columns are open, but the first has character 4 at work, which leaves one unset.
  EXPECT_EQ(JobDataManager::GetUnSetColumnsCount(), 1);
}

TEST_F(StoreTest, ALevelThatOpensAWorkSlotRaisesOneNotice) {
  SetMaster("{'master_job':{'columns':[{'need_lv':10},{'need_lv':11},{'need_lv':12,'is_vip':1}]}}");
  // Held before the users arrive, so that the row with id 7 is the player's own.
  Hold<Api::UserLogin>("{'login':{'id':7}}");
  // Level 9 only sets the start. The step to 11 passes two slots, at 10 and 11, and still raises
  // one notice. The slot at 12 is marked is_vip, and reaching its level adds none.
  for (int level : {9, 11, 12}) {
    UserManager::Set(
        Parse<Response::User>(fmt::format("{{'list':[{{'id':7,'level':{}}}]}}", level)));
  }
  EXPECT_THAT(NewNotices(), ElementsAre(Raised{ToastType::JobColumns}));
}

TEST_F(StoreTest, FreeDrawsInOneFrameShareANotice) {
  SetMaster(
      "{'master_gacha':{'list':[{'gacha_id':1,'gacha_type':1},{'gacha_id':2,'gacha_type':3},{'"
      "gacha_id':3,'gacha_type':3}]}}");
  GachaDataManager::Set(Parse<Response::Gacha>(R"({'list':[{'type_gacha':[
    {'id':1,'is_display':1,'mode':[{'free_type':1,'is_valid':1}]},
    {'id':2,'is_display':1,'mode':[{'free_type':1,'is_valid':1}]},
    {'id':3,'is_display':1,'mode':[{'free_type':1,'is_valid':1}]}]}]})"));
  // All three have a valid free draw, but only the two of type 3 count; gacha 1 is of type 1.
  EXPECT_EQ(GachaDataManager::GetFreeGachaCount(), 2);
  EXPECT_THAT(NewNotices(), ElementsAre(Raised{ToastType::FreeGacha, 2}));
  EXPECT_THAT(NewNotices(), IsEmpty());

  // The new list replaces the old: gacha 3 is in it and stays, gacha 2 is not and goes.
  GachaDataManager::Set(Parse<Response::Gacha>("{'list':[{'type_gacha':[{'id':3}]}]}"));
  EXPECT_FALSE(GachaDataManager::Get(2, true));
  EXPECT_TRUE(GachaDataManager::Get(3, true));
}

TEST_F(StoreTest, AnExpiredAnnouncementTakesOnlyItsOwnNotice) {
  auto notices =
      NonNullRows(Parse<Response::Toast>(
                      "{'list':[{'type':10,'id':1,'is_valid':1},{'type':13,'id':1,'is_valid':1}]}")
                      .list);
  auto schedules =
      NonNullRows(Parse<Response::ToastSchedule>("{'list':[{'id':1,'limit_time':@12:00}]}").list);
  // Changes both lists in place. The announcement's limit has passed, so it goes together with the
  // type 13 notice of its id. The type 10 notice has the same id 1 but is no announcement's, so
  // matching by id alone would wrongly drop it.
  ToastDataManager::RemoveReadedNotice(notices, schedules);
  EXPECT_THAT(Each(notices, &Toast::type), ElementsAre(10));
  EXPECT_THAT(schedules, IsEmpty());
}

TEST_F(StoreTest, AReplyWithoutTheNoticesKeepsThoseHeld) {
  Parse<Response::Toast>("{'list':[{'type':5,'id':2}]}").Cache();
  Parse<Response::ToastSchedule>("{'list':[{'id':3}]}").Cache();
  Response::Toast{}.Cache();
  Response::ToastSchedule{}.Cache();
  EXPECT_TRUE(ToastDataManager::GetToast(ToastType::Chat));
  EXPECT_TRUE(ToastDataManager::GetToastSchedule(3));
  // A list that came empty does clear the store, whereas the replies above brought none and
  // changed nothing.
  Parse<Response::Toast>("{'list':[]}").Cache();
  EXPECT_FALSE(ToastDataManager::GetToast(ToastType::Chat));
}

TEST_F(StoreTest, LaterAnnouncementsOfAGroupReplaceEarlierOnes) {
  auto schedules = NonNullRows(Parse<Response::ToastSchedule>(R"({'list':[
    {'id':18,'grouping_no':4,'notice_time':@18:00,'limit_time':@23:00},
    {'id':9,'grouping_no':4,'notice_time':@09:00,'limit_time':@23:00},
    {'id':11,'grouping_no':4,'notice_time':@11:00,'limit_time':@23:00},
    {'id':10,'grouping_no':4,'notice_time':@10:00,'limit_time':@23:00}]})")
                                   .list);
  // A copy, because the call below cuts down the list it is given and the second half of the test
  // needs all four.
  auto due = schedules;
  // Of those whose time has come, 9, 10 and 11, only the latest stays. The one for 18:00 is still
  // ahead and is kept, and the result is in order of time.
  EXPECT_THAT(Each(ToastDataManager::RemoveScheduleByGrouping(due), &Schedule::id),
              ElementsAre(11, 18));

  auto read = NonNullRows(
      Parse<Response::Toast>("{'list':[{'type':13,'id':10},{'type':13,'id':9,'is_valid':1}]}")
          .list);
  // Notice 10 has been read, so its announcement goes. Announcement 9 of the same group goes too,
  // with its notice, although that one is still valid. The later 11 and 18 stay, in the order they
  // were given.
  ToastDataManager::RemoveReadedNotice(read, schedules);
  EXPECT_THAT(Each(schedules, &Schedule::id), ElementsAre(18, 11));
  EXPECT_THAT(read, IsEmpty());
}

TEST_F(StoreTest, AReleaseRefreshesTheChatListOnce) {
  Response::Chat{}.Cache();  // A reply that left the rooms out holds no list.
  EXPECT_TRUE(ChatDataManager::IsNeedApi());
  // An empty list that came is enough to hold, so no request is needed until the release at 12:30.
  Parse<Response::Chat>("{'timeline_list':[]}").Cache();
  CallCollectionManager::Set(Parse<Api::ApiResponseBase::CallCollection>(
      "{'list':[{'collection_id':1,'release_datetime':@12:30}]}"));
  EXPECT_FALSE(ChatDataManager::IsNeedApi());
  SetClock("12:30");
  // Asking uses the release up: the first call answers true and the next one false. A caller has
  // to act on the first answer, as it won't be repeated.
  EXPECT_TRUE(ChatDataManager::IsNeedApi());
  EXPECT_FALSE(ChatDataManager::IsNeedApi());
}

TEST_F(StoreTest, AnotherAccountStartsWithoutTheOldUnlocksAndPresents) {
  const auto logIn = [](const std::string& id) {
    Parse<Response::Login>("{'id':" + id + "}").Cache();
  };
  logIn("7");
  CallCollectionManager::Set(Parse<Api::ApiResponseBase::CallCollection>(
      "{'list':[{'collection_id':1,'release_datetime':@11:00}]}"));
  PresentDataManager::Set(Parse<Response::Present>("{'list':[{'id':1}]}"));
  // Logging in again as the same account must not empty anything; only the change from 7 to 8
  // does.
  logIn("7");
  EXPECT_TRUE(PresentDataManager::GetByID(1));
  logIn("8");
  EXPECT_FALSE(PresentDataManager::GetByID(1));
  EXPECT_THAT(CallCollectionManager::GetReleasedCallCollections(true, true, false), IsEmpty());
}

TEST_F(StoreTest, NoticesSortByTimeOnlyWhenThereAreThree) {
  const auto sorted = [](const std::string& json) {
    return Each(
        ToastDataManager::SortNoticeListByNoticeTime(
            NonNullRows(Parse<Response::Toast>(json).list),
            NonNullRows(
                Parse<Response::ToastSchedule>("{'list':[{'id':4,'notice_time':@09:00}]}").list)),
        &Toast::id);
  };
  EXPECT_THAT(sorted("{'list':[{'id':1,'send_time':@12:00},{'id':2,'send_time':@10:00},"
                     "{'id':3,'send_time':@11:00}]}"),
              ElementsAre(2, 3, 1));
  // With two notices the order stays as sent, 12:00 before 10:00.
  EXPECT_THAT(sorted("{'list':[{'id':1,'send_time':@12:00},{'id':2,'send_time':@10:00}]}"),
              ElementsAre(1, 2));
  // An announcement's notice goes by the announcement's time, and without one it goes.
  EXPECT_THAT(sorted("{'list':[{'id':1,'send_time':@12:00},{'type':13,'id':4},{'type':13,'id':5},"
                     "{'id':2,'send_time':@10:00}]}"),
              ElementsAre(4, 2, 1));

  // The two entries of type 5 become one chat notice.
  NoticeToastManager::ReceiveData(
      Parse<Api::ApiResponseBase::NoticeToast>("{'list':[{'type':5},{'type':5},{'type':9}]}"));
  EXPECT_THAT(NewNotices(), ElementsAre(Raised{ToastType::Chat}, Raised{ToastType::EventLast}));
}

TEST_F(StoreTest, AnUnlockKeepsItsMarkWhenItsTimeChanges) {
  const auto release = [](const std::string& time) {
    // The row with collection id 0 is never listed, which is why one result is expected below and
    // not two.
    CallCollectionManager::Set(Parse<Api::ApiResponseBase::CallCollection>(
        "{'list':[{'collection_id':1,'release_datetime':@" + time + "},{'collection_id':0}]}"));
  };
  release("11:00");
  CallCollectionManager::Unlock(1);
  // The same unlock comes again with a later time. Its row is renewed, but the mark from Unlock
  // has to carry over, or the player would be told of it again.
  release("11:30");
  // The last argument leaves out what is already unlocked; with false the same entry is listed, at
  // its new time.
  EXPECT_THAT(CallCollectionManager::GetReleasedCallCollections(true, true, true), IsEmpty());
  const auto released = CallCollectionManager::GetReleasedCallCollections(true, true, false);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0]->Data->release_datetime, At("11:30"));
}

TEST_F(StoreTest, ANewVideoIsAnnouncedOnce) {
  // Set up before the clock reaches the release, so that the manager is there to notice it.
  Notice::UmbracastNoticeManager::Create();
  const auto home =
      Hold<Api::InfoGetHomeData>("{'movie_save':{'next_movie_id':3,'release_datetime':@12:30}}");
  EXPECT_THAT(NewNotices(), IsEmpty());
  SetClock("12:30");
  EXPECT_THAT(NewNotices(), ElementsAre(Raised{ToastType::Umbracast, 3}));
  EXPECT_THAT(NewNotices(), IsEmpty());
  // Raising the notice also marks the held home record, whose reply did not set is_new.
  EXPECT_EQ(home->movie_save->is_new, 1);
}

TEST_F(StoreTest, AnEventsLastDayIsAnnouncedOnceForTheKindsThatHaveIt) {
  FinishQuestTutorial();
  SetMaster("{'master_event':{'list':[{'id':1,'type':1},{'id':2,'type':5}]}}");
  const std::string period = "'start':@11:00,'end':'2030-03-11 11:30:00 +00:00'";
  // All three have the same period, so only their kind can tell them apart. Event 2 has type 5 and
  // gets no last-day notice. Event 3 is not in the master at all and is announced all the same.
  EventDataManager::Set(Parse<Response::ReleaseEvent>(
      fmt::format("{{'list':[{{'id':1,{0}}},{{'id':2,{0}}},{{'id':3,{0}}}]}}", period)));
  SetClock("11:00");
  EXPECT_THAT(NewNotices(), IsEmpty());
  // The events end at 11:30 on their last date, and the notice becomes due between the readings at
  // 11:00 and 12:00.
  SetClock("12:00");
  EXPECT_THAT(NewNotices(),
              ElementsAre(Raised{ToastType::EventLast, 1}, Raised{ToastType::EventLast, 3}));
  SetClock("13:00");
  EXPECT_THAT(NewNotices(), IsEmpty());
}

}  // namespace
}  // namespace TAVRO::Data
