/*
 * Gives the content tests a private world to download from. Each fixture copies the packed world's
 * cdn folder into a temporary directory, serves the copy from a local server and points the
 * client's asset address at it. Tests then install a manifest, load through the bundle manager,
 * and read back which bundles the server was asked for. Changing a bundle rewrites both the served
 * archive and the served manifest, so the client sees it only after downloading the manifest
 * again.
 */
#include "tests/content/content_test.h"

#include <filesystem>

#include "core/crypt/md5.h"
#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "engine/bundle/archive.h"
#include "engine/reflect/json.h"
#include "net/server_config.h"

namespace {

using AssetBundles::AssetBundleError;
using AssetBundles::Manager;

constexpr std::string_view kBundleFolder = "Android/";

Path CopyOfPackedWorld() {
  static int copies = 0;
  const Path copy = std::filesystem::temp_directory_path() /
                    fmt::format("tavro-content-{}-{}", getpid(), ++copies);
  // Clears what an earlier process with the same id may have left, which the copy below would
  // otherwise collide with.
  std::filesystem::remove_all(copy);
  std::filesystem::create_directories(copy);
  std::filesystem::copy(PackedDir() / "cdn", copy / "cdn",
                        std::filesystem::copy_options::recursive);
  return copy;
}

}  // namespace

std::string ContentTest::Enciphered(const AssetBundles::ManifestRecord& record) {
  return Crypt::TripleDES::Encrypt(engine::Settings::Get(AssetBundles::kManifestPassphrase),
                                   engine::ToJson(record));
}

// The copy must exist before the server takes its path; servedDir_ is declared before server, so
// it is built first.
ContentTest::ContentTest() : servedDir_(CopyOfPackedWorld()), server(servedDir_) {
  TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
}

// The copy is as large as the world, so every test takes its own away again.
ContentTest::~ContentTest() {
  // With an error code the removal reports failure instead of throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(servedDir_, ignored);
}

void ContentTest::DownloadManifest() {
  const auto operation = Manager::DownloadManifest();
  Run(Await(operation));
  ASSERT_EQ(operation->Error(), AssetBundleError::None);
  ASSERT_TRUE(Manager::IsExistManifest());
}

AssetBundleError ContentTest::Load(const std::string& bundle, const std::string& asset) {
  const Ref<AssetBundles::Operation> operation = Manager::LoadAsset(bundle, asset);
  Run(Await(operation));
  return operation->Error();
}

void ContentTest::ChangeBundle(const std::string& bundle) {
  const Path served = servedDir_ / "cdn" / kBundleFolder / bundle;
  const auto archive = engine::Archive::Open(served);
  std::map<std::string, std::string> entries{{"changed.txt", "a new asset"}};
  for (const std::string& name : archive->names()) entries[name] = archive->Read(name);
  const std::string bytes = engine::Archive::Build(entries);
  WriteFile(served, bytes);
  AssetBundles::ManifestRecord record;
  // Starts from the installed manifest, so one must be installed before this is called. Only the
  // copied record gets the new hash; the client's own manifest keeps the old one.
  for (const auto& data : Manager::Manifest()->GetAllAssetDatas()) {
    record.keys.push_back(data.assetbundleName);
    record.values.push_back(data);
    if (data.assetbundleName == bundle) record.values.back().hash = Crypt::MD5::Hash(bytes);
  }
  WriteFile(servedDir_ / "cdn" / kBundleFolder / "Android_manifest", Enciphered(record));
}

void ContentTest::SetManifest(const std::vector<AssetBundles::ManifestRecord::Data>& entries) {
  AssetBundles::ManifestRecord record;
  for (const auto& data : entries) {
    record.keys.push_back(data.assetbundleName);
    record.values.push_back(data);
  }
  // Goes through the enciphered form, so the entries are read just as a served manifest's text is.
  Manager::SetManifest(AssetBundles::AssetBundleManifest::Load(Enciphered(record)));
}

std::vector<std::string> ContentTest::Fetched() {
  std::vector<std::string> names;
  for (const TestServer::Received& received : server.received(kBundleFolder)) {
    const std::string name = received.name.substr(kBundleFolder.size());
    if (name != "Android_manifest") names.push_back(name);
  }
  // Emptying the server's list makes the next call start from here.
  server.ForgetReceived();
  return names;
}

Path ContentTest::CacheFile(const std::string& bundle) {
  return Path(Manager::AssetSavePath() + bundle);
}
