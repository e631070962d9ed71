/*
 * Plays the running game against the sample's server to check the event hub: how it opens from the
 * quest map's folder or from an icon in the home, what it shows, when it takes taps and where its
 * buttons lead. The tests tap and wait through the driver, then read the hub through
 * `EventTopModalSetting`, the screen by object paths, and the server by its counted requests.
 * Event data is altered in the client before the hub opens, so that the hub is built from it.
 * Where time must pass, the server's clock moves first and the game's timer is then set to match.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/save/save_data.h"
#include "engine/anim/particle_system.h"
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "home/icons/app_menu_manager.h"
#include "net/api/notice.h"
#include "platform/analytics/log_file.h"
#include "shop/entry.h"
#include "tests/events/event_test.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/ui_effect_captured_image.h"

namespace {

using TAVRO::Localize::LocalizeManager;
// Compared with the id that the gacha scene was opened with, not merely with the scene being
// loaded.
constexpr int kHuntGacha = 901;
// The closing slash lets `Link` append a button's name directly: `Link("Gacha")` ends in
// "Links/Gacha".
constexpr std::string_view kLinks = "EventTopModal/Body/Banner/Links/";

/// The hub of the sample's Moonflower Hunt, opened from the quest map's event folder.
class EventHubTest : public EventTest {
 protected:
  static bool driver_IsFolderOpen() { return IsFolderOpen(); }
  // Meant for polling: with no hub, or no mark in it, the answer is false rather than a failure.
  static bool driver_IsEndShown() {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    const auto mark = hub ? hub->transform()->Find("Body/Banner/EndMark") : nullptr;
    return mark && mark->gameObject()->activeSelf();
  }
  static std::string Link(std::string_view name) { return std::string(kLinks) + std::string(name); }
  static bool driver_IsVisible(std::string_view path) {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    // Paths are written as the driver takes them, from the hub's own name, but the search begins
    // inside the hub, so the first part is cut: "EventTopModal/Body/Prerelease" becomes
    // "Body/Prerelease". Without a slash, `npos + 1` wraps to 0 and the whole path stays.
    const auto part = hub ? hub->transform()->Find(path.substr(path.find('/') + 1)) : nullptr;
    return part && part->gameObject()->activeInHierarchy();
  }
  /// On the quest map with no hub open: the hunt's hub, from the event folder.
  void ShowHuntFromFolder() {
    // A caller may just have tapped the hub's back button, so the old hub must be gone before its
    // absence or presence means anything.
    driver.WaitUntil([] { return !EventTopModalSetting::IsOpenEventTopModal(); }, "the close");
    // The folder can still be open from an earlier visit, and its button is then left alone.
    if (!IsFolderOpen()) driver.Tap("EventButtonControl/EventButton");
    driver.WaitUntil([] { return driver_IsFolderOpen(); }, "the folder to open");
    driver.Tap("Button_S_App_Quest_1/EventButton");
    // Full alpha marks the end of the hub's coming in; an existing hub may still be invisible.
    driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  }
  // Needs an open hub and a `RawImage` at the path, as neither is checked. The texture itself may
  // be null while the picture has not come, which is what the tests wait on.
  static Ref<Texture> Picture(std::string_view path) {
    return EventTopModalSetting::CurrentModalInstance()
        ->transform()
        ->Find(path)
        ->GetComponent<RawImage>()
        ->texture;
  }
  // The hub's falling effect is put under this holder, so its count of children tells whether one
  // was made. The hub must be open.
  static Ref<Transform> EffectHolder() {
    return EventTopModalSetting::CurrentModalInstance()->transform()->Find("Body/Banner/Effect");
  }
  // The sense is turned round: the hub takes taps while its blocker is inactive. No hub, or no
  // blocker, counts as taking none.
  static bool IsHubTakingTaps() {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    const auto block = hub ? hub->transform()->Find("BlockTap") : nullptr;
    return block && !block->gameObject()->activeSelf();
  }
};

TEST_F(EventHubTest, TheHubStaysInvisibleUntilItsBackdropIsTakenThenShowsTheEventsTermAndBoost) {
  OpenMap();
  driver.Tap("EventButtonControl/EventButton");
  driver.WaitUntil([] { return driver_IsFolderOpen(); }, "the folder to open");
  // Frame by frame from the tap: the hub shows only once its backdrop holds the screen.
  driver.Press(driver.Locate("Button_S_App_Quest_1/EventButton"));
  driver.Release();
  // Set inside the wait's condition and not cleared again, so a single bad frame on the way fails
  // the test afterwards.
  bool shownBeforeCapture = false;
  driver.WaitUntil(
      [&] {
        const auto hub = EventTopModalSetting::CurrentModalInstance();
        if (!hub) return false;
        const auto backdrop = hub->GetComponentInChildren<TAVRO::Modal::UIEffectCapturedImage>();
        // The backdrop is used unchecked: it must be part of the hub from the first frame in which
        // the hub exists.
        if (HubAlpha() > 0 && !backdrop->isCaptured()) shownBeforeCapture = true;
        return HubAlpha() == 1;
      },
      "the backdrop");
  EXPECT_FALSE(shownBeforeCapture);
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), kHuntEvent);
  const auto hub = EventTopModalSetting::CurrentModalInstance();
  driver.Frames(1);
  EXPECT_TRUE(hub->GetComponent<Animation>()->IsPlaying("EventTop_In_Type01"))
      << "the event's master row asks for the first opening clip";
  // On a first visit the rule pages open by themselves over the hub, so they are closed before the
  // hub is looked at or tapped.
  CloseRulePages();
  driver.Seconds(1);
  Shot("event_hub_hunt");
  const Ref<Text> dates = hub->transform()->Find("Body/Term/Dates")->GetComponent<Text>();
  Color period;
  // Asserted, because the comparison below means nothing if the colour was not read.
  ASSERT_TRUE(TryParseHtmlColor("#F6A9B8", period));
  EXPECT_EQ(dates->color, period) << "the term takes the event's own colour";
  // The sample's dates are shifted by the server's calendar, so the written date goes through the
  // same shift before it is compared, as the local day that the player reads.
  const DateTime end =
      server.game().calendar().Move(*DateTime::ParseZoned("2026-12-24 04:00:00 +00:00"));
  EXPECT_THAT(dates->text, testing::HasSubstr(end.ToLocalTime().ToString("yyyy-MM-dd")));
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Side/Boost"));
  EXPECT_TRUE(driver.IsVisible(ByText("1.5")));
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Side/Hunt"));
  EXPECT_FALSE(driver.IsVisible("QuestCanvas/Screen")) << "the map hides under the hub";
  // From the map's folder the back button names the map and closes the hub.
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("HOME_APP_QUEST"))));
  driver.Tap("EventTopHeader/Back");
  driver.WaitUntil([] { return !EventTopModalSetting::IsOpenEventTopModal(); }, "the close");
  // The map hid itself under the hub and gets a few frames to show itself again.
  driver.Frames(5);
  EXPECT_TRUE(driver.IsVisible("QuestCanvas/Screen"));
}

/// The hub of the sample's hunt, opened from its icon among the home's apps.
class HomeEventHubTest : public EventHubTest {
 protected:
  /// The player has put the hunt's icon in the first event slot of his app list.
  void ShowHuntIcon() {
    ReachHome();
    // Only the first event slot is rewritten, in the save's own layout. If the layout had no such
    // slot nothing would change here, and the wait at the end of this method would fail.
    for (const auto& slot : TAVRO::Data::SaveData::Instance().layoutMng.LayoutAppList()) {
      if (slot->appType != TAVRO::Network::HomeIcon::Event) continue;
      slot->eventId = kHuntEvent;
      break;
    }
    // The home has already built its icons from the earlier layout, so they are made again from
    // the changed one.
    Run(TAVRO::SceneHome::UI::AppMenuManager::Instance()->CreateAppMenus());
    WaitForSilence();
    ShowAppList();
    // The icon is looked for before each drag, so the page in view at the start is tried without
    // turning. The number of pages bounds the turns.
    for (int page = 0; page < TAVRO::SceneHome::UI::AppMenuManager::PageCount(); ++page) {
      if (driver.IsTappable(ByText("Moonflower Hunt"))) return;
      driver.Drag("AppScroll", Vec2(-360, 0));
      driver.WaitUntil([] { return TAVRO::SceneHome::UI::AppMenuManager::IsPageMoveFinished(); },
                       "the page to turn");
    }
    // Reached when no turn found the icon tappable: this covers the page reached by the last drag,
    // and fails the test if the icon is not there either.
    driver.WaitFor(ByText("Moonflower Hunt"));
  }
  /// The button of the hunt's icon, by the page that holds it; no other event shares the page.
  static std::string HuntIcon() {
    // Works upwards from the label: finds the text that names the hunt, climbs to the `Icon_Event`
    // around it, and takes that icon's parent as the page.
    for (const auto& text : GameObject::Find("AppScroll")->GetComponentsInChildren<Text>()) {
      if (text->text.find("Moonflower Hunt") == std::string::npos) continue;
      auto icon = text->transform();
      while (icon && icon->gameObject()->name != "Icon_Event") icon = icon->parent();
      // The climb ran out of parents, so this text names the hunt somewhere other than in an icon;
      // the next one is tried.
      if (!icon) continue;
      const auto page = icon->parent();
      int events = 0;
      for (int i = 0; i < page->childCount(); ++i)
        events += page->GetChild(i)->gameObject()->name == "Icon_Event";
      // The path returned tells icons apart by their page alone, so a second event icon on the
      // page would make the tap ambiguous.
      EXPECT_EQ(events, 1) << "the hunt shares its page";
      return page->gameObject()->name + "/Icon_Event/Button";
    }
    // The result is passed straight to a tap, so there is no path worth returning; the exception
    // ends the test at once.
    throw std::runtime_error("no icon of the hunt");
  }
  /// The home's app pages, on one of the canvases that it hides under a hub.
  static bool IsHomeShown() {
    // The home hides whole canvases, which are above the pages, so activity is read through the
    // parents. No pages at all also counts as hidden.
    const Ref<GameObject> pages = GameObject::Find("AppScroll");
    return pages && pages->activeInHierarchy();
  }
};

TEST_F(HomeEventHubTest, FromTheHomesIconTheHubWaitsForItsBackdropThenHidesTheHomeAndLeadsBack) {
  ShowHuntIcon();
  driver.Tap(HuntIcon());
  // Frame by frame from the tap: nothing shows and no tap is taken before the backdrop is taken,
  // and the home stays under it until then.
  bool early = false;
  // Kept apart from `early` so that a failure says which side was wrong: the hub showing too soon,
  // or the home leaving too soon.
  bool homeHiddenEarly = false;
  driver.WaitUntil(
      [&] {
        const auto hub = EventTopModalSetting::CurrentModalInstance();
        if (!hub) return false;
        const auto backdrop = hub->GetComponentInChildren<TAVRO::Modal::UIEffectCapturedImage>();
        if (!backdrop->isCaptured()) {
          // Either sign is enough: any alpha above zero, or an event system that is enabled while
          // the backdrop is still missing. The `|=` keeps a fault seen in one frame through the
          // later ones.
          early |= HubAlpha() > 0 || EventSystemInstance::Enabled();
          homeHiddenEarly |= !IsHomeShown();
        }
        return HubAlpha() == 1;
      },
      "the backdrop");
  EXPECT_FALSE(early) << "the hub showed or took taps before its backdrop";
  EXPECT_FALSE(homeHiddenEarly) << "the home hid before the backdrop held it";
  driver.Frames(1);
  const auto hub = EventTopModalSetting::CurrentModalInstance();
  EXPECT_TRUE(hub->GetComponent<Animation>()->IsPlaying("EventTop_In_Type01"));
  // The other half of the rule checked above: the home must stay until the backdrop is taken, yet
  // be gone once the hub is in.
  EXPECT_FALSE(IsHomeShown()) << "the home hides its canvases under the hub";
  // A log that cannot be read becomes an empty string, so the test reports a missing entry instead
  // of failing on the read.
  EXPECT_THAT(ReadFile(TAVRO::Util::LogFile::PathOf("analytics.log")).value_or(""),
              testing::HasSubstr("Participation_Event_Hunt"))
      << "the look at the hunt is counted";
  CloseRulePages();
  driver.Seconds(1);
  Shot("event_hub_from_home");
  Color period;
  ASSERT_TRUE(TryParseHtmlColor("#F6A9B8", period));
  EXPECT_EQ(hub->transform()->Find("Body/Term/Dates")->GetComponent<Text>()->color, period);
  // In the home the back button names the home and only closes the hub.
  EXPECT_EQ(hub->transform()->Find("EventTopHeader/Back/Label")->GetComponent<Text>()->text,
            LocalizeManager::Get("COMMON_HOME"));
  driver.Tap("EventTopHeader/Back");
  driver.WaitUntil([] { return !EventTopModalSetting::IsOpenEventTopModal(); }, "the close");
  driver.Frames(5);
  EXPECT_TRUE(IsHomeShown()) << "the home is back";
  // Coming back must be a matter of canvases shown again, not of a scene change.
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneHomeNew);
}

TEST_F(HomeEventHubTest, ABoostAtAPlainRateShowsNoBoostPanel) {
  ShowHuntIcon();
  // The same hunt with its boost at the plain rate: a rate of 100 is no boost at all.
  TAVRO::Data::EventDataManager::GetByEventID(kHuntEvent)->Hunt()->boost->boost_rate = 100;
  driver.Tap(HuntIcon());
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  CloseRulePages();
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("EventTopModal/Body/Side/Boost"));
  // Shows that the hub did lay out its side panels, so the missing boost panel is down to the
  // rate.
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Side/Hunt"));
}

TEST_F(HomeEventHubTest, TheStartPassingWhileTheHubIsShownAsksForTheChaptersOnceAndOpensIt) {
  // An hour before the hunt begins, on the server and so on the phone.
  const DateTime start =
      server.game().calendar().Move(*DateTime::ParseZoned("2026-12-01 04:00:00 +00:00"));
  // Chosen so that now minus `back` is one hour before the start, whenever the test runs. If now
  // is ten days after the start, `back` is ten days and one hour.
  const TimeSpan back = TimeSpan::FromHours(1) + (TestClockNow() - start);
  server.game().AdvanceClock(-back);
  // Called after the clock has moved, so the home and the hub get their data as of the hour before
  // the start.
  ShowHuntIcon();
  driver.Tap(HuntIcon());
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  CloseRulePages();
  driver.Seconds(1);
  Shot("event_hub_prerelease");
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Prerelease"));
  EXPECT_FALSE(driver.IsTappable("EventTopModal/Body/Side/Buttons/HuntRewards"));
  // Requests still under way from the opening must be in before the count is taken, or they would
  // pass for the one that the start causes.
  WaitForNetwork();
  const int before = server.Count("quest/getChapter");

  // The server returns to the time it had at first, past the start, while the game's timer is set
  // to the very start.
  server.game().AdvanceClock(back);
  TAVRO::App::GameTimer::SettingServerBaseTime(start.ToString());
  // Two separate waits, as the change of look and the request for the chapters may come in either
  // order.
  driver.WaitUntil([] { return !driver_IsVisible("EventTopModal/Body/Prerelease"); }, "the start");
  driver.WaitUntil([&] { return server.Count("quest/getChapter") > before; }, "the chapters");
  WaitForNetwork();
  // One request has been seen by now; the extra second gives a second one time to arrive, so that
  // "once" is really tested.
  driver.Seconds(1);
  EXPECT_EQ(server.Count("quest/getChapter"), before + 1);
  EXPECT_TRUE(driver.IsTappable("EventTopModal/Body/Side/Buttons/HuntRewards"));
  EXPECT_TRUE(driver.IsTappable("EventTopModal/Body/Side/Buttons/ToMap"));
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Side/Boost"));
}

TEST_F(HomeEventHubTest, AnAppLaunchedFromTheBarOverTheHubTakesTheHubAwayWithTheHome) {
  ShowHuntIcon();
  driver.Tap(HuntIcon());
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  CloseRulePages();
  driver.Seconds(1);
  driver.Tap("Launcher/LauncherButton");
  driver.WaitUntil([] { return TAVRO::Home::IsLauncherOpen(); }, "the bar");
  driver.Seconds(0.5f);
  Shot("event_hub_launcher");
  driver.Tap("Launcher/Bar/Slots/Slot1/Icon_Quest/Button");
  // The launch must end in the quest map at rest before the hub's absence is judged.
  WaitForState(QuestState::MAIN);
  // The home heard of the launch through the hub, and lets the hub go rather than hide it.
  EXPECT_FALSE(EventTopModalSetting::IsOpenEventTopModal());
}

TEST_F(EventHubTest, TheHubComesInAndTakesTapsEvenWhenItsOpenerIsHiddenAsItOpens) {
  OpenFolder();
  driver.Tap("Button_S_App_Quest_1/EventButton");
  // One frame lets the tap be taken; the button is then switched off while the hub is still
  // opening, so the opening has to finish without it.
  driver.Frames(1);
  const Ref<GameObject> button = GameObject::Find("Button_S_App_Quest_1");
  ASSERT_TRUE(button);
  button->SetActive(false);
  // Both are needed: a hub in full view that left the event system disabled would look right and
  // be dead to the player.
  driver.WaitUntil([] { return HubAlpha() == 1 && EventSystemInstance::Enabled(); },
                   "the hub, taking taps");
  // Switched on again, so that the folder is left as it was found.
  button->SetActive(true);
  CloseRulePages();
}

TEST_F(EventHubTest, TheHubsHomeButtonLeadsToAHomeWithoutTheQuickLaunchBar) {
  OpenHub();
  driver.Tap("EventTopHeader/Home");
  // The map has to be unloaded first, or the checks could run while both scenes exist.
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneQuest); }, "the map to go");
  driver.WaitUntil(&TAVRO::Home::IsHomeWaiting, "the home at rest");
  // Time for a bar that comes in late to show itself before its absence is checked.
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("Launcher/LauncherButton")) << "the home has no bar";
}

TEST_F(EventHubTest, ToMapOpensTheEventsOwnChapterAndItsHuntPanel) {
  OpenHubFromMap();
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  CloseRulePages();
  driver.Seconds(1);
  driver.Tap("EventTopModal/Body/Side/Buttons/ToMap");
  // The overlay counts the map's loading in three steps under its own caption.
  driver.WaitUntil(
      [this] {
        return driver.IsVisible(ByText(LocalizeManager::Get("LOADING_TEXT_EVENTTOP_LOADQUEST")));
      },
      "the map's loading caption");
  driver.WaitUntil(
      [] {
        // The order matters: the manager is asked for its code only once its instance exists, and
        // the map counts as reached only when its state is at rest too.
        return ComaDataManager::IsExistInstance() && ComaDataManager::QuestCode() == "111" &&
               IsInState(QuestState::MAIN);
      },
      "the event's map");
  EXPECT_EQ(ComaDataManager::ChapterNum(), 1);
  driver.Frames(30);
  EXPECT_TRUE(driver.IsVisible("HantPointInfo"));
  EXPECT_FALSE(EventTopModalSetting::IsOpenEventTopModal()) << "the hub went with the scene";
}

TEST_F(EventHubTest, TheEventsEndWhileItsHubIsShownAsksForTheChaptersOnceAndShowsTheEnd) {
  OpenHubFromMap();
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  CloseRulePages();
  // As with the start, the count is taken once the opening's own requests have finished.
  WaitForNetwork();
  const int before = server.Count("quest/getChapter");
  // Held in a variable because both clocks are set from it and the end of claiming is read from it
  // later.
  const auto event = EventTopModalSetting::CurrentModalInstance()->EventData();
  // The server's clock and the phone's reach the end together.
  server.game().AdvanceClock(event->Data->End() - TestClockNow());
  TAVRO::App::GameTimer::SettingServerBaseTime(event->Data->End().ToString());
  driver.WaitUntil([] { return driver_IsEndShown(); }, "the end look");
  driver.WaitUntil([&] { return server.Count("quest/getChapter") > before; }, "the chapters");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_EQ(server.Count("quest/getChapter"), before + 1);
  // The term now names the last day to claim rewards.
  const DateTime claimsEnd = event->Hunt()->RewardEnd().ToLocalTime();
  // The whole text is compared, built from the same localized pattern with year, month, day, hour
  // and minute in that order. The end of claiming is turned to local time first, as the player
  // reads it.
  EXPECT_EQ(EventTopModalSetting::CurrentModalInstance()
                ->transform()
                ->Find("Body/Term/Dates")
                ->GetComponent<Text>()
                ->text,
            FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_TEXT"),
                       {claimsEnd.Year(), claimsEnd.Month(), claimsEnd.Day(), claimsEnd.Hour(),
                        claimsEnd.Minute()}));
  // Checked with the end look in place: the way to the map is shut although rewards can still be
  // claimed.
  EXPECT_FALSE(driver.IsTappable("EventTopModal/Body/Side/Buttons/ToMap")) << "the map has closed";
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Side/Hunt/EndFilter"))
      << "the hunt's figures are dimmed";
  Shot("event_hub_ended");
}

TEST_F(EventHubTest, TheRulePagesOpenByThemselvesOnlyOnTheFirstVisitAndWalkAllTheirPages) {
  OpenHubFromMap();
  driver.WaitFor("EventRuleModal/Card");
  driver.WaitUntil([&] { return server.Count("info/viewEventUrl") > 0; }, "the view reported");
  // Leaves time for a second report, so that the count of one below means something.
  driver.Seconds(0.5f);
  EXPECT_EQ(server.Count("info/viewEventUrl"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::InfoViewEventUrl>().event_id, kHuntEvent);
  Shot("event_rule_pages");
  // Three pages: only the right arrow on the first, only the left on the last. Each arrow and the
  // close button sound as they are pressed.
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  const auto pressSounds = [&](const char* button) {
    // All these buttons share one sound, so the last press must have fallen silent; otherwise its
    // tail would be taken for the sound of this press.
    driver.WaitUntil([] { return !SePlayer::IsPlaying(SeId::Select); }, "silence");
    driver.Tap(button);
    // Read directly after the tap, with no wait that could let a short sound run out.
    return SePlayer::IsPlaying(SeId::Select);
  };
  EXPECT_FALSE(driver.IsVisible("EventRuleModal/Card/Left"));
  EXPECT_TRUE(pressSounds("EventRuleModal/Card/Right"));
  EXPECT_TRUE(pressSounds("EventRuleModal/Card/Left"));
  // After right and left the first page is back, so two more taps lead from page one to two and on
  // to three, the last.
  driver.Tap("EventRuleModal/Card/Right");
  driver.Tap("EventRuleModal/Card/Right");
  EXPECT_FALSE(driver.IsVisible("EventRuleModal/Card/Right"));
  EXPECT_TRUE(
      driver.IsVisible(ByText("During a point boost, every bloom counts one and a half times.")));
  EXPECT_TRUE(pressSounds("EventRuleModal/Card/Close"));
  driver.WaitUntilGone("EventRuleModal/Card");
  EXPECT_TRUE(EventTopModalSetting::IsOpenEventTopModal())
      << "the close button closed the pages only";

  // The back key closes them as the close button does.
  driver.Tap("EventTopModal/Body/Term/Rules");
  // Opened by the hub's own button this time, since the pages come by themselves on the first
  // visit alone.
  driver.WaitFor("EventRuleModal/Card/Close");
  driver.Back();
  driver.WaitUntilGone("EventRuleModal/Card");
  EXPECT_TRUE(EventTopModalSetting::IsOpenEventTopModal()) << "the back key closed the pages only";

  // After a restart the server remembers them.
  Relaunch();
  OpenHubFromMap();
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  // Pages that were going to open by themselves would have come in by now.
  driver.Seconds(1.5f);
  EXPECT_FALSE(driver.IsVisible("EventRuleModal/Card"));
  // Still one: neither opening the pages by the button nor the visit after the restart was
  // reported as a new view.
  EXPECT_EQ(server.Count("info/viewEventUrl"), 1);
}

TEST_F(EventHubTest, TheGachaButtonOpensTheEventsOwnGacha) {
  OpenHub();
  Shot("event_hub_links");
  driver.Tap(Link("Gacha"));
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha");
  // The scene alone would also load for another gacha; the id shows that it was opened on the
  // event's own.
  EXPECT_EQ(TAVRO::SceneGacha::SceneGacha::option().InitGachaId(), kHuntGacha);
}

TEST_F(EventHubTest, AnEventWithoutAGachaOfItsOwnKeepsItsGachaButtonLiveAndATapStaysOnTheHub) {
  OpenFolder();
  // Taken away in the client's data while the folder is open, before the tap builds the hub. The
  // event itself still runs.
  TAVRO::Data::EventDataManager::GetByEventID(kHuntEvent)->Data->gacha = nullptr;
  driver.Tap("Button_S_App_Quest_1/EventButton");
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
  CloseRulePages();
  driver.Seconds(1);
  Shot("event_hub_without_gacha");
  EXPECT_TRUE(driver.IsTappable(Link("Gacha"))) << "the event runs: its buttons are live";
  EXPECT_FALSE(driver.IsVisible(Link("Gacha/Disabled")));
  driver.Tap(Link("Gacha"));
  // A wrong tap would start loading a scene, which needs time to show.
  driver.Seconds(1);
  EXPECT_FALSE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha));
  // Active and not just open: a hub hidden behind another app would still count as open.
  EXPECT_TRUE(EventTopModalSetting::IsActiveEventTopModal());
}

TEST_F(EventHubTest, TheRewardCardListOpensOverTheHubAndGivesItBackItsTaps) {
  OpenHub();
  ASSERT_TRUE(driver.IsTappable(Link("Cards"))) << "the hunt rewards a card";
  driver.Tap(Link("Cards"));
  driver.WaitFor("MissionCardListModal/Card/Close");
  driver.Seconds(1);
  Shot("event_hub_card_list");
  EXPECT_TRUE(driver.IsVisible("MissionCardListModal/Card/Tabs/HuntTab"));
  // The blocker must be up while the list is open, which makes the later wait a real change and
  // not a state that held all along.
  EXPECT_FALSE(IsHubTakingTaps()) << "the list lies over the hub";
  driver.Tap("MissionCardListModal/Card/Close");
  driver.WaitUntil([] { return IsHubTakingTaps(); }, "the hub taking taps again");
  EXPECT_TRUE(EventTopModalSetting::IsOpenEventTopModal());
}

TEST_F(EventHubTest, TheNextRewardShowsItsPrizesIconWhoseTapOpensItsDetailWhileTheTermWaits) {
  OpenHub();
  const auto hub = EventTopModalSetting::CurrentModalInstance();
  const auto holder = hub->transform()->Find("Body/Side/Hunt/NextReward/Reward/Icon");
  ASSERT_TRUE(holder);
  // Exactly one child, so the icon was neither left out nor added twice.
  ASSERT_EQ(holder->childCount(), 1) << "the first reward of the page, an item";
  Shot("event_hub_next_reward");
  driver.Tap("NextReward/Reward/Icon/ItemS(Clone)");
  using TAVRO::Modal::ModalDetailItem;
  driver.WaitUntil([] { return TAVRO::Modal::ModalManager::IsOpen<ModalDetailItem>(); },
                   "the item's detail");
  // The browse term ends while the detail is open: its notice waits for the detail to close.
  const DateTime claimsEnd = hub->EventData()->Hunt()->RewardEnd();
  // The clocks pass the end of browsing while the detail lies over the hub, which is the moment at
  // which the notice falls due.
  server.game().AdvanceClock(claimsEnd - TestClockNow());
  TAVRO::App::GameTimer::SettingServerBaseTime(claimsEnd.ToString());
  WaitForNetwork();
  // Long enough for a notice that did not wait to appear over the detail.
  driver.Seconds(1);
  const auto notice =
      ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_TEXT"));
  EXPECT_FALSE(driver.IsVisible(notice));
  driver.Tap("Modal_Details_Item/Card/Close");
  // Closing the detail is all that happens in between, so the notice was held back and not lost.
  driver.WaitFor(notice);
}

TEST_F(EventHubTest, ThePaidCurrencysPlusOpensTheShopThatLeadsBackToTheEvent) {
  OpenHub();
  driver.Tap("EventTopHeader/Billing/Plus");
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneShop); },
                   "the shop");
  // The way back is not walked here: the test reads the flag that the shop was opened with.
  EXPECT_TRUE(TAVRO::Shop::SceneShop::IsFromEvent);
}

TEST_F(EventHubTest, TheFeaturedCardsOpenTheEventsShowcaseOverTheHub) {
  OpenHub();
  driver.Tap(Link("Pickup"));
  driver.WaitFor("Modal_Pickup");
  driver.Seconds(1.5f);
  Shot("event_hub_pickup");
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("HOME_APP_EVENT"))))
      << "the showcase names the event as where it came from";
  driver.Back();
  driver.WaitUntilGone("Modal_Pickup");
  EXPECT_TRUE(EventTopModalSetting::IsOpenEventTopModal())
      << "the back key closed the showcase only";
  // The hub takes taps again: its gacha button opens the gacha.
  driver.Tap(Link("Gacha"));
  // Reaching the gacha proves that the tap got through, which an open hub alone would not.
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha");
}

TEST_F(EventHubTest, TheHubWearsTheEventsHeaderAndTitlePlatesAndItsPetalsFallOverTheBanner) {
  OpenHub();
  // The three pictures load apart from each other, so the wait is for all of them and not for the
  // first.
  driver.WaitUntil(
      [] {
        return Picture("HeaderBand") && Picture("Body/Side/Hunt/TitleBase") &&
               Picture("Body/Side/Hunt/NextReward/TitleBase");
      },
      "the hub's pictures");
  Shot("event_hub_pictures");
  // One request however many frames the hub has been shown.
  EXPECT_EQ(server.Count("General_img/EventBanner/ev111/EventTop_Header_ev111"), 1);
  // Each plate is one picture, shared by every title that stands on it.
  const Ref<Texture> first = Picture("Body/Side/Hunt/TitleBase");
  const Ref<Texture> second = Picture("Body/Side/Hunt/NextReward/TitleBase");
  ASSERT_TRUE(first && second);
  // Two plates serve four titles: the hunt and the box gacha share the first, the next reward and
  // the ranking the second. Unequal plates here keep the two equalities below from holding
  // trivially.
  EXPECT_NE(first, second);
  EXPECT_EQ(Picture("Body/Side/BoxGacha/TitleBase"), first);
  EXPECT_EQ(Picture("Body/Side/Ranking/TitleBase"), second);
  // The event's first effect, under the logo, in the event's own texture.
  ASSERT_EQ(EffectHolder()->childCount(), 1);
  const auto petals = EffectHolder()->GetChild(0)->GetComponent<ParticleSystem>();
  EXPECT_EQ(petals->gameObject()->name, "EventTopEffect01");
  // The particles exist before their texture has come, so both the material and its texture are
  // waited for.
  driver.WaitUntil([&] { return petals->material && petals->material->mainTexture; },
                   "the petals' texture");
  EXPECT_EQ(server.Count("General_img/Effect/fx_moonpetal"), 1);
}

TEST_F(EventHubTest, WithEffectsOffOrAnEffectTheHubHasNotNoParticlesFall) {
  OpenHub();
  // This first visit gets the rule pages out of the way, as they open by themselves just once; the
  // visits in the loop can then go straight to the effects.
  driver.Tap("EventTopHeader/Back");
  struct Case {
    const char* name;
    bool effectsOn;
    int effectType;
  };
  // One cause at a time: the first case asks for an effect that the hub has but switches effects
  // off, the second switches them on and asks for one it lacks.
  for (const Case& c : {Case{"effects off", false, 1}, Case{"an unknown effect", true, 3}}) {
    SCOPED_TRACE(c.name);
    TAVRO::Data::SaveData::Instance().userData.SetIsEffect(c.effectsOn);
    TAVRO::Data::EventDataManager::GetByEventID(kHuntEvent)->MasterData()->effect_type =
        c.effectType;
    // The effect is chosen as a hub opens, so each case needs a new one after its settings are in
    // place.
    ShowHuntFromFolder();
    driver.Seconds(1);
    EXPECT_EQ(EffectHolder()->childCount(), 0);
    // Off, the hub's own particles go too.
    if (!c.effectsOn)
      EXPECT_TRUE(EventTopModalSetting::CurrentModalInstance()
                      ->GetComponentsInChildren<ParticleSystem>(true)
                      .empty());
    driver.Tap("EventTopHeader/Back");
  }
}

TEST_F(EventHubTest, AnEventWhoseCodeClimbsOutOfThePictureFolderFetchesNoPictureButStillOpens) {
  OpenMap();
  // A code from the server that would climb out of the picture cache where a backslash divides.
  TAVRO::Data::EventDataManager::GetByEventID(kHuntEvent)->MasterData()->code = "..\\..\\outside";
  // Forgets what opening the map asked for, so the counts below speak of the hub and its rule
  // pages alone.
  server.ForgetReceived();
  ShowHuntFromFolder();
  // The rule pages open too, with their texts and without their pictures.
  driver.WaitFor("EventRuleModal/Card");
  WaitForNetwork();
  driver.Seconds(1);
  // Looks at each picture request the server received, since a bad path could turn up under any
  // folder and not just the two counted below.
  for (const auto& request : server.received("General_img/"))
    EXPECT_EQ(request.name.find("outside"), std::string::npos) << request.name;
  EXPECT_EQ(server.Count("General_img/EventBanner"), 0);
  EXPECT_EQ(server.Count("General_img/EventRule"), 0);
  EXPECT_FALSE(Picture("HeaderBand"));
  // The texts and buttons must not depend on the pictures.
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("EVENT_TOP_MAP_BUTTON_TEXT"))));
}

TEST_F(EventHubTest, ShownAgainAfterAnAppOverItTheHubClosesByTheBackKey) {
  OpenHub();
  driver.Tap(Link("Gacha"));
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha");
  // The scene is loaded before the app is ready. The back key waits for the loading to end and for
  // the gacha's first sequence, so that it is the gacha that answers it.
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                   "the gacha to open");
  driver.WaitUntil(
      [] { return static_cast<bool>(TAVRO::SceneGacha::SceneGacha::Call_NextSequence()); },
      "the gacha's top");
  driver.Seconds(1);
  // Hidden and not closed: the same hub has to come back when the gacha is left.
  EXPECT_FALSE(EventTopModalSetting::IsActiveEventTopModal()) << "the gacha hides the hub";
  driver.Back();
  driver.WaitUntil([] { return EventTopModalSetting::IsActiveEventTopModal(); }, "the hub again");
  driver.Seconds(1);
  // The first back key left the gacha, this one is for the hub that shows again.
  driver.Back();
  driver.WaitUntil([] { return !EventTopModalSetting::IsOpenEventTopModal(); }, "the close");
  // A key passed on to the map as well would have begun to leave it within these frames.
  driver.Frames(10);
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneQuest) << "only the hub closed";
  EXPECT_TRUE(driver.IsVisible("QuestCanvas/Screen"));
}

TEST_F(EventHubTest, AReRunWithoutBannersOfItsOwnShowsTheEventsUsualOnesUnderItsMark) {
  OpenMap();
  // Changed before the hub is built, so that it opens as a re-run from the start.
  TAVRO::Data::EventDataManager::GetByEventID(kHuntEvent)->Data->status =
      ToInt(TAVRO::Network::EventStatus::RevivalRelease);
  ShowHuntFromFolder();
  CloseRulePages();
  WaitForNetwork();
  // The background and the banner itself, without the endings that the requests add: the usual one
  // ends in "_English", the re-run's in "_Reproduce_English".
  constexpr std::array kBanners = {"Banner_EventTop_BG_ev111", "Banner_EventTop_ev111"};
  // Pictures come on the server's own clock, beside the queues: the pause follows the last ask.
  driver.WaitUntil(
      [&] {
        return std::ranges::all_of(kBanners, [&](const char* name) {
          return server.Count(Format("General_img/EventBanner/ev111/{0}_English", name)) > 0;
        });
      },
      "the usual banners asked for");
  driver.WaitUntil([] { return bool(Picture("Body/Banner/Main")); }, "the usual banner shown");
  // Lets a repeated request arrive, so that the counts of one are not just early.
  driver.Seconds(1);
  // The sample has no re-run pictures of the hunt: each is asked for once, then the usual one.
  for (const char* name : kBanners) {
    // The two names cannot be mixed up in the counts: "ev111_Reproduce_English" does not contain
    // "ev111_English".
    EXPECT_EQ(server.Count(Format("General_img/EventBanner/ev111/{0}_Reproduce_English", name)), 1)
        << name;
    EXPECT_EQ(server.Count(Format("General_img/EventBanner/ev111/{0}_English", name)), 1) << name;
  }
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Banner/Rerun"));
  Shot("event_hub_rerun");
}

}  // namespace

namespace {

// Fills the button's name, so the encore is opened by "Button_S_App_Quest_3".
constexpr int kMasqueradeButton = 3;
// In turn the event the hub must report, the gacha its button must open, and the key under which
// the server counts the player's points.
constexpr int kMasquerade = 201, kMasqueradeGacha = 701, kMasqueradePoints = 2201;

/// An encore is played as its event was: for points on a map of its own, with its own gacha.
class EncoreHubTest : public EventHubTest {
 protected:
  void OpenEncore(int points) {
    OpenFolder();
    // The order matters: the points are set on the server, the chapters are then fetched again so
    // that the client can learn of them, and only after that does the tap open the hub.
    SetServerCount(kMasqueradePoints, points);
    Send<TAVRO::Network::Api::QuestGetChapter>();
    driver.Tap(Format("Button_S_App_Quest_{0}/EventButton", kMasqueradeButton));
    driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
    CloseRulePages();
    WaitForNetwork();
    driver.Seconds(1);
  }
};

TEST_F(EncoreHubTest, ItsHubShowsItsPointsAndRewardsAndLeadsToItsOwnGacha) {
  OpenEncore(130);
  Shot("event_hub_encore");
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), kMasquerade);
  EXPECT_TRUE(driver.IsVisible(ByText("130 pt")));
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Side/Buttons/ToMap"));
  EXPECT_FALSE(driver.IsVisible("EventTopModal/Body/Side/Buttons/RankingRewards"))
      << "an encore holds no ranking, and its reward dialog shows none";

  driver.Tap("EventTopModal/Body/Side/Buttons/HuntRewards");
  driver.WaitFor("HantReward20102/Claim");
  Shot("event_hub_encore_rewards");
  // With 130 points the reward before it can be claimed while this one cannot, so the dialog is
  // seen on both sides of the limit.
  EXPECT_TRUE(driver.IsVisible("HantReward20103/NotYet")) << "200 points, of 130";
  // Read just before the claim, so that the gain of 20 is measured whatever the player owned.
  const int nocta = ServerCount(1);
  driver.Tap("HantReward20102/Claim");
  driver.WaitFor("HantReward20102/Received");
  EXPECT_EQ(ServerCount(1), nocta + 20);
  driver.Frames(10);
  driver.Tap("RewardConfirmModal/Card/Close");
  // The dialog must have left the hub before the gacha button beneath it is tapped.
  driver.WaitUntil(
      [] { return !EventTopModalSetting::CurrentModalInstance()->RewardConfirmModal(); },
      "the dialog to close");

  driver.Tap(Link("Gacha"));
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha");
  // The encore's own id, 701, and not the hunt's 901.
  EXPECT_EQ(TAVRO::SceneGacha::SceneGacha::option().InitGachaId(), kMasqueradeGacha);
}

TEST_F(EncoreHubTest, ItsMapIsItsOwn) {
  // No points are needed for the way to the map.
  OpenEncore(0);
  driver.Tap("EventTopModal/Body/Side/Buttons/ToMap");
  driver.WaitUntil(
      [] {
        // The code differs from the hunt's "111", so landing on the hunt's map would leave this
        // wait unmet.
        return ComaDataManager::IsExistInstance() && ComaDataManager::QuestCode() == "201" &&
               IsInState(QuestState::MAIN);
      },
      "the encore's map");
  driver.WaitFor(ByText("E-1 Moonlit Masquerade"));
  EXPECT_FALSE(EventTopModalSetting::IsOpenEventTopModal()) << "the hub went with the scene";
}

}  // namespace
