#include "content/bundles/operation.h"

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
    // A joined entry that only downloaded, or a dependency that closed meanwhile: queue the
    // loads again, once, rather than wait for a bundle that nothing will open.
    if (std::exchange(requeued_, true)) {
      error_ = AssetBundleError::LoadFailed;
      return false;
    }
    const auto manifest = Manager::Manifest();
    for (const std::string& name : manifest->GetAllDependencies(assetbundleName)) {
      if (const Ref<WWW> queued = Manager::_AddQueue(name, tag_)) dependencies_.push_back(queued);
    }
    www = Manager::_AddQueue(assetbundleName, tag_);
    return true;
  }
  if (assetName.empty()) return false;
  request = bundle->LoadAssetAsync(assetName, type);
  return request->KeepWaiting();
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
  if (parsing_) {
    if (!parsing_->IsOver()) return true;
    const Parsed manifest = parsing_->Take();
    Manager::SetManifest(manifest);
    // Without this the title would go on with no manifest and every load would fail.
    if (!manifest) error_ = AssetBundleError::LoadFailed;
    isOver_ = true;
    return false;
  }
  if (www->KeepWaiting()) return true;
  if (www->Error() == AssetBundleError::None) {
    parsing_.emplace([bytes = *www->bytes()] { return AssetBundleManifest::Load(bytes); });
  } else {
    isOver_ = true;
  }
  www->Dispose();
  return !isOver_;
}

}  // namespace AssetBundles
