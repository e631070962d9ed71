/*
 * Drives the quest map's event panels with taps, the back key and a server clock that the tests
 * move by hand. A test starts either from the main story's map, where a folder gathers the events'
 * buttons, or from the hunt's own map, where a panel shows its points. From there it checks
 * labels, lights and dialogs, or follows the ways between map and hub. Times are taken from the
 * event data store rather than written out, so the store must be filled first. After the clock is
 * moved, a few frames must run before the panels are read, unless the panel is set up anew.
 */
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/play_saves/part_save_data_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "events/entry.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "home/entry.h"
#include "net/records/part_save.h"
#include "quest/map/quest_system.h"
#include "quest/ui/base_icon_ui.h"
#include "quest/ui/event/event_button_control_ui.h"
#include "quest/ui/quest_ui.h"
#include "tests/quest/quest_test.h"
#include "tests/support/builtin_texts.h"

namespace {

using TAVRO::App::GameTimer;
using TAVRO::Data::EventDataManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::SceneQuest::UI::BaseIconUI;
using TAVRO::SceneQuest::UI::EventButtonControlUI;

constexpr int kHuntEvent = 111;
constexpr int kHuntItem = 1110;

/// The map's event panels against the sample's Moonflower Hunt.
class QuestEventTest : public QuestMapTest {
 protected:
  // Looks the folder up afresh on each call, so waiting lambdas can call it without holding a
  // reference. Null while the canvas or the folder is absent.
  static Ref<EventButtonControlUI> Folder() {
    const Ref<GameObject> root = GameObject::Find("QuestCanvas");
    const auto folder = root ? root->transform()->Find("Screen/EventButtonControl") : nullptr;
    return folder ? folder->GetComponent<EventButtonControlUI>() : nullptr;
  }
  // The path is relative to the folder. A missing child gives null, but the folder itself is not
  // checked, so the map must be up.
  static Ref<GameObject> InFolder(const std::string& path) {
    const auto found = Folder()->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  /// The hunt's own map, as the event's hub leads to it.
  void OpenHuntMap(int points) {
    // The points are set before the home data is requested, so that its reply already carries them
    // when the map is built.
    ReachTitle(SampleAccount::Veteran());
    SetServerCount(kHuntItem, points);
    Send<TAVRO::Network::Api::InfoGetHomeData>();
    // The boot choice and the flag below have to stand in the option before the scene loads, as
    // the map picks its quest while it starts.
    TAVRO::SceneQuest::Option().SetBootInfo("111", 1, 1, -1, true);
    TAVRO::SceneQuest::Option().isFromHomeOrLauncher = true;
    SceneManager::Load(SceneId::SceneQuest);
    WaitForState(QuestState::MAIN);
    driver.Frames(30);
  }
  /// Once no request is under way, whose reply would set the clock back.
  void SetClock(DateTime now) {
    WaitForNetwork();
    GameTimer::SettingServerBaseTime(now.ToString());
  }
  // The event is not checked for null, so these two need the store filled, which reaching the map
  // has done.
  static DateTime HuntEnd() { return EventDataManager::GetByEventID(kHuntEvent)->Data->End(); }
  // Lies after HuntEnd: between the two the hunt is over but its button stays, since rewards can
  // still be had.
  static DateTime RewardEnd() {
    return EventDataManager::GetByEventID(kHuntEvent)->Hunt()->RewardEnd();
  }
  // Reads the first slot, so it counts on the hunt being the folder's first event. A missing label
  // gives an empty string, which fails the comparison instead of crashing.
  static std::string HuntButtonTime() {
    const auto label =
        Folder()->transform()->Find("Grid_Open/Button_S_App_Quest_1/EventButton/Left/Time");
    return label ? label->GetComponent<Text>()->text : "";
  }
};

/// The built-in texts are a loaded resource: an engine of its own ends it with the test, so that
/// no later test starts with it still alive.
class QuestEventTimeTest : public EngineTest {};

TEST_F(QuestEventTimeTest, TheTimeLeftCountsWholeDaysFromTwoDaysAndHoursBelow) {
  LocalizeManager::LoadFromResources();
  // The border lies at exactly 2 * 86400 seconds, the first value here told in days. One second
  // less, 86400 + 23 * 3600 + 59 * 60 + 59, is told as 47:59:59. Minutes and seconds are padded to
  // two digits, hours are not, hence 0:00:59.
  const struct {
    TimeSpan left;
    std::string text;
  } cases[] = {
      {TimeSpan::FromSeconds(2 * 86400), "2 days left"},
      {TimeSpan::FromSeconds(47 * 3600 + 5 * 60 + 9), "47:05:09 left"},
      {TimeSpan::FromSeconds(86400 + 23 * 3600 + 59 * 60 + 59), "47:59:59 left"},
      {TimeSpan::FromSeconds(59), "0:00:59 left"},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseIconUI::LeftTimeText(c.left), c.text) << c.text;
}

TEST_F(QuestEventTest, TheFolderGathersTheRunningEventsAndOpensWithTheClipForTheirCount) {
  OpenMap();
  const auto folder = Folder();
  ASSERT_TRUE(folder && folder->gameObject()->activeInHierarchy());
  const int count = folder->ExistEventIconNum();
  // Zero has to stop the test here: the clip names below are built from the count, and a folder
  // without events has nothing to tap.
  ASSERT_GE(count, 1);
  EXPECT_LE(count, EventButtonControlUI::kMaxEvents);
  // Closed, the folder shows one small icon per event, so the grid's children must agree with the
  // count.
  EXPECT_EQ(InFolder("EventButton/Grid_Close")->transform()->childCount(), count);
  driver.Tap("EventButtonControl/EventButton");
  // The clip depends on the number of events: three would open with Event_Wid_In_3 and close with
  // Event_Wid_Out_3.
  const std::string clip = fmt::format("Event_Wid_In_{}", count);
  EXPECT_TRUE(folder->GetComponent<Animation>()->IsPlaying(clip));
  driver.WaitUntil([&] { return folder->IsOpen(); }, "the folder to open");
  driver.Seconds(0.3f);
  Shot("quest_event_folder_open");
  EXPECT_TRUE(driver.IsVisible(ByText("Moonflower Hunt")));
  // While the folder is open it takes the back key for itself, so this press folds it and the map
  // stays.
  driver.Back();
  EXPECT_TRUE(folder->GetComponent<Animation>()->IsPlaying(fmt::format("Event_Wid_Out_{}", count)));
  driver.WaitUntil([&] { return !folder->IsOpen(); }, "the folder to close");
  EXPECT_FALSE(InFolder("Grid_Open")->activeSelf());
  // Closed, the back key is the map's again.
  driver.Back();
  driver.Frames(5);
  EXPECT_FALSE(folder->IsOpen());
}

TEST_F(QuestEventTest, FoldingAtOnceSkipsTheCloseClipWhetherTheFolderIsOpenOrClosed) {
  OpenMap();
  const auto folder = Folder();
  driver.Tap("EventButtonControl/EventButton");
  driver.WaitUntil([&] { return folder->IsOpen(); }, "the folder to open");
  // The order matters: the first pass folds the open folder, and the second then runs on the
  // folder that the first one left closed.
  for (const bool wasOpen : {true, false}) {
    const Coroutine fold = Start(folder->CloseAnim_AnimSkip());
    driver.Frames(2);
    // Two frames are too short for the close clip, so a coroutine that has already ended shows
    // that the clip was not waited for.
    EXPECT_FALSE(fold.IsRunning()) << wasOpen;
    EXPECT_FALSE(folder->IsOpen()) << wasOpen;
    EXPECT_FALSE(InFolder("Grid_Open")->activeSelf()) << wasOpen;
  }
  // Folded, the back key is the map's again.
  driver.Back();
  driver.Frames(5);
  EXPECT_FALSE(folder->IsOpen());
}

TEST_F(QuestEventTest, AnEventButtonOpensItsOwnEventsHubOverTheMapWhichComesBackOnClosing) {
  using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
  OpenMap();
  driver.Tap("EventButtonControl/EventButton");
  driver.WaitUntil([] { return Folder()->IsOpen(); }, "the folder to open");
  // The second slot holds the second event of the folder.
  const int second = TAVRO::Home::QuestMapEventIds().at(1);
  driver.Tap("Button_S_App_Quest_2/EventButton");
  driver.WaitUntil([] { return EventTopModalSetting::IsActiveEventTopModal(); }, "the hub");
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), second);
  // The map is checked a second after the hub becomes active, so that the hub's opening has time
  // to finish.
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("QuestCanvas/Screen")) << "the map hides under the hub";
  driver.Back();
  driver.WaitUntil([] { return !EventTopModalSetting::IsOpenEventTopModal(); }, "the close");
  driver.Frames(5);
  EXPECT_TRUE(driver.IsVisible("QuestCanvas/Screen"));
}

TEST_F(QuestEventTest, AHuntsButtonCountsDownThenWatchesItsRewardsAndHidesAtTheirEnd) {
  OpenMap();
  // The buttons count while the folder is open.
  driver.Tap("EventButtonControl/EventButton");
  driver.WaitUntil([] { return Folder()->IsOpen(); }, "the folder to open");
  // The half second on top of 47:05:09 is a margin for the frames that run before the label is
  // read; an exact value could already have dropped to 47:05:08.
  SetClock(HuntEnd() - TimeSpan::FromSeconds(47 * 3600 + 5 * 60 + 9.5));
  driver.Frames(2);
  EXPECT_EQ(HuntButtonTime(), "47:05:09 left");
  SetClock(HuntEnd());
  driver.Frames(2);
  EXPECT_EQ(HuntButtonTime(), LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_END"));
  // Counted after the hunt's end but before its rewards' end, while the hunt is still in the
  // folder, so exactly one icon has to go below.
  const int before = Folder()->ExistEventIconNum();
  SetClock(RewardEnd());
  driver.Frames(3);
  // The button inside the slot is switched off, so the check looks at its own active flag.
  EXPECT_FALSE(InFolder("Grid_Open/Button_S_App_Quest_1/EventButton")->activeSelf());
  EXPECT_EQ(Folder()->ExistEventIconNum(), before - 1) << "its small icon went at the same time";
}

TEST_F(QuestEventTest, BeforeItsStartAHuntsButtonSaysItIsComingThenCountsDown) {
  OpenMap();
  driver.Tap("EventButtonControl/EventButton");
  driver.WaitUntil([] { return Folder()->IsOpen(); }, "the folder to open");
  const DateTime start = EventDataManager::GetByEventID(kHuntEvent)->Data->Start();
  // A minute before the start the label must give the notice of a coming event, not a countdown to
  // the start.
  SetClock(start - TimeSpan::FromSeconds(60));
  driver.Frames(2);
  EXPECT_EQ(HuntButtonTime(), LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_START"));
  // Jumps past the start to the last minute. The half second is again a margin, so 59.5 seconds
  // left still reads 0:00:59 two frames later.
  SetClock(HuntEnd() - TimeSpan::FromSeconds(59.5));
  driver.Frames(2);
  EXPECT_EQ(HuntButtonTime(), "0:00:59 left");
}

TEST_F(QuestEventTest, PointsPastThePagesLastRewardLeaveNothingToGather) {
  // The page's rewards stand at 100, 150, 300, 1,200, 1,800 and 2,500.
  OpenHuntMap(3000);
  EXPECT_TRUE(driver.IsVisible(ByText("3,000 pt")));
  // The need stops at zero: 2,500 - 3,000 would give -500, which must not reach the label.
  EXPECT_TRUE(driver.IsVisible(ByText("Next reward in 0 pt")));
}

TEST_F(QuestEventTest, TheMapShowsTheBoostsThatRunButNoneAtThePlainRate) {
  OpenMapAlone();
  EXPECT_TRUE(driver.IsVisible("CampaignControl/ExpBoost"));
  EXPECT_TRUE(driver.IsVisible("CampaignControl/DropBoost"));
  EXPECT_FALSE(driver.IsVisible("CampaignControl/CoinBoost")) << "its rate is 100";
  // Without a hunt's points the events take the top of the corner, clear of the newest part.
  const Ref<GameObject> newMark = GameObject::Find("New");
  ASSERT_TRUE(newMark);
  const Rect events =
      engine::ScreenRect(*GameObject::Find("EventButtonControl")->transform()->Find("EventButton"));
  // The two stand in different branches of the scene, so they are compared as rectangles on the
  // screen and not by their local positions.
  EXPECT_FALSE(events.Overlaps(engine::ScreenRect(*newMark->transform())));
  Shot("quest_map_boosts");
}

TEST_F(QuestEventTest, TheHuntPanelShowsThePointsTheNextRewardNeedsAndTheRunningBoost) {
  OpenHuntMap(120);
  ASSERT_TRUE(driver.IsVisible("HantPointInfo"));
  // Rewards from 100, 150 on: 30 more for the next.
  EXPECT_TRUE(driver.IsVisible(ByText("120 pt")));
  // With 120 points the 100 reward is reached and the 150 one is next, so 150 - 120 = 30 are
  // missing.
  EXPECT_TRUE(driver.IsVisible(ByText("Next reward in 30 pt")));
  EXPECT_TRUE(driver.IsVisible("HantPointInfo/BoostInfo"));
  EXPECT_TRUE(driver.IsVisible(ByText("1.5")));
  EXPECT_TRUE(driver.IsVisible(ByText("×"))) << "the rate stands behind its sign";
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("EVENT_HANT_BOOST_TEXT"))));
  EXPECT_TRUE(driver.IsVisible("HantPointInfo/Badge")) << "the 100 reward waits";
  // Both in the top right corner: the points stand clear below the events' button.
  const Rect events = engine::ScreenRect(*Folder()->transform()->Find("EventButton"));
  EXPECT_FALSE(
      events.Overlaps(engine::ScreenRect(*GameObject::Find("HantPointInfo")->transform())));
  Shot("quest_hunt_panel");
  // The boost's light goes out at its end.
  EXPECT_TRUE(driver.IsVisible("HantPointInfo/BoostLight"));
  // Nothing sets the panel up again after this: it has to notice the boost's end by itself within
  // the two frames.
  SetClock(EventDataManager::GetByEventID(kHuntEvent)->Hunt()->boost->End());
  driver.Frames(2);
  EXPECT_FALSE(driver.IsVisible("HantPointInfo/BoostLight"));
  EXPECT_FALSE(driver.IsVisible("HantPointInfo/BoostEffect"));
}

TEST_F(QuestEventTest, TheHuntPanelOpensTheHuntRewardsAndTheMapTakesTapsAgainAfterThem) {
  OpenHuntMap(120);
  // The second round is the real check: its tap reaches the panel only if the first dialog gave
  // the map its input back.
  for (int time = 0; time < 2; ++time) {
    driver.Tap("HantPointInfo");
    driver.WaitFor("RewardConfirmModal/Card/Body/Hunt");
    if (time == 0) Shot("quest_hunt_panel_rewards");
    driver.WaitUntil(
        [] {
          const auto dialog =
              Find<TAVRO::SceneQuest::UI::Event::RewardConfirmModalUI>("RewardConfirmModal");
          return dialog && dialog->IsOpened();
        },
        "the dialog to come in, after which its buttons answer");
    driver.Tap("RewardConfirmModal/Card/Close");
    // Waits for the object itself to go; otherwise the next round could find the old dialog and
    // take it for a new one.
    driver.WaitUntil([] { return !GameObject::Find("RewardConfirmModal"); }, "the dialog to close");
  }
}

TEST_F(QuestEventTest, TheHuntPanelsRewardDialogComesInEvenWhenHiddenForAMomentAsItOpens) {
  OpenHuntMap(120);
  driver.Tap("HantPointInfo");
  driver.WaitFor("RewardConfirmModal");
  const Ref<GameObject> dialog = GameObject::Find("RewardConfirmModal");
  const auto modal = dialog->GetComponent<TAVRO::SceneQuest::UI::Event::RewardConfirmModalUI>();
  // The dialog must still be on its way in, or hiding it would interrupt nothing and the test
  // would prove nothing.
  ASSERT_FALSE(modal->IsOpened());
  // Cuts the opening short. Shown again two frames later, the dialog still has to reach its opened
  // state, as its buttons do not answer before that.
  dialog->SetActive(false);
  driver.Frames(2);
  dialog->SetActive(true);
  // The reference is tested first, so a dialog destroyed in the meantime lets the wait run out
  // instead of being read.
  driver.WaitUntil([&] { return modal && modal->IsOpened(); }, "the dialog to come in");
  driver.Tap("RewardConfirmModal/Card/Close");
  driver.WaitUntil([] { return !GameObject::Find("RewardConfirmModal"); }, "the dialog to close");
}

TEST_F(QuestEventTest, AMapNamedByNothingElseOpensOnThePartSavesChapter) {
  ReachTitle(SampleAccount::Veteran());
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  TAVRO::Network::Response::PartSave save;
  // The id carries the place: CalcLastPlayInfo has to be called after it is set, and 111101 leads
  // to quest code 111, chapter 1. No boot info is given in this test, so the save alone names the
  // map.
  save.id = 111101;
  save.CalcLastPlayInfo();
  TAVRO::Data::PartSaveDataManager::Set(save);
  SceneManager::Load(SceneId::SceneQuest);
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(ComaDataManager::QuestCode(), "111");
  EXPECT_EQ(ComaDataManager::ChapterNum(), 1);
  EXPECT_TRUE(driver.IsVisible("HantPointInfo"));
}

TEST_F(QuestEventTest, AChapterChangeFromTheHuntsMapToTheMainStoryPutsItsPanelAway) {
  using TAVRO::SceneQuest::QuestSystem;
  OpenHuntMap(120);
  ASSERT_TRUE(driver.IsVisible("HantPointInfo"));
  // As a chapter of the main story picked from the chapter list asks for it.
  QuestSystem::SetChangeQuestCode("001");
  QuestSystem::SetChangeChapterNum(1);
  QuestSystem::SetChangeChapterMapType(TAVRO::SceneQuest::MapType::NORMAL);
  // Completes the request begun by the setters above. No frame runs between them, so the map sees
  // code, chapter, map type and flag together.
  QuestSystem::SetIsPushChapterChangeButton(true);
  // The hunt's map already stood in MAIN, so waiting for that state alone could end at once on the
  // old map. The changed quest code shows that the new one has taken over.
  driver.WaitUntil([] { return ComaDataManager::QuestCode() == "001"; }, "the main story");
  WaitForState(QuestState::MAIN);
  EXPECT_FALSE(driver.IsVisible("HantPointInfo"));
}

TEST_F(QuestEventTest, TheHuntBoostsLightIsOnFromItsStartTimeOnAndOffAtItsEnd) {
  OpenHuntMap(120);
  const auto& boost = EventDataManager::GetByEventID(kHuntEvent)->Hunt()->boost;
  // The boost's time includes its start and excludes its end: one second before Start is dark,
  // Start itself is lit, End itself is dark.
  const struct {
    DateTime now;
    bool lit;
  } cases[] = {
      {boost->Start() - TimeSpan::FromSeconds(1), false},
      {boost->Start(), true},
      {boost->End(), false},
  };
  for (const auto& c : cases) {
    SetClock(c.now);
    // Sets the panel up anew for each case, so what it shows follows from the clock just set and
    // not from the case before.
    TAVRO::SceneQuest::UI::QuestUI::InitializeHantPointInfo();
    EXPECT_EQ(driver.IsVisible("HantPointInfo/BoostLight"), c.lit) << c.now.ToString();
    EXPECT_EQ(driver.IsVisible("HantPointInfo/BoostInfo"), c.lit) << c.now.ToString();
  }
}

TEST_F(QuestEventTest, AnEventEndingWhileItsMapIsShownSaysSoThenShowsTheMainStory) {
  OpenHuntMap(120);
  ASSERT_EQ(ComaDataManager::QuestCode(), "111");
  // The hunt is over at this very moment, while its map is on screen, so the notice has to come
  // without a tap.
  SetClock(HuntEnd());
  driver.WaitFor(ByText(LocalizeManager::Get("QUEST_MAP_EVENT_DATE_END_TEXT")));
  driver.Seconds(0.5f);
  Shot("quest_event_ended");
  driver.Tap(
      ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT")));
  // The change of map can leave the manager absent for some frames, so its existence is checked
  // before its quest code is read.
  driver.WaitUntil(
      [] { return ComaDataManager::IsExistInstance() && ComaDataManager::QuestCode() == "001"; },
      "the main story's map");
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(ComaDataManager::ChapterNum(), 1);
  EXPECT_EQ(ComaDataManager::MapTypeInfo(), TAVRO::SceneQuest::MapType::NORMAL);
}

TEST_F(QuestEventTest, AHowToGetLinkToAHuntOpensItsHubOverItsOwnMap) {
  using TAVRO::SceneQuest::SceneOption;
  using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
  ReachTitle(SampleAccount::Veteran());
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  // An event the store does not know leaves the map's start as it was.
  SceneOption::LoadEventTopFromHowToGetCard(999999);
  // The id 999999 must leave the flag off; otherwise the map would start by opening a hub for an
  // event that has no data.
  EXPECT_FALSE(TAVRO::SceneQuest::Option().eventTopModalBootInfo.isOpenEventTopModal);
  SceneOption::LoadEventTopFromHowToGetCard(kHuntEvent);
  // The link records where it came from, apart from the launcher's flag, which must stay off.
  EXPECT_TRUE(TAVRO::SceneQuest::Option().eventTopModalBootInfo.isFromHowToGetCard);
  EXPECT_FALSE(TAVRO::SceneQuest::Option().eventTopModalBootInfo.isFromLauncher);
  TAVRO::SceneQuest::Option().isFromHomeOrLauncher = true;
  SceneManager::Load(SceneId::SceneQuest);
  driver.WaitUntil([] { return EventTopModalSetting::IsActiveEventTopModal(); }, "the hub");
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), kHuntEvent);
  // The hub alone would not prove it: the map beneath has to be the hunt's own, not the main
  // story's chapter 1.
  EXPECT_EQ(ComaDataManager::QuestCode(), "111");
  EXPECT_EQ(ComaDataManager::ChapterNum(), 1);
}

// The hunt's map opened from its page over the main story leads back to that page there.
TEST_F(QuestEventTest, AnEventsMapOpenedFromItsPageGoesBackToThePageOverTheMapItCameFrom) {
  using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
  OpenMap();
  driver.Tap("EventButtonControl/EventButton");
  driver.WaitUntil([] { return Folder()->IsOpen(); }, "the folder to open");
  driver.Tap("Button_S_App_Quest_1/EventButton");
  // This hub comes up with the event's rules over it, and they must be closed before the button to
  // the map can be tapped.
  driver.WaitFor("EventRuleModal/Card/Close");
  driver.Seconds(0.5f);
  driver.Tap("EventRuleModal/Card/Close");
  driver.WaitUntilGone("EventRuleModal/Card");
  // Noted while the page is open, to compare with the page that the way back opens.
  const int event = EventTopModalSetting::NowOpenEventID();
  driver.Seconds(1);
  driver.Tap("EventTopModal/Body/Side/Buttons/ToMap");
  // Both conditions are needed: the quest code can change before the new map is ready, and MAIN
  // alone would not tell which map is up.
  driver.WaitUntil(
      [] { return ComaDataManager::QuestCode() == "111" && IsInState(QuestState::MAIN); },
      "the event's map");
  driver.Seconds(0.5f);
  // The header now names the events as the place to go back to, which is where the tap on BackApp
  // has to lead.
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("HOME_APP_EVENT"))));
  driver.Tap("QuestHeader/BackApp");
  driver.WaitUntil([] { return EventTopModalSetting::IsActiveEventTopModal(); }, "the page again");
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), event);
  EXPECT_EQ(ComaDataManager::QuestCode(), "001") << "over the map it was opened from";
}

}  // namespace
