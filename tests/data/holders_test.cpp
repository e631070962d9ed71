/*
 * Checks the in-memory stores that replies fill: each test puts rows in and reads them back
 * through the managers' static methods. Data comes in by two paths, a manager's Set or a reply's
 * Cache, and much of the checking is about what a reply with nothing in it does, since some stores
 * keep what they hold and others clear. Rows are written as JSON with single quotes, where a time
 * such as @10:00 stands for that hour on the test's day. The stores are shared state, so the order
 * of calls within a test is part of what it checks.
 */
#include "core/scene/restart.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/home/popup_data_manager.h"
#include "data/home/promotion_talk_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/notices/toast_data_manager.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "data/play_saves/suggestion_save_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/ad_data_manager.h"
#include "data/service/custom_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "data/videos/movie_data_manager.h"
#include "engine/base/settings.h"
#include "net/records/friend.h"
#include "net/records/part_save.h"
#include "net/records/suggestion.h"
#include "net/server_config.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Network::ServerSettingType;

// Fills eleven stores, runs the restart resets once and looks at each again. Six must still hold
// their row and five must be empty, so a new store belongs in one of the two groups below.
TEST_F(StoreTest, ARestartEmptiesTheStoresOfTheRunButKeepsTheAccountsOwn) {
  const std::string oneRow = "{'list':[{'id':1}]}";
  EventIconManager::Set(Parse<Response::EventIcon>(oneRow));
  PresentDataManager::Set(Parse<Response::Present>(oneRow));
  ToastDataManager::SetToast(Parse<Response::Toast>(oneRow));
  PartSaveDataManager::Set(Parse<Response::PartSave>("{'id':1}"));
  AdDataManager::Set(Parse<Response::Ad>("{'count':2}"));
  // No movie row is needed first: the effect alone makes the entry for movie 1 that GetComment
  // finds after the restart.
  FlickreelDataManager::AddUserEffect(1, 0, 2);
  PopupDataManager::Set(Parse<Response::Popup>(oneRow));
  PromotionTalkManager::Set(Parse<Response::PromotionTalk>(oneRow));
  ServerSettingManager::Set(Parse<Response::ServerSetting>(oneRow));
  MovieDataManager::Set(Parse<Response::Movie>("{'list':[{'movie_id':1}]}"));
  Response::FriendStatus{.request_count = 3}.Cache();

  // Runs after every store has been filled, so an empty one below was emptied by the resets.
  SceneRoot::RunRestartResets();
  EXPECT_TRUE(EventIconManager::GetIconData(1));
  EXPECT_TRUE(PresentDataManager::GetByID(1));
  EXPECT_EQ(ToastDataManager::GetToasts().size(), 1u);
  EXPECT_EQ(PartSaveDataManager::Get()->id, 1);
  EXPECT_EQ(AdDataManager::Get()->count, 2);
  EXPECT_TRUE(FlickreelDataManager::GetComment(1));
  EXPECT_FALSE(PopupDataManager::Get(1));
  EXPECT_FALSE(PromotionTalkManager::IsUnViewPromotionTalk());
  EXPECT_FALSE(ServerSettingManager::Get(Network::ServerSettingType{1}));
  EXPECT_FALSE(MovieDataManager::Get(1));
  EXPECT_EQ(Response::FriendStatus::RequestCount(), 0) << "the friend badges' counts";

  // Null is a real value here and clears the count of 2. The box gacha store further down ignores
  // a null instead, so the two can't be treated alike.
  AdDataManager::Set(nullptr);
  EXPECT_FALSE(AdDataManager::Get()) << "a null advert record holds nothing";
}

// A reply that leaves the part save out clears it; one without the touch scene's save keeps it.
TEST_F(StoreTest, ThePartSaveIsClearedOnlyByNothing) {
  Parse<Response::PartSave>("{'id':3}").Cache();
  EXPECT_EQ(PartSaveDataManager::Get()->id, 3);
  Response::PartSave{}.Cache();
  EXPECT_FALSE(PartSaveDataManager::Get());
  // The opposite rule to the part save above: the empty reply that follows leaves id 4 in place.
  Parse<Response::SuggestionSave>("{'id':4}").Cache();
  Response::SuggestionSave{}.Cache();
  EXPECT_EQ(SuggestionSaveDataManager::Get()->id, 4);

  using Saves = ScenarioSaveDataManager;
  Saves::Set(
      Parse<Response::ScenarioSave>("{'list':[{'id':1,'code':'s1','select':[{'code':'q1','is_"
                                    "select':1}]},{'id':2,'code':'s2'}]}"));
  // A new list replaces the old one whole and is not merged by id. Row 1 returns under the code
  // s1b, so s1 no longer finds anything, and row 2 is gone because the second list lacks it.
  Saves::Set(Parse<Response::ScenarioSave>("{'list':[{'id':1,'code':'s1b'}]}"));
  EXPECT_FALSE(Saves::GetByScenarioCode("s1"));
  EXPECT_TRUE(Saves::GetByScenarioCode("s1b"));
  // The choice q1 went with the old row. It does not pass to s1b, although both rows have the id
  // 1.
  EXPECT_FALSE(Saves::GetSelect("s1b", "q1"));
  // Asking for a code that has no row answers false and does not fail.
  EXPECT_FALSE(Saves::GetSelect("s2", "q1"));
}

TEST_F(StoreTest, AReplyWithoutTheBoxesKeepsThoseHeld) {
  BoxGachaDataManager::Set(
      7, MakeShared<Response::BoxGacha>(Parse<Response::BoxGacha>("{'point':5}")));
  // Neither a default-built record nor a null one replaces what is held under key 7, so the point
  // count still reads 5 after both.
  BoxGachaDataManager::Set(7, MakeShared<Response::BoxGacha>());
  BoxGachaDataManager::Set(7, nullptr);
  EXPECT_EQ(BoxGachaDataManager::Get(7)->Data->point, 5);
}

TEST_F(StoreTest, JobsThatOpenAreMarkedUntilShown) {
  // Job 1 is open in every call and only job 2 varies, so a mark on job 2 comes from its own
  // change. The doubled braces are fmt's way to write a single one.
  const auto hold = [](int open) {
    JobDataManager::Set(Parse<Response::Job>(fmt::format(
        "{{'list':[{{'job_id':1,'is_open':1}},{{'job_id':2,'is_open':{}}}],'columns':[]}}", open)));
  };
  hold(1);
  EXPECT_THAT(JobDataManager::NewOpenJobs(), IsEmpty());  // A first sight is no opening.
  // Both jobs drop out of this reply and come back in the next. Job 1 returns open and is still
  // not marked: only job 2, seen closed and then open, goes from 0 to 1 and counts as an opening.
  JobDataManager::Set(Parse<Response::Job>("{'list':[{'job_id':3}],'columns':[]}"));
  hold(0);
  hold(1);
  EXPECT_THAT(JobDataManager::NewOpenJobs(), ElementsAre(2));
  const auto job = JobDataManager::GetJob(2);
  JobDataManager::SaveNewOpenJobs();
  // The same reply once more. The mark on job 2 must outlast it, and what GetJob gave before must
  // still compare equal, so a holder of the job need not fetch it again after each reply.
  hold(1);
  EXPECT_TRUE(JobDataManager::IsNewOpenJob(2));
  EXPECT_EQ(JobDataManager::GetJob(2), job);
  // The mark ends here and not with a reply, which is why the screen has to release it once the
  // job has been shown.
  JobDataManager::ReleaseNewOpenJobs();
  EXPECT_FALSE(JobDataManager::IsNewOpenJob(2));
}

// The jobs app plays a result only when the collecting reply brought one.
TEST_F(StoreTest, AJobResultIsHeldOnlyWhenTheReplyBroughtOne) {
  Response::JobResult{}.Cache();
  EXPECT_FALSE(JobDataManager::CurrentResult());
  Parse<Response::JobResult>("{'reward_lp':4,'scenario_id':9}").Cache();
  EXPECT_EQ(JobDataManager::CurrentResult()->ScenarioID(), 9);
  // An empty reply doesn't clear a result that is already held: RewardLp still reads 4 from the
  // one before.
  Response::JobResult{}.Cache();
  EXPECT_EQ(JobDataManager::CurrentResult()->RewardLp(), 4);
}

TEST_F(StoreTest, VideoProgressAndTheFeedsOwnPosts) {
  MovieDataManager::Set(Parse<Response::Movie>("{'list':[{'movie_id':1}]}"));
  const auto movie = MovieDataManager::Get(1);
  // The percentage is kept within 0 and 100: 30 of 120 gives 25, 130 of 120 is held at 100, and a
  // negative position gives 0. A length of zero counts as finished, which also avoids a division
  // by zero. One movie goes through all four rows, so the last step shows that progress can fall
  // from 100 back to 0.
  for (const auto [current, length, progress] :
       {std::tuple{30.0, 120.0, 25}, {130.0, 120.0, 100}, {5.0, 0.0, 100}, {-4.0, 120.0, 0}}) {
    movie->SetProgress(current, length);
    EXPECT_EQ(movie->Data->progress, progress) << current << " of " << length;
  }
  // While this is set, a reply's list is dropped, so movie 2 never reaches the store.
  MovieDataManager::SetIsIgnoreSet(true);
  MovieDataManager::Set(Parse<Response::Movie>("{'list':[{'movie_id':2}]}"));
  EXPECT_FALSE(MovieDataManager::Get(2));

  using Feed = FlickreelDataManager;
  EXPECT_FALSE(Feed::GetMovie(7));
  // The player's own posts need no movie row, as the line above shows that 7 has none. The second
  // argument becomes start_msec and the list becomes the message's comment ids, in order.
  Feed::AddUserComment(7, 1500, {4, 5});
  // Effects go to a list of their own, so the 2000 here does not appear among the comments' start
  // times.
  Feed::AddUserEffect(7, 2000, 9);
  Feed::AddUserComment(7, 3000, {6});
  const auto comments = Feed::GetComment(7);
  ASSERT_TRUE(comments);
  EXPECT_THAT(Each(comments->user_comment, &Feed::CommentRow::UserComment::start_msec),
              ElementsAre(1500, 3000));
  EXPECT_EQ(comments->user_comment[0]->message[1]->comment_id, 5);
  EXPECT_EQ(comments->user_effect[0]->comment_id, 9);

  // Only a video list that came counts as the feed, which otherwise would never ask for its own.
  Response::FlickreelMovie{}.Cache();
  EXPECT_FALSE(Feed::HasMovieTable());
  // A list that came empty is still a list that came, unlike the reply above that had none.
  Parse<Response::FlickreelMovie>("{'list':[]}").Cache();
  EXPECT_TRUE(Feed::HasMovieTable());
}

TEST_F(StoreTest, TheBirthdayEventIsClosedUntilARecordNamesIt) {
  using Birthday = UserBirthdayEventDataManager;
  EXPECT_FALSE(Birthday::IsOpenUserBirthdayEvent());
  EXPECT_EQ(Birthday::EventID(), 0);
  // The count starts below zero on purpose: after the update it must read 0, not a negative
  // number.
  Birthday::Set(Parse<Response::EventBirthDay>("{'id':6,'gacha_count':-5}"));
  Birthday::UpdateGachaExeCount();
  EXPECT_EQ(Birthday::Get()->gacha_count, 0);
  Response::EventBirthDay{}.Cache();  // A reply that left it out.
  EXPECT_TRUE(Birthday::IsOpenUserBirthdayEvent());
  // With this flag set, even a null record leaves the event open.
  Birthday::SetIsNoCache(true);
  Birthday::Set(nullptr);
  EXPECT_TRUE(Birthday::IsOpenUserBirthdayEvent());
}

TEST_F(StoreTest, TheHomeSynchronisesWhenTheServerSaysSomethingChanged) {
  SetClock("09:00");
  // Marks the stores as fresh at 09:00. A change is then due once the clock reaches its time and
  // that time is later than the last mark.
  CustomDataManager::UpdateCache();
  CustomDataManager::Set(Parse<Api::ApiResponseBase::Custom>("{'last_update':@10:00}"));
  SetClock("09:59");
  EXPECT_FALSE(CustomDataManager::IsNeedSync());
  // The border is inclusive: nothing at 09:59, a sync at exactly 10:00.
  SetClock("10:00");
  EXPECT_TRUE(CustomDataManager::IsNeedSync());
  SetClock("10:01");
  // Marked again at 10:01, after the change at 10:00, so that change no longer asks for a sync.
  CustomDataManager::UpdateCache();
  EXPECT_FALSE(CustomDataManager::IsNeedSync());

  // A coming release works like an update: 11:00 is later than the mark at 10:01, so it asks once
  // the clock gets there.
  CustomDataManager::Set(Parse<Api::ApiResponseBase::Custom>("{'next_release':@11:00}"));
  SetClock("11:00");
  EXPECT_TRUE(CustomDataManager::IsNeedSync());
}

TEST_F(StoreTest, ATalkPlayedSinceTheRestartIsNotOfferedAgain) {
  // Scenario 8 is left out from the start, because its talk has closed by the test's time.
  PromotionTalkManager::Set(Parse<Response::PromotionTalk>(
      "{'list':[{'movie_id':5,'scenario_id':3},{'scenario_id':9},{'scenario_id':8,"
      "'close_datetime':@12:00}]}"));
  const auto offered = [] {
    return Each(PromotionTalkManager::GetUnViewPromotionTalks(), &PromotionTalk::ScenarioID);
  };
  EXPECT_THAT(offered(), ElementsAre(3, 9));
  PromotionTalkManager::ViewScenario(3);  // A talk with a movie goes by its movie.
  PromotionTalkManager::ViewMovie(5);
  EXPECT_THAT(offered(), ElementsAre(9));
  PromotionTalkManager::ViewScenario(9);
  EXPECT_THAT(offered(), IsEmpty());
  // Stays true although nothing is left to offer, so it can't stand in for a look at the list.
  EXPECT_TRUE(PromotionTalkManager::IsUnViewPromotionTalk());
}

TEST_F(StoreTest, ServerSettingsAndDocumentAddresses) {
  using Settings = ServerSettingManager;
  Settings::Set(Parse<Response::ServerSetting>(
      "{'list':[{'id':55,'datetime_value':@10:00},{'id':44,'datetime_value':''}]}"));
  // The later row for 55 wins, so 11:00 is read and not 10:00.
  Settings::Set(Parse<Response::ServerSetting>("{'list':[{'id':55,'datetime_value':@11:00}]}"));
  EXPECT_EQ(Settings::GetDateTime(ServerSettingType::WeekQuestRelease),
            Response::ParseServerDate(At("11:00")));
  EXPECT_FALSE(Settings::GetDateTime(ServerSettingType::RevivalRelease));

  // The rows of the documents' types name pages of their own, which the addresses never take.
  Settings::Set(
      Parse<Response::ServerSetting>("{'list':[{'id':7,'text_value':'https://a.example/"
                                     "t'},{'id':8,'text_value':'https://a.example/p'},"
                                     "{'id':11,'text_value':'https://a.example/"
                                     "faq'},{'id':6,'text_value':'https://a.example/c'}]}"));
  // Only the host and port are taken from this address; its cdn path does not appear in the
  // document addresses below.
  Network::ServerConfig::SetAssetUrl("http://127.0.0.1:8091/cdn/");
  UserData& player = SaveData::Instance().userData;
  player.SetLanguageId(Network::LanguageId::Korean);
  EXPECT_EQ(Settings::GetUrl(ServerSettingType::TermsOfServiceURL),
            "http://127.0.0.1:8091/banner/store.php?f=Terms_of_use_Harkwell.txt&env=prd")
      << "published by the content server while no document host is set";
  EXPECT_EQ(Settings::GetUrl(ServerSettingType::PrivacyPolicyURL),
            "http://127.0.0.1:8091/banner/store.php?f=Privacy_Policy.txt&env=prd");
  // Japanese puts _japan before the file's extension, while Korean above gets the plain name.
  player.SetLanguageId(Network::LanguageId::Japanese);
  // A document host that is set takes the place of the content server's.
  engine::Settings::Set("document_url", "https://documents.example/");
  EXPECT_EQ(Settings::GetUrl(ServerSettingType::TermsOfServiceURL),
            "https://documents.example/banner/store.php?f=Terms_of_use_Harkwell_japan.txt&env=prd");
  EXPECT_EQ(Settings::GetUrl(ServerSettingType::PrivacyPolicyURL),
            "https://documents.example/banner/store.php?f=Privacy_Policy_japan.txt&env=prd");
  engine::Settings::Set("document_url", "");
  // These types have no document to point at and answer with an empty address.
  for (const ServerSettingType other :
       {ServerSettingType::ContactUsURL, ServerSettingType::FaqURL, ServerSettingType::PaymentLaw,
        ServerSettingType::TransactionLaw, ServerSettingType::TakeoverUrl,
        ServerSettingType::SignInWithApple, ServerSettingType::Question}) {
    EXPECT_EQ(Settings::GetUrl(other), "") << ToInt(other);
  }
}

TEST_F(StoreTest, AMovieStillNeedNotBeSetBefore) {
  using Dressup = DressupCollectionManager;
  Dressup::SetData(
      Parse<Response::Collection>("{'list':[{'id':1,'movie_still_list':[{'id':5},{'id':6}]}]}"));
  Dressup::SetMovieStillData(1, 5);
  EXPECT_EQ(Dressup::GetDataFromCharaID(1)->CurrentMovieStillID(), 5);
  // Still 99 is not among the character's 5 and 6. The choice falls to -1 and does not stay at 5.
  Dressup::SetMovieStillData(1, 99);
  EXPECT_EQ(Dressup::GetDataFromCharaID(1)->CurrentMovieStillID(), -1);

  // A code is seven characters: three for the character, four for the costume, so 0010002 gives 1
  // and 2. Six characters are refused whole. In 12a4567 the first part is no number, and the
  // costume is then dropped too, although 4567 could be read. In -000002 the first part reads as
  // minus zero, so the character is 0 and the costume is still 2.
  for (const auto [code, chara, costume] :
       {std::tuple{"0010002", 1, 2}, {"010002", 0, 0}, {"12a4567", 0, 0}, {"-000002", 0, 2}}) {
    const auto path = DressupSetManager::GetCostumePathByCostumeCode(code);
    EXPECT_EQ(path.chara_id, chara) << code;
    EXPECT_EQ(path.costume_type, costume) << code;
  }
  // No home character has been chosen in this test, and the path is then empty.
  EXPECT_EQ(DressupSetManager::GetBgmPathByHomeChara(), "");
}

}  // namespace
}  // namespace TAVRO::Data
