// The weekly quest app by taps against the local server: its first visit and the map.
#include <gmock/gmock.h>

#include <set>

#include "content/sound/se_player.h"
#include "core/extensions/date_time_extension.h"
#include "core/time/game_timer.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/tutorials.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "tests/weekly_quest/weekly_quest_test.h"
#include "weekly_quest/quest_select/attribute_modal/modal_attribute.h"

namespace {

using ::DateTimeExtension;
using TAVRO::App::GameTimer;
using TAVRO::Data::WeekQuestMapDataManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::TutorialType;
using TAVRO::Network::Api::WeekQuestGetList;
using TAVRO::Network::Api::WeekQuestViewUnlock;
using TAVRO::SceneWeekQuest::QuestSelect::OrderModal::ModalQuestOrder;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;

// The base fixture's SetUp has already put the server's clock on a Wednesday noon, so a test here
// that needs the all-day window has to move it on itself.
class WeeklyMapTest : public WeeklyQuestTest {
 protected:
  /// Moves the server's clock on to the next Sunday noon in its zone, when every weekday's quests
  /// are open.
  void OnToSundayNoon() {
    // Weekdays count from Sunday as 0. From the Wednesday (3) on which each test starts,
    // OnToNoonOf adds (0 - 3 + 7) % 7 = 4 days.
    constexpr int kSunday = 0;
    OnToNoonOf(kSunday);
  }
  // The panel's label for a week_no, 0 for Sunday to 6. It is looked up by key, so the checks do
  // not depend on the wording of the loaded language.
  static std::string DayLabel(int weekNo) {
    return LocalizeManager::Get(Format("WEEKQUEST_DAY{0}", weekNo));
  }
};

TEST_F(WeeklyMapTest, TheFirstVisitShowsTheLessonAndFetchesTodaysMapAndASecondSendsNothing) {
  // OpenWeeklyQuests would wait for the map right after its tap, with no chance to go through the
  // lesson first, so this test takes the steps one by one.
  ReachAppList();
  // A player who has yet to see the lesson, on both sides.
  OnServer([](devserver::Call& call) {
    call.Get<devserver::Tutorials>().Set(TutorialType::WeekQuest, 0);
  });
  TutorialManager::SetTutorialStep(TutorialType::WeekQuest, TutorialStep::Start, false);
  // Requests sent on the way to the home are dropped here, so the counts below start at the tap on
  // the icon.
  server.ForgetReceived();
  driver.Tap("Icon_Weekquest");
  driver.WaitFor("Modal_Tutorial/Card/Right");
  driver.Seconds(0.5f);
  Shot("weekly_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.Seconds(0.5f);
  driver.Tap("Modal_Tutorial/Card/Close");
  WaitForMap();
  Shot("weekly_map");
  ASSERT_EQ(server.Count("weekQuest/getList"), 1);
  EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 1);
  // The game's sounds come down before the first game, beside the map's own tune.
  int effects = 0;
  int tunes = 0;
  // Each comparison adds 0 or 1. A tune's name has an underscore after "weekly_quest", so
  // "weekly_quest0" does not match it and the two tallies stay apart.
  for (const auto& request : server.received("Android/sound/")) {
    effects += request.name.find("weekly_quest0") != std::string::npos;
    tunes += request.name.find("weekly_quest_bgm00") != std::string::npos;
  }
  EXPECT_EQ(effects, 11);
  EXPECT_EQ(tunes, 3);
  ASSERT_EQ(server.Count("system/stepTutorial"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::SystemStepTutorial>().tutorial_step,
            static_cast<int>(TutorialStep::AdvPrologue));
  const auto week = Scene()->Map()->CurrentWeek();
  // Asserted rather than expected, since the next lines dereference it.
  ASSERT_TRUE(week);
  EXPECT_EQ(week->location.size(), 3) << "Easy, Normal and Hard places";
  EXPECT_TRUE(driver.IsVisible("Pin_meadow/Plate"));
  EXPECT_TRUE(driver.IsVisible("Pin_meadow/Pin")) << "Easy is always open";
  EXPECT_TRUE(driver.IsVisible("Pin_tower/Lock")) << "Hard waits for Normal";
  // The counter shows the weekly AP left over its maximum, full for a player who has not played
  // yet.
  EXPECT_TRUE(driver.IsVisible(ByText("5/5")));

  // VisitAgain clears the request log just before its tap, so the zero below speaks of the second
  // visit alone.
  VisitAgain();
  WaitForMap();
  EXPECT_EQ(server.Count("weekQuest/getList"), 0) << "the stored map is still current";
  EXPECT_FALSE(driver.IsVisible("Modal_Tutorial")) << "the lesson shows once";
}

TEST_F(WeeklyMapTest, AHardPlaceNewlyOpenedPlaysItsPinTellsTheServerAndToastsOnce) {
  OpenWeeklyQuests([](devserver::Call& call) {
    ClearEasyAndNormalToday(call, true);
    // This has to follow the helper, which marks both Normal and Hard as seen and would overwrite
    // it. Normal stays seen, so Hard is the one unlock left to present.
    call.Get<devserver::WeekQuests>().LevelOf(devserver::WeekQuestDayOf(call.now), 3).is_view = 0;
  });
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("WEEKQUEST_UNLOCK_TOAST_HARD"))));
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("WEEKQUEST_UNLOCK_TOAST_NORMAL"))));
  ASSERT_EQ(server.Count("weekQuest/viewUnlock"), 1);
  const auto seen = server.LastBody<WeekQuestViewUnlock>();
  // Difficulties run 1 Easy, 2 Normal, 3 Hard, the same numbers that LevelOf takes on the server.
  EXPECT_EQ(seen.difficulty_type, 3);
  EXPECT_EQ(seen.week_no, Scene()->Map()->CurrentWeek()->week_no);
  EXPECT_TRUE(driver.IsVisible("Pin_tower/Pin")) << "the pin shows open after its animation";
  // Reads the server's state back, to show that the request was recorded and not merely sent. That
  // record is what keeps the second visit below quiet.
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(
        call.Get<devserver::WeekQuests>().LevelOf(devserver::WeekQuestDayOf(call.now), 3).is_view,
        1);
  });

  VisitAgain();
  WaitForMap();
  EXPECT_EQ(server.Count("weekQuest/viewUnlock"), 0) << "an unlock is presented once";
}

TEST_F(WeeklyMapTest, ANormalPlaceThatTheMainStoryOpensSinceTheLastVisitIsFetchedAndShownOpen) {
  // The main story's part that opens Normal, which the sample world leaves out, on a map of the
  // second chapter, before the game loads the master; today's Easy cleared, the part not yet.
  server.game().Edit(0, [](devserver::Call& call) {
    const auto& mode = call.master().master_quest.list.front()->chapter[1]->mode.front();
    // A copy of a part that exists already, so that its other fields hold usable values. The id is
    // changed on the copy, and the part it came from keeps its own.
    auto part = MakeShared<TAVRO::Network::Response::MasterQuest::List::Chapter::Mode::Part>(
        *mode->part.front());
    part->id = ModalQuestOrder::Hard5_15PartId;
    mode->part.Add(part);
  });
  OpenWeeklyQuests([](devserver::Call& call) {
    // Normal needs both Easy's clear and the story part. With Easy cleared here, the part is the
    // one condition still open, so the lock below can be put down to it.
    call.Get<devserver::WeekQuests>().LevelOf(devserver::WeekQuestDayOf(call.now), 1).is_clear = 1;
  });
  ASSERT_EQ(server.Count("weekQuest/getList"), 1);
  EXPECT_TRUE(driver.IsVisible("Pin_lake/Lock")) << "Normal waits for the story";

  // The player clears the part in the story; the quest map's opening fetch tells the game.
  VisitAgain([this] {
    // VisitAgain runs this at the home, before it clears the log and taps the icon. The app
    // therefore opens with the clear already made, and the getList counted below belongs to the
    // reopened app.
    OnServer([](devserver::Call& call) {
      call.Get<devserver::QuestProgress>().Play(ModalQuestOrder::Hard5_15PartId).is_clear = 1;
    });
    Send<TAVRO::Network::Api::QuestGetChapter>();
  });
  WaitForMap();
  // Unlike a plain second visit, which sends nothing, this one has to fetch although the day has
  // not changed.
  ASSERT_EQ(server.Count("weekQuest/getList"), 1) << "the stored map says Normal is locked";
  EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 1);
  EXPECT_TRUE(driver.IsVisible("Pin_lake/Pin")) << "the reply opens Normal";
  EXPECT_FALSE(driver.IsVisible("Pin_lake/Lock"));
  EXPECT_TRUE(driver.IsVisible("Pin_tower/Lock")) << "Hard still waits for Normal";
  // Hard is still locked, so one report goes out, for difficulty 2.
  ASSERT_EQ(server.Count("weekQuest/viewUnlock"), 1);
  EXPECT_EQ(server.LastBody<WeekQuestViewUnlock>().difficulty_type, 2);
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("WEEKQUEST_UNLOCK_TOAST_NORMAL"))));
  Shot("weekly_map_normal_opened");

  VisitAgain();
  WaitForMap();
  EXPECT_EQ(server.Count("weekQuest/getList"), 0) << "the fetched map is current";
}

TEST_F(WeeklyMapTest, InTheAllDayWindowTodayShowsFirstAndTheArrowsWrapThroughEveryWeekday) {
  ReachAppList();
  // The clock moves after the login but before the tap, so that the map is fetched for Sunday and
  // holds all seven weekdays.
  OnToSundayNoon();
  server.ForgetReceived();
  driver.Tap("Icon_Weekquest");
  WaitForMap();
  const auto map = WeekQuestMapDataManager::Data();
  ASSERT_EQ(map->week.size(), 7);
  ASSERT_TRUE(map->IsOpenAllQuest(GameTimer::Now()));
  // Converted to the server's zone first, because the weekday of the same moment can differ in
  // another zone.
  EXPECT_EQ(DateTimeExtension::ToJst(GameTimer::Now()).DayOfWeek(), 0);
  EXPECT_EQ(Scene()->Map()->CurrentWeek()->week_no, 0) << "today in the server's zone";
  EXPECT_TRUE(driver.IsVisible(ByText(DayLabel(0))));
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("WEEKQUEST_ALLQUEST_TEXT"))));
  Shot("weekly_map_all_days");

  // The walk starts at 0: left wraps to 6, right returns to 0, right again gives 1, five more taps
  // reach 6, and the last one wraps to 0. The pauses let the panel settle between taps.
  driver.Tap("DayPanel/DayLeft");
  driver.Seconds(0.3f);
  EXPECT_TRUE(driver.IsVisible(ByText(DayLabel(6)))) << "left of the first is the last";
  driver.Tap("DayPanel/DayRight");
  driver.Seconds(0.3f);
  driver.Tap("DayPanel/DayRight");
  driver.Seconds(0.3f);
  EXPECT_TRUE(driver.IsVisible(ByText(DayLabel(1))));
  for (int day = 2; day <= 6; ++day) {
    driver.Tap("DayPanel/DayRight");
    driver.Seconds(0.3f);
  }
  driver.Tap("DayPanel/DayRight");
  driver.Seconds(0.3f);
  EXPECT_TRUE(driver.IsVisible(ByText(DayLabel(0)))) << "right of the last is the first";

  // What the panel does not expect from a server: an attribute below the first picture, and no
  // weekday at all while the window is open.
  for (const auto& week : map->week) week->sin = 0;
  // `map` is the data that the panel itself reads, so the edit above needs no fetch; moving to
  // another day makes the panel draw from it.
  driver.Tap("DayPanel/DayRight");
  driver.Seconds(0.3f);
  EXPECT_FALSE(driver.IsVisible("DayPanel/Attribute")) << "no picture for an unknown attribute";
  map->week = decltype(map->week)::Empty();
  // With an empty list there is no day for the arrows to wrap to and none for the dialog to show.
  // The three taps must pass without opening anything.
  driver.Tap("DayPanel/DayLeft");
  driver.Tap("DayPanel/DayRight");
  driver.Tap("DayPanel/Days");
  driver.Seconds(0.5f);
  EXPECT_FALSE(Scene()->Map()->OpenAttribute()) << "no day to show";
}

TEST_F(WeeklyMapTest, CrossingTheDailyUpdateOnTheMapReloadsIt) {
  OpenWeeklyQuests();
  // Kept from before the reload, which replaces it: the last check needs the old time to show that
  // the new map runs longer.
  const DateTime update = WeekQuestMapDataManager::NextUpdateTime();
  // The distance to the update plus one minute puts the server just past it, so the next fetch is
  // answered with the new day's map.
  server.game().AdvanceClock(update - GameTimer::Now() + TimeSpan::FromMinutes(1));
  // Cleared before the game's own clock is set below, since that is what makes the map react.
  server.ForgetReceived();
  // The game keeps its own time and is given the same moment as the server, one minute past the
  // update.
  GameTimer::SettingServerBaseTime(update.AddMinutes(1).ToString());
  driver.WaitFor(ByText(LocalizeManager::Get("WEEKQUEST_RELOADMODAL_TEXT")));
  driver.Seconds(0.5f);
  Shot("weekly_reload");
  EXPECT_EQ(server.Count("weekQuest/getList"), 0) << "the player is told first";
  driver.Tap(ByText(LocalizeManager::Get("WEEKQUEST_RELOADMODAL_OK")));
  WaitForMap();
  ASSERT_EQ(server.Count("weekQuest/getList"), 1);
  EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 1);
  EXPECT_GT(WeekQuestMapDataManager::NextUpdateTime(), update) << "the next day's map";
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("WEEKQUEST_RELOADMODAL_TEXT"))));
}

TEST_F(WeeklyMapTest, TheDayDialogListsEachDaysRewardsOnceAndOnlyMovesToAnOpenDay) {
  OpenWeeklyQuests();
  // Also the index of today's tab, as the dialog's tabs are ordered by week_no.
  const int today = Scene()->Map()->CurrentWeek()->week_no;
  driver.Tap("DayPanel/Days");
  driver.WaitUntil([] { return Scene()->Map()->OpenAttribute() && EventSystemInstance::Enabled(); },
                   "the day dialog");
  driver.Seconds(0.5f);
  const auto dialog = Scene()->Map()->OpenAttribute();
  EXPECT_EQ(dialog->CurrentWeekNo(), today);
  EXPECT_TRUE(dialog->Tabs()[today]->IsOn());
  EXPECT_FALSE(dialog->IsClosedDayShown());
  // A set drops repeats, so it is as large as the dialog's list just when no item id appears
  // twice.
  std::set<int> listed;
  for (const auto& item : dialog->Items()) listed.insert(item->ItemId());
  EXPECT_EQ(listed.size(), dialog->Items().size()) << "an item rewarded twice is listed once";
  EXPECT_FALSE(listed.empty());
  Shot("weekly_days");

  // The weekday after today, with 6 followed by 0. On the Wednesday of SetUp this is 4, a closed
  // day.
  const int other = (today + 1) % 7;
  driver.Tap(Format("AttributeModal/Days/Day{0}", other));
  driver.Seconds(0.5f);
  EXPECT_EQ(dialog->CurrentWeekNo(), other);
  EXPECT_TRUE(dialog->IsClosedDayShown()) << "only today is open outside the all-day window";
  // The move button is a dialog button: it sounds as it is pressed, and stays pressable.
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  // The tap on the day may still be sounding with the same effect. Without this wait the check
  // after the next tap could pass on the old sound.
  driver.WaitUntil([] { return !SePlayer::IsPlaying(SeId::Select); }, "silence");
  driver.Tap("AttributeModal/Move");
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::Select));
  driver.WaitFor(ByText(LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_TOAST_MOVE")));
  EXPECT_TRUE(Scene()->Map()->OpenAttribute()) << "a closed day keeps the dialog";
  EXPECT_EQ(Scene()->Map()->CurrentWeek()->week_no, today);
  // Back on the open day the same button closes the dialog, which shows that the refusal above
  // came from the day and not from the button.
  driver.Tap(Format("AttributeModal/Days/Day{0}", today));
  driver.Seconds(0.5f);
  driver.Tap("AttributeModal/Move");
  driver.WaitUntil([] { return !Scene()->Map()->OpenAttribute(); }, "the dialog to close");
  EXPECT_EQ(Scene()->Map()->CurrentWeek()->week_no, today);
}

}  // namespace
