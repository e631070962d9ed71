#pragma once

#include <string>
#include <vector>

#include "content/bundles/asset_bundle_manifest.h"
#include "content/bundles/www.h"

namespace AssetBundles {

/// What a caller of the bundle manager awaits. Read Error once it is over.
class Operation : public Waitable {
 public:
  bool KeepWaiting() override { return Update(); }
  virtual AssetBundleError Error() const;
  template <class T>
  Ref<T> GetAsset() const {
    return LoadedAsset().As<T>();
  }

 protected:
  explicit Operation(OptionalRef<WWW> request) : www(std::move(request)) {}
  virtual bool Update() = 0;
  virtual Ref<Object> LoadedAsset() const { return {}; }

  OptionalRef<WWW> www;
};

/// Ends at once with an error.
class LoadOperationError final : public Operation {
 public:
  explicit LoadOperationError(AssetBundleError error = AssetBundleError::UnknownError)
      : Operation(nullptr), error(error) {}
  AssetBundleError Error() const override { return error; }

 private:
  bool Update() override { return false; }
  AssetBundleError error;
};

/// Ends when the bundle and its dependencies are open and, when an asset was named, it is loaded.
class LoadAssetOperation final : public Operation {
 public:
  LoadAssetOperation(OptionalRef<WWW> request, std::vector<Ref<WWW>> dependencies,
                     std::string assetbundleName, std::string assetName, std::string tag,
                     const std::type_info* type);
  AssetBundleError Error() const override;

 private:
  bool Update() override;
  bool IsWaitingFor(const Ref<WWW>& request) const;
  bool JoinedDownloadOnly() const;
  void Requeue();
  Ref<Object> LoadedAsset() const override;

  OptionalRef<engine::AssetRequest> request;
  std::vector<Ref<WWW>> dependencies_;
  std::string assetbundleName;
  std::string assetName;
  std::string tag_;
  const std::type_info* type;
  bool requeued_ = false;
  AssetBundleError error_ = AssetBundleError::None;
};

/// Ends when the bundle is in the cache; it is not opened.
class DownloadOperation final : public Operation {
 public:
  explicit DownloadOperation(Ref<WWW> request) : Operation(std::move(request)) {}

 private:
  bool Update() override;
};

/// Steps its own request, then installs the manifest it brought.
class LoadManifestOperation final : public Operation {
 public:
  explicit LoadManifestOperation(Ref<WWW> request) : Operation(std::move(request)) {}
  AssetBundleError Error() const override;

 private:
  bool Update() override;

  bool isOver_ = false;
  AssetBundleError error_ = AssetBundleError::None;
};

}  // namespace AssetBundles
