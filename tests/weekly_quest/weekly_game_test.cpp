// A weekly quest played by taps against the local server: the order dialog's start, the spell
// game, its report and the result.
#include <gmock/gmock.h>

#include "content/emote/emote_player.h"
#include "content/sound/sound_manager.h"
#include "core/extensions/date_time_extension.h"
#include "core/time/game_timer.h"
#include "devserver/player/play_saves.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/response_cache.h"
#include "tests/weekly_quest/weekly_quest_test.h"
#include "weekly_quest/game/minigame_widgets.h"
#include "weekly_quest/quest_select/order_modal/order_parts.h"
#include "weekly_quest/result/result_reward_item.h"
#include "weekly_quest/result/result_root.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::AppStatus;
using TAVRO::Network::Api::WeekQuestEnd;
using TAVRO::Network::Api::WeekQuestGetList;
using TAVRO::Network::Api::WeekQuestStart;
using ::testing::SizeIs;

// Steps shared by the tests of a running game. Game() is read afresh at each use and can be null:
// the tests find it gone once the result or the map shows, so a loop that outlives the game has to
// check it first.
class WeeklyGameTest : public WeeklyQuestTest {
 protected:
  /// The dialog of that place opened, its first quest started, the game's intro played.
  void StartAt(const std::string& code) {
    OpenOrder(code);
    // Cleared after the dialog is open and before the start is tapped, so the counts and bodies
    // read later begin with this game's own start request.
    server.ForgetReceived();
    driver.Tap("OrderModal/Side/Start");
    WaitForPlay();
  }
  // Index of the first active layout, or -1 when none is active. The tests expect 2 for the
  // meadow, 1 for the lake and 0 for the tower.
  static int Layout() {
    const auto& layouts = Game()->Layouts();
    for (int i = 0; i < static_cast<int>(layouts.size()); ++i)
      if (layouts[i]->gameObject()->activeSelf()) return i;
    return -1;
  }
  static bool InState(std::string_view state) {
    return Game()->StateAnimator()->GetCurrentStateInfo(0).IsName(state);
  }
  static float Remaining() { return Game()->Data().CurrentChallengeRemainingTime; }
  /// Until no spell of the row and no circle is animating, when touches are judged again.
  void WaitForStill() {
    driver.WaitUntil(
        [] {
          // An empty slot counts as standing still, so a row or circle without a widget does not
          // hold up the wait.
          const auto moving = [](const auto& widget) { return widget && widget->IsAnimation(); };
          return std::ranges::none_of(Game()->OrderRow(), moving) &&
                 std::ranges::none_of(Game()->Circles(), moving);
        },
        "the board to stand still");
    // Two more frames, so that the next touch does not fall on the very frame the last animation
    // stopped.
    driver.Frames(2);
  }
  /// Wrong taps until the lives are out, waiting out each miss.
  void LoseEveryLife() {
    // With two lives this runs twice. The game may go away during a turn, so each step asks for it
    // again. The last miss skips WaitForStill, which reads Game() without checking it and would
    // have no board to wait for.
    while (Game() && Game()->Data().CurrentLife > 0) {
      // Taken before the tap, since the wait below recognises the miss by the count falling under
      // this value.
      const int lives = Game()->Data().CurrentLife;
      TapSpell(WrongSpell());
      driver.WaitUntil([lives] { return !Game() || Game()->Data().CurrentLife < lives; }, "a miss");
      if (Game() && Game()->Data().CurrentLife > 0) WaitForStill();
    }
  }
  /// Past the end screen's first seconds, the tap that goes on.
  void TapThroughTheEnd() {
    // Waits for exactly one report, so the log must have been cleared since any earlier game's
    // end: with two reports in it the count would never equal one. A report the server refuses is
    // counted too, which the test of a failed end relies on.
    driver.WaitUntil([this] { return server.Count("weekQuest/end") == 1; }, "the report");
    driver.Seconds(2.6f);
    driver.TapAt({960, 540});
  }
  // The quest id in the server's own save, read inside a server call and handed out through the
  // captured local. Zero stands for no game in progress, as after a refused start or a reported
  // end.
  int ServerSavedQuest() {
    int saved = 0;
    OnServer([&](devserver::Call& call) {
      saved = call.Get<devserver::PlaySaves>().weekQuest.week_quest_id;
    });
    return saved;
  }
  static int ShownCircles() {
    int shown = 0;
    // Each active flag adds as 0 or 1, so the sum is the number of circles in use and leaves out
    // those the difficulty does not need.
    for (const auto& circle : Game()->Circles()) shown += circle->gameObject()->activeSelf();
    return shown;
  }
};

TEST_F(WeeklyGameTest, StartingSpendsAPointAtOnceAndEachDifficultyLaysOutItsCircles) {
  OpenWeeklyQuests([](devserver::Call& call) { ClearEasyAndNormalToday(call, true); });
  // What each place should lay out. The tower shows six circles for an order of five, so its
  // circle count and order length differ, while the meadow and the lake have as many circles as
  // spells.
  struct Case {
    const char* code;
    int circles;
    int orderLength;
    int layout;
  };
  for (const Case& place :
       {Case{"meadow", 3, 3, 2}, Case{"lake", 5, 5, 1}, Case{"tower", 6, 5, 0}}) {
    SCOPED_TRACE(place.code);
    // Read anew for each place, because giving up does not return the point: a round that began at
    // 5 leaves the next one to begin at 4.
    const int before = WeekAp();
    StartAt(place.code);
    // Asserted rather than expected, since the next line reads the body of that request and needs
    // one to have arrived.
    ASSERT_EQ(server.Count("weekQuest/start"), 1);
    const int started = server.LastBody<WeekQuestStart>().week_quest_id;
    EXPECT_EQ(started, Game()->Data().WeekQuest->week_quest_id);
    EXPECT_EQ(WeekAp(), before - 1);
    EXPECT_EQ(ShownCircles(), place.circles);
    EXPECT_EQ(Layout(), place.layout);
    EXPECT_THAT(Game()->Data().SpellOrders, SizeIs(place.orderLength));
    for (const int spell : Game()->Data().SpellOrders)
      EXPECT_TRUE(Game()->ShownCircleOf(spell)) << "every spell of the order is on a circle";
    if (place.layout == 0) Shot("weekly_game_hard");
    // Give up, to come back to the map for the next place.
    driver.Tap("Minigame/Pause");
    driver.WaitFor(ByText("Paused."));
    driver.Tap(ByText("Give up"));
    driver.WaitFor(ByText("Give up this quest? The weekly AP spent will not come back."));
    // Cleared between the two taps on "Give up": the first only opens the question, the second
    // retires. The single retire and the single map request below thus both belong to the answer.
    server.ForgetReceived();
    driver.Tap(ByText("Give up"));
    WaitForMap();
    EXPECT_EQ(server.Count("weekQuest/retire"), 1);
    ASSERT_EQ(server.Count("weekQuest/getList"), 1);
    // Coming back from a game asks for the map with this flag at 1; a resumed game asks with 0.
    EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 1);
    EXPECT_FALSE(Game());
  }
}

TEST_F(WeeklyGameTest, TwoOrdersThenLivesOutReportTwoAndShowTheServersRewards) {
  OpenWeeklyQuests();
  StartAt("meadow");
  EXPECT_EQ(WeekAp(), 4) << "the point is spent before the server answers";
  Shot("weekly_game_easy");
  TraceOrder();
  TraceOrder();
  ASSERT_EQ(Game()->Data().CurrentChallengeCount, 2);
  // Kept from before the loop, as the game's own count falls with each miss and would shorten the
  // loop if it were the bound.
  const int lives = Game()->Data().CurrentLife;
  for (int life = 0; life < lives; ++life) {
    TapSpell(WrongSpell());
    driver.WaitUntil([] { return !Game() || !Game()->Data().IsPause; }, "the miss");
    driver.Seconds(1);
    if (!Game() || Game()->Data().CurrentLife <= 0) break;
  }
  driver.WaitUntil([this] { return server.Count("weekQuest/end") == 1; }, "the report");
  EXPECT_EQ(server.LastBody<WeekQuestEnd>().success_count, 2);
  // The state's number runs against the count of orders: three done end on 1, two on 2, one on 3,
  // and none on the failure state.
  EXPECT_TRUE(Game()->StateAnimator()->GetCurrentStateInfo(0).IsName("Minigame_ResultSuccess_2"));
  Shot("weekly_game_end");
  driver.Seconds(2.6f);
  driver.TapAt({960, 540});
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the result");
  EXPECT_FALSE(Game());
  // Each reward pops in a tenth of a second after the one before.
  const auto& rewards = Scene()->ResultScreen()->RewardItems();
  // With fewer than two rewards there would be no gap to measure and the check below would pass
  // without testing anything.
  ASSERT_GE(rewards.size(), 2);
  // The frame at which each reward began to play, -1 until then. The test below zero keeps the
  // first frame seen, so a long animation does not move it.
  std::vector<int> poppedAt(rewards.size(), -1);
  // Sixty frames leave room for about ten rewards: if the first pops at frame 0 and the others
  // follow six frames apart, the tenth pops at 54.
  for (int frame = 0; frame < 60; ++frame) {
    for (size_t i = 0; i < rewards.size(); ++i)
      if (poppedAt[i] < 0 && rewards[i]->GetComponent<Animation>()->isPlaying())
        poppedAt[i] = frame;
    driver.Frames(1);
  }
  // Pops at frames 3, 9 and 15 give gaps of 6 and 6, a tenth of a second at sixty frames a second.
  // A reward that never popped stays at -1 and fails, and so do rewards that all pop together,
  // with a gap of 0.
  for (size_t i = 1; i < rewards.size(); ++i)
    EXPECT_NEAR(poppedAt[i] - poppedAt[i - 1], 6, 1) << "frames between pops " << i;
  EXPECT_EQ(::Sound::Manager::CurrentBgmId(), "weekly_quest_bgm003");
  const Ref<Transform> result = GameObject::Find("Result")->transform();
  // Screen y grows upwards here, so the character's top edge must not pass the header's bottom
  // edge; the added 1 allows for rounding.
  EXPECT_LE(ScreenRect(*result->Find("Character")).max().y,
            ScreenRect(*result->parent()->Find("Header")).min().y + 1)
      << "the character stands under the header, not behind it";
  const auto puppet = result->GetComponentInChildren<OrbisUtil::Emote::EmotePlayer>(true);
  ASSERT_TRUE(puppet);
  EXPECT_EQ(puppet->alignment, OrbisUtil::Emote::EmotePlayer::TransformAlignment::BOTTOM)
      << "the character stands on its place's lower edge";
  Shot("weekly_result");

  driver.Tap("Result/ToMap");
  WaitForMap();
  EXPECT_EQ(::Sound::Manager::CurrentBgmId(), "weekly_quest_bgm001") << "the map's music";
  EXPECT_FALSE(Scene()->ResultScreen()->gameObject()->activeSelf());
}

TEST_F(WeeklyGameTest, TheResultsAgainPlaysTheQuestOnceMoreAndAfterTheDailyUpdateReloads) {
  OpenWeeklyQuests();
  StartAt("meadow");
  // Noted while the game exists, since the comparison comes after the first game has gone.
  const int played = Game()->Data().WeekQuest->week_quest_id;
  TraceOrder();
  LoseEveryLife();
  TapThroughTheEnd();
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the result");
  driver.Seconds(1);
  // Besides isolating the second start, this drops the first game's report, without which
  // TapThroughTheEnd would wait in vain for a count of one.
  server.ForgetReceived();
  driver.Tap("Result/Again");
  WaitForPlay();
  EXPECT_EQ(server.LastBody<WeekQuestStart>().week_quest_id, played);
  // Two games from five points: 5 to 4 for the first, 4 to 3 for this one.
  EXPECT_EQ(WeekAp(), 3);

  LoseEveryLife();
  TapThroughTheEnd();
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the result");
  driver.Seconds(1);
  // The day turns while the result shows: again reloads the map instead of playing.
  TAVRO::App::GameTimer::SettingServerBaseTime(
      TAVRO::Data::WeekQuestMapDataManager::NextUpdateTime().AddMinutes(1).ToString());
  // Cleared after the clock has moved, so that no start and one map request are what the tap on
  // "again" and its dialog caused.
  server.ForgetReceived();
  driver.Tap("Result/Again");
  driver.WaitFor(ByText(LocalizeManager::Get("WEEKQUEST_RELOADMODAL_TEXT")));
  driver.Tap(ByText(LocalizeManager::Get("WEEKQUEST_RELOADMODAL_OK")));
  WaitForMap();
  EXPECT_EQ(server.Count("weekQuest/start"), 0);
  EXPECT_EQ(server.Count("weekQuest/getList"), 1);
}

// The card screens' route asked for one of the quest's rewards while their level-cap dialog is
// open: the first result that reaches the count tells it as the level cap's, and only once.
TEST_F(WeeklyGameTest, AGoalOfTheCardScreensIsToldOnceAsTheLevelCapsOwn) {
  OpenWeeklyQuests();
  const auto meadow = Scene()->Map()->CurrentWeek()->location.Find(
      [](const auto& place) { return place->location_code == "meadow"; });
  // Taken from the loaded map rather than written down, so the goal is an item the meadow's first
  // quest lists among its rewards.
  const int item = meadow->week_quest[0]->reward[0]->item_id;
  SceneWeekQuest::NeedItemId() = item;
  // A goal of one piece, which the first result holding the item already reaches.
  SceneWeekQuest::NeedItemNum() = 1;
  // Chooses the level cap's wording of the message. It is static and outlasts the scene, hence the
  // reset at the end of the test.
  SceneWeekQuest::IsLevelLimitExceed() = true;
  const auto master = TAVRO::Network::ResponseCache::Tables().GetItem(item);
  ASSERT_TRUE(master);
  const std::string goal =
      Format(LocalizeManager::Get("QUEST_LEVELLIMIT_EXCEED_TOAST"), master->title);

  StartAt("meadow");
  TraceOrder();
  LoseEveryLife();
  TapThroughTheEnd();
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the result");
  driver.WaitFor(ByText(goal));
  // Telling the goal sets both values back to zero. That is what keeps the second result quiet,
  // for the level cap flag is still true then.
  EXPECT_EQ(SceneWeekQuest::NeedItemId(), 0);
  EXPECT_EQ(SceneWeekQuest::NeedItemNum(), 0);
  // The first message has to be gone before the second game, or it could be taken for a second
  // telling.
  driver.WaitUntilGone(ByText(goal));

  server.ForgetReceived();
  driver.Tap("Result/Again");
  WaitForPlay();
  LoseEveryLife();
  TapThroughTheEnd();
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the second result");
  // Gives a message time to appear; looking at once would prove nothing about one that comes a
  // moment later.
  driver.Seconds(2);
  EXPECT_FALSE(driver.IsVisible(ByText(goal))) << "a goal is told once";
  SceneWeekQuest::IsLevelLimitExceed() = false;
}

TEST_F(WeeklyGameTest, InTheBoostWindowTheMapTheOrderAndTheResultMarkTheRaisedRewards) {
  using TAVRO::SceneWeekQuest::QuestSelect::OrderModal::OrderReward;
  // Stops short of the quest app, so that the clock is moved before the map is opened and the app
  // starts out inside the boost.
  ReachAppList();
  // Saturday 20:00 in the server's zone, inside the sample's evening boost.
  DateTime now;
  OnServer([&](devserver::Call& call) { now = call.now; });
  const DateTime local = DateTimeExtension::ToJst(now);
  // Days to Saturday, with Sunday as 0 and Saturday as 6: Wednesday gives (6 - 3 + 7) % 7 = 3,
  // Sunday gives 6, and Saturday itself 0. The added 7 keeps the sum positive.
  DateTime evening = local.Date().AddDays((6 - local.DayOfWeek() + 7) % 7).AddHours(20);
  // On a Saturday at 20:00 or later the window's start has come already, so the next week's is
  // taken. The clock is thus always moved forward, never back or by nothing.
  if (evening <= local) evening = evening.AddDays(7);
  server.game().AdvanceClock(evening - local);
  server.ForgetReceived();
  driver.Tap("Icon_Weekquest");
  WaitForMap();
  // Makes sure the clock really landed in the window, so that a missing mark below points to the
  // screens and not to the time.
  ASSERT_TRUE(TAVRO::Data::WeekQuestMapDataManager::Data()->IsBoost(TAVRO::App::GameTimer::Now()));
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("WEEKQUEST_BOOST_TEXT"))));

  OpenOrder("meadow");
  const auto entries =
      Scene()->Map()->OpenOrder()->gameObject()->GetComponentsInChildren<OrderReward>(false);
  // A loop over no entries would pass without checking a mark, so an empty list has to fail here;
  // the result's rewards are guarded the same way.
  ASSERT_FALSE(entries.empty());
  for (const auto& entry : entries)
    EXPECT_TRUE(entry->transform()->Find("Boost")->gameObject()->activeSelf())
        << "each reward of the order is marked raised";

  server.ForgetReceived();
  driver.Tap("OrderModal/Side/Start");
  WaitForPlay();
  TraceOrder();
  LoseEveryLife();
  TapThroughTheEnd();
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the result");
  const auto& rewards = Scene()->ResultScreen()->RewardItems();
  ASSERT_FALSE(rewards.empty());
  const Color raised = Color::FromBytes(255, 37, 133);
  for (const auto& reward : rewards) {
    EXPECT_TRUE(reward->transform()->Find("Boost")->gameObject()->activeSelf());
    const Color count = reward->transform()->Find("Count")->GetComponent<Text>()->color;
    // Compares red, green and blue and leaves the alpha out, so a count that is partly transparent
    // still matches.
    EXPECT_EQ(Vec3(count.r, count.g, count.b), Vec3(raised.r, raised.g, raised.b));
  }
  driver.Seconds(1);
  Shot("weekly_result_boost");
}

TEST_F(WeeklyGameTest, EachCountOfOrdersDoneEndsOnItsOwnResultAndOnlyAWinShowsTheOrder) {
  OpenWeeklyQuests();
  // The state the end screen should reach for a number of orders done, and whether it shows the
  // order's picture and name. Two orders are covered by the test that reports two.
  struct Case {
    int orders;
    const char* state;
    bool picture;
  };
  for (const Case& game :
       {Case{3, "Minigame_ResultSuccess_1", true}, Case{1, "Minigame_ResultSuccess_3", true},
        Case{0, "Minigame_ResultFailure", false}}) {
    SCOPED_TRACE(game.orders);
    OpenOrder("meadow");
    server.ForgetReceived();
    driver.Tap("OrderModal/Side/Start");
    WaitForPlay();
    for (int order = 0; order < game.orders; ++order) TraceOrder();
    // The third order ends the meadow's game by itself, with lives left over. In the other cases
    // the game has to be lost to end.
    if (game.orders == 3) {
      EXPECT_FALSE(driver.IsVisible("Minigame/Pause")) << "no pause once the third order is done";
    } else {
      LoseEveryLife();
    }
    driver.WaitUntil([this] { return server.Count("weekQuest/end") == 1; }, "the report");
    EXPECT_EQ(server.LastBody<WeekQuestEnd>().success_count, game.orders);
    EXPECT_TRUE(InState(game.state));
    const Ref<Transform> panel = GameObject::Find("ResultPanel")->transform();
    driver.Seconds(1);
    EXPECT_EQ(panel->Find("Icon")->gameObject()->activeSelf(), game.picture);
    EXPECT_EQ(!panel->Find("Name")->GetComponent<Text>()->text.empty(), game.picture);
    TapThroughTheEnd();
    driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                     "the result");
    driver.Seconds(1);
    // A game that earned nothing leaves the reward row empty.
    EXPECT_EQ(Scene()->ResultScreen()->RewardItems().empty(), game.orders == 0);
    if (game.orders == 0) Shot("weekly_result_no_reward");
    driver.Tap("Result/ToMap");
    WaitForMap();
  }
}

TEST_F(WeeklyGameTest, AStartTheServerRefusesGivesThePointBackAndStaysOnTheMap) {
  OpenWeeklyQuests();
  OpenOrder("meadow");
  server.ForgetReceived();
  // Set before the tap, as the start is sent by it. The request still counts as received, which is
  // why one start is expected below.
  server.Fail("weekQuest/start", Fault::Status(AppStatus::Ignore));
  driver.Tap("OrderModal/Side/Start");
  driver.WaitUntil([this] { return server.Count("weekQuest/getList") == 1; }, "the map again");
  WaitForMap();
  EXPECT_EQ(server.Count("weekQuest/start"), 1);
  EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 1);
  EXPECT_FALSE(Game()) << "no game the server never opened";
  // The game takes the point when the start is tapped, 5 to 4, and the map fetched after the
  // refusal brings it back to 5.
  EXPECT_EQ(WeekAp(), 5) << "the server's map gives the point back";
  // The value is right already; the label on the screen is given a little time before it is read.
  driver.Seconds(1.2f);
  EXPECT_TRUE(driver.IsVisible(ByText("5/5")));
  EXPECT_EQ(ServerSavedQuest(), 0);
}

TEST_F(WeeklyGameTest, AnEndTheServerDidNotTakeShowsNoRewardsAndKeepsTheGameForTheReplay) {
  OpenWeeklyQuests();
  StartAt("meadow");
  const int played = Game()->Data().WeekQuest->week_quest_id;
  // Set after StartAt, so the game begins normally and the server has it saved; just its end is
  // refused.
  server.Fail("weekQuest/end", Fault::Status(AppStatus::Ignore));
  LoseEveryLife();
  TapThroughTheEnd();
  // A refused report leads straight to the map, so this waits for the map where the other tests
  // wait for the result.
  WaitForMap();
  EXPECT_FALSE(Scene()->ResultScreen()->gameObject()->activeSelf()) << "no result to show";
  EXPECT_TRUE(Scene()->Map()->gameObject()->activeInHierarchy());
  EXPECT_EQ(ServerSavedQuest(), played) << "the home offers the unreported game again";
}

TEST_F(WeeklyGameTest, TheClockHurriesAtFourSecondsAgainAfterAPauseAndATimeOutCostsTheLastMark) {
  OpenWeeklyQuests();
  StartAt("meadow");
  const int lives = Game()->Data().CurrentLife;
  driver.WaitUntil([] { return InState("Minigame_CountFrame"); }, "the hurry frame");
  // A twentieth of a second is three frames at sixty a second, the room left between the clock's
  // crossing and the frame that sees it.
  EXPECT_NEAR(Remaining(), 4.0f, 0.05f);
  Shot("weekly_game_hurry");

  // Pauses well after the four-second mark. On resuming the clock does not cross four again, so
  // the frame has to be brought back by the resume itself.
  driver.WaitUntil([] { return Remaining() <= 3.0f; }, "three seconds left");
  driver.Tap("Minigame/Pause");
  driver.WaitFor(ByText(LocalizeManager::Get("WEEKQUEST_GAME_PAUSEMODAL_TEXT")));
  // Read once the dialog shows, because the clock may still run between the tap and the pause.
  const float paused = Remaining();
  driver.Seconds(2);
  EXPECT_EQ(Remaining(), paused) << "the clock stands while paused";
  driver.Tap(ByText(LocalizeManager::Get("WEEKQUEST_GAME_PAUSEMODAL_RESUME")));
  // Waits first for touches to be switched off and then for them to come back. The second wait
  // alone could pass before the countdown had begun.
  driver.WaitUntil([] { return !EventSystemInstance::Enabled(); }, "the countdown");
  driver.WaitUntil([] { return EventSystemInstance::Enabled(); }, "play again");
  EXPECT_TRUE(InState("Minigame_CountFrame")) << "the hurry frame again at once";
  EXPECT_NEAR(Remaining(), paused, 0.1f) << "the clock goes on from where it stood";

  driver.WaitUntil([lives] { return Game()->Data().CurrentLife < lives; }, "the time-out");
  EXPECT_EQ(Game()->Data().CurrentLife, lives - 1);
  // Marks are indexed from zero, so with three lives the first loss breaks mark 2.
  EXPECT_TRUE(Game()->Lives()[lives - 1]->IsBroken()) << "the last mark breaks";
  // More than nine seconds again means the clock was set anew for the order, and enabled touches
  // mean that it can be played.
  driver.WaitUntil([] { return Remaining() > 9.0f && EventSystemInstance::Enabled(); },
                   "the order again");
  EXPECT_EQ(Game()->Data().CurrentChallengeCount, 0) << "a timed-out order does not count";
  EXPECT_EQ(Game()->Data().CurrentSpellOrder, 0);
}

TEST_F(WeeklyGameTest, AWrongCircleCostsALifeAtEachTouchAndASlideOrFlickTracesEachCircleOnce) {
  OpenWeeklyQuests();
  StartAt("meadow");
  // A reference, so each later read sees the game's current lives and progress. The order below is
  // a copy and stays as it was at the start.
  const auto& data = Game()->Data();
  const auto order = data.SpellOrders;
  const auto at = [&](int spell) {
    return driver.Locate(Game()->ShownCircleOf(spell)->gameObject()->name);
  };
  const int lives = data.CurrentLife;
  // The second spell first: wrong, twice, with the finger lifted between.
  for (int touch = 1; touch <= 2; ++touch) {
    // With no spell traced yet the first one is due, so the second is a wrong touch although it
    // belongs to the order.
    TapSpell(order[1]);
    driver.WaitUntil([&] { return data.CurrentLife == lives - touch; }, "a miss");
    // With three lives the first miss breaks mark 2 and the second mark 1.
    EXPECT_TRUE(Game()->Lives()[lives - touch]->IsBroken()) << "marks break from the last";
    WaitForStill();
  }
  EXPECT_EQ(data.CurrentSpellOrder, 0) << "a miss keeps the order where it was";

  // Around the row rather than along it, where a third circle may stand between the two.
  const Vec2 aside(0, 260);
  // The finger goes down here and is not lifted until the flick at the end, so all the moves
  // between are one touch.
  driver.Press(at(order[0]));
  driver.Frames(2);
  driver.MoveTo(at(order[0]) + aside, 0.2f);
  driver.MoveTo(at(order[1]) + aside, 0.3f);
  driver.MoveTo(at(order[1]), 0.2f);
  driver.Frames(2);
  EXPECT_EQ(data.CurrentSpellOrder, 2) << "one slide traces both";
  // Takes the same way back onto the first circle, which is traced already while the third is due:
  // neither progress nor lives may change.
  driver.MoveTo(at(order[1]) + aside, 0.2f);
  driver.MoveTo(at(order[0]) + aside, 0.3f);
  driver.MoveTo(at(order[0]), 0.2f);
  driver.Frames(2);
  EXPECT_EQ(data.CurrentSpellOrder, 2) << "a traced circle does not score again";
  EXPECT_EQ(data.CurrentLife, lives - 2) << "nor does it cost";
  // A flick whose finger lifts on the next circle traces it in that last frame.
  driver.ReleaseAt(at(order[2]));
  driver.Frames(2);
  EXPECT_EQ(data.CurrentSpellOrder, 3) << "the lift's own position is judged";
}

TEST_F(WeeklyGameTest, LivesBeyondTheMarksPlayWithoutAMark) {
  OpenWeeklyQuests();
  constexpr int kLives = 8;
  // More lives than the board has marks, as a server may send.
  for (const auto& week : TAVRO::Data::WeekQuestMapDataManager::Data()->week)
    for (const auto& place : week->location)
      for (const auto& quest : place->week_quest) quest->max_life = kLives;
  // Started after the quests were changed, because the game takes its lives from the quest it is
  // given.
  StartAt("meadow");
  const int marks = static_cast<int>(Game()->Lives().size());
  // Without more lives than marks the case would not arise, and the loop below would not cover a
  // miss that breaks nothing.
  ASSERT_LT(marks, kLives);
  for (const auto& mark : Game()->Lives()) EXPECT_TRUE(mark->gameObject()->activeSelf());
  // With five marks the loop runs for 8, 7, 6 and 5 lives, leaving 7, 6, 5 and 4. The last mark
  // must stay whole through the first three misses and break at the fourth, when 4 is less than 5.
  for (int lives = kLives; lives >= marks; --lives) {
    TapSpell(WrongSpell());
    driver.WaitUntil([lives] { return Game()->Data().CurrentLife < lives; }, "a miss");
    EXPECT_EQ(Game()->Lives().back()->IsBroken(), lives - 1 < marks) << lives - 1 << " lives left";
    WaitForStill();
  }
}

TEST_F(WeeklyGameTest, TheHomesReplayOfASavedGamePlaysItWithoutSpendingOrStarting) {
  ReachTitle();
  int saved = 0;
  OnServer([&](devserver::Call& call) {
    // The day comes from the server's clock and its own reckoning, so the saved quest is one of
    // those it offers today.
    const int today = devserver::WeekQuestDayOf(call.now);
    for (const auto& row : call.master().master_week_quest.list)
      if (!saved && row->week_no == today && row->difficulty_type == 1) saved = row->week_quest_id;
    // Writes the save directly instead of playing and leaving a game, so no point has been spent
    // and no start sent.
    call.Get<devserver::PlaySaves>().weekQuest.week_quest_id = saved;
  });
  // Zero would mean that no easy quest was found for today, and the home would have no game to
  // offer.
  ASSERT_NE(saved, 0);
  server.ForgetReceived();
  driver.Tap("GameStart");
  driver.WaitFor(ByText(LocalizeManager::Get("HOME_FOUND_WEEKQUEST_SAVE_DATA")));
  driver.Tap(ByText(LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));
  WaitForPlay();
  EXPECT_EQ(Game()->Data().WeekQuest->week_quest_id, saved);
  ASSERT_EQ(server.Count("weekQuest/getList"), 1);
  EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 0) << "a game is resumed";
  EXPECT_EQ(server.Count("weekQuest/start"), 0);
  EXPECT_EQ(WeekAp(), 5) << "the point was spent when the game began";

  LoseEveryLife();
  TapThroughTheEnd();
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the result");
  EXPECT_EQ(server.LastBody<WeekQuestEnd>().week_quest_id, saved);
  // The log is not cleared after the replay begins: one request came with the resumed game and the
  // second with its end.
  ASSERT_EQ(server.Count("weekQuest/getList"), 2) << "a resumed game's end fetches the map";
  EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 1);
  EXPECT_EQ(ServerSavedQuest(), 0);
}

TEST_F(WeeklyGameTest, KeepingOnFromTheRetireQuestionPausesAgainAndTheBackKeyThereRetires) {
  OpenWeeklyQuests();
  StartAt("meadow");
  const auto text = [](const char* key) { return ByText(LocalizeManager::Get(key)); };
  // During play the back key opens the pause dialog; on the retire question further down the same
  // key means yes.
  driver.Back();
  driver.WaitFor(text("WEEKQUEST_GAME_PAUSEMODAL_TEXT"));
  driver.Tap(text("WEEKQUEST_GAME_PAUSEMODAL_END"));
  driver.WaitFor(text("WEEKQUEST_GAME_RETIRE_CONFIRM_TEXT"));
  driver.Seconds(0.5f);
  Shot("weekly_game_retire");
  driver.Tap(text("WEEKQUEST_GAME_RETIRE_CONFIRM_CANCEL"));
  driver.WaitFor(text("WEEKQUEST_GAME_PAUSEMODAL_TEXT"));
  EXPECT_TRUE(Game()->Data().IsPause) << "still paused";
  driver.Tap(text("WEEKQUEST_GAME_PAUSEMODAL_END"));
  driver.WaitFor(text("WEEKQUEST_GAME_RETIRE_CONFIRM_TEXT"));
  driver.Seconds(0.5f);
  // Cleared after the pause, the cancel and the second question, so the one retire counted below
  // comes from the back key.
  server.ForgetReceived();
  driver.Back();
  WaitForMap();
  EXPECT_EQ(server.Count("weekQuest/retire"), 1) << "the back key there retires";
  EXPECT_EQ(server.Count("weekQuest/end"), 0);
}

}  // namespace
