#include "data/communication/phone_data_manager.h"
#include "tests/chat_phone/phone_test.h"

namespace {

TEST_F(PhoneTest, ACallOnThePhoneListRingsSpeaksItsLinesAndGoesIntoTheHistory) {
  OpenApp(SceneId::ScenePhone);
  driver.WaitFor(ByText("After the curtain"));
  driver.Seconds(0.5f);
  Shot("phone_call_list");
  EXPECT_FALSE(driver.IsVisible("Call60101/Heard"));

  driver.Tap("Call60101");
  // The player rings; the character answers by himself.
  driver.WaitFor(ByText("Calling…"));
  driver.Seconds(0.5f);
  Shot("phone_ringing");
  EXPECT_FALSE(driver.IsVisible("Phone_Call_Root/Handset/Buttons/Answer"));
  ReadUntil("You're still at the theatre? The last lamp is mine to put out, not yours.");
  Shot("phone_talking_partner");
  // The player's answer is spoken on the player's side of the call.
  ReadUntil("I wanted to see the stage empty, just once.");
  Shot("phone_talking_mine");
  ReadUntil("The dark here is older than both of us.");
  driver.WaitUntil(
      [&] {
        if (!AnyLineTyping()) driver.TapAt({200, 540});
        return driver.IsVisible("Call60101/Heard");
      },
      "the call to end");
  WaitForNetwork();

  EXPECT_EQ(server.Count("scenario/end"), 1);
  const auto phone = TAVRO::Data::PhoneDataManager::Phone();
  ASSERT_EQ(phone->history_list.size(), 1);
  EXPECT_EQ(phone->history_list[0]->id, 60101);
  EXPECT_EQ(phone->history_list[0]->status, 2);
  EXPECT_EQ(phone->history_list[0]->is_clear, 1);
}

}  // namespace
