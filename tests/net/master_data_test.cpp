/*
 * Checks where the master data comes from at a start: the content server, the game server after
 * it, or the files kept from an earlier run. A typical test loads once to fill the files, starts
 * again, spoils or relabels a file, and loads once more. The server's list of received requests
 * then tells whether the file was used, as a load from disk sends nothing. The tables and the
 * loader's version are static state, so `StartAgain` relaunches the client between loads.
 */
#include "core/crypt/md5.h"
#include "data/save/save_data.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/response_cache.h"
#include "net/server_config.h"
#include "tests/net/net_test.h"

namespace TAVRO::Network {
namespace {

using Data::MetaDataManager;

class MasterDataTest : public NetTest {
 protected:
  void Load() { Run(MetaDataManager::Load(false, "")); }

  /// The master data on disk; "m" or "v".
  Path CacheFile(std::string_view name) const {
    // "m" holds the tables, and "v" their label: the language's name, a line break and the
    // version.
    return dataDir() / Crypt::MD5::Hash("metadata") / name;
  }
  static bool HasTables() { return !ResponseCache::Tables().master_quest.list.empty(); }

  /// A version that the server's fixed-width ones sort before.
  static std::string LaterVersion() {
    // Adds one and pads with zeros to ten digits, so "0000000041" gives "0000000042". The server's
    // version must be a number, since the parsed value is used unchecked.
    return fmt::format("{:010}", *ParseInt(ServerConfig::Version()) + 1);
  }

  /// Starts again on the same data folder and server, logged in, before the master data.
  void StartAgain() {
    Relaunch();
    // The player's language is the one setting that a relaunch must keep here.
    Data::SaveData::Instance().userData.SetLanguageId(LanguageId::English);
    StartSession();
    // Drops the requests of the session's start, so that the tests' lists and counts begin with
    // the load.
    server.ForgetReceived();
  }
};

TEST_F(MasterDataTest, TheFirstStartDownloadsFromTheContentServerAndTheNextReadsTheFile) {
  StartSession();
  server.ForgetReceived();
  const std::string version = ServerConfig::Version();
  ASSERT_EQ(version.size(), 10);
  Load();
  EXPECT_THAT(server.Names(), ElementsAre("cdn/getData"));
  EXPECT_EQ(server.received("cdn/getData").at(0).query, "?language_id=2&_v=" + version);
  EXPECT_TRUE(HasTables());
  EXPECT_EQ(MetaDataManager::CdnVersion(), version);

  StartAgain();
  // Read only after the restart, because the save may still be under way when `Load` returns, and
  // the client's end waits for it.
  EXPECT_EQ(ReadFile(CacheFile("v")), "English\n" + version);
  Load();
  EXPECT_THAT(server.Names(), IsEmpty());
  EXPECT_TRUE(HasTables());
  // Nothing was downloaded this time, so the version can only come from the label.
  EXPECT_EQ(MetaDataManager::CdnVersion(), version);
}

TEST_F(MasterDataTest, AFailedContentServerIsFollowedByTheGameServerWithoutADialog) {
  StartSession();
  server.ForgetReceived();
  server.Fail("cdn/getData", Fault::Http500());
  Load();
  EXPECT_THAT(server.Names(), ElementsAre("cdn/getData", "meta/getData"));
  EXPECT_FALSE(IsDialogShown("NETWORK_00017"));
  EXPECT_TRUE(HasTables());
  // What came from the game server is kept as well.
  StartAgain();
  Load();
  EXPECT_THAT(server.Names(), IsEmpty());
  TakeErrors();
}

TEST_F(MasterDataTest, TablesFromEitherServerOrTheFileAreMadeReadyAlike) {
  const std::string reply =
      R"({"api_status":{"api_status":1},"master_ll":{"list":[{"ll":3},{"ll":1},{"ll":2}]}})";
  const auto levels = [] {
    std::vector<int> levels;
    for (const auto& row : ResponseCache::Tables().master_ll.list) levels.push_back(row->ll);
    return levels;
  };
  StartSession();
  // The rows arrive as 3, 1, 2 and must be in ascending order once loaded. The second half asks
  // the same of the tables read from the file.
  server.Fail("cdn/getData", Fault::Reply(reply));
  Load();
  EXPECT_THAT(levels(), ElementsAre(1, 2, 3));

  StartAgain();
  Load();
  EXPECT_THAT(server.Names(), IsEmpty());
  EXPECT_THAT(levels(), ElementsAre(1, 2, 3));
}

TEST_F(MasterDataTest, TheGameServerIsAskedAgainUntilItAnswers) {
  StartSession();
  server.Fail("cdn/getData", Fault::Http500());
  // A refusal ends the request at once, and the loader asks again.
  server.Fail("meta/getData", Fault::Status(AppStatus::Ignore), 2);
  // Started without waiting for its end; the test waits for the tables themselves.
  const Coroutine load = Start(MetaDataManager::Load(false, ""));
  driver.WaitUntil([&] { return HasTables(); }, "the tables");
  // Two refusals and then the answer.
  EXPECT_EQ(server.Count("meta/getData"), 3);
  TakeErrors();
}

TEST_F(MasterDataTest, ADamagedFileIsDownloadedAgain) {
  StartSession();
  Load();
  for (const std::string_view damage :
       std::vector<std::string_view>{"", "not a reply", "\x01\x02\x03\x04\x05\x06\x07\x08"}) {
    StartAgain();
    // The label stays valid, so only the contents of "m" can show the damage. Each round's
    // download writes a good file again for the next round to spoil.
    WriteFile(CacheFile("m"), damage);
    Load();
    // Names the failing case by its size, 0, 11 or 8 bytes, since the last one is not printable.
    EXPECT_THAT(server.Names(), ElementsAre("cdn/getData")) << damage.size();
    EXPECT_TRUE(HasTables());
  }
  TakeErrors();
}

TEST_F(MasterDataTest, ASaveThatFailsPartWayNeverLeavesALabelOnTheWrongFile) {
  StartSession();
  Load();
  for (const std::string_view failing : {"m", "v"}) {
    StartAgain();
    WriteFile(CacheFile("v"), "English\n0000000001");  // Stale, so this start downloads.
    // Makes the write of just one of the two files fail, each in its turn.
    SetWriteFault([failing](const Path& file) { return file.filename() == failing; });
    Load();
    // A failed save must not cost this run the tables it has downloaded.
    EXPECT_TRUE(HasTables()) << failing;

    StartAgain();  // The end of the client waits for its save.
    // Lifted only after the restart; any earlier, and a save still under way could succeed.
    SetWriteFault(nullptr);
    Load();
    // Whichever write failed, the label must not vouch for the tables beside it, so this start has
    // to download again.
    EXPECT_THAT(server.Names(), ElementsAre("cdn/getData")) << failing;
    EXPECT_TRUE(HasTables());
  }
  TakeErrors();
}

TEST_F(MasterDataTest, AnotherLanguageOrAVersionWithoutItsFileIsDownloaded) {
  StartSession();
  Load();
  const std::string version = ServerConfig::Version();
  // In turn: another language, no version, an older version, and a text that is no label. The
  // tables in "m" are sound each time, but can't be used without a matching label.
  for (const std::string& label :
       std::vector<std::string>{"Japanese\n" + version, "English", "English\n0000000001", "??"}) {
    StartAgain();
    WriteFile(CacheFile("v"), label);
    Load();
    EXPECT_EQ(server.Count("cdn/getData"), 1) << label;
  }
  StartAgain();
  std::filesystem::remove(CacheFile("v"));
  Load();
  EXPECT_EQ(server.Count("cdn/getData"), 1);
}

TEST_F(MasterDataTest, TheLabelIsReadOnceARunAndAgainAfterTheRootResets) {
  StartSession();
  Load();
  const std::string version = ServerConfig::Version();
  StartAgain();
  Load();
  // Changes the label behind the running client's back. The load after it still sends nothing, so
  // the label wasn't read again.
  WriteFile(CacheFile("v"), "Japanese\n" + version);
  Load();
  EXPECT_THAT(server.Names(), IsEmpty());

  // Forgets the label held in memory; the next load reads the file, finds the other language and
  // downloads.
  MetaDataManager::Reset();
  Load();
  EXPECT_THAT(server.Names(), ElementsAre("cdn/getData"));
}

TEST_F(MasterDataTest, AMismatchWithALaterVersionReloadsBeforeTheCallerResumes) {
  LogIn();
  const std::string later = LaterVersion();
  server.Fail("user/getConfig",
              Fault::Reply(fmt::format(R"({{"api_status":{{"api_status":-8}},"cdn_version":"{}"}})",
                                       later)));
  const auto request = New<Api::UserGetConfig>();
  std::string versionSeen;
  // Runs as the request finishes. By then the reload must be over, with the new version in place
  // after exactly one download; a caller resumed earlier would work with the old tables.
  request->OnRequestFinish = {kNoOwner, [&](Ref<Api::Base>) {
                                versionSeen = MetaDataManager::CdnVersion();
                                EXPECT_FALSE(MetaDataManager::IsLoadNow());
                                EXPECT_EQ(server.Count("cdn/getData"), 1);
                              }};
  Send(request);
  // The mismatch stays hidden from the caller, whose request ends as a success.
  EXPECT_EQ(request->Status, Status::Success);
  EXPECT_EQ(versionSeen, later);
  EXPECT_EQ(server.received("cdn/getData").at(0).query, "?language_id=2&_v=" + later);
}

TEST_F(MasterDataTest, AMismatchWithTheSameOrAnEarlierVersionLoadsNothing) {
  LogIn();
  for (const std::string& version : {ServerConfig::Version(), std::string("0000000001")}) {
    server.Fail("user/getConfig",
                Fault::Reply(fmt::format(
                    R"({{"api_status":{{"api_status":-8}},"cdn_version":"{}"}})", version)));
    EXPECT_EQ(Send<Api::UserGetConfig>()->Status, Status::Success);
  }
  EXPECT_EQ(server.Count("cdn/"), 0);
}

TEST_F(MasterDataTest, AMismatchOnTheMasterDataItselfDoesNotWaitForItself) {
  StartSession();
  // Sends the load on to the game server, whose answer then reports the mismatch.
  server.Fail("cdn/getData", Fault::Http500());
  server.Fail("meta/getData",
              Fault::Reply(fmt::format(R"({{"api_status":{{"api_status":-8}},"cdn_version":"{}"}})",
                                       LaterVersion())));
  // If the mismatch made this load wait for a reload, it would be waiting for itself and never
  // return.
  Load();
  EXPECT_FALSE(MetaDataManager::IsLoadNow());
  EXPECT_EQ(server.Count("meta/getData"), 1);
  TakeErrors();
}

TEST(ServerVersion, DigitsCompareAsNumbersAndOtherTextsAsText) {
  struct Case {
    std::string_view version, than;
    bool isOlder;
  };
  // "9" is older than "10" as a number, though not as text, and "0010" equals "10". A dot makes
  // both sides text: "1.9" is not older than "1.10", because '9' sorts after '1'. An empty version
  // is older than "1".
  for (const Case& c : {Case{"9", "10", true}, Case{"10", "9", false}, Case{"0010", "10", false},
                        Case{"", "1", true}, Case{"1", "1", false}, Case{"1.9", "1.10", false},
                        Case{"a", "b", true}}) {
    EXPECT_EQ(ServerConfig::IsOlderVersion(c.version, c.than), c.isOlder)
        << c.version << " " << c.than;
  }
}

}  // namespace
}  // namespace TAVRO::Network
