/*
 * Checks when each network's sign-in answers and with what, by handing it a callback that stores
 * the reply in an Answer. The first network answers some frames later, the platform's at once, and
 * the last is waited for until it answers.
 */
#include <gmock/gmock.h>

#include "data/service/server_setting_manager.h"
#include "platform/identity/social_sign_in.h"
#include "tests/support/game_test.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/modal_web_view.h"

namespace {

using TAVRO::Modal::ModalManager;
using TAVRO::Modal::ModalWebView;
using namespace TAVRO::Util::SNS;
using SignInTest = GameTest;

/// What a sign-in answered, and whether it has answered at all.
struct Answer {
  // No value means no answer yet, while an empty string is an answer without an account. The tests
  // rely on telling the two apart.
  std::optional<std::string> id;
  Action<std::string> Callback() {
    // The callback keeps a pointer to this Answer, which must stay in place until the sign-in has
    // replied.
    return {kNoOwner, [this](std::string answered) { id = std::move(answered); }};
  }
};

TEST_F(SignInTest, TheSecondNetworkAnswersNoAccountOnTheNextFrameAndItsSignOutAlwaysAnswers) {
  Stage();
  Answer login;
  FacebookManager::Login(login.Callback());
  EXPECT_FALSE(login.id) << "not at once";
  driver.Frames(2);
  EXPECT_EQ(login.id, "");
  bool loggedOut = false;
  FacebookManager::Logout({kNoOwner, [&loggedOut] { loggedOut = true; }});
  driver.Frames(2);
  EXPECT_TRUE(loggedOut);
}

// The sign-in page has no address, even where the server's settings name one.
TEST_F(SignInTest, ThePlatformSignInAnswersAtOnceWithoutAPage) {
  Stage();
  TAVRO::Data::ServerSettingManager::Set(*FromJson<TAVRO::Network::Response::ServerSetting>(
      R"({"list":[{"id":29,"text_value":"http://127.0.0.1:1/sign-in"}]})"));
  Answer login;
  SignInWithAppleManager::Login(login.Callback());
  EXPECT_EQ(login.id, "");
  SignInWithAppleManager::OnResult("late");
  EXPECT_EQ(login.id, "") << "one answer to a sign-in";
  driver.Frames(2);
  EXPECT_FALSE(ModalManager::IsOpen<ModalWebView>());
}

TEST_F(SignInTest, APostSignsInFirstWhenNoAccountIsSignedIn) {
  Stage();
  // Signing out first leaves the post no account to use, so it has to sign in on its own.
  TwitterManager::Logout();
  std::optional<bool> posted;
  TwitterManager::PostMessage("Hello", {kNoOwner, [&posted](bool done) { posted = done; }});
  driver.WaitUntil([&posted] { return posted.has_value(); }, "the post");
  EXPECT_TRUE(*posted);
  Answer login;
  TwitterManager::Login(login.Callback());
  driver.WaitUntil([&login] { return login.id.has_value(); }, "the sign-in");
  EXPECT_FALSE(login.id->empty());
}

}  // namespace
