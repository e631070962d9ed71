#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "devserver/storage/accounts.h"
#include "engine/base/files.h"
#include "net/network_manager.h"
#include "platform/identity/kov_plugin.h"
#include "tests/support/game_test.h"

namespace {

using OrbisUtil::Pf::KovPlugin;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::NetworkManager;

/// A returning player whose sign-in on this device went wrong between two starts.
class SignInTest : public GameTest {
 protected:
  /// Plays once, so that the device has an account, and ends the game.
  void PlayOnce() {
    ReachTitle();
    firstPlayer = NetworkManager::PlayerId();
    Relaunch();
  }
  /// The text of `key` up to its first placeholder, which a dialog shows whole.
  static std::string Lead(const char* key) {
    const std::string text = LocalizeManager::Get(key);
    return text.substr(0, text.find('{'));
  }
  void WaitForDialog(const char* key) {
    KovPlugin::Reopen();  // As a start of the program reads it.
    Launch(SampleAccount::Veteran());
    driver.WaitFor(ByText(Lead(key)));
    driver.Seconds(0.5f);
  }
  static Path IdentityPath() { return KovPlugin::IdentityPath(); }
  /// The files kept beside the identity under a dated name.
  static int KeptCopies() {
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(IdentityPath().parent_path())) {
      kept += entry.path().filename().string().starts_with("identity0.kept-");
    }
    return kept;
  }

  int firstPlayer = 0;
};

TEST_F(SignInTest, ADamagedSignInAsksFirstAndATransferCodeOpensItsEntry) {
  PlayOnce();
  WriteFile(IdentityPath(), "scrambled by a failing disk");
  server.ForgetReceived();
  WaitForDialog("TITLE_IDENTITY_DAMAGED_TEXT");
  Shot("sign_in_damaged");
  EXPECT_EQ(server.Count("user/"), 0) << "nothing is made before the player chooses";
  EXPECT_TRUE(driver.IsTappable(ByText(LocalizeManager::Get("TITLE_IDENTITY_NEW_GAME_BUTTON"))));
  driver.Tap(ByText(LocalizeManager::Get("TITLE_IDENTITY_TRANSFER_BUTTON")));
  driver.WaitFor("Modal_Code/IdField");
  EXPECT_EQ(KeptCopies(), 1);
  EXPECT_NE(NetworkManager::PlayerId(), firstPlayer);
}

TEST_F(SignInTest, AnAccountTheServerLostIsToldAndANewGameIsTheChoice) {
  PlayOnce();
  server.game().Edit(firstPlayer,
                     [&](devserver::Call& call) { call.accounts.Delete(firstPlayer); });
  server.ForgetReceived();
  WaitForDialog("TITLE_ACCOUNT_UNKNOWN_TEXT");
  Shot("sign_in_unknown_account");
  EXPECT_EQ(server.Count("user/login"), 0);
  driver.Tap(ByText(LocalizeManager::Get("TITLE_IDENTITY_NEW_GAME_BUTTON")));
  WaitForTitle();
  EXPECT_NE(NetworkManager::PlayerId(), 0);
  EXPECT_EQ(KeptCopies(), 1);
}

struct MendableCase {
  const char* name;
  std::function<void()> spoil;
  std::function<void()> mend;
  const char* textKey;
  bool keepsAccount;
};

class SignInMendableTest : public SignInTest, public ::testing::WithParamInterface<MendableCase> {};

TEST_P(SignInMendableTest, SaysWhatIsWrongAndWhereAndTriesAgainWhenAsked) {
  const MendableCase& c = GetParam();
  PlayOnce();
  c.spoil();
  WaitForDialog(c.textKey);
  EXPECT_TRUE(driver.IsVisible(ByText(IdentityPath().parent_path().string())));
  Shot(fmt::format("sign_in_{}", c.name));
  c.mend();
  driver.Tap(ByText(LocalizeManager::Get("TITLE_IDENTITY_RETRY_BUTTON")));
  WaitForTitle();
  EXPECT_EQ(NetworkManager::PlayerId() == firstPlayer, c.keepsAccount);
  EXPECT_EQ(KeptCopies(), 0);
}

Path IdentityPath() { return KovPlugin::IdentityPath(); }

INSTANTIATE_TEST_SUITE_P(
    Problems, SignInMendableTest,
    ::testing::Values(MendableCase{"unreadable",
                                   [] {
                                     SetReadFault([stored = IdentityPath()](const Path& file) {
                                       return file == stored;
                                     });
                                   },
                                   [] { SetReadFault(nullptr); }, "TITLE_IDENTITY_UNREADABLE_TEXT",
                                   true},
                      MendableCase{"folder",
                                   [] {
                                     std::filesystem::remove(IdentityPath());
                                     std::filesystem::create_directories(IdentityPath() / "photos");
                                   },
                                   [] { std::filesystem::remove_all(IdentityPath()); },
                                   "TITLE_IDENTITY_NOTAFILE_TEXT", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A device folder that cannot be read hides whether an account is kept there, even where no file
// of it can be seen: the title says so and where, and signs in only once it can look.
TEST_F(SignInTest, AnUnreadableDeviceFolderIsToldWithItsPathAndMakesNoNewSignIn) {
  const Path folder = IdentityPath().parent_path();
  SetReadFault([folder](const Path& file) { return file.parent_path() == folder; });
  WaitForDialog("TITLE_IDENTITY_UNREADABLE_TEXT");
  EXPECT_TRUE(driver.IsVisible(ByText(folder.string())));
  EXPECT_EQ(server.Count("user/"), 0) << "no new sign-in is tried";
  SetReadFault(nullptr);
  driver.Tap(ByText(LocalizeManager::Get("TITLE_IDENTITY_RETRY_BUTTON")));
  WaitForTitle();
  EXPECT_NE(NetworkManager::PlayerId(), 0);
}

// A sign-in that cannot be kept is said so, and the retry starts the game again from its root.
TEST_F(SignInTest, ASignInThatCannotBeKeptIsToldAndRetriedFromTheStart) {
  SetWriteFault([stored = IdentityPath()](const Path& file) { return file == stored; });
  WaitForDialog("TITLE_AUTHCODE_SAVE_FAILED_TEXT");
  Shot("sign_in_not_kept");
  SetWriteFault(nullptr);
  driver.Tap(ByText(LocalizeManager::Get("TITLE_AUTHCODE_SAVE_FAILED_BUTTON")));
  driver.WaitUntil([] { return NetworkManager::PlayerId() != 0; }, "the sign-in after the restart");
  WaitForTitle();
}

}  // namespace
