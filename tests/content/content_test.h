#pragma once

#include <string>
#include <vector>

#include "content/bundles/manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"

/// The client's content over a real local server that serves its own copy of the packed world,
/// which a test may change.
class ContentTest : public EngineTest {
 protected:
  ContentTest();
  ~ContentTest() override;

  static Step Await(Ref<Waitable> operation) { co_await operation; }
  /// Fetches and installs the served manifest; fails the test when that fails.
  void DownloadManifest();
  /// Loads a bundle whole, or an asset of it, and gives the error.
  AssetBundles::AssetBundleError Load(const std::string& bundle, const std::string& asset = "");
  /// Gives a bundle new bytes and the manifest its new hash.
  void ChangeBundle(const std::string& bundle);
  /// A manifest as the content server sends it.
  static std::string Enciphered(const AssetBundles::ManifestRecord& record);
  /// Installs a manifest made in the test.
  static void SetManifest(const std::vector<AssetBundles::ManifestRecord::Data>& entries);

  /// The bundles requested since the last call, in order.
  std::vector<std::string> Fetched();
  static Path CacheFile(const std::string& bundle);

  Path servedDir_;
  TestServer server;
};
