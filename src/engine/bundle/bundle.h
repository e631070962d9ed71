#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/bundle/asset_kind.h"
#include "engine/step/background.h"

namespace engine {

// One asset being decoded. Await it, then read the asset.
class AssetRequest : public Waitable {
 public:
  bool KeepWaiting() override;

  // Empty until the request is done, and for an asset that is missing, broken or no `T`.
  template <class T>
  Ref<T> GetAsset() const {
    return asset_.As<T>();
  }

 private:
  friend class Bundle;

  std::optional<BackgroundTask<AssetMaker>> decoding_;
  Ref<Object> asset_;
};

class Bundle;

// A bundle file being opened. Opening checks every entry, so it runs on a worker.
class BundleOpenRequest : public Waitable {
 public:
  bool KeepWaiting() override;
  // Empty until the request is done, and for a file that is missing or damaged.
  Ref<Bundle> bundle() const { return bundle_; }
  bool isDone() const { return !opening_; }

 private:
  friend class Bundle;

  std::optional<BackgroundTask<std::shared_ptr<Archive>>> opening_;
  Ref<Bundle> bundle_;
};

// An opened bundle file. It decodes each asset once and shares it until it is unloaded.
class Bundle : public Object {
 public:
  explicit Bundle(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {}

  static Ref<BundleOpenRequest> LoadFromFileAsync(Path file);

  // Without a type a picture gives a Texture. Names match in any case.
  Ref<AssetRequest> LoadAssetAsync(std::string_view name, const std::type_info* type = nullptr);
  std::vector<std::string> GetAllAssetNames() const;

  // Closes the file; the bundle then reads as destroyed. What was loaded from it stays usable
  // unless `unloadAllLoadedObjects` is set.
  void Unload(bool unloadAllLoadedObjects);

 private:
  Ref<AssetRequest> Decode(const std::string& file, const AssetKind& kind);

  std::shared_ptr<Archive> archive_;
  std::map<std::pair<std::string, const AssetKind*>, Ref<AssetRequest>> requests_;
};

}  // namespace engine
