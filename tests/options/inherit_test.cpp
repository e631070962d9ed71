/*
 * Drives the transfer view of the settings: registering a password, linking a social account and
 * the lesson shown on a first visit. InheritTest opens the view and types the entries, LinkTest
 * does the same in Japanese, and RefusedLinkTest runs its one test for each way a link can fail.
 * Outcomes are read from the requests the server received and from the takeover data in the cached
 * login reply, so a test sees both what was sent and what the game kept. Opening the view forgets
 * earlier requests, and the counts start from there.
 */
#include <gmock/gmock.h>

#include "core/ui/software_keyboard.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/takeover.h"
#include "net/api/user.h"
#include "net/enums/request.h"
#include "net/response_cache.h"
#include "options/inherit/inherit_view_controller.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Option::Inherit::InheritViewController;
namespace Api = TAVRO::Network::Api;

// The two entries have the same name, `Field`, so the parent in the path tells them apart.
constexpr const char* kFirst = "Password1/Field";
constexpr const char* kSecond = "Password2/Field";

/// The transfer view, reached from the settings' menu.
class InheritTest : public HomeTest {
 protected:
  void OpenTransfer() {
    ReachHome();
    WaitForSilence();
    driver.Tap("HomeHeader/Counters/Option");
    driver.WaitFor("Inherit");
    driver.Frames(30);
    driver.Tap("Inherit");
    driver.WaitFor("InheritOk");
    driver.Seconds(1);
    server.ForgetReceived();
  }
  // Splits at the first slash: `Password1` is looked up in the scene, then `Field` beneath it. The
  // path must contain a slash.
  static Ref<InputField> Field(const char* path) {
    const std::string_view whole(path);
    const size_t slash = whole.find('/');
    return GameObject::Find(whole.substr(0, slash))
        ->transform()
        ->Find(whole.substr(slash + 1))
        ->GetComponent<InputField>();
  }
  /// Types both entries; leaving each one is what the OK button hears of.
  void Enter(const std::string& first, const std::string& second) {
    // Text from an earlier round stays in the entries when a dialog closes, so both are emptied
    // before typing.
    Field(kFirst)->SetText("");
    Field(kSecond)->SetText("");
    driver.Tap(kFirst);
    driver.Type(first);
    driver.Tap(kSecond);
    driver.Type(second);
    // Takes the focus off the second entry; without this tap it would still be in edit when OK is
    // checked.
    driver.Tap(kFirst);
    driver.Frames(3);
  }
  // Read anew on each call, so a test sees the state after the last reply. Compare with an earlier
  // state by copying the value first.
  static Shared<TAVRO::Network::Response::Takeover> Takeover() {
    return TAVRO::Network::ResponseCache::Get<Api::UserLogin>()->takeover;
  }
};

TEST(InheritPasswordTest, SixToTwentyAsciiLettersAndDigitsOnly) {
  // Both ends of the range are here: 6 characters in the first two and 20 in the last.
  for (const char* good : {"abc123", "ABCdef", "a1b2c3d4e5f6g7h8i9j0"}) {
    EXPECT_TRUE(InheritViewController::IsValidPassword(good)) << good;
  }
  // Each breaks a single rule: 5 characters, an underscore, a space, a letter outside ASCII, and
  // 21 characters.
  for (const char* bad :
       {"abcde", "abc_def", "abc def", "p\xC3\xA4sswort", "a1b2c3d4e5f6g7h8i9j0k"}) {
    EXPECT_FALSE(InheritViewController::IsValidPassword(bad)) << bad;
  }
}

TEST_F(InheritTest, MismatchComesFirstThenTheRulesAndNothingIsSent) {
  OpenTransfer();
  EXPECT_EQ(Field(kFirst)->contentType, InputField::ContentType::Password);
  EXPECT_EQ(Field(kSecond)->contentType, InputField::ContentType::Password);
  EXPECT_FALSE(driver.IsTappable("InheritOk"));
  driver.Tap(kFirst);
  driver.Type("abcdefghijklmnopqrstuvwxyz");
  // The field itself cuts the 26 letters typed to 20, ending at `t`, so too long a password cannot
  // be entered here.
  EXPECT_EQ(Field(kFirst)->text(), "abcdefghijklmnopqrst");
  driver.Tap(kSecond);
  driver.Frames(3);
  EXPECT_FALSE(driver.IsTappable("InheritOk")) << "one entry is still empty";

  struct Case {
    const char* first;
    const char* second;
    const char* text;
    /// Closed by a tap beside the dialog rather than by its button.
    bool beside;
  };
  // The first pair is both unequal and too short, and the text about the mismatch must win. The
  // other pairs match, so the rules are what refuses them: length in one, the underscore in the
  // other.
  for (const Case& c : {Case{"abcde", "abcdf", "OPTION_INHERIT_FAILEDMODAL_TEXT1", false},
                        Case{"abcde", "abcde", "OPTION_INHERIT_FAILEDMODAL_TEXT2", false},
                        Case{"abc_def", "abc_def", "OPTION_INHERIT_FAILEDMODAL_TEXT2", true}}) {
    Enter(c.first, c.second);
    driver.Tap("InheritOk");
    driver.WaitFor(ByText(LocalizeManager::Get(c.text)));
    driver.Seconds(0.5f);
    if (c.beside) {
      driver.Tap("Modal_Common_M/Shade");
    } else {
      driver.Tap(ByText(LocalizeManager::Get("OPTION_INHERIT_FAILEDMODAL_BUTTON")));
    }
    driver.Seconds(0.5f);
    EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get(c.text))));
    // Closing the dialog keeps what was typed, so the player can correct it.
    EXPECT_EQ(Field(kFirst)->text(), c.first);
  }
  // Counted after the loop, so it covers all three refusals.
  EXPECT_EQ(server.Count("user/updateTakeoverPassword"), 0);
}

TEST_F(InheritTest, APasswordTypedTwiceIsRegisteredAndShownWithTheCode) {
  OpenTransfer();
  Shot("option_inherit");
  Enter("Lune2030", "Lune2030");
  driver.Tap("InheritOk");
  driver.WaitFor("ModalInheriting/Card/Close");
  driver.Seconds(0.5f);
  Shot("option_inherit_done");
  EXPECT_EQ(server.LastBody<Api::UserUpdateTakeoverPassword>().password, "Lune2030");
  // The code comes from the cached data, so the dialog is checked against what the game holds and
  // not against a fixed text.
  const std::string code = Takeover()->GetCodeByType(TAVRO::Network::TakeoverType::TakeoverCode);
  EXPECT_FALSE(code.empty());
  EXPECT_TRUE(driver.IsVisible(ByText(code)));
  EXPECT_TRUE(driver.IsVisible(ByText("Lune2030")));
  EXPECT_EQ(Takeover()->is_password, 1);
  driver.Tap("ModalInheriting/Card/Close");
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("InheritOk"));
  // Registered: the entries start empty, with a mask in their place.
  driver.Tap("Inherit");
  driver.WaitFor("InheritOk");
  driver.Seconds(1);
  EXPECT_EQ(Field(kFirst)->text(), "");
  // The mask is a placeholder and the text beneath is empty: the registered password is not put
  // back into the entry.
  EXPECT_EQ(Field(kFirst)->placeholder->text, "********");
}

// Over a phone's on-screen keyboard the view rises while a password is typed, and comes back down.
TEST_F(InheritTest, ThePasswordCardRisesOverTheOnScreenKeyboardWhileItIsTyped) {
  OrbisUtil::SoftwareKeyboard::Keyboard keyboard{.height = 900, .visible = true};
  // The reader refers to the local `keyboard`, so assigning to that variable later is how the test
  // lowers the keyboard.
  OrbisUtil::SoftwareKeyboard::SetReader([&keyboard] { return keyboard; });
  OpenTransfer();
  const Ref<Transform> card = GameObject::Find("InheritView")->transform()->Find("Card");
  // Taken with the keyboard already reported as visible but no entry in use, so the rise seen
  // below is brought on by the tap.
  const float restY = card->anchoredPosition.y;
  driver.Tap(kSecond);
  driver.Seconds(0.5f);
  EXPECT_GT(card->anchoredPosition.y, restY);
  Field(kSecond)->DeactivateInputField();
  keyboard = {};
  driver.Seconds(0.5f);
  // Compared exactly: the card must return to its resting place, not merely near it.
  EXPECT_EQ(card->anchoredPosition.y, restY);
  // The earlier reader refers to a local of this test and must be replaced before that local goes
  // out of scope.
  OrbisUtil::SoftwareKeyboard::SetReader([] { return OrbisUtil::SoftwareKeyboard::Keyboard{}; });
}

TEST_F(InheritTest, ARefusedRegistrationOpensNoDialogAndChangesNothing) {
  OpenTransfer();
  const int before = Takeover()->is_password;
  // The entries are valid and equal, so the request does go out and the server is what refuses it.
  server.Fail("user/updateTakeoverPassword", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Enter("Lune2030", "Lune2030");
  driver.Tap("InheritOk");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("ModalInheriting/Card/Close"));
  EXPECT_EQ(Takeover()->is_password, before);
  EXPECT_TRUE(driver.IsVisible("InheritOk"));
}

}  // namespace

namespace {

/// The social account this device signs in with, linked from a player who plays in Japanese.
class LinkTest : public InheritTest {
 protected:
  void OpenInJapanese() {
    // Set before the view opens, because the language decides which link button it shows.
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(TAVRO::Network::LanguageId::Japanese);
    OpenTransfer();
  }
  // An empty string means that no account is linked.
  static std::string Linked() {
    return InheritTest::Takeover()->GetCodeByType(TAVRO::Network::TakeoverType::Twitter);
  }
  // Takes in any request under `user/` since the last forgetting, so an unexpected one would show
  // up too.
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& received : server.received("user/")) names.push_back(received.name);
    return names;
  }
  /// Until the server has seen `count` link requests and the game has their replies.
  void WaitForLinks(int count) {
    // Waiting for the network alone could end between the check and the link, before the second
    // request has left.
    driver.WaitUntil([&] { return server.Count("user/updateTakeoverCode") >= count; }, "the link");
    WaitForNetwork();
  }
};

TEST_F(LinkTest, LinkingAsksWhoseTheAccountIsThenLinksAndUnlinkingSendsAnEmptyCode) {
  OpenInJapanese();
  EXPECT_FALSE(driver.IsVisible("LinkEn"));
  EXPECT_FALSE(driver.IsVisible("LinkOther"));
  driver.Tap("Link");
  // The link goes once the check has come back: it is awaited as the server sees it.
  WaitForLinks(1);
  driver.Seconds(0.5f);
  // The check whether the account belongs to another player must come before the link.
  EXPECT_THAT(Sent(), testing::ElementsAre("user/getTakeoverCodeOther", "user/updateTakeoverCode"));
  const auto link = server.LastBody<Api::UserUpdateTakeoverCode>();
  EXPECT_EQ(link.takeover_type, ToInt(TAVRO::Network::TakeoverType::Twitter));
  EXPECT_FALSE(link.takeover_code.empty());
  EXPECT_EQ(Linked(), link.takeover_code);
  EXPECT_TRUE(driver.IsVisible("Link/Linked"));
  Shot("option_inherit_linked");

  // Without this, the wait for one link below would be met at once by the request already counted.
  server.ForgetReceived();
  driver.Tap("Link");
  // Unlinking asks the player to confirm first, whereas linking a free account went straight
  // through.
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_INHERIT_CANCELMODAL_OK")));
  driver.Seconds(0.5f);
  driver.Tap(ByText(LocalizeManager::Get("OPTION_INHERIT_CANCELMODAL_OK")));
  WaitForLinks(1);
  EXPECT_EQ(server.LastBody<Api::UserUpdateTakeoverCode>().takeover_code, "");
  EXPECT_EQ(Linked(), "");
  EXPECT_FALSE(driver.IsVisible("Link/Linked"));
}

struct LinkFault {
  const char* name;
  const char* operation;
  // Empty for a refusal by status; otherwise the body that the server returns for the operation.
  const char* reply;
  /// How many link requests go out.
  int links;
};

class RefusedLinkTest : public LinkTest, public testing::WithParamInterface<LinkFault> {};

TEST_P(RefusedLinkTest, LinksNothing) {
  OpenInJapanese();
  const std::string reply = GetParam().reply;
  server.Fail(GetParam().operation, reply.empty() ? Fault::Status(TAVRO::Network::AppStatus::Ignore)
                                                  : Fault::Reply(reply));
  driver.Tap("Link");
  // Waits for the operation that fails rather than for a link, since in two of the cases no link
  // is ever sent.
  driver.WaitUntil([&] { return server.Count(GetParam().operation) > 0; }, "the refused request");
  WaitForNetwork();
  driver.Seconds(0.5f);
  // Another player's account: the player is asked, and declines.
  if (driver.IsVisible(ByText(LocalizeManager::Get("OPTION_INHERIT_CONFIRM_CANCEL")))) {
    driver.Tap(ByText(LocalizeManager::Get("OPTION_INHERIT_CONFIRM_CANCEL")));
    driver.Seconds(0.5f);
  }
  // Zero when the check already stops the run, one when the link itself is refused.
  EXPECT_EQ(server.Count("user/updateTakeoverCode"), GetParam().links);
  EXPECT_EQ(Linked(), "");
  EXPECT_FALSE(driver.IsVisible("Link/Linked"));
  // A refusal must also take down the loading view, or it would stay over the settings.
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedLinkTest,
    testing::Values(LinkFault{"TheCheckFails", "user/getTakeoverCodeOther", "", 0},
                    LinkFault{"AnotherPlayersAccount", "user/getTakeoverCodeOther",
                              R"({"api_status":{"api_status":1},"takeover_status":{"status":2}})",
                              0},
                    LinkFault{"TheLinkFails", "user/updateTakeoverCode", "", 1}),
    [](const testing::TestParamInfo<LinkFault>& info) { return info.param.name; });

}  // namespace

namespace {

using TAVRO::Network::TutorialType;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;

// Turns both pages and waits until the dialog has gone, so the caller's next tap reaches the view
// beneath.
void ReadLesson(Driver& driver) {
  driver.WaitFor(ByText("Your transfer code and a password"));
  driver.Seconds(0.5f);
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.WaitFor(ByText("Register a password here"));
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
}

TEST_F(InheritTest, TheFirstVisitShowsTheLessonAndReportsItTheHelpButtonOnlyShowsIt) {
  ReachHome();
  WaitForSilence();
  // Put back to its start before the view is opened, so that this opening counts as the first
  // visit.
  TutorialManager::SetTutorialStep(TutorialType::Takeover, TutorialStep::Start, false);
  driver.Tap("HomeHeader/Counters/Option");
  driver.WaitFor("Inherit");
  driver.Frames(30);
  server.ForgetReceived();
  driver.Tap("Inherit");
  ReadLesson(driver);
  WaitForNetwork();
  EXPECT_TRUE(TutorialManager::IsTutorial(TutorialType::Takeover, TutorialStep::EndIntroTutorial));
  EXPECT_EQ(server.Count("system/stepTutorial"), 1);
  driver.Tap("Card/Help");
  ReadLesson(driver);
  WaitForNetwork();
  // Still one: reading the lesson again through Help sends no second report.
  EXPECT_EQ(server.Count("system/stepTutorial"), 1);
  EXPECT_TRUE(driver.IsTappable("Password1/Field"));
}

}  // namespace
