// The lessons that run over the preparation dialog on the way through the first run.
#include "core/scene/scene_manager.h"
#include "devserver/player/cards.h"
#include "devserver/player/tutorials.h"
#include "scenario/scene_adv.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using StartBattle = Net::Api::QuestStartBattle;
using OrbisUtil::Scene::SceneManager;

constexpr int kTeamEditStep = 12;
constexpr Vec2 kScreenMiddle{960, 540};

class PrepareLessonTest : public BattlePrepTest {
 protected:
  /// Taps the lesson on until the start button takes a tap; gives the number of taps.
  int TapThroughLesson() {
    int taps = 0;
    for (; taps < 40 && !driver.IsTappable("Page2/Start"); ++taps) {
      driver.TapAt(kScreenMiddle);
      driver.Seconds(0.6f);
    }
    return taps;
  }
};

TEST_F(PrepareLessonTest, TheFirstPreparationTurnsToTheTeamAndEndsOnTheStartButton) {
  Open(kFirstBattle, SampleAccount::AtStep(kTeamEditStep));
  driver.WaitFor("Message_Tutorial/Box");
  Shot("lesson_first_message");
  // Seventeen messages and one tap on the team.
  EXPECT_EQ(TapThroughLesson(), 18);
  EXPECT_EQ(OpenDialog()->CurrentState(), Dialog::State::Page2);
  Shot("lesson_start_button");

  server.ForgetReceived();
  driver.Tap("Page2/Start");
  driver.WaitUntil([&] { return server.Count(StartBattle::kPath) == 1; }, "the battle start");
  const auto body = server.LastBody<StartBattle>();
  EXPECT_EQ(body.part_id, kFirstBattle);
  EXPECT_EQ(body.tutorial_type, 1);
  EXPECT_EQ(body.tutorial_step, 13);
}

constexpr int kQuestTeamEditStep = 18;

class QuestLessonTest : public PrepareLessonTest {
 protected:
  /// With `withoutMemoryCards`, the player owns none, as after the first run's free draw.
  void OpenAtQuestLesson(bool withoutMemoryCards = false) {
    Open(kLaterStoryBattle, SampleAccount::Veteran(), [&] {
      OnServer([&](devserver::Call& call) {
        using Row = devserver::Tutorials::Row;
        auto& rows = call.Get<devserver::Tutorials>().list;
        devserver::RowFor(rows, &Row::type, ToInt(Net::TutorialType::Quest)).step =
            kQuestTeamEditStep;
        if (withoutMemoryCards) call.Get<devserver::Cards>().memory = {};
      });
    });
  }
  void TapMessages(int count) {
    for (int i = 0; i < count; ++i) {
      driver.WaitFor("Message_Tutorial/Box");
      driver.Seconds(0.4f);
      driver.TapAt(kScreenMiddle);
      driver.Seconds(0.2f);
    }
  }
  /// The opening words read, and a glow stick given to the first character as the lesson points;
  /// `shot` names a picture of the sticks offered.
  void GiveAGlowStick(const char* shot = nullptr) {
    TapMessages(2);
    driver.WaitUntil([] { return OpenDialog()->CurrentState() == Dialog::State::Page2; }, "page 2");
    driver.Seconds(0.6f);
    driver.Tap("Chara_1/Stick");
    driver.WaitFor("SupportItemSelectModal/Cell2");
    driver.Seconds(0.6f);
    if (shot) Shot(shot);
    driver.Tap("SupportItemSelectModal/Cell2/Button");
    driver.WaitUntilGone("SupportItemSelectModal");
  }
  /// The start tapped as the lesson's step is reported, and the story after it.
  void StartAtTheQuestLessonsEnd() {
    server.ForgetReceived();
    driver.Tap("Page2/Start");
    driver.WaitUntil([&] { return server.Count(StartBattle::kPath) == 1; }, "the battle start");
    const auto body = server.LastBody<StartBattle>();
    EXPECT_EQ(body.tutorial_type, 2);
    EXPECT_EQ(body.tutorial_step, 19);
    driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneAdv; },
                     "the story");
    TAVRO::Adv::SceneAdv::SetCurrentSetting(nullptr);
  }
};

TEST_F(QuestLessonTest, TheSupportAndMemoryLessonRunsByTapsToTheStart) {
  OpenAtQuestLesson();
  GiveAGlowStick("lesson_glow_sticks");
  EXPECT_NE(TAVRO::Data::TeamDataManager::saveRecommendedTeam()->setCyalumes[0], 0);
  // The slot's corner marks that a glow stick is set.
  driver.Seconds(0.3f);
  EXPECT_TRUE(driver.IsVisible("Chara_1/Stick/Set"));
  EXPECT_FALSE(driver.IsVisible("Chara_1/Stick/Add"));
  Shot("lesson_glow_stick_chosen");
  TapMessages(2);
  driver.Seconds(0.6f);
  driver.Hold("Memory_1/Card", 1.2f);
  driver.WaitFor("Modal_CardInfo/Close");
  Shot("lesson_memory_card");
  TapMessages(1);
  // The details dialog's skill area, then its close button.
  TapMessages(1);
  driver.Seconds(0.6f);
  driver.Tap("Modal_CardInfo/Close");
  driver.WaitUntilGone("Modal_CardInfo");
  TapMessages(3);
  driver.Seconds(0.6f);

  StartAtTheQuestLessonsEnd();
}

TEST_F(QuestLessonTest, ATeamWithoutMemoryCardsIsLedPastTheMemoryLessonToTheStart) {
  OpenAtQuestLesson(true);
  GiveAGlowStick();
  // Its last words, without the long press on a card the team lacks.
  TapMessages(4);
  driver.Seconds(0.6f);
  EXPECT_FALSE(driver.IsVisible("Modal_CardInfo"));
  EXPECT_FALSE(driver.IsVisible("Message_Tutorial/Box"));
  Shot("lesson_without_memory_cards");
  StartAtTheQuestLessonsEnd();
}

}  // namespace

namespace {

TEST_F(PrepareLessonTest, TheAttributeLessonShowsItsGroupsInOrderAndEndsItself) {
  Open(kStoryBattle, SampleAccount::Veteran(), [&] {
    OnServer([](devserver::Call& call) {
      using Row = devserver::Tutorials::Row;
      auto& rows = call.Get<devserver::Tutorials>().list;
      devserver::RowFor(rows, &Row::type, ToInt(Net::TutorialType::BattleSin)).step = 0;
    });
  });
  driver.WaitFor("Message_Tutorial/Box");
  EXPECT_TRUE(driver.IsVisible(ByText("Every stage has attributes it favours.")));
  // The back key waits for the lesson.
  driver.Back();
  driver.Seconds(0.3f);
  EXPECT_TRUE(Setting::IsExistBattlePrepareModal());
  server.ForgetReceived();
  int taps = 0;
  for (; taps < 20 && driver.IsVisible("Message_Tutorial/Box"); ++taps) {
    driver.TapAt(kScreenMiddle);
    driver.Seconds(0.6f);
    // The attribute icons of the team stay lit a moment before the last group.
    if (!driver.IsVisible("Message_Tutorial/Box")) driver.Seconds(2.2f);
  }
  EXPECT_EQ(taps, 5);
  WaitForNetwork();
  EXPECT_EQ(server.Count("system/stepTutorial"), 1);
  EXPECT_TRUE(driver.IsTappable("Page1/Next"));
}

}  // namespace
