#include "data/communication/phone_data_manager.h"
#include "tests/chat_phone/chat_test.h"

namespace {

TEST_F(ChatTest, ACallOnThePhoneListRingsSpeaksItsLinesAndGoesIntoTheHistory) {
  OpenApp(SceneId::ScenePhone);
  driver.WaitFor(ByText("After the curtain"));
  driver.Seconds(0.5f);
  Shot("phone_call_list");
  EXPECT_FALSE(driver.IsVisible("Call60101/Heard"));

  driver.Tap("Call60101");
  driver.WaitFor(ByText("Aurend"));
  Shot("phone_ringing");
  driver.Tap("Answer");
  driver.WaitFor(
      ByText("You're still at the theatre? The last lamp is mine to put out, not yours."));
  driver.TapAt({200, 540});
  // The player's answer is spoken on the player's side of the call.
  driver.WaitFor(ByText("I wanted to see the stage empty, just once."));
  Shot("phone_talking");
  driver.TapAt({200, 540});
  driver.WaitFor(ByText("The dark here is older than both of us."));
  driver.TapAt({200, 540});
  driver.WaitFor("Call60101/Heard");
  WaitForNetwork();

  EXPECT_EQ(server.Count("scenario/end"), 1);
  const auto phone = TAVRO::Data::PhoneDataManager::Phone();
  ASSERT_EQ(phone->history_list.size(), 1);
  EXPECT_EQ(phone->history_list[0]->id, 60101);
}

}  // namespace
