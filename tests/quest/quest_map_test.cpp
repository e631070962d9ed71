#include <gmock/gmock.h>

#include "battle_prep/entry.h"
#include "battle_prep/quick_clear/quick_clear_modal_setting.h"
#include "battle_prep/reset/reset_battle_count_modal_ui.h"
#include "data/quests/quest_clear_data_manager.h"
#include "devserver/player/tutorials.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/coma/battle_coma.h"
#include "quest/map/quest_system.h"
#include "quest/ui/battle_result_star_ui.h"
#include "tests/quest/quest_test.h"
#include "tests/support/drawn_over.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::SceneQuest::MapType;

TEST_F(QuestMapTest, TheHomeIconOpensChapterOneOfTheMainStoryWithItsLinesGrownOneByOne) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  const size_t chaptersBefore = server.Count("quest/getChapter");
  driver.Tap("Icon_Quest");
  driver.WaitUntil(
      [] {
        const auto map = ComaDataManager::IsExistInstance() ? ComaDataManager::Instance() : nullptr;
        const auto line = map ? map->LineOf(1101, 1102) : nullptr;
        return line && line->gameObject()->activeSelf();
      },
      "the first line");
  EXPECT_GT(server.Count("quest/getChapter"), chaptersBefore);
  EXPECT_EQ(ComaDataManager::QuestCode(), "001");
  EXPECT_EQ(ComaDataManager::ChapterNum(), 1);
  EXPECT_EQ(ComaDataManager::MapTypeInfo(), MapType::NORMAL);
  // The veteran has cleared the first six parts: their lines grow at 87 a frame, in order.
  const auto first = ComaDataManager::Instance()->LineOf(1101, 1102);
  ASSERT_TRUE(first);
  const float before = first->sizeDelta.x;
  driver.Frames(1);
  EXPECT_EQ(first->sizeDelta.x - before, ComaDataManager::ExtendLineHighSpeed);
  EXPECT_FALSE(ComaDataManager::Instance()->LineOf(1102, 1103)->gameObject()->activeSelf())
      << "the next line waits for this one";
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(::Sound::Manager::CurrentBgmId(), "bgm008_01");
  const auto mark = ComaDataManager::Instance()->LocationMark();
  const int lastPlayed = TAVRO::Data::QuestClearDataManager::GetLastPlayPartID("001", 1, 1);
  EXPECT_EQ(mark->anchoredPosition, Panel(lastPlayed)->transform()->anchoredPosition);
  driver.Frames(30);
  Shot("quest_map_chapter_one");
}

// The boss opens three parts at once, at the map's right end, where the map's own buttons stand.
TEST_F(QuestMapTest, ThePanelsTheBossOpensStandClearOfEachOtherAndOfTheMapsButtons) {
  ReachTitle();
  SetClear({1107, 1108});
  Relaunch();
  OpenMapAlone();
  driver.Drag("MapScroll", Vec2(-4000, 0));
  driver.Seconds(1);
  Shot("quest_map_boss_opened");
  const std::vector<int> parts = {1105, 1106, 1107, 1108, 1109, 1110};
  std::vector<Rect> rects;
  for (const int part : parts) {
    ASSERT_TRUE(Panel(part) && Panel(part)->gameObject()->activeInHierarchy()) << part;
    rects.push_back(ScreenRect(*Panel(part)->transform()));
  }
  for (const char* button : {"MapChangeButton", "ChapterSelect"}) {
    ASSERT_TRUE(driver.IsVisible(button)) << button;
    rects.push_back(ScreenRect(*GameObject::Find(button)->transform()));
  }
  for (size_t a = 0; a < rects.size(); ++a) {
    for (size_t b = a + 1; b < rects.size(); ++b)
      EXPECT_FALSE(rects[a].Overlaps(rects[b])) << a << " over " << b;
  }
}

// Each battle panel lights as many of its stars as its part has earned, and no more.
TEST_F(QuestMapTest, ABattlePanelLightsTheStarsItsPartHasEarned) {
  OpenMap();
  int earnedOnTheMap = 0;
  int battles = 0;
  // The first chapter's parts.
  for (int part = 1101; part <= 1110; ++part) {
    const auto panel = Panel(part).As<TAVRO::SceneQuest::Coma::BattleComa>();
    if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
    ++battles;
    const auto row = TAVRO::Data::QuestClearDataManager::GetNowModeClearInfo(part);
    const int earned = row ? row->star : 0;
    earnedOnTheMap += earned;
    int lit = 0;
    for (const auto& star :
         panel->gameObject()->GetComponentsInChildren<TAVRO::SceneQuest::UI::BattleResultStarUI>(
             false)) {
      if (star->transform()->Find("On")->gameObject()->activeSelf()) ++lit;
    }
    EXPECT_EQ(lit, earned) << "part " << part;
  }
  ASSERT_GT(battles, 1);
  EXPECT_GT(earnedOnTheMap, 0) << "the veteran has earned stars on this map";
  Shot("quest_map_stars");
}

TEST_F(QuestMapTest, TheChapterListLocksChaptersNotYetOpenAndClosesBackToTheMap) {
  OpenMapAlone();
  driver.Tap("ChapterSelect");
  WaitForState(QuestState::CHAPTER_SELECT);
  driver.Seconds(0.5f);
  Shot("quest_chapter_select");
  EXPECT_TRUE(driver.IsVisible("ChapterSelectModal/Card/NormalMark"));
  EXPECT_FALSE(driver.IsVisible("ChapterSelectModal/Card/SecretMark"));
  // Only chapter 1's normal map runs boosts in the sample.
  EXPECT_TRUE(driver.IsVisible("Lesson 1/CampaignControl/ExpBoost"));
  EXPECT_FALSE(driver.IsVisible("Lesson 2/CampaignControl/ExpBoost"));
  // Chapter 2 waits for chapter 1's normal map: pressing it changes nothing.
  EXPECT_TRUE(driver.IsVisible("Lesson 2/LockBase"));
  driver.TapAt(driver.Locate("Lesson 2"));
  driver.Frames(10);
  EXPECT_TRUE(IsInState(QuestState::CHAPTER_SELECT));
  driver.Tap("ChapterSelectModal/Card/Close");
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(ComaDataManager::ChapterNum(), 1);
}

// With chapter 1's normal map cleared the list has a tab: each page's tab leads to the other page.
TEST_F(QuestMapTest, TheChapterListsTabLeadsToTheOtherPageAndBack) {
  ReachTitle();
  SetClear(TAVRO::Data::MasterQuestDataManager::GetLastPartIDs("001", 1, 1).ToVector());
  Relaunch();
  OpenMapAlone();
  driver.Tap("ChapterSelect");
  WaitForState(QuestState::CHAPTER_SELECT);
  driver.Seconds(0.5f);
  const struct {
    const char* tab;
    const char* pageMark;
  } turns[] = {{"ToSecret", "SecretMark"}, {"ToNormal", "NormalMark"}, {"ToSecret", "SecretMark"}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.tab);
    driver.Tap(std::string("ChapterSelectModal/Card/Tabs/") + turn.tab);
    driver.Frames(2);
    EXPECT_TRUE(driver.IsVisible(std::string("ChapterSelectModal/Card/") + turn.pageMark));
    EXPECT_FALSE(driver.IsVisible(std::string("ChapterSelectModal/Card/Tabs/") + turn.tab))
        << "the tab of the page already up";
  }
}

// Each way out of the header leads to the home the map was opened over, or to the home's own
// start when the map stands alone after a story; none leaves the game without a screen.
TEST_F(QuestMapTest, TheHeadersWaysOutAndTheBackKeyReturnToTheHome) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  const std::vector<std::function<void()>> waysOut = {
      [&] { driver.Tap("QuestHeader/BackApp"); },
      [&] { driver.Tap("QuestHeader/HeaderCommon/Home"); },
      [&] { driver.Back(); },
  };
  for (size_t way = 0; way < waysOut.size(); ++way) {
    SCOPED_TRACE(way);
    driver.Tap("Icon_Quest");
    WaitForState(QuestState::MAIN);
    driver.Seconds(0.5f);
    waysOut[way]();
    driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneQuest); }, "the map to go");
    WaitForHomePage();
    EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneHomeNew));
    ShowAppList();
  }
}

TEST_F(QuestMapTest, TheFocusOfAPanelIsItsWorldPositionWhereverTheViewStands) {
  OpenMapAlone();
  constexpr int kPart = 1104;
  const Ref<Transform> view = TAVRO::SceneQuest::QuestSystem::MapScrollRect()->viewRect();
  view->SetLocalPosition(view->localPosition() + Vec3(100, 0, 0));
  EXPECT_FLOAT_EQ(ComaDataManager::GetSpecifyFocusStageWorldPosX(kPart),
                  Panel(kPart)->transform()->position().x);
  EXPECT_EQ(ComaDataManager::GetSpecifyFocusStageWorldPosX(9999), 0) << "no such panel";
}

// The map glides to a panel in half a second however far it lies, and moves in the frame asked.
TEST_F(QuestMapTest, TheMapGlidesToAPanelInHalfASecondHoweverFarItLies) {
  OpenMapAlone();
  using TAVRO::SceneQuest::QuestSystem;
  const Ref<ScrollRect> scroll = QuestSystem::MapScrollRect();
  constexpr int kFramesInHalfASecond = 30;
  for (const int part : {1104, 1101}) {
    scroll->SetHorizontalNormalizedPosition(1);
    const Coroutine gliding =
        SceneManager::StartCoroutineByInstance(QuestSystem::AutoScreenScroll(part));
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 1) << part << " moves at once";
    int frames = 0;
    while (gliding.IsRunning() && frames < 2 * kFramesInHalfASecond) {
      driver.Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, kFramesInHalfASecond, 1) << part;
  }
}

// A lost battle's "try again" comes back to its preparation; the sales that battle triggered are
// offered over it, once.
TEST_F(QuestMapTest, ABattleTriedAgainOffersItsSalesOverItsPreparation) {
  constexpr int kBattle = 1104;
  constexpr int kSurpriseSale = 616;
  ReachTitle(SampleAccount::Veteran());
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  TAVRO::SceneQuest::SceneOption& option = TAVRO::SceneQuest::Option();
  option.nowPlayPartID = kBattle;
  option.isOpenBattlePrepareModal = true;
  TAVRO::SceneQuest::SceneOption::GuerillaSales sales;
  sales.Add(MakeShared<TAVRO::Network::Response::GuerillaSale::List>({kSurpriseSale}));
  option.SetGuerillaSales(sales);
  SceneManager::Load(SceneId::SceneQuest);
  driver.WaitFor("Modal_Sale/Card/Buttons/Close");
  EXPECT_TRUE(TAVRO::SceneQuest::UI::BattlePrepareModalSetting::Dialog());
  EXPECT_TRUE(option.guerillaSales.empty());
}

TEST_F(QuestMapTest, TheHomeButtonOfAMapOpenedOnItsOwnStartsTheHome) {
  namespace UI = TAVRO::SceneQuest::UI;
  OpenMapAlone();
  // The holders of the map's dialogs, made as those dialogs open, leave with the map.
  UI::BattlePrepareModalSetting::CreateInstance();
  UI::QuickClearModalSetting::CreateInstance();
  UI::ResetBattleCountModalSetting::CreateInstance();
  driver.Tap("QuestHeader/HeaderCommon/Home");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneHomeNew); }, "the home");
  WaitForHome();
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneQuest));
  EXPECT_FALSE(UI::BattlePrepareModalSetting::IsExistInstance());
  EXPECT_FALSE(UI::QuickClearModalSetting::IsExistInstance());
  EXPECT_FALSE(UI::ResetBattleCountModalSetting::IsExistInstance());
}

TEST_F(QuestMapTest, AStoryPartOnTheSecretMapIsReadReportedAndOpensWhatFollowsItLineFirst) {
  // The first chapter cleared opens its secret map.
  ReachTitle();
  SetClear({1107, 1108});
  Relaunch();
  OpenMapAlone();
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("QUEST_MAP_CHANGE_NORMAL")));
  WaitForState(QuestState::MAIN);
  ASSERT_EQ(ComaDataManager::MapTypeInfo(), MapType::SECRET);
  EXPECT_EQ(::Sound::Manager::CurrentBgmId(), "bgm008_02");
  // The info box's title, stars and key wear the secret map's backgrounds.
  const Ref<Transform> info = GameObject::Find("MapInfo")->transform();
  for (const char* group : {"", "Stars/", "Key/"}) {
    EXPECT_TRUE(info->Find(std::string(group) + "SecretBase")->gameObject()->activeSelf()) << group;
    EXPECT_FALSE(info->Find(std::string(group) + "NormalBase")->gameObject()->activeSelf())
        << group;
  }
  EXPECT_FALSE(Panel(1152)->gameObject()->activeSelf()) << "its story is not read yet";
  Shot("quest_secret_map");

  TapPanel(1151);
  ReadStoryBackToMap();
  // The map reports the end once it is back, and the server sees it on its own clock.
  driver.WaitUntil([&] { return server.Count("quest/endPart") > 0; }, "the part's end");
  EXPECT_EQ(server.LastBody<Api::QuestStartPart>().part_id, 1151);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, 1151);
  EXPECT_EQ(server.Count("quest/endPart"), 1);
  // The line to the part that follows grows at 16 a frame before its panel opens.
  driver.WaitUntil(
      [] {
        const auto line = ComaDataManager::IsExistInstance()
                              ? ComaDataManager::Instance()->LineOf(1151, 1152)
                              : nullptr;
        return line && line->gameObject()->activeSelf();
      },
      "the new line");
  const auto line = ComaDataManager::Instance()->LineOf(1151, 1152);
  const float before = line->sizeDelta.x;
  driver.Frames(1);
  EXPECT_EQ(line->sizeDelta.x - before, ComaDataManager::ExtendLineSpeed);
  EXPECT_FALSE(Panel(1152)->gameObject()->activeSelf());
  WaitForState(QuestState::MAIN);
  EXPECT_TRUE(Panel(1152)->gameObject()->activeSelf());
  EXPECT_EQ(ComaDataManager::MapTypeInfo(), MapType::SECRET) << "the map comes back as it was";
  driver.Frames(20);
  Shot("quest_secret_part_opened");
}

}  // namespace

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Tutorial::TutorialStep;

class QuestLessonTest : public QuestMapTest {
 protected:
  void ReadMessages(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      driver.WaitFor(ByText(LocalizeManager::Get(key)));
      driver.Seconds(0.4f);
      driver.TapAt({960, 540});
      driver.WaitUntilGone(ByText(LocalizeManager::Get(key)));
    }
  }
  /// Taps the panel the lesson points at: the lesson moves on, and the part's stage is fetched.
  void TapLessonPanel(int partId, TAVRO::Network::TutorialType type, TutorialStep next) {
    TapPanel(partId);
    driver.WaitUntilGone("Arrow_Tutorial");
    driver.WaitUntil([&] { return server.Count("quest/getBattleInfo") > 0; }, "the stage");
    WaitForNetwork();
    const auto step = server.LastBody<Api::SystemStepTutorial>();
    EXPECT_EQ(step.tutorial_type, ToInt(type));
    EXPECT_EQ(step.tutorial_step, ToInt(next));
    EXPECT_EQ(server.LastBody<Api::QuestGetBattleInfo>().part_id, partId);
  }
};

TEST_F(QuestLessonTest, TheFirstBattleLessonPointsAtPartFourWhoseTapMovesTheTutorialOn) {
  OpenMapAlone(SampleAccount::AtStep(ToInt(TutorialStep::Quest1)));
  ReadMessages({"TUTORIAL_MESSAGE_23_15_0", "TUTORIAL_MESSAGE_23_15_1", "TUTORIAL_MESSAGE_23_15_2",
                "TUTORIAL_MESSAGE_23_15_3", "TUTORIAL_MESSAGE_23_15_4"});
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  Shot("quest_lesson_first_battle");
  const int lessonPart = TAVRO::Data::MasterQuestDataManager::GetPartID_Tutorial23_15();
  EXPECT_FALSE(driver.IsTappable("Chapters")) << "only the lesson's panel takes taps";
  EXPECT_FALSE(driver.IsVisible("EventButtonControl/EventButton"))
      << "the running events show once the lesson is over";
  EXPECT_FALSE(driver.IsVisible("CampaignControl/ExpBoost")) << "and so do the boosts";
  TapLessonPanel(lessonPart, TAVRO::Network::TutorialType::Prologue, TutorialStep::TeamEdit1);
}

TEST_F(QuestLessonTest,
       AFirstRunStoppedBeforeTheFifthPartsStoryReadsItThenTheMapLeadsToPartSixsPreparation) {
  TapTitle(SampleAccount::AtStep(ToInt(TutorialStep::Adv_1_4)));
  // The fourth part's battle handed the first run to the visit and the card story with its
  // story-then-battle state still set; the map boots past it once the fifth part is read.
  TAVRO::SceneQuest::Option().isNowAdvBattle = true;
  // The home offers to go on with the story the first run stopped before.
  driver.WaitFor(ByText(LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));
  driver.Seconds(0.5f);
  Shot("quest_lesson_resume_story");
  driver.Tap(ByText(LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));
  // The story holds a movie, which a tap offers to skip.
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story");
  // Every state the map passes through from here, however briefly, frame by frame.
  constexpr int kFramesBetweenTaps = 30;
  std::vector<QuestState> states;
  const auto note = [&] {
    const auto scene = Scene();
    if (scene && (states.empty() || states.back() != scene->CurrentState()))
      states.push_back(scene->CurrentState());
  };
  for (int taps = 0; taps < 80 && SceneManager::IsLoaded(SceneId::SceneAdv); ++taps) {
    if (driver.IsVisible(ByText("Skip")))
      driver.Tap(ByText("Skip"));
    else
      driver.TapAt({960, 620});
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
      driver.Frames(1);
      note();
    }
  }
  driver.WaitUntil(
      [&] {
        note();
        return IsInState(QuestState::MAIN);
      },
      "the map");
  const int fifthPart = TAVRO::Data::MasterQuestDataManager::GetPartID_Tutorial23_18();
  EXPECT_EQ(server.LastBody<Api::QuestStartPart>().part_id, fifthPart);
  // The part's end moves the first run to its end.
  const auto end = server.LastBody<Api::QuestEndPart>();
  EXPECT_EQ(end.part_id, fifthPart);
  EXPECT_EQ(end.tutorial_type, ToInt(TAVRO::Network::TutorialType::Prologue));
  EXPECT_EQ(end.tutorial_step, ToInt(TutorialStep::End));
  // Nothing is left to boot, so the map begins again and shows itself.
  const auto boot = std::ranges::find(states, QuestState::TO_ADV_BATTLE);
  ASSERT_NE(boot, states.end());
  EXPECT_NE(std::find(boot, states.end(), QuestState::BEGIN), states.end());
  EXPECT_FALSE(TAVRO::SceneQuest::Option().isNowAdvBattle);

  // The quest's own lesson points at the sixth part.
  ReadMessages({"TUTORIAL_MESSAGE_23_20_0", "TUTORIAL_MESSAGE_23_20_1"});
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  Shot("quest_lesson_after_fifth_part");
  const int sixthPart = TAVRO::Data::MasterQuestDataManager::GetPartID_Tutorial23_20();
  TapLessonPanel(sixthPart, TAVRO::Network::TutorialType::Quest, TutorialStep::TeamEdit2);
}

/// A player past the first run whose tutorials of the quest and the home stand at these steps.
void SetLessonSteps(devserver::Call& call, int questStep, int homeStep) {
  using Row = devserver::Tutorials::Row;
  auto& rows = call.Get<devserver::Tutorials>().list;
  devserver::RowFor(rows, &Row::type, ToInt(TAVRO::Network::TutorialType::Quest)).step = questStep;
  devserver::RowFor(rows, &Row::type, ToInt(TAVRO::Network::TutorialType::Home)).step = homeStep;
}

TEST_F(QuestLessonTest, TheHomeSendsAPlayerWhoseQuestLessonIsAheadStraightToTheMapsLesson) {
  ReachTitle();
  OnServer([](devserver::Call& call) {
    SetLessonSteps(call, ToInt(TutorialStep::Start), ToInt(TutorialStep::Start));
  });
  Relaunch();
  TapTitle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneQuest); }, "the map");
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneHomeNew)) << "the map comes on its own";
  ReadMessages({"TUTORIAL_MESSAGE_23_20_0", "TUTORIAL_MESSAGE_23_20_1"});
  driver.WaitFor("Arrow_Tutorial");
  EXPECT_EQ(ComaDataManager::QuestCode(), "001");
}

TEST_F(QuestLessonTest, OnceTheQuestLessonIsOverTheMapShowsTheHomeLessonAndMovesItOn) {
  ReachTitle();
  OnServer([](devserver::Call& call) {
    SetLessonSteps(call, ToInt(TutorialStep::End), ToInt(TutorialStep::Start));
  });
  Relaunch();
  // As OpenMapAlone, but the map's state settles only once the lesson's dialog is closed.
  ReachTitle();
  Send<Api::InfoGetHomeData>();
  TAVRO::SceneQuest::Option().isFromHomeOrLauncher = true;
  SceneManager::Load(SceneId::SceneQuest);
  driver.WaitFor(
      ByText("Your apps live on the home screen. Tap one to open it, and press back "
             "to return here."));
  EXPECT_FALSE(IsInState(QuestState::MAIN)) << "the map takes no choice under the dialog";
  driver.WaitUntilGone("Modal_Tutorial/Waiting");  // its picture came
  driver.Seconds(0.5f);
  Shot("quest_home_lesson");
  server.ForgetReceived();
  for (int page = 0; page < 2; ++page) {
    driver.Tap("Modal_Tutorial/Card/Right");
    driver.Seconds(0.5f);
  }
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForState(QuestState::MAIN);
  WaitForNetwork();
  const auto step = server.LastBody<Api::SystemStepTutorial>();
  EXPECT_EQ(step.tutorial_type, ToInt(TAVRO::Network::TutorialType::Home));
  EXPECT_EQ(step.tutorial_step, ToInt(TutorialStep::Home1));
  EXPECT_FALSE(driver.IsVisible("Arrow_Tutorial")) << "the quest's own lessons are over";
}

}  // namespace

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Localize::LocalizeManager;

constexpr int kStarLockedPart = 1109;  // Needs 10 stars of the first chapter's normal map.
constexpr int kItemLockedPart = 1110;  // Needs 500 coins.
constexpr int kCoin = 3;

class QuestLockTest : public QuestMapTest {
 protected:
  /// The chapter's boss is beaten, which leads to both locked parts, with `stars` on the map.
  void OpenWithBossBeaten(int stars, int coins) {
    ReachTitle();
    OnServer([&](devserver::Call& call) {
      auto& progress = call.Get<devserver::QuestProgress>();
      for (const auto& part : progress.parts) part->star = 0;
      progress.Play(1107).is_clear = 1;
      progress.Play(1107).star = stars;
    });
    SetServerCount(kCoin, coins);
    Relaunch();
    OpenMapAlone();
  }
  bool IsLockShown(int partId) {
    const auto lock = Panel(partId)->transform()->Find("Frame/Lock");
    return lock && lock->gameObject()->activeInHierarchy();
  }
};

TEST_F(QuestLockTest, APartShortOfStarsShowsHowManyTheMapHasOfThoseItNeeds) {
  OpenWithBossBeaten(9, 0);
  EXPECT_TRUE(IsLockShown(kStarLockedPart));
  TapPanel(kStarLockedPart);
  driver.WaitFor("Modal_NextOpenRequire/Card");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("9/10")));
  Shot("quest_star_lock");
  EXPECT_EQ(server.Count("quest/getBattleInfo"), 0) << "a closed part fetches no stage";
}

TEST_F(QuestLockTest, TheStarTipsListTheServersTipsAndOneLeadsToItsAppClosingBothDialogs) {
  OpenWithBossBeaten(9, 0);
  TapPanel(kStarLockedPart);
  driver.WaitFor("Modal_NextOpenRequire/Card/Help");
  driver.Seconds(0.5f);
  driver.Tap("Modal_NextOpenRequire/Card/Help");
  driver.WaitFor("Modal_NextOpenTips/Card");
  driver.Seconds(0.5f);
  Shot("quest_star_tips");
  const auto list = GameObject::Find("Modal_NextOpenTips")->transform()->Find("Card/Tips");
  std::vector<bool> hasButton;
  for (const auto& row : list->children())
    if (row->name() == "Tip" && row->gameObject()->activeSelf())
      hasButton.push_back(row->Find("Go")->gameObject()->activeSelf());
  // Enhance, gacha and shop lead somewhere; the last tip only advises.
  EXPECT_THAT(hasButton, testing::ElementsAre(true, true, true, false));
  driver.Tap(ByText(LocalizeManager::Get("QUEST_TIPS_MODAL_GACHA")));
  driver.WaitUntilGone("Modal_NextOpenTips/Card");
  driver.WaitUntilGone("Modal_NextOpenRequire/Card");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneGacha); }, "the gacha");
}

TEST_F(QuestLockTest, AnItemLockedPartStaysShutWhileTheItemsAreShort) {
  OpenWithBossBeaten(0, 499);
  TapPanel(kItemLockedPart);
  driver.WaitFor("Modal_PartUnlock/Card");
  driver.Seconds(0.5f);
  Shot("quest_item_lock_short");
  EXPECT_TRUE(driver.IsVisible("Modal_PartUnlock/Disabled")) << "OK shows that it is off";
  const auto ok = GameObject::Find("Modal_PartUnlock")->transform()->Find("Card/Buttons/Positive");
  EXPECT_THAT(DrawnOver(ok), testing::Contains("Disabled")) << "its filter lies over OK";
  driver.TapAt(driver.Locate("Modal_PartUnlock/Card/Buttons/Positive"));
  driver.Seconds(1);
  EXPECT_EQ(server.Count("quest/openPart"), 0);
  EXPECT_TRUE(driver.IsVisible("Modal_PartUnlock/Card")) << "the dialog stays";
}

TEST_F(QuestLockTest, SpendingTheItemsOpensThePart) {
  OpenWithBossBeaten(0, 500);
  TapPanel(kItemLockedPart);
  driver.Tap("Modal_PartUnlock/Card/Buttons/Positive");
  driver.WaitFor(ByText(LocalizeManager::Get("QUEST_PART_UNLOCK_TORST")));
  EXPECT_EQ(server.LastBody<Api::QuestOpenPart>().part_id, kItemLockedPart);
  EXPECT_EQ(ServerCount(kCoin), 0);
  driver.WaitUntil([&] { return !IsLockShown(kItemLockedPart); }, "the lock to open");
}

TEST_F(QuestLockTest, AnUnlockTheServerRefusesLeavesTheLockShutAndSaysNothing) {
  OpenWithBossBeaten(0, 500);
  // The server holds one coin less than the client believes.
  SetServerCount(kCoin, 499);
  TapPanel(kItemLockedPart);
  driver.Tap("Modal_PartUnlock/Card/Buttons/Positive");
  driver.WaitUntil([&] { return server.Count("quest/openPart") == 1; }, "the refused unlock");
  driver.Seconds(1.5f);
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("QUEST_PART_UNLOCK_TORST"))));
  EXPECT_TRUE(IsLockShown(kItemLockedPart));
  EXPECT_EQ(ServerCount(kCoin), 499);
}

}  // namespace

namespace {

// The map prepares behind its splash while the count stands at nothing done; something on the
// overlay must still move, or the game looks stuck.
TEST_F(QuestMapTest, TheMapsOpeningTurnsASpinnerWhileTheCountStandsStill) {
  using TAVRO::Common::Loading::LoadingManager;
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Quest");
  driver.WaitUntil([] { return LoadingManager::IsViewSimple() && Scene(); },
                   "the map to prepare under the overlay");
  ASSERT_TRUE(driver.IsVisible("ProgressSpinner"));
  const Ref<GameObject> spinner = GameObject::Find("ProgressSpinner");
  const float before = spinner->transform()->localEulerAngles.z;
  driver.Frames(5);
  EXPECT_NE(spinner->transform()->localEulerAngles.z, before);
  Shot("quest_map_opening");
  WaitForState(QuestState::MAIN);
}

}  // namespace
