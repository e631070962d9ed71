#include "content/bundles/operation.h"

#include <algorithm>

#include "content/bundles/manager.h"

namespace AssetBundles {

AssetBundleError Operation::Error() const { return www ? www->Error() : AssetBundleError::None; }

LoadAssetOperation::LoadAssetOperation(OptionalRef<WWW> request, std::vector<Ref<WWW>> dependencies,
                                       std::string assetbundleName, std::string assetName,
                                       std::string tag, const std::type_info* type)
    : Operation(std::move(request)),
      dependencies_(std::move(dependencies)),
      assetbundleName(std::move(assetbundleName)),
      assetName(std::move(assetName)),
      tag_(std::move(tag)),
      type(type) {}

AssetBundleError LoadAssetOperation::Error() const {
  if (error_ != AssetBundleError::None) return error_;
  for (const Ref<WWW>& dependency : dependencies_) {
    if (dependency->Error() != AssetBundleError::None) return dependency->Error();
  }
  return Operation::Error();
}

bool LoadAssetOperation::IsWaitingFor(const Ref<WWW>& www) const {
  return (www && !www->isDone() && www->Error() == AssetBundleError::None) ||
         Manager::IsExistQueue(www);
}

bool LoadAssetOperation::Update() {
  if (Error() != AssetBundleError::None) return false;
  if (IsWaitingFor(www)) return true;
  for (const Ref<WWW>& dependency : dependencies_) {
    if (IsWaitingFor(dependency)) return true;
  }
  if (request) return request->KeepWaiting();

  const Ref<engine::Bundle> bundle = Manager::GetLoadedAssetbundle(assetbundleName);
  if (!bundle) {
    // Nothing will open the bundle now, so queue the loads again rather than wait for good. A
    // joined entry that only downloads never opens it, however many of them the background
    // downloads queue, so joining one costs no retry; a load entry that ended with the bundle
    // closed (a dependency unloaded meanwhile) gets one.
    if (!JoinedDownloadOnly() && std::exchange(requeued_, true)) {
      error_ = AssetBundleError::LoadFailed;
      return false;
    }
    Requeue();
    return true;
  }
  if (assetName.empty()) return false;
  request = bundle->LoadAssetAsync(assetName, type);
  return true;
}

bool LoadAssetOperation::JoinedDownloadOnly() const {
  const auto downloadsOnly = [](const OptionalRef<WWW>& joined) {
    return joined && joined->Type() == WWW::WWWType::DownloadAndSaveFileOnly;
  };
  return downloadsOnly(www) || std::ranges::any_of(dependencies_, downloadsOnly);
}

void LoadAssetOperation::Requeue() {
  // The entries waited on so far have all ended without an error; only the new ones count.
  dependencies_.clear();
  for (const std::string& name : Manager::Manifest()->GetAllDependencies(assetbundleName)) {
    if (const Ref<WWW> queued = Manager::_AddQueue(name, tag_)) dependencies_.push_back(queued);
  }
  www = Manager::_AddQueue(assetbundleName, tag_);
}

Ref<Object> LoadAssetOperation::LoadedAsset() const {
  return request ? request->GetAsset<Object>() : nullptr;
}

bool DownloadOperation::Update() {
  return (!www->isDone() && www->Error() == AssetBundleError::None) || Manager::IsExistQueue(www);
}

AssetBundleError LoadManifestOperation::Error() const {
  return error_ != AssetBundleError::None ? error_ : Operation::Error();
}

bool LoadManifestOperation::Update() {
  if (isOver_) return false;
  if (www->KeepWaiting()) return true;
  isOver_ = true;
  if (www->Error() != AssetBundleError::None) return false;
  const std::shared_ptr<const AssetBundleManifest> manifest =
      AssetBundleManifest::Load(*www->bytes());
  Manager::SetManifest(manifest);
  // Without this the title would go on with no manifest and every load would fail.
  if (!manifest) error_ = AssetBundleError::LoadFailed;
  www->Dispose();
  return false;
}

}  // namespace AssetBundles
