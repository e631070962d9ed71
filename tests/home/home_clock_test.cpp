/*
 * Drives the server-based clock to chosen local times and reads what the home's clocks write, then
 * checks two other small parts of the home: the note shown without a character and the signal
 * bars. The clock tests set the time first and let frames pass, since the texts are written as the
 * game runs. The bars follow the result of the last visit, which is shared state that a test sets
 * before it updates them.
 */
#include <gtest/gtest.h>

#include "core/app/play_parameter.h"
#include "core/time/game_timer.h"
#include "data/save/save_data.h"
#include "home/ui/chara_none_ui.h"
#include "home/ui/date_time_ui.h"
#include "home/ui/phone_waves_ui.h"
#include "tests/support/builtin_texts.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::App::GameTimer;
using TAVRO::SceneHome::UI::DateTimeUI;
using TAVRO::SceneHome::UI::PhoneWavesUI;

class HomeClockTest : public EngineTest {
 protected:
  /// Sets the server's clock so that the device's local time reads `local`.
  static void SetLocalTime(std::string_view local) {
    // Reads the wanted wall time as if it were UTC, only to learn the device's offset. At nine
    // hours ahead, 12:30 becomes 21:30, the offset is 9 hours, and 03:30 UTC is set, which the
    // device shows as 12:30. The tests therefore hold in whatever zone they run.
    const DateTime asUtc = *DateTime::ParseZoned(std::string(local) + " +00:00");
    // The offset is taken at the wanted date and not at today's, so summer time is counted as it
    // stands on that day.
    const TimeSpan offset = asUtc.ToLocalTime() - asUtc;
    GameTimer::SettingServerBaseTime((asUtc - offset).ToString());
  }

  static std::string TextOf(std::string_view name) { return Find<Text>(name)->text; }
};

TEST_F(HomeClockTest, TheClockWritesTheTwentyFourHourTimeAndTheHalfOfTheDay) {
  ShowXml(R"(<Panel name="Clock">
      <DateTimeUI/>
      <Text id="textTime" name="Time"/>
      <Text id="textAmPm" name="AmPm"/>
    </Panel>)");
  struct Case {
    // The times lie on both sides of noon and just after midnight, where a twelve-hour clock would
    // differ: five past midnight must read 00:05 and not 12:05.
    const char* local;
    const char* time;
    const char* amPm;
  };
  // Half past twelve is after noon, whatever older clocks said.
  for (const Case& c :
       {Case{"2026-03-07 12:30:00", "12:30", "PM"}, Case{"2026-03-07 11:59:00", "11:59", "AM"},
        Case{"2026-03-07 13:00:00", "13:00", "PM"}, Case{"2026-03-07 00:05:00", "00:05", "AM"}}) {
    SetLocalTime(c.local);
    driver.Frames(2);
    EXPECT_EQ(TextOf("Time"), c.time) << c.local;
    EXPECT_EQ(TextOf("AmPm"), c.amPm) << c.local;
  }
}

TEST_F(HomeClockTest, TheHomesClocksShowTheHalfOfTheDayBesideTheTime) {
  struct Clock {
    const char* layout;
    const char* time;
    const char* amPm;
  };
  for (const Clock clock : {Clock{"Home/StatusBar", "StatusTime", "StatusAmPm"},
                            Clock{"Home/WidgetPanel", "WidgetTime", "WidgetAmPm"}}) {
    Show(clock.layout);
    SetLocalTime("2026-03-07 15:47:00");
    driver.Frames(2);
    EXPECT_EQ(TextOf(clock.time), "15:47") << clock.layout;
    EXPECT_EQ(TextOf(clock.amPm), "PM") << clock.layout;
  }
}

TEST_F(HomeClockTest, TheDateHasTwoDigitsAndTheClockRedrawsOnlyWhenTheMinuteTurns) {
  ShowXml(R"(<Panel name="Clock">
      <DateTimeUI/>
      <Text id="textTime" name="Time"/>
      <Text id="textMonth" name="Month"/>
      <Text id="textDay" name="Day"/>
      <Text id="textWeek" name="Week"/>
    </Panel>)");
  SetLocalTime("2026-03-07 09:15:10");
  driver.Frames(2);
  EXPECT_EQ(TextOf("Month"), "03");
  EXPECT_EQ(TextOf("Day"), "07");
  EXPECT_EQ(TextOf("Week"), "SATURDAY");

  // A marker in place of the time shows whether the clock writes: it survives as long as the clock
  // leaves the text alone.
  Find<Text>("Time")->text = "drawn before";
  // From 09:15:10 this reaches about 09:15:30, still the same minute; the 40 seconds after it lead
  // to about 09:16:10, past the turn.
  driver.Seconds(20);
  EXPECT_EQ(TextOf("Time"), "drawn before") << "the same minute is not written again";
  driver.Seconds(40);
  EXPECT_EQ(TextOf("Time"), "09:16");
}

}  // namespace

namespace {

using TAVRO::Network::LanguageId;
using TAVRO::SceneHome::UI::CharaNoneUI;

class CharaNoneTest : public EngineTest {
 protected:
  void SetUp() override { ResolveBuiltInTexts(); }
};

TEST_F(CharaNoneTest, TheNoteTakesTheJapaneseLayoutOnlyInJapanese) {
  const auto panel = Show<CharaNoneUI>("Home/CharaNone");
  for (const auto [language, japanese] :
       {std::pair{LanguageId::Japanese, true}, std::pair{LanguageId::English, false},
        std::pair{LanguageId::Korean, false}}) {
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(language);
    // The panel is opened again for each language without being closed between, so opening has to
    // hide the layout of the language before as well as show its own.
    Run(panel->Open());
    EXPECT_TRUE(driver.IsVisible("CharaNone/Card"));
    EXPECT_EQ(driver.IsVisible("CharaNone/Card/Japanese"), japanese) << EnumName(language);
    EXPECT_EQ(driver.IsVisible("CharaNone/Card/English"), !japanese) << EnumName(language);
    Shot(fmt::format("home_chara_none_{}", EnumName(language)));
  }
  Run(panel->Close());
  EXPECT_FALSE(driver.IsVisible("CharaNone/Card"));
}

}  // namespace

namespace {

using TAVRO::ReActionSystem::InputTableType;

class SignalBarsTest : public EngineTest {
 protected:
  void TearDown() override {
    // The result is shared by the whole program, so it is put back to keep one test's visit from
    // filling the bars of the next.
    TAVRO::PlayParameter::PlayParameter::SkinshipResult() = InputTableType::NONE;
    EngineTest::TearDown();
  }

  std::vector<bool> Bars() const { return {BarShown("Bar1"), BarShown("Bar2"), BarShown("Bar3")}; }
  bool BarShown(std::string_view name) const {
    // Reads the bar's own switch, so a hidden parent does not make a lit bar count as dark.
    return waves->transform()->Find(name)->gameObject()->activeSelf();
  }

  // Each test has to set this before it asks for the bars, which are looked up below its
  // transform.
  Ref<PhoneWavesUI> waves;
};

TEST_F(SignalBarsTest, AGoodVisitFillsTheBarsAndNoCharacterLeavesOne) {
  waves = Show<PhoneWavesUI>("Home/StatusBar");
  TAVRO::PlayParameter::PlayParameter::SkinshipResult() = InputTableType::GOOD;
  waves->UpdateState(false);
  EXPECT_EQ(Bars(), (std::vector<bool>{true, true, true}));
  // The good result is still set, so the single bar comes from the argument alone, which outweighs
  // the visit.
  waves->UpdateState(true);
  EXPECT_EQ(Bars(), (std::vector<bool>{true, false, false}));

  TAVRO::PlayParameter::PlayParameter::SkinshipResult() = InputTableType::NORMAL;
  waves->UpdateState(false);
  bool sawTwo = false;
  // The second bar changes with time, so it is looked for up to 40 times, two seconds apart, and
  // the search ends at the first sighting. The third bar is checked at each look on the way.
  for (int change = 0; change < 40 && !sawTwo; ++change) {
    driver.Seconds(2);
    EXPECT_FALSE(BarShown("Bar3")) << "an ordinary signal never shows the third bar";
    sawTwo = BarShown("Bar2");
  }
  EXPECT_TRUE(sawTwo) << "the second bar comes and goes";
}

}  // namespace
