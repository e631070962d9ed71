// The chat and phone apps at each window shape and in each language they are looked at in: the
// room list, the bond list, a room with its reply form, a reply sent, a group room and its past
// chats; the call history, the contacts, a contact's calls, a call ringing and a call spoken.
// Every text stays inside its box, the chat's words can be read, and the English game shows no
// Japanese.
#include <gmock/gmock.h>

#include "tests/chat_phone/phone_test.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_contrast.h"

namespace ChatShapeTest {
namespace {

using TAVRO::Network::LanguageId;

constexpr float kSettle = 0.5f;  // for the lists and bubbles to stop moving

/// The sample chat's first reply, in the shape's language.
std::string BringOil(LanguageId language) {
  return language == LanguageId::Japanese ? "油を持っていくよ。" : "I'll bring you oil.";
}

/// The first line of the sample call from the contacts.
std::string StillAtTheTheatre(LanguageId language) {
  return language == LanguageId::Japanese
             ? "まだ劇場にいるの？ 最後のランプを消すのは僕の役目だよ。"
             : "You're still at the theatre? The last lamp is mine to put out, not yours.";
}

class ChatShapeTest : public ShapedTest<ChatTest> {
 protected:
  ChatShapeTest() : ShapedTest("chat_shape") {}

  /// Once the room has settled; the chat's own texts are read on their shapes too.
  void LookAtChat(const std::string& what) {
    Look(what, kSettle);
    const Ref<GameObject> chat = GameObject::Find("Chat");
    ASSERT_TRUE(chat) << what;
    EXPECT_THAT(TextsHardToRead(chat->transform()), testing::IsEmpty()) << what;
  }
};

TEST_P(ChatShapeTest, TheRoomsARoomAndItsRepliesFitAndReadInEachLanguage) {
  OpenChat();
  driver.WaitFor("Room1");
  LookAtChat("room_list");
  driver.Tap("Header/Bonds");
  driver.WaitFor("BondsList/Sheet");
  LookAtChat("bonds");
  driver.Tap("Header/Bonds");
  driver.WaitUntilGone("BondsList/Sheet");

  driver.Tap("Room1");
  driver.WaitFor(ByText(BringOil(GetParam().language)));
  LookAtChat("reply_form");
  Reply(BringOil(GetParam().language));
  driver.WaitUntil([&] { return Timeline().size() >= 5; }, "the answer's branch");
  LookAtChat("talk");
  driver.Tap("Header/Back");
  driver.WaitFor("Room3");
  WaitForNetwork();

  driver.Tap("Room3");
  driver.WaitFor("InputForm/Texts/Rows");
  LookAtChat("group");
  // The past chats' list counts those read in the header.
  driver.Tap("Header/History");
  driver.WaitFor("Header/Unlock");
  LookAtChat("history");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChatShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

class PhoneShapeTest : public ShapedTest<PhoneTest> {
 protected:
  PhoneShapeTest() : ShapedTest("phone_shape") {}
};

TEST_P(PhoneShapeTest, TheListsAndACallFitInEachLanguage) {
  OpenApp(SceneId::ScenePhone);
  driver.WaitFor("History60200");
  Look("history", kSettle);
  driver.Tap("ContactsTab");
  driver.WaitFor("Contact1");
  Look("contacts", kSettle);
  driver.Tap("Contact1");
  driver.WaitFor("Call60101");
  Look("call_list", kSettle);
  driver.Tap("Call60101");
  driver.WaitFor("Phone_Call_Root");
  driver.Seconds(0.1f);
  Look("ringing", kSettle);
  // The character answers by himself.
  ReadUntil(StillAtTheTheatre(GetParam().language));
  Look("talking", kSettle);
  HearToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace ChatShapeTest
