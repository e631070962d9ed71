/*
 * Edits the player's name and introduction through their dialogs and follows each entry from the
 * field to the server and back to the card. OpenProfile first gives the player known values, which
 * later checks compare with. An accepted text passes system/ngWordCheck before it is saved; a
 * refused one must leave the dialog open, the typed text in place and the profile as it was.
 * Failing replies are put into the test server to reach each kind of refusal, and some tests
 * change the user's data directly to show what the dialogs would not let in.
 */
#include "devserver/player/profile.h"

#include <gmock/gmock.h>

#include "data/service/user_manager.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/enums/request.h"
#include "platform/identity/kov_plugin.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Localize::LocalizeManager;
namespace Api = TAVRO::Network::Api;

/// The profile view of the settings, for a player born on 5 March.
class ProfileTest : public HomeTest {
 protected:
  // Sends the name, birthday and introduction before the view opens, so that it is built from
  // them. The tests rely on these values: "Tavi", shown with "March 5", and "Hello".
  void OpenProfile() {
    ReachHome();
    WaitForSilence();
    const auto name = New<Api::UserSetUserName>();
    name->post_data.name = "Tavi";
    name->post_data.birthday = "2000-03-05 00:00:00 +09:00";
    Send(name);
    const auto introduction = New<Api::UserSetUserIntroduction>();
    introduction->post_data.introduction = "Hello";
    Send(introduction);
    driver.Tap("HomeHeader/Counters/Option");
    driver.WaitFor("UserProfile");
    driver.Frames(30);
    driver.Tap("UserProfile");
    driver.Frames(40);
  }
  /// The object at a path whose first name is found anywhere.
  static Ref<GameObject> At(std::string_view path) {
    // For "NameRow/Name" this looks for NameRow anywhere and then for Name below it. A path
    // without a slash is taken whole as the first name. The result is null if either part is
    // missing; TextOf and the field helpers use it unchecked, so their paths must exist.
    const size_t slash = path.find('/');
    const Ref<GameObject> first = GameObject::Find(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    const Ref<Transform> rest = first->transform()->Find(path.substr(slash + 1));
    return rest ? rest->gameObject() : nullptr;
  }
  static std::string TextOf(std::string_view path) { return At(path)->GetComponent<Text>()->text; }
  /// Opens the name dialog and types `text` over its field.
  void TypeName(const std::string& text) {
    driver.Tap("NameRow/NameEdit");
    driver.WaitFor("ModalNameEdit/Card/Field");
    driver.Seconds(0.5f);
    EnterInField("ModalNameEdit/Card/Field", text);
  }
  void EnterInField(const std::string& field, const std::string& text) {
    // Emptied first, so that the typed text stands alone and not beside the old one. The tap then
    // gives the field the focus that Type needs.
    At(field)->GetComponent<InputField>()->SetText("");
    driver.Tap(field);
    driver.Type(text);
  }
  static std::string FieldText(const std::string& field) {
    return At(field)->GetComponent<InputField>()->text();
  }
  static bool FieldEnabled(const std::string& field) {
    return At(field)->GetComponent<InputField>()->interactable;
  }
  // False both for a dialog that does not exist and for one that is hidden, be it by itself or
  // through a parent.
  static bool IsOpen(const char* dialog) {
    const Ref<GameObject> found = At(dialog);
    return found && found->activeInHierarchy();
  }
  // The state after a name was not accepted: the dialog is open, its field can be edited and holds
  // what was typed, no loading view is left, and the card has the old name. It expects "Tavi", so
  // it fits tests that began with OpenProfile.
  void ExpectStillAsking(const std::string& typed) {
    EXPECT_TRUE(IsOpen("ModalNameEdit"));
    EXPECT_TRUE(FieldEnabled("ModalNameEdit/Card/Field"));
    EXPECT_EQ(FieldText("ModalNameEdit/Card/Field"), typed);
    EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
    EXPECT_EQ(TextOf("NameRow/Name"), "Tavi");
  }
};

TEST_F(ProfileTest, TheCardShowsTheNameTheUserIdAndTheBirthday) {
  OpenProfile();
  Shot("option_profile");
  EXPECT_EQ(TextOf("NameRow/Name"), "Tavi");
  EXPECT_EQ(TextOf("BirthdayRow/Birthday"), "March 5");
  EXPECT_EQ(TextOf("IdRow/UserId"), std::to_string(TAVRO::Data::UserManager::GetCurrentUser()->id));
  EXPECT_FALSE(driver.IsVisible(ByText(OrbisUtil::Pf::KovPlugin::AuthCode())))
      << "the code that signs the account in";
  EXPECT_EQ(TextOf("Introduction/Text"), "Hello");
  EXPECT_FALSE(driver.IsVisible("Notebook/Band/Vip"));
}

// A name and an introduction that the server holds with markup in them, as no entry of the game
// would let them be typed, are drawn as the letters they are.
TEST_F(ProfileTest, AServersNameAndIntroductionWithMarkupAreDrawnAsTheirLetters) {
  const std::string name = "<size=300>Big</size><color=#ff0000>Red</color>";
  const std::string introduction = "<size=200>Hi</size>";
  ReachTitle();
  // Writes to the server's own record, past the dialogs' checks; the relaunch then makes the game
  // take it in. OpenProfile is not used here, because it would send its own name and introduction
  // over these.
  OnServer([&](devserver::Call& call) {
    auto& user = call.Get<devserver::Profile>().user;
    user.name = name;
    user.introduction = introduction;
  });
  Relaunch();
  ReachHome();
  WaitForSilence();
  driver.Tap("HomeHeader/Counters/Option");
  driver.WaitFor("UserProfile");
  driver.Frames(30);
  driver.Tap("UserProfile");
  driver.Frames(40);
  for (const auto& [path, typed] :
       {std::pair{"NameRow/Name", name}, std::pair{"Introduction/Text", introduction}}) {
    SCOPED_TRACE(path);
    const Ref<Text> label = At(path)->GetComponent<Text>();
    EXPECT_EQ(label->PlainText(), typed) << "its tags drawn as letters";
  }
  Shot("option_profile_markup_name");
}

TEST_F(ProfileTest, AVipWearingAGlowingFrameHasTheMarkAndTheGlow) {
  ReachHome();
  WaitForSilence();
  const auto user = TAVRO::Data::UserManager::GetCurrentUser();
  // Changes the user held in the game's memory and not the server's, so it has to come after the
  // home is reached and before the profile is opened.
  user->is_vip = 1;
  user->set_frame_collection_id = 110004;
  driver.Tap("HomeHeader/Counters/Option");
  driver.WaitFor("UserProfile");
  driver.Frames(30);
  driver.Tap("UserProfile");
  // The frame's picture comes from the content server, in its own time.
  driver.WaitFor("Avatar/Frame");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("Notebook/Band/Vip"));
  EXPECT_TRUE(driver.IsVisible("Avatar/RareEffect"));
  Shot("option_profile_vip");
}

TEST_F(ProfileTest, ANameIsCheckedThenSavedAndShown) {
  OpenProfile();
  server.ForgetReceived();
  TypeName("Mira");
  driver.Seconds(0.3f);
  Shot("option_name_edit");
  driver.Tap("ModalNameEdit/Card/Ok");
  WaitForNetwork();
  driver.Seconds(1);
  const auto check = server.LastBody<Api::SystemNgWordCheck>();
  EXPECT_EQ(check.word, "Mira");
  EXPECT_EQ(check.is_address_check, 0);
  EXPECT_EQ(server.LastBody<Api::UserSetUserName>().name, "Mira");
  const auto received = server.received();
  // The last two requests must be the word check and then the save. The size is unsigned, so with
  // fewer than two entries size() - 2 would wrap round to a huge index.
  ASSERT_GE(received.size(), 2u);
  EXPECT_EQ(received[received.size() - 2].name, "system/ngWordCheck");
  EXPECT_EQ(received.back().name, "user/setUserName");
  EXPECT_EQ(TextOf("NameRow/Name"), "Mira");
  EXPECT_FALSE(IsOpen("ModalNameEdit"));
  // The name is also updated in the user that the rest of the game reads, not just on the card.
  EXPECT_EQ(TAVRO::Data::UserManager::GetCurrentUser()->name, "Mira");
}

TEST_F(ProfileTest, TheFieldRefusesAnEleventhCharacterAndEmojiAndAngleBracketsAskNothing) {
  OpenProfile();
  server.ForgetReceived();
  // Eleven letters and an emoji, which is one character of four UTF-8 bytes. The field keeps the
  // first ten letters, a to j.
  TypeName("abcdefghijk\xF0\x9F\x98\x80");
  EXPECT_EQ(FieldText("ModalNameEdit/Card/Field"), "abcdefghij");
  EnterInField("ModalNameEdit/Card/Field", "a<b");
  driver.Tap("ModalNameEdit/Card/Ok");
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_NGWORD_TEXT")));
  // The angle bracket is refused on the device, before any request is made.
  EXPECT_EQ(server.Count("system/ngWordCheck"), 0);
  // The refusal closes on its button and on a tap beside it alike.
  driver.Tap(ByText(LocalizeManager::Get("MODAL_NGWORD_BUTTON")));
  driver.Seconds(0.5f);
  ExpectStillAsking("a<b");
  // Brings the same refusal up a second time, now to close it by its shade.
  driver.Tap("ModalNameEdit/Card/Ok");
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_NGWORD_TEXT")));
  driver.Tap("Modal_Common_S/Shade");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("MODAL_NGWORD_TEXT"))));
  ExpectStillAsking("a<b");
  // Cancel, then the back key: nothing is sent.
  driver.Tap("ModalNameEdit/Card/Cancel");
  driver.Seconds(1);
  EXPECT_FALSE(IsOpen("ModalNameEdit"));
  TypeName("Lune");
  driver.Back();
  driver.Seconds(1);
  EXPECT_FALSE(IsOpen("ModalNameEdit"));
  EXPECT_EQ(server.Count("user/"), 0);
  EXPECT_EQ(server.Count("system/"), 0);
  EXPECT_EQ(TextOf("NameRow/Name"), "Tavi");
}

// One way for a name change to fail: the request that goes wrong, how the server answers it, and
// whether the player sees a message.
struct Refusal {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* operation;
  // A function, so that the fault is made when the test runs and not when the cases are listed.
  std::function<Fault()> fault;
  /// The words themselves were refused, or the answer held no verdict: the player is told.
  bool toldOfTheWords;
};

class RefusedNameTest : public ProfileTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedNameTest, LeavesTheDialogOpenWithTheTextAndTheProfileUnchanged) {
  OpenProfile();
  // Set after OpenProfile, which itself sends user/setUserName and needs that request to succeed.
  server.Fail(GetParam().operation, GetParam().fault());
  TypeName("Mira");
  driver.Tap("ModalNameEdit/Card/Ok");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_EQ(driver.IsVisible(ByText(LocalizeManager::Get("MODAL_NGWORD_TEXT"))),
            GetParam().toldOfTheWords);
  // Cases without a message have nothing to close. Where there is one, it must go before the
  // dialog beneath can be checked.
  if (driver.IsTappable(ByText(LocalizeManager::Get("MODAL_NGWORD_BUTTON"))))
    driver.Tap(ByText(LocalizeManager::Get("MODAL_NGWORD_BUTTON")));
  driver.Seconds(0.5f);
  ExpectStillAsking("Mira");
  EXPECT_EQ(TAVRO::Data::UserManager::GetCurrentUser()->name, "Tavi");
}

// An error status on either request stays silent. A good status is told to the player if is_ok is
// 0, and also if ng_check is missing altogether: no verdict counts as a refusal. In the last case
// the check passes and the save fails, so a name the words allow must still not reach the card.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedNameTest,
    testing::Values(
        Refusal{"TheCheckFails", "system/ngWordCheck",
                [] { return Fault::Status(TAVRO::Network::AppStatus::Ignore); }, false},
        Refusal{"TheCheckSaysNothing", "system/ngWordCheck",
                [] { return Fault::Reply(R"({"api_status":{"api_status":1}})"); }, true},
        Refusal{"TheCheckSaysNo", "system/ngWordCheck",
                [] {
                  return Fault::Reply(R"({"api_status":{"api_status":1},"ng_check":{"is_ok":0}})");
                },
                true},
        Refusal{"TheSaveFails", "user/setUserName",
                [] { return Fault::Status(TAVRO::Network::AppStatus::Ignore); }, false}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(ProfileTest, TheIntroductionCountsItsCharactersAndChecksForAddresses) {
  OpenProfile();
  server.ForgetReceived();
  driver.Tap("Introduction/IntroEdit");
  driver.WaitFor("ModalIntroductionEdit/Card/Field");
  driver.Seconds(0.5f);
  // The counter starts from the text already there: the five letters of "Hello" out of 24.
  EXPECT_EQ(TextOf("ModalIntroductionEdit/Card/Count"), "5/24");
  EnterInField("ModalIntroductionEdit/Card/Field", "I like long walks at the harbour");
  // The sentence has 32 characters. The field keeps 24, which end exactly after "the", and drops
  // the last 8, the space and "harbour".
  EXPECT_EQ(FieldText("ModalIntroductionEdit/Card/Field"), "I like long walks at the");
  EXPECT_EQ(TextOf("ModalIntroductionEdit/Card/Count"), "24/24");
  Shot("option_introduction_edit");
  driver.Tap("ModalIntroductionEdit/Card/Ok");
  WaitForNetwork();
  driver.Seconds(1);
  // The introduction asks for the address check as well, where the name sends 0 for it.
  EXPECT_EQ(server.LastBody<Api::SystemNgWordCheck>().is_address_check, 1);
  EXPECT_EQ(server.LastBody<Api::UserSetUserIntroduction>().introduction,
            "I like long walks at the");
  EXPECT_EQ(TextOf("Introduction/Text"), "I like long walks at the");
}

}  // namespace
