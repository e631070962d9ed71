/*
 * Checks that a debug clock of six input fields fills itself from the server time, shown in
 * Japan's time, and does not write over a field while it is typed in. The fixture adds the game
 * timer, the test sets its base time and only then builds the layout, and each field is read back
 * through the name of its panel. All of it compiles only where TAVRO_DEVELOPER_SCENES is set.
 */
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "debug/rhythm_debug_widgets.h"
#include "engine/ui/text/input_field.h"
#include "tests/support/engine_test.h"

#if TAVRO_DEVELOPER_SCENES

namespace {

/// Six fields in a row, as a debug screen lays them out.
constexpr const char* kDebugClockLayout = R"(
<Panel name="Clock" size="1500 88">
  <DebugTimeInputItem inputY="#y" inputM="#mo" inputD="#d" inputH="#h" inputMinutes="#mi"
                      inputS="#s"/>
  <Panel id="y" name="Year" anchor="left" pos="0 0" size="220 88"><DebugTimeInputObject input="#yf"/>
    <Include src="Widgets/InputField" id="yf" name="Field" anchor="fill" size="0 0"/></Panel>
  <Panel id="mo" name="Month" anchor="left" pos="240 0" size="220 88"><DebugTimeInputObject input="#mof"/>
    <Include src="Widgets/InputField" id="mof" name="Field" anchor="fill" size="0 0"/></Panel>
  <Panel id="d" name="Day" anchor="left" pos="480 0" size="220 88"><DebugTimeInputObject input="#df"/>
    <Include src="Widgets/InputField" id="df" name="Field" anchor="fill" size="0 0"/></Panel>
  <Panel id="h" name="Hour" anchor="left" pos="720 0" size="220 88"><DebugTimeInputObject input="#hf"/>
    <Include src="Widgets/InputField" id="hf" name="Field" anchor="fill" size="0 0"/></Panel>
  <Panel id="mi" name="Minute" anchor="left" pos="960 0" size="220 88"><DebugTimeInputObject input="#mif"/>
    <Include src="Widgets/InputField" id="mif" name="Field" anchor="fill" size="0 0"/></Panel>
  <Panel id="s" name="Second" anchor="left" pos="1200 0" size="220 88"><DebugTimeInputObject input="#sf"/>
    <Include src="Widgets/InputField" id="sf" name="Field" anchor="fill" size="0 0"/></Panel>
</Panel>)";

class DebugWidgetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("GameTimer")->AddComponent<TAVRO::App::GameTimer>();
  }

  Ref<DebugTimeInputObject> ClockField(const std::string& name) const {
    return clock->transform()->Find(name)->GetComponent<DebugTimeInputObject>();
  }
  std::string ClockText(const std::string& name) const { return ClockField(name)->Input()->text(); }

  // Null until the test stores what ShowXml returns, so ClockField and ClockText can be called
  // only after that.
  Ref<GameObject> clock;
};

// Japan is nine hours ahead: 15:30 becomes 00:30 on 1 January 2027. Year, month, day and hour all
// change, so a missing shift would show in four fields, while the minute stays 30.
TEST_F(DebugWidgetsTest, TheClockShowsTheServerTimeInJapanAndLeavesAFieldBeingTyped) {
  // Half past three in the afternoon of New Year's Eve, universal time, is already the new year.
  TAVRO::App::GameTimer::SettingServerBaseTime("2026-12-31 15:30:00 +00:00");
  clock = ShowXml(kDebugClockLayout);
  clock->GetComponent<DebugTimeInputItem>()->Set({});
  driver.Frames(2);
  EXPECT_EQ(ClockText("Year"), "2027");
  EXPECT_EQ(ClockText("Month"), "1");
  EXPECT_EQ(ClockText("Day"), "1");
  EXPECT_EQ(ClockText("Hour"), "0");
  EXPECT_EQ(ClockText("Minute"), "30");

  driver.Tap(clock->name + "/Minute/Field");
  // The field holds two characters, so four presses empty it with two to spare. A digit left
  // behind would join the 45 typed next.
  for (int i = 0; i < 4; ++i) driver.PressKey(Key::Backspace);
  driver.Type("45");
  driver.Frames(2);
  EXPECT_EQ(ClockText("Minute"), "45") << "not written over while typed in";
  // Starts at a value the field cannot give, so the 45 below must come from the call.
  int value = -1;
  EXPECT_TRUE(DebugTimeInputItem::TryParse(ClockField("Minute"), value));
  EXPECT_EQ(value, 45);
  // A failed parse also writes its result: the 45 from the call before is replaced by 0.
  EXPECT_FALSE(DebugTimeInputItem::TryParse(nullptr, value));
  EXPECT_EQ(value, 0);
}

}  // namespace

#endif  // TAVRO_DEVELOPER_SCENES
