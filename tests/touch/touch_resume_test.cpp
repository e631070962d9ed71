// A visit left after an action and taken up again.
#include "tests/touch/touch_test.h"
#include "touch/character/touch_character.h"
#include "touch/ui/touch_ui.h"
#include "touch/ui/touch_widgets.h"

namespace {

using TAVRO::Localize::LocalizeManager;

// Plays one action of a visit, relaunches the game in the middle of it and takes the replay choice
// at home. The counter, the marks, the relation points and the face must then carry on from where
// the visit stood, with no second greeting.
class TouchResumeTest : public TouchTest {};

TEST_F(TouchResumeTest, AVisitLeftAfterOneActionResumesWithoutItsGreetingAndWithTwoLeft) {
  EnterVisit();
  ReadLines();
  WaitForState(SequenceType::MAIN);
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
  // Lets the tap's requests finish, so that the relaunch does not cut off the report of the action
  // that everything below counts as spent.
  WaitForNetwork();
  Relaunch();
  ReachTitle();
  driver.Tap("GameStart");
  driver.WaitFor(ByText(LocalizeManager::Get("HOME_FOUND_SKINSHIP_SAVE_DATA")));
  driver.Tap(ByText(LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));
  WaitForState(SequenceType::MAIN);
  EXPECT_FALSE(driver.IsVisible(ByText("You came."))) << "no greeting for a visit under way";
  // A visit gives three actions, so one face tap leaves 3 - 1 = 2.
  EXPECT_EQ(TAVRO::SceneTouch::UI::TouchUI::Instance()->RimitCountUI()->DrawCount(), 2);
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("Mark1/Spent")) << "the action spent is marked";
  EXPECT_FALSE(driver.IsVisible("Mark2/Spent"));
  // The face tap's 20 points outlive the relaunch; 20 is also the lowest total that picks the GOOD
  // table.
  EXPECT_EQ(TAVRO::SceneTouch::TouchSystem::TotalRelationPoint(), 20);
  const auto chara = TAVRO::SceneTouch::TouchSystem::Character();
  EXPECT_EQ(chara->GetTimeLineLabel(OrbisUtil::Emote::EmotePlayerBase::TimelineType::FACIAL),
            "表情_笑顔")
      << "the face he had when the visit was left";
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::SuggestionStart>().suggestion_id, kDropBy);
}

}  // namespace
