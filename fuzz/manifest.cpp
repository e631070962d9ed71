// The content server's list of bundles, hashes and dependencies, and a walk over what it names.
#include "content/bundles/asset_bundle_manifest.h"
#include "content/bundles/catalogue_records.h"
#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "fuzz/fuzz_input.h"

namespace {

using AssetBundles::AssetBundleManifest;

// The input is the manifest's JSON; it is enciphered first, as the content server sends it.
void Read(std::string_view input) {
  const std::string passphrase = engine::Settings::Get(AssetBundles::kManifestPassphrase);
  const auto manifest = AssetBundleManifest::Load(Crypt::TripleDES::Encrypt(passphrase, input));
  if (!manifest) return;
  for (const std::string& bundle : manifest->GetAllAssetBundles()) {
    manifest->GetAssetBundleHash(bundle);
    manifest->GetAllDependencies(bundle);
  }
}

}  // namespace

FUZZ_TARGET("manifest", Read)
