#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "content/localize/localize_manager.h"
#include "dance_battle/display/character/character_control.h"
#include "dance_battle/display/field/field_controller.h"
#include "dance_battle/loader/stage_loader.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/ui/battle_cut_in_skill_ui.h"
#include "dance_battle/ui/battle_passive_skill_ui.h"
#include "dance_battle/ui/battle_stage_ui.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/sins.h"
#include "data/save/save_data.h"
#include "data/teams/team_data_manager.h"
#include "engine/render/view.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/graphics/quads.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/response_cache.h"
#include "tests/dance_battle/battle_test.h"
#include "tests/support/screen_shape.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_fit.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Data::SaveData;
using TAVRO::Data::UserData;
using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::BattleTimer;
using TAVRO::SceneBattle::BattleUI;
using TAVRO::SceneBattle::BuffSendData;
using TAVRO::SceneBattle::Character::CharacterControl;
using TAVRO::SceneBattle::Loader::StageLoader;
using PassiveBar = TAVRO::SceneBattle::UI::BattlePassiveSkillIconUI;
using PassiveRow = TAVRO::SceneBattle::UI::BattlePassiveSkillUI;
using TAVRO::SceneBattle::UI::BattleStageUI;
using TAVRO::SceneBattle::UI::BattleTimerUI;

class BattleStageTest : public BattleTest {
 protected:
  void TearDown() override {
    SaveData::Instance().userData.SetBattleSetting(UserData::BattleSettingType::Full);
    BattleTest::TearDown();
  }
  static void UseDisplay(UserData::BattleSettingType type) {
    SaveData::Instance().userData.SetBattleSetting(type);
  }
  static bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
  /// Into the battle, with the still of the screen left taken away as the quest map would.
  void Enter(int stageId) {
    Launch(stageId);
    WaitForBattle();
    TAVRO::Common::Loading::LoadingManager::SetTouchBlock(false);
  }
  static Ref<Texture> Picture(const std::string& path) { return Resources::Load<Texture>(path); }
  /// The world's own motion and its stage's, as their animations stand.
  static bool WorldMotionOn() {
    const auto world = GameObject::Find("World")->GetComponent<Animation>();
    const auto stage = GameObject::Find("StageParent")->GetComponent<Animation>();
    return world->enabled() && stage->enabled();
  }
  /// The curtain's lower edge against the screen's (the canvas') lower and upper edges.
  struct CurtainHeight {
    float bottom, screenBottom, screenTop;
  };
  static CurtainHeight Curtain() {
    const Ref<Transform> curtain = GameObject::Find("StageCurtainDrop")->transform();
    const auto screen = curtain->parent()->GetWorldCorners();
    return {curtain->GetWorldCorners()[0].y, screen[0].y, screen[1].y};
  }
  /// Wholly above the screen, so that nothing under it is hidden.
  static bool CurtainRaised() {
    const CurtainHeight c = Curtain();
    return c.bottom >= c.screenTop - Rounding(c);
  }
  static bool CurtainDown() {
    const CurtainHeight c = Curtain();
    return std::abs(c.bottom - c.screenBottom) <= Rounding(c);
  }
  /// The world's units are a few per screen, so its corners round off in the sixth digit.
  static float Rounding(const CurtainHeight& c) { return (c.screenTop - c.screenBottom) * 1e-4f; }
};

TEST_F(BattleStageTest, TheFullDisplayStandsTheSinsStageUnderItsCurtainAndLightsItForTheFever) {
  DrawAlways(0);
  Enter(1104);
  const Ref<BattleUI> ui = BattleUI::instance();
  const Ref<GameObject> model = ui->CurrentStageModel();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->transform()->parent(), GameObject::Find("StageParent")->transform());
  const Ref<BattleStageUI> lights = model->GetComponent<BattleStageUI>();
  ASSERT_TRUE(lights);
  EXPECT_TRUE(Shown(lights->nomalLightObj));
  EXPECT_FALSE(Shown(lights->feverLightObj));
  EXPECT_FALSE(Shown(lights->feverFilterObj));
  EXPECT_EQ(ui->StageCurtainTexture()->texture, Picture(StageLoader::GetStageBGCurtainPath(1)));
  EXPECT_FALSE(Shown(GameObject::Find("ReducedStage")));
  EXPECT_TRUE(WorldMotionOn());
  EXPECT_TRUE(driver.IsVisible(ByText("Stage of Pride")));
  Shot("battle_stage_full");

  driver.WaitFor("FeverTop");
  EXPECT_TRUE(Shown(lights->feverLightObj));
  EXPECT_TRUE(Shown(lights->feverFilterObj));
  EXPECT_FALSE(Shown(lights->nomalLightObj));
  EXPECT_LT(ui->StageCurtainTexture()->color.r, 0.5f) << "the curtain dims for the fever";
  Shot("battle_stage_fever");
  driver.WaitUntil([] { return !BattleSystem::Flags().isFever; });
  EXPECT_TRUE(Shown(lights->nomalLightObj));
  EXPECT_FALSE(Shown(lights->feverLightObj));
  EXPECT_FALSE(Shown(lights->feverFilterObj));
  EXPECT_FLOAT_EQ(ui->StageCurtainTexture()->color.r, 1);
}

TEST_F(BattleStageTest, TheSimpleDisplayShowsOnlyTheReducedBackgroundAndChangesItWithTheStage) {
  UseDisplay(UserData::BattleSettingType::Simple);
  DrawAlways(99);
  Enter(1107);
  const Ref<BattleUI> ui = BattleUI::instance();
  const auto background = GameObject::Find("ReducedStage")->GetComponent<RawImage>();
  EXPECT_FALSE(ui->CurrentStageModel());
  EXPECT_EQ(GameObject::Find("StageParent")->transform()->childCount(), 0);
  EXPECT_TRUE(Shown(background->gameObject()));
  EXPECT_EQ(background->texture, Picture(StageLoader::GetStageRedutionBGPath(3)));
  EXPECT_FALSE(WorldMotionOn()) << "the simple display stills the world and its stage";
  Shot("battle_stage_simple");
  EXPECT_TRUE(CurtainRaised());
  driver.timeLimit = 90;
  const Ref<Texture> next = Picture(StageLoader::GetStageRedutionBGPath(5));
  driver.WaitUntil([&] { return background->texture == next; }, "the stage change");
  EXPECT_TRUE(CurtainDown()) << "the stage changes behind the curtain";
  driver.Seconds(1);
  EXPECT_TRUE(CurtainRaised());
  EXPECT_FALSE(ui->CurrentStageModel());
  EXPECT_TRUE(driver.IsVisible(ByText("Stage of Lust")));
}

TEST_F(BattleStageTest, TheClockCountsTheLastThreeSecondsInItsBigDigitAndTurnsItsHandHalfRound) {
  Enter(1104);
  const auto clock = GameObject::Find("Clock")->GetComponent<BattleTimerUI>();
  BattleTimer::battleFirstTime() = 20;
  struct Case {
    float sec;
    const char* small;
    bool smallShown;
    const char* big;
    float hand;
  };
  for (const Case c : {Case{20, "20", true, "", 0}, Case{3.2f, "04", true, "", -151.2f},
                       Case{3, "03", false, "3", -153}, Case{-0.5f, "00", false, "0", -184.5f}}) {
    clock->UpdateTimer(c.sec);
    EXPECT_EQ(clock->timerTxt->text, c.small) << c.sec;
    EXPECT_EQ(Shown(clock->timerTxt->gameObject()), c.smallShown) << c.sec;
    if (*c.big) EXPECT_EQ(clock->countdownTxt->text, c.big) << c.sec;
    // The hand's angle reads back within one turn.
    EXPECT_NEAR(std::remainder(clock->hari->localEulerAngles.z - c.hand, 360.0f), 0, 0.01f)
        << c.sec;
  }
  EXPECT_NEAR(BattleTimerUI::RingAt(0), 0.0567f, 1e-4f);
  EXPECT_NEAR(BattleTimerUI::RingAt(1), 0.9392f, 1e-3f);
}

class BattleShapeTest : public BattleStageTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  /// The shape and its language, the built-in texts read in that language as the game reads them.
  void SetUp() override {
    BattleStageTest::SetUp();
    GetParam().Apply();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
  }
  void TearDown() override {
    ScreenShape::Reset();
    BattleStageTest::TearDown();
  }
};

/// Where a dancer's picture is drawn on the screen, in the place's own units and on the screen.
struct Drawn {
  Rect local, screen;
};

Drawn FigureOf(const CharacterControl& dancer) {
  const Transform& figure = *dancer.charaImage->transform();
  const Rect box = figure.rect();
  const Rect drawn =
      engine::PartOf(box, engine::FittedFractions(box.size(), dancer.charaImage->PreferredSize()));
  return {drawn, engine::View::Of(engine::CameraOf(figure).get())
                     .PixelBounds(figure.localToWorldMatrix(), drawn)};
}

/// Where a dancer's head is drawn on the screen: in the poses a dance starts from, the head, hair
/// and all, keeps to the middle 56% of the picture's width and its upper 45%.
Rect HeadOf(const CharacterControl& dancer) {
  constexpr float kSide = 0.22f, kTop = 0.45f;
  const Transform& figure = *dancer.charaImage->transform();
  const Rect drawn = FigureOf(dancer).local;
  const Rect head = {drawn.x + kSide * drawn.width, drawn.y + (1 - kTop) * drawn.height,
                     (1 - 2 * kSide) * drawn.width, kTop * drawn.height};
  return engine::View::Of(engine::CameraOf(figure).get())
      .PixelBounds(figure.localToWorldMatrix(), head);
}

/// How far the highest of the dances lifts a dancer's picture, in its place's units.
constexpr float kHighestLeap = 46;
/// How much the highest leap stretches the picture upward.
constexpr float kLeapStretch = 1.06f;
/// The place of a side's centre dancer.
constexpr int kCentre = 0;

// The canvas is taller than the reference at 4:3: a curtain that rose by a fixed height stayed
// over the top quarter, hiding the score bars, the clock and the stage's title.
TEST_P(BattleShapeTest, TheRisenCurtainLeavesTheScoreBarsTheClockAndTheTitleInSight) {
  DrawAlways(0);
  Enter(1104);
  EXPECT_TRUE(CurtainRaised());
  const Rect screen = {0, 0, Screen::size().x, Screen::size().y};
  for (const char* name : {"PlayerScore", "EnemyScore", "Clock", "StageTitle", "Pause"})
    EXPECT_TRUE(driver.IsVisible(name)) << name;
  EXPECT_THAT(TextsOutOfTheirBoxes(*GameObject::Find("BattleRoot")), testing::IsEmpty());
  ExpectTheScreenSpeaksItsLanguage(GetParam(), "the risen curtain", driver.Dump());
  // The rivals stand just under the title and the fever's banner beside it: both clear them as
  // they wait, and the outer ones at the top of their highest leap too (a rival's hair bun rose
  // over the title's end). The centre one leaps behind the title.
  const Ref<Transform> hud = GameObject::Find("BattleRoot")->transform();
  for (const char* banner : {"StageTitle", "FeverTop"}) {
    const Rect shown = engine::ScreenRect(*hud->Find(banner));
    EXPECT_EQ(shown.Intersection(screen), shown) << banner << " off the screen";
    for (int pos = 0; pos < 3; ++pos) {
      const Ref<CharacterControl> rival = BattleUI::instance()->Field(false)->Chara(pos);
      const Ref<Transform> figure = rival->charaImage->transform();
      const auto standAt = [&](float height) {
        figure->anchoredPosition = Vec2(0, height);
        figure->localScale = Vec3(1);
        figure->localEulerAngles = Vec3(0);
        return FigureOf(*rival).screen;
      };
      EXPECT_FALSE(standAt(0).Overlaps(shown)) << "rival " << pos << " under " << banner;
      if (pos != kCentre)
        EXPECT_FALSE(standAt(kHighestLeap).Overlaps(shown)) << "rival " << pos << " leaping";
      standAt(0);
    }
  }
  Shot("battle_shape_" + GetParam().Name());
}

/// A rectangle's extent on the screen, for a message.
std::string Spans(const Rect& rect) {
  return fmt::format("x {:.0f}..{:.0f}, y {:.0f}..{:.0f}", rect.x, rect.max().x, rect.y,
                     rect.max().y);
}

/// Each dancer's picture as it stands, and at the top of its highest leap.
std::vector<std::pair<std::string, Rect>> DancersStandingAndLeaping(const BattleUI& ui) {
  std::vector<std::pair<std::string, Rect>> drawn;
  for (const bool isPlayer : {false, true})
    for (int pos = 0; pos < 3; ++pos) {
      const Ref<CharacterControl> dancer = ui.Field(isPlayer)->Chara(pos);
      const Ref<Transform> figure = dancer->charaImage->transform();
      const Vec2 rest = figure->anchoredPosition;
      for (const float height : {0.0f, kHighestLeap}) {
        figure->anchoredPosition = Vec2(rest.x, height);
        figure->localScale = Vec3(1, height > 0 ? kLeapStretch : 1, 1);
        drawn.emplace_back(fmt::format("{} {}{}", isPlayer ? "dancer" : "rival", pos,
                                       height > 0 ? " leaping" : ""),
                           FigureOf(*dancer).screen);
      }
      figure->anchoredPosition = rest;
      figure->localScale = Vec3(1);
    }
  return drawn;
}

// The team stood so close under the rivals' gauges that a dancer's hair rose over them, and the
// turns' scores landed on the centre dancers. A side's score lands beside its team, clear of every
// dancer, of the rows and bars at the screen's sides, and of the clock and the pause button.
TEST_P(BattleShapeTest, TheTeamLeapsClearOfTheRivalsGaugesAndTheScoresLandBesideTheTeams) {
  using TAVRO::SceneBattle::ScoreGrade;
  using TAVRO::SceneBattle::UI::BattleScoreUI;
  Enter(1104);
  const Ref<BattleUI> ui = BattleUI::instance();
  BattleSystem::Instance()->battleTimer->StopTimer();
  const auto dancers = DancersStandingAndLeaping(*ui);
  for (int pos = 0; pos < 3; ++pos) {
    const Rect gauge = engine::ScreenRect(*ui->Field(false)->Record(pos)->GaugeUI->transform());
    for (const auto& [who, figure] : dancers)
      if (who.starts_with("dancer"))
        EXPECT_FALSE(figure.Overlaps(gauge)) << who << " over the gauge of rival " << pos << ": "
                                             << Spans(figure) << " against " << Spans(gauge);
  }
  ui->ScoreIn(true, 1234, ScoreGrade::EXCELLENT);
  ui->ScoreIn(false, -480, ScoreGrade::BAD);
  // Landed, before they rise away and fade.
  driver.Seconds(0.45f);
  const Rect screen = {0, 0, Screen::size().x, Screen::size().y};
  const Ref<GameObject> hud = GameObject::Find("BattleRoot");
  int shown = 0;
  for (const char* side : {"PlayerScorePos", "EnemyScorePos"})
    for (const Ref<Text>& text : hud->transform()->Find(side)->GetComponentsInChildren<Text>()) {
      ++shown;
      const Rect drawn = engine::ScreenRect(*text->transform());
      const std::string what = fmt::format("{} \"{}\"", side, text->text);
      EXPECT_EQ(drawn.Intersection(screen), drawn) << what << " off the screen";
      for (const auto& [who, figure] : dancers)
        if (!who.ends_with("leaping"))
          EXPECT_FALSE(drawn.Overlaps(figure)) << what << " over " << who;
      for (const char* other :
           {"PlayerPassives", "EnemyPassives", "PlayerScore", "EnemyScore", "PlayerBuffs",
            "EnemyBuffs", "Clock", "StageTitle", "FeverTop", "Pause"})
        EXPECT_FALSE(drawn.Overlaps(engine::ScreenRect(*hud->transform()->Find(other))))
            << what << " over " << other;
    }
  EXPECT_GE(shown, 4) << "each side's grade and score";
  EXPECT_THAT(TextsOutOfTheirBoxes(*hud), testing::IsEmpty());
  Shot("battle_scores_" + GetParam().Name());
}

/// A dancer's marks by name: those that may show together, then the statuses, one at a time.
struct DancerMarks {
  std::vector<std::pair<const char*, Ref<GameObject>>> together, statuses;
};

DancerMarks MarksOf(const CharacterControl& dancer) {
  const Ref<GameObject> full = dancer.isPlayer ? dancer.playerFullObj : dancer.enemyFullObj;
  return {{{"bad", dancer.badEffectObj}, {"full gauge", full}, {"poison", dancer.poisonEffect}},
          {{"paralysis", dancer.paralysisEffectObj},
           {"berserker", dancer.berserkerEffect},
           {"sleep", dancer.sleepEffect},
           {"blackout", dancer.piyoriEffect},
           {"confusion", dancer.panicEffect}}};
}

Rect ScreenRectOf(const Ref<GameObject>& mark) { return engine::ScreenRect(*mark->transform()); }

std::string DancerName(const CharacterControl& dancer) {
  return fmt::format("{} {}", dancer.isPlayer ? "dancer" : "rival", dancer.posId);
}

// The statuses stood over the top of the place, where the head is, and hid the face; the rivals'
// buffs stood below their gauges, among the heads of the player's team. The marks keep clear of
// the passive skills' rows too, which slide in at the screen's sides.
TEST_P(BattleShapeTest, EveryDancersMarksAndBuffsStandClearOfTheHeadsAndOfEachOther) {
  Enter(1104);
  const Ref<BattleUI> ui = BattleUI::instance();
  const Rect screen = {0, 0, Screen::size().x, Screen::size().y};
  const Ref<GameObject> passiveRows[] = {GameObject::Find("PlayerPassives"),
                                         GameObject::Find("EnemyPassives")};
  std::vector<Ref<CharacterControl>> dancers;
  for (const bool isPlayer : {false, true})
    for (int pos = 0; pos < 3; ++pos) dancers.push_back(ui->Field(isPlayer)->Chara(pos));
  const auto expectClearOfHeads = [&](const Rect& rect, const std::string& what) {
    for (const Ref<CharacterControl>& other : dancers)
      EXPECT_FALSE(rect.Overlaps(HeadOf(*other)))
          << what << " over the head of " << DancerName(*other);
  };
  for (const Ref<CharacterControl>& dancer : dancers) {
    const Rect buffs =
        engine::ScreenRect(*ui->Field(dancer->isPlayer)->Record(dancer->posId)->GaugeUI->rootObj);
    expectClearOfHeads(buffs, "the buffs of " + DancerName(*dancer));
    const DancerMarks marks = MarksOf(*dancer);
    std::vector<std::pair<const char*, Ref<GameObject>>> all = marks.together;
    all.insert(all.end(), marks.statuses.begin(), marks.statuses.end());
    for (const auto& [name, mark] : all) {
      mark->SetActive(true);
      const std::string at = fmt::format("{} of {}", name, DancerName(*dancer));
      expectClearOfHeads(ScreenRectOf(mark), at);
      for (const Ref<GameObject>& row : passiveRows)
        EXPECT_FALSE(ScreenRectOf(mark).Overlaps(ScreenRectOf(row))) << at << " over " << row->name;
      EXPECT_EQ(ScreenRectOf(mark).Intersection(screen), ScreenRectOf(mark)) << at;
    }
    for (const auto& [name, mark] : marks.together)
      for (const auto& [otherName, other] : all)
        if (mark != other)
          EXPECT_FALSE(ScreenRectOf(mark).Overlaps(ScreenRectOf(other)))
              << name << " over " << otherName << " of " << DancerName(*dancer);
    // The picture shows one status a dancer, as the battle does.
    for (const auto& [name, mark] : marks.statuses)
      if (mark != marks.statuses.front().second) mark->SetActive(false);
  }
  Shot("battle_marks_" + GetParam().Name());
}

/// The sins, which number the rivals' silhouettes.
constexpr int kFirstSin = 1, kLastSin = 7;
/// The rows' order in the test: the player's, then the rivals'.
constexpr size_t kRivalsRow = 1;
/// The skills' icon numbers: raising, lowering, resisted and instant effects.
constexpr std::pair<int, int> kFirings[] = {{1, 1}, {2, 1}, {3, 2}, {5, 1},
                                            {7, 1}, {8, 3}, {13, 1}};

/// The bars a passive skill row shows now.
std::vector<Ref<Transform>> BarsIn(const Transform& row) {
  std::vector<Ref<Transform>> bars;
  for (const Ref<Transform>& child : row.children())
    if (child->gameObject()->activeSelf() && child->GetComponent<PassiveBar>())
      bars.push_back(child);
  return bars;
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kRounding = 0.5f;
  return inner.x >= outer.x - kRounding && inner.y >= outer.y - kRounding &&
         inner.max().x <= outer.max().x + kRounding && inner.max().y <= outer.max().y + kRounding;
}

// Seven skills fired at once on each side: the bars went on stacking below their rows' boxes,
// over the dancers, and the last ones faded out near the bottom of the screen. A row shows what
// its box holds, the oldest bars making way for the newer, and every firing still shows its bar.
TEST_P(BattleShapeTest, SkillsFiredTogetherShowTheirBarsOneAfterAnotherInsideTheirRows) {
  Enter(1104);
  const Ref<BattleUI> ui = BattleUI::instance();
  const Ref<PassiveRow> rows[] = {GameObject::Find("PlayerPassives")->GetComponent<PassiveRow>(),
                                  GameObject::Find("EnemyPassives")->GetComponent<PassiveRow>()};
  ASSERT_EQ(rows[0]->BarsThatFit(), 3) << "the box holds three bars";
  // The rivals' cards have no art of their own: their bars show the silhouette of their sin.
  std::set<Ref<Texture>> silhouettes;
  for (int sin = kFirstSin; sin <= kLastSin; ++sin) {
    const Ref<Texture> picture = Resources::Load<Texture>(PassiveBar::SilhouettePath(sin));
    ASSERT_TRUE(picture) << sin;
    silhouettes.insert(picture);
  }
  std::vector<int> madeBefore;
  for (const auto& row : rows) madeBefore.push_back(row->barsMade);
  for (const bool isPlayer : {true, false}) {
    for (const auto [category, skill] : kFirings) {
      auto firing = MakeShared<BuffSendData>();
      firing->SetNo(category, skill, 0);
      firing->SetCard(isPlayer, true, 0);
      firing->SetPos(isPlayer, 0);
      ui->PassiveIconCreate(firing, isPlayer);
    }
  }
  size_t mostShown = 0;
  std::set<std::string> outside, unpictured, iconless;
  const auto allShownAndGone = [&] {
    bool done = true;
    for (size_t side = 0; side < std::size(rows); ++side) {
      const Transform& row = *rows[side]->transform();
      const std::vector<Ref<Transform>> bars = BarsIn(row);
      mostShown = std::max(mostShown, bars.size());
      for (const Ref<Transform>& bar : bars) {
        const std::string name =
            fmt::format("{} bar {}", row.gameObject()->name, bar->GetSiblingIndex());
        if (!Inside(engine::ScreenRect(*bar), engine::ScreenRect(row))) outside.insert(name);
        if (!bar->Find("Icon")->GetComponent<Image>()->sprite) iconless.insert(name);
        if (side == kRivalsRow &&
            !silhouettes.contains(bar->GetComponent<PassiveBar>()->CardImage()->texture))
          unpictured.insert(name);
      }
      const int made = rows[side]->barsMade - madeBefore[side];
      done = done && bars.empty() && made >= static_cast<int>(std::size(kFirings));
    }
    return done;
  };
  driver.Frames(30);
  EXPECT_THAT(TextsOutOfTheirBoxes(*rows[0]->gameObject()), testing::IsEmpty());
  Shot("battle_passive_rows_" + GetParam().Name());
  driver.WaitUntil(allShownAndGone, "every firing's bar shown and gone");
  EXPECT_THAT(outside, testing::IsEmpty());
  EXPECT_THAT(unpictured, testing::IsEmpty());
  EXPECT_THAT(iconless, testing::IsEmpty()) << "each bar shows its skill's icon";
  EXPECT_EQ(mostShown, 3u) << "a full row";
  if (HasFailure()) Shot("battle_passive_rows_failed_" + GetParam().Name());
}

/// The sin whose mark a bar shows, 0 for none; -1 when the marks disagree with their dot.
int BoostShownOn(const PassiveBar& bar) {
  const Ref<Transform> boost = bar.transform()->Find("Boost");
  int shown = 0, marks = 0;
  for (int sin = kFirstSin; sin <= kLastSin; ++sin)
    if (boost->Find(fmt::format("Sin{}", sin))->gameObject()->activeSelf()) shown = sin, ++marks;
  const bool dot = boost->gameObject()->activeSelf();
  return marks > 1 || dot != (marks == 1) ? -1 : shown;
}

// A memory card's bar showed no sin boost, though the dancers' gauges do. Where the battle boosts
// by sin, a boosted card's bar shows the dot of its sin alone and a card without a boost none; a
// battle of the old rules shows none on either.
TEST_P(BattleShapeTest, AMemoryCardsBarShowsTheSinThatBoostsIt) {
  using TAVRO::Data::CardDataManager;
  using TAVRO::Data::TeamDataManager;
  Enter(1104);
  const Transform& row = *GameObject::Find("PlayerPassives")->transform();
  driver.WaitUntil([&] { return BarsIn(row).empty(); }, "the memory cards' bars gone");
  const Ref<GameObject> bar = row.Find("PassiveBar")->gameObject();
  ASSERT_FALSE(bar->activeSelf()) << "the row's template";
  constexpr int kBySin = 1, kOldRules = 0;
  TeamDataManager::battle().battleType = kBySin;
  Shared<TAVRO::Data::MemoryCardData> boosted, plain;
  for (const auto& card : CardDataManager::memory())
    (TeamDataManager::BoostSin(card) > 0 ? boosted : plain) = card;
  ASSERT_TRUE(boosted && plain) << "the sample holds memory cards with and without a boost";
  const int sin = TeamDataManager::BoostSin(boosted);
  const struct {
    int battleType;
    const Shared<TAVRO::Data::MemoryCardData>& card;
    int shown;
    const char* what;
  } cases[] = {
      {kOldRules, boosted, 0, "old rules, a boosted card"},
      {kOldRules, plain, 0, "old rules, a card without a boost"},
      {kBySin, boosted, sin, "by sin, a boosted card"},
      {kBySin, plain, 0, "by sin, a card without a boost"},
  };
  std::vector<Ref<PassiveBar>> made;
  for (const auto& c : cases) {
    TeamDataManager::battle().battleType = c.battleType;
    made.push_back(Instantiate<PassiveBar>(bar->GetComponent<PassiveBar>(), row.transform()));
    made.back()->gameObject()->SetActive(true);
    made.back()->InitSetMemory(c.card);
    EXPECT_EQ(BoostShownOn(*made.back()), c.shown) << c.what;
  }
  TeamDataManager::battle().battleType = kOldRules;
  // The picture shows the two bars of the boosting battle.
  for (size_t old = 0; old < 2; ++old) Destroy(made[old]->gameObject());
  driver.Seconds(0.4f);
  for (size_t bySin = 2; bySin < made.size(); ++bySin) {
    const Ref<Transform> boost = made[bySin]->transform()->Find("Boost");
    EXPECT_TRUE(Inside(engine::ScreenRect(*boost), engine::ScreenRect(*made[bySin]->transform())));
  }
  Shot("battle_memory_boost_" + GetParam().Name());
}

/// The sin whose glow and mark a cut-in shows, 0 for none; -1 when its glow, its mark and their
/// frames disagree.
int BoostShownOn(const TAVRO::SceneBattle::UI::BattleCutInSkillUI& cutIn) {
  const Ref<Transform> back = cutIn.transform()->Find("BoostBack");
  const Ref<Transform> front = cutIn.transform()->Find("BoostFront");
  int shown = 0, marks = 0;
  for (int sin = kFirstSin; sin <= kLastSin; ++sin) {
    const bool glows = back->Find(fmt::format("Sin{}", sin))->gameObject()->activeSelf();
    const bool marked = front->Find(fmt::format("Sin{}", sin))->gameObject()->activeSelf();
    if (glows != marked) return -1;
    if (glows) shown = sin, ++marks;
  }
  const bool framed = back->gameObject()->activeSelf() && front->gameObject()->activeSelf();
  const bool hidden = !back->gameObject()->activeSelf() && !front->gameObject()->activeSelf();
  if (marks > 1 || !(marks == 1 ? framed : hidden)) return -1;
  return shown;
}

// A skill's banner never showed the sin boost of its card, nor the icon of the passive skill it
// set off. Where the battle boosts by sin, a boosted card's banner glows in its sin's colour alone
// and shows its rate; a card without a boost, or a battle of the old rules, shows none.
TEST_P(BattleShapeTest, ABoostedCardsCutInShowsItsSinAndRateAndThePassiveSkillsIcon) {
  using TAVRO::Data::Sins;
  using TAVRO::Data::TeamDataManager;
  using TAVRO::SceneBattle::CharacterDataStorage;
  using TAVRO::SceneBattle::UI::BattleCutInSkillUI;
  Enter(1104);
  constexpr int kBySin = 1, kOldRules = 0;
  TeamDataManager::battle().battleType = kBySin;
  const auto& team = CharacterDataStorage::player()->teamData()->sortedChara();
  int boosted = -1, plain = -1;
  for (int position = 0; position < static_cast<int>(team.size()); ++position)
    if (team.at(position))
      (TeamDataManager::BoostSin(team.at(position)) > 0 ? boosted : plain) = position;
  ASSERT_GE(boosted, 0) << "the sample team holds a boosted card";
  const int sin = TeamDataManager::BoostSin(team.at(boosted));
  const std::string rate = Format("{0}", TeamDataManager::MagnificationAppealBySin(
                                             sin, Sins::Rank(team.at(boosted)->master(), sin)));
  const auto& passives = TAVRO::Network::ResponseCache::Tables().master_passive_skill.list;
  ASSERT_FALSE(passives.empty());
  const struct {
    int battleType;
    int position;
    int shown;
    const char* what;
  } cases[] = {
      {kOldRules, boosted, 0, "old rules, a boosted card"},
      {kBySin, plain, 0, "by sin, a card without a boost"},
      {kBySin, boosted, sin, "by sin, a boosted card"},
  };
  Ref<BattleCutInSkillUI> cutIn;
  for (const auto& c : cases) {
    if (c.position < 0) continue;
    TeamDataManager::battle().battleType = c.battleType;
    if (cutIn) Destroy(cutIn->gameObject());
    BattleCutInSkillUI::CutInData data;
    data.SetData(3, 1200, true, "Skill", false, passives[0]->passive_skill_id, c.position);
    cutIn = BattleUI::instance()->SkillCutin(data);
    EXPECT_EQ(BoostShownOn(*cutIn), c.shown) << c.what;
  }
  TeamDataManager::battle().battleType = kOldRules;
  EXPECT_EQ(cutIn->transform()->Find("BoostFront/Rate")->GetComponent<Text>()->text, rate);
  const auto icon = cutIn->transform()->Find("SkillInfo/Icon")->GetComponent<Image>();
  EXPECT_TRUE(icon->sprite) << "the passive skill's icon";
  driver.Seconds(0.35f);
  EXPECT_THAT(TextsOutOfTheirBoxes(*cutIn->gameObject()), testing::IsEmpty());
  Shot("battle_cut_in_boost_" + GetParam().Name());
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
