#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_bar.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "engine/base/files.h"
#include "engine/ui/graphics/screen_space.h"
#include "events/entry.h"
#include "home/chara/character_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "tests/support/game_test.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"

using TAVRO::SceneHome::HomeSystem;
namespace HomeChara = TAVRO::SceneHome::Character;

/// The badge sources that every entry asks for, and the two more of an entry from the title.
inline const std::vector<std::string> kBadgeCalls = {
    "character/getPhone",  "character/getChat",      "info/getMissionTabList",
    "info/getMissionList", "character/getCardStory", "flickreel/getList"};
inline const std::vector<std::string> kTitleOnlyBadgeCalls = {"event/getRevivalList",
                                                              "info/getJobList"};

/// The game against its server, driven to and about the home.
class HomeTest : public GameTest {
 protected:
  /// Until the title takes the tap; the player's account exists by then.
  void ReachTitle(SampleAccount account = SampleAccount::Veteran()) {
    GameTest::ReachTitle(account);
    ForgiveSoundSetUp();
  }

  /// Today, by the server's game day, is the player's birthday.
  void MakeTodayTheBirthday() {
    OnServer([](devserver::Call& call) {
      const DateTime day = devserver::StartOfGameDay(call.now);
      auto& user = call.Get<devserver::Profile>().user;
      user.birth_day_month = day.Month();
      user.birth_day_date = day.Day();
    });
  }

  /// The phone's and the cards' scenes: plain pages ("PhoneCanvas", "CardsCanvas") run by apps
  /// that are only there to be opened and closed.
  void WritePhoneApp() {
    WriteAppScene("ScenePhone", "Phone", "Calls", "@paper", "HomeTestApps.PhoneApp");
  }
  void WriteCardsApp() {
    WriteAppScene("SceneContacts", "Cards", "Cards", "@mist", "HomeTestApps.CardsApp");
  }

  /// Makes `scene` a plain page named `name` + "Canvas", with the title `name` + "Title", run by
  /// the app scene `component`.
  void WriteAppScene(const std::string& scene, const std::string& name, const std::string& title,
                     const std::string& color, const std::string& component) {
    const Path assets = dataDir() / "assets";
    WriteFile(
        assets / ("Scenes/" + scene + ".xml"),
        fmt::format(R"(<Scene>
      <Panel name="{0}Canvas"><Canvas/>
        <Panel anchor="fill" color="{2}"/>
        <Text name="{0}Title" style="title" text="{1}" anchor="top" pos="0 -120" size="1400 160"/>
      </Panel>
      <{3} name="{4}"/>
    </Scene>)",
                    name, title, color, component, component.substr(component.rfind('.') + 1)));
    Resources::AddFolder(assets);
  }

  /// Until the title, with the first chapter cleared, which the home's announcements wait for;
  /// the title learns that at login.
  void ReachTitleWithChapterOneCleared() {
    // The last parts of the first chapter, which the sample veteran has yet to clear.
    constexpr int kChapterOneLastParts[] = {1107, 1108};
    ReachTitle();
    OnServer([&](devserver::Call& call) {
      for (int part : kChapterOneLastParts)
        call.Get<devserver::QuestProgress>().Play(part).is_clear = 1;
    });
    Relaunch();
    ReachTitle();
  }

  void TapTitle(SampleAccount account = SampleAccount::Veteran()) {
    ReachTitle(account);
    driver.Tap("GameStart");
  }

  /// Until the home is shown and the character has begun his greeting.
  void ReachHome(SampleAccount account = SampleAccount::Veteran()) {
    TapTitle(account);
    WaitForHome();
  }

  void WaitForHome() {
    driver.WaitUntil(
        [] {
          const auto system = HomeSystem::Instance();
          return system && HomeChara::CharacterManager::IsPlayingReaction();
        },
        "the home character to speak");
    ForgiveSoundSetUp();
  }

  /// Turns to the app list, the page right of the home, and waits until it has come in.
  void ShowAppList() {
    driver.Tap("PageRight");
    driver.WaitUntil(
        [] { return !TAVRO::SceneHome::UI::HomeUI::Instance()->IsPlayingUIAnimation(); },
        "the app list");
  }

  /// Until the app whose title is `title` is up and its opening, the splash included, is over:
  /// a back key pressed while an app opens is not taken.
  void WaitForApp(const std::string& title) {
    driver.WaitFor(title);
    driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                     "the app's opening to end");
  }

  /// Until the home shows its middle page again, as it does after an app.
  void WaitForHomePage() {
    driver.WaitUntil(
        [] {
          const auto ui = TAVRO::SceneHome::UI::HomeUI::Instance();
          return ui && ui->CurrentState() == TAVRO::SceneHome::UI::HomeUI::State::Page2 &&
                 !ui->IsPlayingUIAnimation();
        },
        "the home page");
  }

  /// Taps on through the day's login bonuses until their scene has closed.
  void ContinueLoginBonuses() {
    const auto up = [] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneLogin); };
    driver.WaitUntil(up, "the login bonuses");
    while (up()) {
      driver.WaitUntil([&] { return !up() || driver.IsTappable("TouchScreen"); }, "a bonus");
      if (up()) driver.Tap("TouchScreen");
      driver.Frames(2);
    }
  }

  /// Until the home character's voice has ended and his line is typed: the line itself stays up
  /// until his next. The drawing counts from its start, a frame before the box says it types.
  void WaitForSilence() {
    driver.WaitUntil(
        [] {
          const auto ui = TAVRO::SceneHome::UI::HomeUI::Instance();
          return !HomeChara::CharacterManager::IsPlayingReaction() &&
                 !(ui && ui->IsDrawingMessage());
        },
        "the character to finish");
  }

  /// Until an event's hub is up, past the rule pages it opens over itself on the first visit.
  void WaitForEventHub() {
    using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
    driver.WaitUntil([] { return EventTopModalSetting::IsOpenEventTopModal(); }, "the hub");
    driver.Seconds(1);
    if (driver.IsVisible("EventRuleModal/Card/Close")) {
      driver.Tap("EventRuleModal/Card/Close");
      driver.WaitUntilGone("EventRuleModal/Card");
    }
  }

  /// Closes the hub through its back button, and lets the home settle under it.
  void LeaveEventHub() {
    using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
    driver.Tap("EventTopHeader/Back");
    driver.WaitUntil([] { return !EventTopModalSetting::IsOpenEventTopModal(); },
                     "the hub to close");
    driver.Seconds(1);
  }

  /// Until the sample world's announcement has popped up over the home and gone again.
  void WaitForTheAnnouncementToast() {
    using TAVRO::SceneHome::UI::NoticeWid::NoticeWidManager;
    constexpr int kSampleAnnouncement = 41;
    driver.WaitUntil(
        [] {
          const auto& bars = NoticeWidManager::Instance()->Bars();
          const bool listed = std::ranges::any_of(bars, [](const auto& bar) {
            return bar->NoticeInfo().IsCms() && bar->NoticeInfo().toast_id == kSampleAnnouncement;
          });
          return listed && !NoticeWidManager::IsRegisteredNoticeToast(
                               TAVRO::Network::ToastType::Cms, kSampleAnnouncement);
        },
        "the announcement's toast");
  }

  /// In edit mode: holds the icon until it lifts, carries it to `target`, rests there `seconds`
  /// and lets go.
  /// Both places are found before the press: nothing is tappable while an icon is carried.
  void HoldAndDrop(const std::string& icon, const Target& target, float seconds = 0) {
    const Vec2 from = driver.Locate(icon + "/Button");
    const Vec2 to = driver.Locate(target);
    driver.Press(from);
    driver.Seconds(0.4f);
    driver.MoveTo(from + Vec2(0, -40));
    driver.MoveTo(to);
    driver.Seconds(seconds);
    driver.Release();
    driver.Frames(2);
  }

  static Ref<HomeChara::CharacterManager> Character() {
    return HomeSystem::Instance()->Character();
  }

  /// Whether the paid-currency counter of the header at `path` under the object `root` stands
  /// clear of the phone frame's signal and battery, for an app that draws the frame over it.
  static bool CounterClearOfPhoneFrame(std::string_view root, const std::string& path) {
    const Ref<Transform> counter = GameObject::Find(root)->transform()->Find(
        path + "/HeaderCommon/Counters/Currencies/Billing");
    const Ref<Transform> frame = GameObject::Find("PhoneFrame")->transform()->Find("Indicators");
    return !ScreenRect(*counter).Overlaps(ScreenRect(*frame));
  }

  /// Swipes the app pages on, as a finger would, until the icon's page shows.
  template <class Target>
  void ShowAppPageOf(const Target& icon) {
    for (int page = 0; page < TAVRO::SceneHome::UI::AppMenuManager::PageCount(); ++page) {
      if (driver.IsTappable(icon)) return;
      driver.Drag("AppScroll", Vec2(-360, 0));
      driver.WaitUntil([] { return TAVRO::SceneHome::UI::AppMenuManager::IsPageMoveFinished(); },
                       "the page to turn");
    }
  }

  int CountOf(const std::vector<std::string>& names) {
    int count = 0;
    for (const auto& name : names) count += server.Count(name);
    return count;
  }

  // The sound settings reach a cue source that the sound manager's copy lacks; that is the sound
  // manager's to mend.
  void ForgiveSoundSetUp() {
    for (const std::string& error : TakeErrors()) {
      if (error.find("empty engine.CueSource") == std::string::npos) ADD_FAILURE() << error;
    }
  }
};
