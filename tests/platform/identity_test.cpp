/*
 * Checks how the identity file is enciphered, carried over from its older form, reported when
 * unusable and set aside on request. Tests write or spoil the file directly, then use Relaunch or
 * Reopen to make the plugin read it again before asking for its values.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/crypt/triple_des.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "platform/identity/kov_plugin.h"
#include "tests/support/engine_test.h"

namespace {

using OrbisUtil::Pf::IdentityProblem;
using OrbisUtil::Pf::KovPlugin;

class IdentityTest : public EngineTest {
 protected:
  static Path File() { return KovPlugin::IdentityPath(); }
  static std::string ShippedPassphrase() { return Settings::Get("save_passphrase"); }
  /// The device folder's files, by name.
  static std::vector<std::string> Stored() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no fixed order, so the names are sorted to make two listings
    // comparable.
    std::ranges::sort(names);
    return names;
  }
};

TEST_F(IdentityTest, ACopyOfTheFileAloneCannotBeReadWithTheShippedPassphrase) {
  // Under this mask a new file would normally be readable by everyone, so the owner-only
  // permissions checked below have to come from the plugin itself.
  umask(022);
  ASSERT_EQ(KovPlugin::SetAuthCode("AUTH"), 0);
  const std::string stored = ReadFile(File()).value();
  std::string text;
  // Deciphering with the wrong key may throw or give meaningless bytes. Both are accepted, and
  // after a throw the text stays empty.
  try {
    text = Crypt::TripleDES::Decrypt(ShippedPassphrase(), stored);
  } catch (const Crypt::CipherError&) {
  }
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("AUTH")));
  EXPECT_EQ(std::filesystem::status(File().parent_path() / "install_secret").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Relaunch();
  EXPECT_EQ(KovPlugin::AuthCode(), "AUTH");
}

TEST_F(IdentityTest, AFileFromBeforeTheInstallSecretIsReadAndWrittenAgainWithIt) {
  const std::string older =
      Crypt::TripleDES::Encrypt(ShippedPassphrase(), R"({"termId":"TERM","authCode":"AUTH"})");
  WriteFile(File(), older);
  Relaunch();
  EXPECT_EQ(KovPlugin::AuthCode(), "AUTH");
  EXPECT_EQ(KovPlugin::TermId(), "TERM");
  // Reading the older form must already have rewritten the file. The relaunch that follows then
  // proves that the new form can be read too.
  EXPECT_NE(ReadFile(File()), older);
  Relaunch();
  EXPECT_EQ(KovPlugin::AuthCode(), "AUTH");
}

TEST_F(IdentityTest, AnUnusableFileIsReportedAndLeftWhereItIs) {
  ASSERT_EQ(KovPlugin::SetAuthCode("AUTH"), 0);
  const std::string good = ReadFile(File()).value();
  struct Case {
    const char* name;
    std::function<void()> spoil;
    IdentityProblem problem;
  };
  const Case cases[] = {
      {"emptied", [] { WriteFile(File(), ""); }, IdentityProblem::Damaged},
      {"cut in half", [&] { WriteFile(File(), good.substr(0, good.size() / 2)); },
       IdentityProblem::Damaged},
      {"a byte flipped",
       [&] {
         std::string flipped = good;
         // One bit changes and the length stays the same, so the damage has to be noticed from the
         // contents.
         flipped[3] ^= 0x40;
         WriteFile(File(), flipped);
       },
       IdentityProblem::Damaged},
      {"random bytes", [] { WriteFile(File(), std::string(64, '\x9c')); },
       IdentityProblem::Damaged},
      {"a folder",
       [] {
         std::filesystem::remove(File());
         std::filesystem::create_directory(File());
       },
       IdentityProblem::NotAFile},
      {"unreadable",
       [] { SetReadFault([stored = File()](const Path& file) { return file == stored; }); },
       IdentityProblem::Unreadable},
  };
  // The unreadable case comes last because its read fault stays set until it is cleared after the
  // loop.
  for (const Case& c : cases) {
    // One case leaves a folder at this path, which has to go before the good file can be written
    // there again.
    std::filesystem::remove_all(File());
    WriteFile(File(), good);
    Relaunch();
    c.spoil();
    // Listed after the spoiling, so a difference can only come from what the plugin does while
    // reopening and answering.
    const auto before = Stored();
    KovPlugin::Reopen();
    EXPECT_EQ(KovPlugin::Problem(), c.problem) << c.name;
    EXPECT_EQ(KovPlugin::AuthCode(), "") << c.name;
    EXPECT_EQ(Stored(), before) << c.name << ": nothing is renamed or made";
  }

  // The fault blocked only the reading. The good file is still on disk, so reopening brings the
  // code back.
  SetReadFault(nullptr);
  KovPlugin::Reopen();
  EXPECT_EQ(KovPlugin::Problem(), IdentityProblem::None) << "mended by hand, then read again";
  EXPECT_EQ(KovPlugin::AuthCode(), "AUTH");
}

TEST_F(IdentityTest, SettingADamagedFileAsideKeepsItAndStartsWithNone) {
  WriteFile(File(), "not enciphered");
  Relaunch();
  KovPlugin::SetAside();
  EXPECT_EQ(KovPlugin::Problem(), IdentityProblem::None);
  const auto names = Stored();
  // Just the renamed file remains: setting aside writes neither a new identity nor an install
  // secret. The check also guards names[0] below.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_THAT(names[0], ::testing::MatchesRegex(R"(identity0\.kept-[0-9]{8}-[0-9]{6})"));
  EXPECT_EQ(ReadFile(File().parent_path() / names[0]), "not enciphered");
}

}  // namespace
