/*
 * Opens bundles and decodes their entries through requests. A background task does the slow part,
 * and the request's KeepWaiting turns the result into an object, so nothing appears until the
 * request is polled. LoadAssetAsync picks a file and a kind, and Decode keeps the request in
 * requests_ under that pair, so later loads share it.
 */
#include "engine/bundle/bundle.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace engine {
namespace {

// Cuts at the last dot: "Card.v2.png" gives "Card.v2". A name without a dot stays whole, which
// leaves an empty extension that matches no kind.
std::string AssetNameOf(const std::string& file) { return file.substr(0, file.rfind('.')); }

const AssetKind* FindAssetKind(const std::string& file, const std::type_info* type) {
  const std::string extension = file.substr(AssetNameOf(file).size());
  for (const AssetKind* kind : Registered<AssetKind>()) {
    const bool isWanted = type ? *kind->type == *type : kind->isDefault;
    if (isWanted && std::ranges::count(SplitWords(kind->extensions), extension) > 0) return kind;
  }
  return nullptr;
}

}  // namespace

bool AssetRequest::KeepWaiting() {
  if (!decoding_) return false;
  if (!decoding_->IsOver()) return true;
  // Take gives the AssetMaker, and the second call runs it, here and not on the worker.
  Guarded([this] { asset_ = decoding_->Take()().object(); });
  decoding_.reset();
  return false;
}

bool BundleOpenRequest::KeepWaiting() {
  if (!opening_) return false;
  if (!opening_->IsOver()) return true;
  Guarded([this] {
    if (std::shared_ptr<Archive> archive = opening_->Take()) bundle_ = New<Bundle>(archive);
  });
  opening_.reset();
  return false;
}

Ref<BundleOpenRequest> Bundle::LoadFromFileAsync(Path file) {
  const Ref<BundleOpenRequest> request = New<BundleOpenRequest>();
  request->opening_.emplace([file = std::move(file)] { return Archive::Open(file); });
  return request;
}

Ref<AssetRequest> Bundle::LoadAssetAsync(std::string_view name, const std::type_info* type) {
  // After Unload the request has no task, so it is over at once and stays empty.
  if (!archive_) return New<AssetRequest>();
  const std::string wanted = ToLower(name);
  for (const std::string& file : archive_->names()) {
    if (ToLower(AssetNameOf(file)) != wanted) continue;
    // A matching name whose extension suits no kind does not end the search, so "Card_M.border"
    // does not hide "Card_M.png".
    if (const AssetKind* kind = FindAssetKind(file, type)) return Decode(file, *kind);
  }
  return New<AssetRequest>();
}

Ref<AssetRequest> Bundle::Decode(const std::string& file, const AssetKind& kind) {
  Ref<AssetRequest>& request = requests_[{file, &kind}];
  // A request still decoding is shared. One that ended without an asset is replaced, so the next
  // load tries again.
  if (!request || (!request->decoding_ && !request->asset_)) {
    request = New<AssetRequest>();
    // The task holds its own share of the archive, so an Unload meanwhile does not close it under
    // the worker.
    request->decoding_.emplace([archive = archive_, file, decode = kind.decode] {
      return decode({*archive, AssetNameOf(file), file});
    });
  }
  return request;
}

std::vector<std::string> Bundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!archive_) return names;
  for (const std::string& file : archive_->names()) {
    if (FindAssetKind(file, nullptr)) names.push_back(AssetNameOf(file));
  }
  return names;
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
  for (const auto& [key, request] : std::exchange(requests_, {})) {
    if (unloadAllLoadedObjects) Destroy(request->asset_);
  }
  archive_.reset();
  DestroyNow();
}

}  // namespace engine
