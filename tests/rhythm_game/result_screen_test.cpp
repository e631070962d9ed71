#include <gtest/gtest.h>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data.h"
#include "engine/anim/particle_system.h"
#include "engine/base/random.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "rhythm_game/music_score/music_score_so.h"
#include "rhythm_game/music_score_util.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/result/result_card_icon_ui.h"
#include "rhythm_game/ui/result/result_ui.h"
#include "rhythm_game/ui/score_gauge_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"
#include "tests/support/engine_test.h"
#include "tests/support/shape_look.h"

namespace {

using TAVRO::RhythmGame::MusicScoreSO;
using TAVRO::RhythmGame::MusicScoreUtil;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::UI::ResultUI;
using TAVRO::RhythmGame::UI::ScoreGaugeUI;

constexpr const char* kFailed = ResultUI::ScoreTextColorForFailed;
constexpr const char* kCounts = ResultUI::TimingCountTextColor;

/// Ten notes worth 500 each: 5000 for all Perfect.
Shared<MusicScoreSO> TenNotes() {
  auto chart = MakeShared<MusicScoreSO>();
  for (int i = 0; i < 10; ++i) {
    MusicScoreSO::Param row;
    row.msec = 1000 * (i + 1);
    row.topLaneNotesType = 127;
    chart->paramList.Add(row);
  }
  return chart;
}

class ResultScreenTest : public RhythmGameTest {
 protected:
  /// A result screen of its own, on a canvas of the scene's.
  Ref<ResultUI> MakeScreen() {
    LaunchPractice(4);
    return AnotherScreen();
  }
  /// One more, over the same play.
  Ref<ResultUI> AnotherScreen() {
    const Ref<GameObject> screen = Instantiate(
        Resources::Require<GameObject>("RhythmGame/ResultScreen"), Find<Transform>("RhythmCanvas"));
    screen->SetActive(true);
    return screen->GetComponent<ResultUI>();
  }

  /// A part of the screen, by its path below the screen.
  template <class T>
  static Ref<T> Part(const Ref<ResultUI>& screen, std::string_view path) {
    return screen->transform()->Find(path)->GetComponent<T>();
  }

  static ResultUI::InitilaizeResultParam Param(int score, int highScore) {
    ResultUI::InitilaizeResultParam param;
    param.score = score;
    param.highScore = highScore;
    param.musicScoreSO = TenNotes();
    param.timingCounts = {{TimingType::Perfect, 10}, {TimingType::Great, 0}};
    return param;
  }
};

TEST(ResultNumbersTest, TheScreensNumbersArePaddedWithTheirLastDigitsColoured) {
  EXPECT_EQ(ResultUI::CreateNumberText(0, 9, "#c", true), "00000000<color=#c>0</color>");
  EXPECT_EQ(ResultUI::CreateNumberText(0, 5, "#c", false), "00000");
  EXPECT_EQ(ResultUI::CreateNumberText(1234, 5, "#c", true), "0<color=#c>1234</color>");
  EXPECT_EQ(ResultUI::CreateNumberText(123456, 5, "#c", true), "<color=#c>123456</color>");
  // One digit leaves no room for padding: a zero is the coloured zero alone.
  EXPECT_EQ(ResultUI::CreateNumberText(0, 1, "#c", true), "<color=#c>0</color>");
  // Characters 1 and 3 speak for each other; the rest for themselves.
  EXPECT_EQ(ResultUI::TargetCharaId(1), 3);
  EXPECT_EQ(ResultUI::TargetCharaId(3), 1);
  EXPECT_EQ(ResultUI::TargetCharaId(2), 2);
}

TEST_F(ResultScreenTest, TheCountEndsOnTheScoreAndTheButtonsWaitForIt) {
  const Ref<ResultUI> screen = MakeScreen();
  bool closed = false;
  auto param = Param(4500, 0);  // exactly the S border's band top of 5000 x 0.9
  param.onEndResults = {kNoOwner, [&closed] { closed = true; }};
  screen->Initialize(std::move(param));
  EXPECT_EQ(screen->targetCharaID(), 0) << "a team without cards has no voice";
  EXPECT_TRUE(driver.IsVisible("NewRecord")) << "no best before";
  screen->Enter();
  EXPECT_FALSE(Part<CanvasGroup>(screen, "Card/Buttons")->blocksRaycasts);
  driver.WaitUntil([&] { return screen->state() == ResultUI::State::Wait; }, "the count");
  EXPECT_EQ(Part<Text>(screen, "Card/ScoreBlock/Score")->text,
            ResultUI::CreateNumberText(4500, 9, ResultUI::ScoreTextColorForSuccessed, true));
  EXPECT_TRUE(driver.IsVisible("RankSMark")) << "the count reached the top band's end";
  driver.Seconds(1);
  EXPECT_EQ(Part<Text>(screen, "Card/Counts/Perfect/Count")->text,
            ResultUI::CreateNumberText(10, 5, kCounts, true));
  driver.Tap("OK");
  EXPECT_TRUE(closed);
}

TEST_F(ResultScreenTest, SkippingTheCountShowsTheEndAtOnceAndDropsTheClipsLaterEvents) {
  const Ref<ResultUI> screen = MakeScreen();
  screen->Initialize(Param(1234, 3000));
  EXPECT_FALSE(driver.IsVisible("NewRecord"));
  screen->Enter();
  driver.Frames(2);  // before the clip asks for the count
  driver.Tap("Skip");
  EXPECT_EQ(screen->state(), ResultUI::State::Wait);
  ASSERT_EQ(screen->endedStates().size(), 1u);
  EXPECT_EQ(screen->endedStates()[0], ResultUI::State::Score);
  const std::string final = ResultUI::CreateNumberText(1234, 9, kFailed, true);
  EXPECT_EQ(Part<Text>(screen, "Card/ScoreBlock/Score")->text, final);
  driver.Seconds(2);
  EXPECT_EQ(Part<Text>(screen, "Card/ScoreBlock/Score")->text, final)
      << "no count started after the skip";
  EXPECT_EQ(Part<Text>(screen, "Card/Counts/Great/Count")->text,
            ResultUI::CreateNumberText(0, 5, kCounts, true));
  EXPECT_TRUE(Part<CanvasGroup>(screen, "Card/Buttons")->blocksRaycasts);
  driver.Tap("Skip");  // again, in Wait: the same and nothing more
  EXPECT_EQ(screen->endedStates().size(), 1u);
}

TEST_F(ResultScreenTest, TheScoreGaugeCountsTowardsItsTargetAndRanksByThePerfectScore) {
  LaunchPractice(4);
  const Ref<GameObject> object = Instantiate(
      Resources::Require<GameObject>("RhythmGame/ScoreGauge"), Find<Transform>("RhythmCanvas"));
  object->name = "TestGauge";
  const Ref<ScoreGaugeUI> gauge = object->GetComponent<ScoreGaugeUI>();
  gauge->Init();
  gauge->SetScore(*TenNotes(), 11000);
  EXPECT_EQ(gauge->Thresholds(), (std::array<int, 5>{3000, 3500, 4000, 4500, 5000}));
  EXPECT_EQ(gauge->GetRank(2999), ScoreGaugeUI::Rank::D);
  EXPECT_EQ(gauge->GetRank(3000), ScoreGaugeUI::Rank::C);
  EXPECT_EQ(gauge->GetRank(5000), ScoreGaugeUI::Rank::S);
  gauge->SetScore(1000);
  driver.Frames(1);
  EXPECT_EQ(gauge->GetScore(), 201) << "a fifth of the way, and one";
  const Ref<ParticleSystem> rankUp =
      object->transform()->Find("RankUp")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(rankUp->isPlaying()) << "still rank D";
  EXPECT_EQ(object->transform()->Find("Value")->GetComponent<Text>()->text,
            "0000000<color=#FF22ED>201</color>");
  EXPECT_EQ(object->transform()->Find("Shadow")->GetComponent<Text>()->text, "0000000201");
  gauge->SetScore(100);
  driver.Frames(1);
  EXPECT_EQ(gauge->GetScore(), 100) << "a lower target is shown at once";
  // The ten notes' chart has no runner changes: the first mark alone shows.
  EXPECT_TRUE(object->transform()->Find("Music/Mark0")->gameObject()->activeSelf());
  EXPECT_FALSE(object->transform()->Find("Music/Mark1")->gameObject()->activeSelf());
  gauge->SetScore(3200);
  driver.WaitUntil([&] { return gauge->GetScore() >= 3000; }, "rank C");
  EXPECT_TRUE(rankUp->isPlaying()) << "sparks as the rank changes";

  // A chart in kind codes alone has no all-perfect score: its bands are empty, and it ranks D
  // until it scores, S from then on.
  MusicScoreSO kindCodes;
  MusicScoreSO::Param row;
  row.msec = 1000;
  row.topLaneNotes = MusicScoreSO::NotesType::SizeSNotesMoveStraight;
  kindCodes.paramList.Add(row);
  gauge->SetScore(kindCodes, 11000);
  EXPECT_EQ(gauge->Thresholds(), (std::array<int, 5>{}));
  EXPECT_EQ(gauge->GetRank(0), ScoreGaugeUI::Rank::D);
  EXPECT_EQ(gauge->GetRank(1), ScoreGaugeUI::Rank::S);
  gauge->SetScore(500);
  driver.Frames(120);
  EXPECT_EQ(gauge->GetScore(), 500);
}

/// The developers' clocks button over the play reads in fixed Japanese in every language.
constexpr std::string_view kClocksMenuTexts[] = {"デバッグメニュー表示"};

class ResultShapeTest : public ShapedTest<ResultScreenTest> {
 protected:
  ResultShapeTest() : ShapedTest("rhythm_result_shape") {}
};

TEST_P(ResultShapeTest, ANewBestAndAFailedPlayFitInEachLanguage) {
  // A failed song played to its end is a chart's first best too.
  for (const auto& [what, score, highScore] :
       {std::tuple{"best", 4500, 0}, std::tuple{"failed", 1234, 3000},
        std::tuple{"failed_best", 1234, 0}}) {
    const Ref<ResultUI> screen =
        GameObject::Find("SceneRhythmGame") ? AnotherScreen() : MakeScreen();
    screen->Initialize(Param(score, highScore));
    screen->Enter();
    if (score < highScore) {
      // As a quest's failed song shows it, with the AP it took.
      const Ref<Text> note = Part<Text>(screen, "Card/QuestLossNote");
      note->text = Format(TAVRO::Localize::LocalizeManager::Get("RHYTHM_RESULT_QUEST_LOSS"), 8);
      note->gameObject()->SetActive(true);
    }
    driver.WaitUntil([&] { return screen->state() == ResultUI::State::Wait; }, "the count");
    driver.Seconds(1);
    Look(what, 0, kClocksMenuTexts);
    // A practice chart names no music of the master data: its title is one of the game's texts.
    const bool japanese = GetParam().language == TAVRO::Network::LanguageId::Japanese;
    EXPECT_EQ(HasCjkText(Part<Text>(screen, "Card/Header/Titles/Music")->text), japanese);
    Destroy(screen->gameObject());
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace

namespace {

using TAVRO::RhythmGame::RhythmGameOption;
using TAVRO::RhythmGame::UI::ResultCardIconUI;

/// One card's gauge, as the reward phase shows it.
constexpr const char* kCardIcon = R"(
<Panel name="CardIcon" size="200 60">
  <ResultCardIconUI sliderExp="#gauge" textAcquiredExp="#gain"/>
  <Slider id="gauge" name="Gauge" anchor="fill" fillRect="#fill" interactable="false">
    <Panel id="fill" name="Fill" anchor="fill"/>
  </Slider>
  <Text id="gain" name="Gain" anchor="fill"/>
</Panel>)";

Shared<TAVRO::Data::CharaCardData> TestCard(int level, int exp) {
  auto row = MakeShared<TAVRO::Network::Response::CharaCard::List>();
  row->id = 1;
  row->card_id = 1;
  row->level = level;
  row->exp = exp;
  return MakeShared<TAVRO::Data::CharaCardData>(row);
}

class CardIconTest : public EngineTest {};

TEST_F(CardIconTest, AGainOfSeveralLevelsRisesALevelAtEachOverflowAndStopsOnTheAfterCard) {
  // Every test card level needs 100: level 1 with 50 to level 3 with 20 is 170 gained.
  RhythmGameOption::CreateTestMasterDatas();
  const Ref<ResultCardIconUI> icon = ShowXml(kCardIcon)->GetComponent<ResultCardIconUI>();
  ResultCardIconUI::InitializeParam param;
  param.prevCharaCard = TestCard(1, 50);
  param.afterCharaCard = TestCard(3, 20);
  icon->Initialize(param);
  EXPECT_EQ(icon->transform()->Find("Gain")->GetComponent<Text>()->text, "+170");
  const Ref<Slider> gauge = icon->transform()->Find("Gauge")->GetComponent<Slider>();

  icon->PlayAcquiredExpAnimation();
  std::vector<int> levels{icon->currentLv()};
  driver.WaitUntil(
      [&] {
        if (icon->currentLv() != levels.back()) levels.push_back(icon->currentLv());
        return icon->IsEndedAnimation();
      },
      "the gauge to have counted the gain");
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3})) << "one level at a time";
  EXPECT_EQ(icon->expCount(), 170);
  EXPECT_FLOAT_EQ(gauge->value(), 20);
  EXPECT_FALSE(icon->IsPlayingExpAnimation());
}

}  // namespace
