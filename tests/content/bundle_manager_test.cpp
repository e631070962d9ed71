/*
 * Runs the asset bundle manager against a test server that can stall, cut or replace its replies,
 * and follows a bundle from the manifest through download, cache file and hash sidecar to the
 * opened bundle. Loads return operations that move on only as frames are run, and the error each
 * one ends with is the main thing checked. The manager's state is static, so its manifest, open
 * bundles and cache carry over from step to step within a test, which is why many steps unload or
 * empty something first. Bundle names and the sidecar comparison are tested without the manager.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "content/bundles/utility.h"
#include "engine/audio/audio_clip.h"
#include "net/network_manager.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "tests/content/content_test.h"

namespace AssetBundles {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// More bundles than may download at once, so that with a limit of three, two have to wait their
// turn.
const std::vector<std::string> kFiveBundles = {"sound/bgm/bgm001", "sound/bgm/bgm002",
                                               "sound/bgm/bgm003", "sound/bgm/bgm004",
                                               "sound/bgm/bgm005"};

class BundleManagerTest : public ContentTest {
 protected:
  // The manifest has to be there before the test body runs, since a load without one ends in
  // ManifestNotFound.
  BundleManagerTest() { DownloadManifest(); }

  // Starts every load before any frame runs, so that they compete for the download places
  // together.
  std::vector<Ref<Operation>> LoadAll(const std::vector<std::string>& bundles) {
    std::vector<Ref<Operation>> operations;
    for (const std::string& bundle : bundles) operations.push_back(Manager::LoadAsset(bundle, ""));
    return operations;
  }

  // Checks before each frame, so operations that are already over cost no frame. On a timeout FAIL
  // leaves only this helper: the failure is recorded, but the calling test goes on with its next
  // line.
  void RunUntilOver(const std::vector<Ref<Operation>>& operations, int frames = 600) {
    for (int frame = 0; frame < frames; ++frame) {
      if (std::ranges::none_of(operations, [](const auto& op) { return op->KeepWaiting(); }))
        return;
      host.RunFrame();
    }
    FAIL() << "the loads did not end";
  }

  // Compares the cache file with the hash in the manifest held now, so the answer can change with
  // a new manifest as well as with the file. A manifest must be loaded.
  static bool IsCurrent(const std::string& bundle) {
    return !WWW::IsNeedDownload(CacheFile(bundle), Manager::Manifest()->GetAssetBundleHash(bundle));
  }
};

TEST_F(BundleManagerTest, FiveBundlesDownloadThreeAtATimeAndARelaunchFetchesNone) {
  // The stall holds for every request, so no download can end and free its place while the limit
  // is being measured.
  server.Fail("Android/sound/", Fault::Stall(), TestServer::kAlways);
  const auto operations = LoadAll(kFiveBundles);
  // The requests reach the server on their own threads; once three have, no fourth may follow.
  driver.WaitUntil([&] { return server.Count("Android/sound/") >= Manager::kDownloadCountMax; },
                   "three downloads to reach the server");
  // The wait above also ends when the count overshoots; the exact comparison after these ten
  // frames is what catches a fourth request.
  for (int frame = 0; frame < 10; ++frame) host.RunFrame();
  EXPECT_EQ(server.Count("Android/sound/"), Manager::kDownloadCountMax);
  server.Recover();
  RunUntilOver(operations);
  for (const auto& operation : operations) EXPECT_EQ(operation->Error(), AssetBundleError::None);
  EXPECT_THAT(Fetched(), UnorderedElementsAreArray(kFiveBundles));
  for (const std::string& bundle : kFiveBundles) EXPECT_TRUE(Manager::GetLoadedAssetbundle(bundle));

  Relaunch();
  // The asset address is set again after the relaunch, before the manifest is fetched from it.
  TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
  DownloadManifest();
  RunUntilOver(LoadAll(kFiveBundles));
  EXPECT_THAT(Fetched(), IsEmpty());
  for (const std::string& bundle : kFiveBundles) EXPECT_TRUE(Manager::GetLoadedAssetbundle(bundle));
}

TEST_F(BundleManagerTest, OneChangedHashRefetchesOnlyThatBundle) {
  RunUntilOver(LoadAll(kFiveBundles));
  // The bundles are closed so that the second round has to go back to the cache files and their
  // hashes.
  Manager::UnloadAssetAll(true);
  ChangeBundle("sound/bgm/bgm003");
  DownloadManifest();
  // Reading the list of fetched bundles also empties it. Without this call the first round's five
  // downloads would be counted in the check below.
  Fetched();
  RunUntilOver(LoadAll(kFiveBundles));
  EXPECT_THAT(Fetched(), ElementsAre("sound/bgm/bgm003"));
  EXPECT_TRUE(IsCurrent("sound/bgm/bgm003"));
}

TEST_F(BundleManagerTest, ACacheClearKeepsTheTexts) {
  RunUntilOver(LoadAll({"localize/localize", "sound/se/menu053"}));
  Run(Manager::DeleteCache(std::vector<std::string>{"localize/*"}));
  EXPECT_TRUE(std::filesystem::exists(CacheFile("localize/localize")));
  EXPECT_TRUE(std::filesystem::exists(WWW::SidecarOf(CacheFile("localize/localize"))));
  EXPECT_FALSE(std::filesystem::exists(CacheFile("sound/se/menu053")));
  EXPECT_FALSE(std::filesystem::exists(WWW::SidecarOf(CacheFile("sound/se/menu053"))));
}

TEST_F(BundleManagerTest, AnAssetComesOutOfItsBundle) {
  const Ref<Operation> operation = Manager::LoadAsset<AudioClip>("sound/se/menu057", "menu057");
  RunUntilOver({operation});
  ASSERT_EQ(operation->Error(), AssetBundleError::None);
  ASSERT_TRUE(operation->GetAsset<AudioClip>());
  EXPECT_GT(operation->GetAsset<AudioClip>()->length(), 0);
}

// Whatever goes wrong on the way, no file is marked current, and the next try mends it.
TEST_F(BundleManagerTest, AFailedDownloadLeavesNothingCurrent) {
  const std::string bundle = "sound/bgm/bgm001";
  struct Case {
    const char* name;
    std::function<void(TestServer&)> breakIt;
    AssetBundleError error;
  };
  // The server faults are armed without kAlways, so the failing load uses them up and the retry
  // succeeds with no call to Recover.
  const std::vector<Case> cases = {
      {"cut before the first byte",
       [](TestServer& s) { s.Fail("Android/sound/", Fault::CutAfter(0)); },
       AssetBundleError::DownloadFailed},
      {"cut after the first byte",
       [](TestServer& s) { s.Fail("Android/sound/", Fault::CutAfter(1)); },
       AssetBundleError::DownloadFailed},
      {"cut half way", [](TestServer& s) { s.Fail("Android/sound/", Fault::Cut()); },
       AssetBundleError::DownloadFailed},
      {"cut before the last byte",
       [](TestServer& s) { s.Fail("Android/sound/", Fault::CutBeforeEnd(1)); },
       AssetBundleError::DownloadFailed},
      {"error status", [](TestServer& s) { s.Fail("Android/sound/", Fault::Http500()); },
       AssetBundleError::DownloadFailed},
      {"full disk",
       [](TestServer&) {
         // Unlike the server faults this one stays until it is taken away, hence the
         // SetWriteFault(nullptr) between the failing load and the retry.
         SetWriteFault([](const Path& file) { return Contains(file.string(), "bgm001"); });
       },
       AssetBundleError::FileSaveFailed},
  };
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.name);
    Manager::UnloadAssetAll(true);
    // The case before ended with a good, current file. Left in the cache, it would satisfy the
    // next load without a download, and the new fault would never be met.
    std::filesystem::remove_all(Manager::AssetSavePath());
    fault.breakIt(server);
    EXPECT_EQ(Load(bundle), fault.error);
    SetWriteFault(nullptr);
    EXPECT_FALSE(IsCurrent(bundle));
    EXPECT_FALSE(Manager::GetLoadedAssetbundle(bundle));
    EXPECT_EQ(Load(bundle), AssetBundleError::None);
    EXPECT_TRUE(IsCurrent(bundle));
  }
}

TEST_F(BundleManagerTest, ADownloadThatMakesNoProgressForFiveMinutesFails) {
  const std::string bundle = "sound/bgm/bgm002";
  server.Fail("Android/sound/", Fault::Stall(), TestServer::kAlways);
  const Ref<Operation> operation = Manager::LoadAsset(bundle, "");
  constexpr int kFramesPerSecond = 60;
  // Stops ten frames short of the limit: with 300 seconds that is 300 * 60 - 10 = 17990 frames.
  // The operation must still be waiting then, and the 60 frames allowed afterwards carry it past
  // the limit.
  const int justBefore =
      static_cast<int>(TAVRO::Network::NetworkManager::TimeoutSec) * kFramesPerSecond - 10;
  for (int frame = 0; frame < justBefore; ++frame) host.RunFrame();
  EXPECT_TRUE(operation->KeepWaiting());
  RunUntilOver({operation}, kFramesPerSecond);
  EXPECT_EQ(operation->Error(), AssetBundleError::DownloadFailed);
  // The stall was set for every request, so it has to be lifted before the retry can get through.
  server.Recover();
  EXPECT_FALSE(IsCurrent(bundle));
  EXPECT_EQ(Load(bundle), AssetBundleError::None);
}

// A current file that does not open fails that load and loses its sidecar, so the next load
// fetches it again rather than failing for good.
TEST_F(BundleManagerTest, ACacheFileThatDoesNotOpenIsFetchedAgainOnTheNextLoad) {
  const std::string bundle = "sound/se/menu054";
  ASSERT_EQ(Load(bundle), AssetBundleError::None);
  // The intact bytes serve twice: half of them make the second damaged file, and the refetched
  // file must equal them in full.
  const std::string good = ReadFile(CacheFile(bundle)).value();
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c : std::vector<Case>{{"overwritten", "not a bundle"},
                                         {"cut in half", good.substr(0, good.size() / 2)}}) {
    Manager::UnloadAssetAll(true);
    // Only the bundle file is overwritten. Its sidecar still holds the manifest's hash, so the
    // file passes as current and is opened without a fetch, which is why the error is LoadFailed
    // and the fetched list stays empty.
    WriteFile(CacheFile(bundle), c.bytes);
    Fetched();
    EXPECT_EQ(Load(bundle), AssetBundleError::LoadFailed) << c.name;
    EXPECT_THAT(Fetched(), IsEmpty()) << c.name;
    EXPECT_FALSE(IsCurrent(bundle)) << c.name;
    EXPECT_EQ(Load(bundle), AssetBundleError::None) << c.name;
    EXPECT_THAT(Fetched(), ElementsAre(bundle)) << c.name;
    EXPECT_EQ(ReadFile(CacheFile(bundle)), good) << c.name;
  }
}

TEST_F(BundleManagerTest, AServedBodyThatIsNoBundleIsFetchedAgainOnTheNextLoad) {
  const std::string bundle = "sound/se/menu054";
  // The reply arrives as a complete body, so the fault shows only when the bundle is opened:
  // LoadFailed, not DownloadFailed.
  server.Fail("Android/sound/", Fault::Bytes("an error page of the wrong size"));
  EXPECT_EQ(Load(bundle), AssetBundleError::LoadFailed);
  EXPECT_FALSE(IsCurrent(bundle));
  EXPECT_EQ(Load(bundle), AssetBundleError::None);
}

TEST_F(BundleManagerTest, ANameThatClimbsOutOfTheCacheIsRefused) {
  for (const std::string name :
       {"../outside", "sound/../../outside", "/tmp/outside", "sound\\..\\..\\outside"}) {
    // The manifest does list the name, with a hash of 32 hex digits, so the refusal comes from the
    // name itself and not from a missing entry.
    SetManifest({{name, std::string(32, 'a'), 10, {}}});
    EXPECT_EQ(Load(name), AssetBundleError::LoadFailed) << name;
    EXPECT_FALSE(Manager::IsNeedDownload(name));
  }
  EXPECT_THAT(Fetched(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(Path(Manager::AssetSavePath()).parent_path().parent_path() /
                                       "outside"));
}

TEST_F(BundleManagerTest, ADependencyOpensFirstAndACycleEnds) {
  // Held on to before SetManifest puts another manifest in place, because the entries below are
  // copied from this one.
  const auto served = Manager::Manifest();
  // Changes only the dependencies of a served entry. Its hash stays that of the real file, so the
  // download can still be accepted as current.
  auto entry = [&](const std::string& name, std::vector<std::string> dependencies) {
    ManifestRecord::Data data = *served->Find(name);
    data.dependencies = std::move(dependencies);
    return data;
  };
  SetManifest({entry("sound/se/menu053", {"sound/se/menu054"}),
               entry("sound/se/menu054", {"sound/se/menu053"})});
  const Ref<Operation> download = Manager::DownloadAsset("sound/se/menu053");
  RunUntilOver({download});
  EXPECT_EQ(download->Error(), AssetBundleError::None);
  // A dependency downloads beside the bundle that needs it, which does not wait for it.
  RunUntilOver({Manager::DownloadAsset("sound/se/menu054")});
  // The order is left open because the two downloads run side by side. Each name may appear only
  // once, so the cycle must not fetch a bundle twice.
  EXPECT_THAT(Fetched(), UnorderedElementsAreArray({"sound/se/menu053", "sound/se/menu054"}));
  EXPECT_FALSE(Manager::IsNeedDownload("sound/se/menu053"));

  // The cycle is now cut: menu053 needs menu054, which needs nothing. Loading the first alone must
  // leave both open.
  SetManifest({entry("sound/se/menu053", {"sound/se/menu054"}), entry("sound/se/menu054", {})});
  EXPECT_EQ(Load("sound/se/menu053"), AssetBundleError::None);
  EXPECT_TRUE(Manager::GetLoadedAssetbundle("sound/se/menu054"));
  EXPECT_TRUE(Manager::GetLoadedAssetbundle("sound/se/menu053"));
}

TEST_F(BundleManagerTest, ALoadThatJoinsADownloadStillOpensTheBundle) {
  const Ref<Operation> download = Manager::DownloadAsset("sound/se/menu058");
  // No frame runs between the two requests, so the load meets a download of the same bundle that
  // has not ended. That entry only fetches; the load still has to see the bundle opened.
  const Ref<Operation> load = Manager::LoadAsset("sound/se/menu058", "");
  RunUntilOver({download, load});
  EXPECT_EQ(load->Error(), AssetBundleError::None);
  EXPECT_TRUE(Manager::GetLoadedAssetbundle("sound/se/menu058"));
}

TEST_F(BundleManagerTest, ALoadOutlastsEveryDownloadOnlyEntryItJoins) {
  const std::string bundle = "sound/se/menu058";
  const Ref<Operation> first = Manager::DownloadAsset(bundle);
  const Ref<Operation> load = Manager::LoadAsset(bundle, "");
  // Returns as soon as the first download is over, without a further frame, so the second one is
  // queued before the load can act on the first one's end.
  RunUntilOver({first});
  // The background downloads queue the bundle again before the load looks, so it joins that too.
  const Ref<Operation> second = Manager::DownloadAsset(bundle);
  EXPECT_TRUE(load->KeepWaiting());
  RunUntilOver({second});
  RunUntilOver({load});
  EXPECT_EQ(load->Error(), AssetBundleError::None);
  EXPECT_TRUE(Manager::GetLoadedAssetbundle(bundle));
}

TEST_F(BundleManagerTest, AFailedDependencyEndsTheLoad) {
  const auto served = Manager::Manifest();
  ManifestRecord::Data data = *served->Find("sound/se/menu053");
  data.dependencies = {"sound/se/missing"};
  // The missing bundle is listed, so it is looked for and its download fails. That error becomes
  // the result of the load that depends on it.
  SetManifest({data, {"sound/se/missing", std::string(32, 'b'), 10, {}}});
  EXPECT_EQ(Load("sound/se/menu053"), AssetBundleError::DownloadFailed);
}

TEST_F(BundleManagerTest, AnUnreadableManifestIsReported) {
  // The fixture has already loaded a good manifest. The checks below show that a failed reload
  // does not fall back on it: afterwards there is no manifest, and loads are turned away.
  WriteFile(servedDir_ / "cdn/Android/Android_manifest", "garbage, not enciphered");
  const auto operation = Manager::DownloadManifest();
  Run(Await(operation));
  EXPECT_EQ(operation->Error(), AssetBundleError::LoadFailed);
  EXPECT_FALSE(Manager::IsExistManifest());
  EXPECT_EQ(Load("sound/se/menu053"), AssetBundleError::ManifestNotFound);
}

TEST_F(BundleManagerTest, TheManifestPairsNamesWithEntriesByPlace) {
  const ManifestRecord::Data a{"sound/se/a", std::string(32, 'a'), 1, {}};
  const ManifestRecord::Data b{"listed under another name", std::string(32, 'b'), 2, {}};
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<ManifestRecord::Data> values;
    std::optional<std::vector<std::string>> names;  // None: no manifest.
  };
  // Names and entries are matched by index. In the first case "sound/se/b" is second and so finds
  // the second entry, although that entry calls itself something else, and "x" in third place has
  // no partner and is dropped.
  for (const Case& c : std::vector<Case>{
           {"a name beyond the entries is dropped",
            {"sound/se/a", "sound/se/b", "x"},
            {a, b},
            std::vector<std::string>{"sound/se/a", "sound/se/b"}},
           {"an entry beyond the names fails", {"sound/se/a"}, {a, b}, std::nullopt},
           {"an empty name is a name",
            {"", "sound/se/b"},
            {a, b},
            std::vector<std::string>{"", "sound/se/b"}},
           {"a name twice fails", {"sound/se/a", "sound/se/a"}, {a, b}, std::nullopt}}) {
    const auto manifest = AssetBundleManifest::Load(Enciphered(ManifestRecord{c.keys, c.values}));
    // Stops the test on a mismatch in either direction, so the names are read below only when they
    // are there.
    ASSERT_EQ(manifest != nullptr, c.names.has_value()) << c.name;
    if (!manifest) continue;
    EXPECT_EQ(manifest->GetAllAssetBundles(), *c.names) << c.name;
    EXPECT_EQ(manifest->GetAssetBundleHashString(c.names->back()),
              c.values[c.names->size() - 1].hash)
        << c.name;
  }
  // The entry keeps its own fields; the name only finds it.
  const auto manifest =
      AssetBundleManifest::Load(Enciphered({{"sound/se/a", "sound/se/b"}, {a, b}}));
  EXPECT_EQ(manifest->GetAllAssetDatas()[1].assetbundleName, b.assetbundleName);
}

TEST(BundleNameTest, NamesFollowTheirKind) {
  using TAVRO::AssetBundle::Utility;
  // Card and still names put the code in lower case, while the CSV name keeps its capitals. An
  // empty code is passed through and not refused.
  EXPECT_EQ(Utility::GetCardAssetBundleName("C001"), "card/c001");
  EXPECT_EQ(Utility::GetStillAssetBundleName("C001", 2), "still/c001_2");
  EXPECT_EQ(Utility::GetStillAssetBundleName("", 2), "still/_2");
  EXPECT_EQ(Utility::GetAdvCsvAssetBundleName("CallName"), "csv/adv/CallName");
  EXPECT_EQ(Utility::GetBgmAssetBundleName(""), "sound/bgm/");
  EXPECT_EQ(Utility::GetEmoteAssetBundleName("chara005"), "emote/chara005");
}

TEST(CacheSidecarTest, TheTwoFormsOfTheRuleDifferOnlyInCase) {
  // The process id in the name keeps test runs going on at the same time from sharing the file.
  const Path file =
      std::filesystem::temp_directory_path() / fmt::format("tavro-sidecar-{}", getpid());
  WriteFile(file, "bundle");
  const std::string lower = "0123456789abcdef0123456789abcdef";
  // The space and the line break around the hash must not count as a difference.
  WriteFile(WWW::SidecarOf(file), " " + lower + "\n");
  const Hash128 hash = *Hash128::Parse(lower);
  EXPECT_FALSE(WWW::IsNeedDownload(file, hash));
  EXPECT_FALSE(WWW::IsNeedDownload(file, lower));
  // The text form compares letter by letter, so capitals alone make the file look outdated. The
  // parsed form on the next line holds the same value in either case and finds it current.
  EXPECT_TRUE(WWW::IsNeedDownload(file, ToUpper(lower)));
  EXPECT_FALSE(WWW::IsNeedDownload(file, *Hash128::Parse(ToUpper(lower))));
  EXPECT_TRUE(WWW::IsNeedDownload(file, Hash128()));
  std::filesystem::remove(file);
  std::filesystem::remove(WWW::SidecarOf(file));
}

}  // namespace
}  // namespace AssetBundles
