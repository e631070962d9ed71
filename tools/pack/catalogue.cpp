/*
 * Plans the bundle archives and the two enciphered lists that describe what is served.
 * BundleOutputs needs just the pack, as its archives are built later from their assets.
 * CatalogueOutputs reads hashes and sizes from the output folder, so the files it describes have
 * to be written before it is called.
 */
#include "tools/pack/catalogue.h"

#include <fmt/format.h>

#include "content/bundles/catalogue_records.h"
#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "engine/bundle/archive.h"
#include "engine/reflect/json.h"

namespace pack {
namespace {

constexpr std::string_view kServedFolder = "cdn/";

std::string BundlePath(std::string_view name) {
  return fmt::format("{}{}/{}", kServedFolder, AssetBundles::Utility::GetPlatformName(), name);
}

Artifact Archived(const std::map<std::string, Output>& assets) {
  std::string inputs;
  // Names and asset keys stand for the contents, so a renamed or changed asset gives the archive a
  // new key without anything being built.
  for (const auto& [name, asset] : assets) inputs += name + asset.artifact.key();
  return Artifact::Lazy(inputs, [assets] {
    std::map<std::string, std::string> entries;
    for (const auto& [name, asset] : assets) {
      try {
        entries[name] = asset.artifact.Make();
      } catch (const SourceError&) {
        // This error already names its place; any other is laid to the asset's source rather than
        // the whole bundle's.
        throw;
      } catch (const std::exception& error) {
        throw SourceError(asset.source, error.what());
      }
    }
    return engine::Archive::Build(entries);
  });
}

// Enciphers at once, so the key is a digest of the enciphered bytes and a new passphrase also
// makes the file outdated. Errors point at the settings, where the passphrase is kept.
Output Enciphered(const std::string& json, const char* setting) {
  const std::string passphrase = engine::Settings::Get(setting);
  return {{"config/settings.ini"}, Artifact::Of(Crypt::TripleDES::Encrypt(passphrase, json))};
}

AssetBundles::ManifestRecord ManifestOf(const Pack& pack, const OutputFolder& folder) {
  AssetBundles::ManifestRecord manifest;
  for (const auto& [name, bundle] : pack.bundles()) {
    const auto file = folder.files().find(BundlePath(name));
    // A bundle that could not be made has no file in the folder and is left out.
    if (file == folder.files().end()) continue;
    manifest.keys.push_back(name);
    manifest.values.push_back(
        {name, file->second.hash, static_cast<int>(file->second.size), bundle.dependencies});
  }
  return manifest;
}

OrbisUtil::AssetListRecord AssetListOf(const Pack& pack, const OutputFolder& folder) {
  OrbisUtil::AssetListRecord list;
  for (const auto& [path, file] : folder.files()) {
    // Bundle archives are in the folder but are not put among the pack's own outputs here, so the
    // manifest alone lists them. A path such as cdn/General_img/a.png is listed as
    // General_img/a.png.
    if (!path.starts_with(kServedFolder) || !pack.outputs().contains(path)) continue;
    list.datas.push_back({path.substr(kServedFolder.size()), file.hash});
  }
  return list;
}

}  // namespace

std::map<std::string, Output> BundleOutputs(const Pack& pack) {
  std::map<std::string, Output> outputs;
  for (const auto& [name, bundle] : pack.bundles()) {
    outputs[BundlePath(name)] = {bundle.source, Archived(bundle.assets)};
  }
  return outputs;
}

std::map<std::string, Output> CatalogueOutputs(const Pack& pack, const OutputFolder& folder) {
  return {
      {BundlePath(AssetBundles::ManifestName()),
       Enciphered(engine::ToJson(ManifestOf(pack, folder)), AssetBundles::kManifestPassphrase)},
      {fmt::format("{}{}", kServedFolder, OrbisUtil::kAssetListName),
       Enciphered(engine::ToJson(AssetListOf(pack, folder)), OrbisUtil::kAssetListPassphrase)},
  };
}

}  // namespace pack
