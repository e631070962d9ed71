/*
 * Fetches an audio clip from the bundle whose name is derived from the clip's id. The three public
 * calls differ in that naming and share LoadClip for the rest; only Bgm passes on a tag from its
 * caller.
 */
#include "content/sound/clip_loader.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"

namespace Sound {
namespace {

using TAVRO::AssetBundle::Utility;

// Strings come by value because the coroutine may outlast the caller's own.
StepOf<Ref<AudioClip>> LoadClip(std::string bundle, std::string id, std::string tag) {
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset<AudioClip>(bundle, id, std::move(tag));
  co_await operation;
  // The error is read only after the wait.
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return nullptr;
  co_return operation->GetAsset<AudioClip>();
}

}  // namespace

StepOf<Ref<AudioClip>> ClipLoader::Bgm(std::string id, std::string tag) {
  return LoadClip(Utility::GetBgmAssetBundleName(id), id, std::move(tag));
}

StepOf<Ref<AudioClip>> ClipLoader::Se(std::string id) {
  return LoadClip(Utility::GetSeAssetBundleName(id), id, "");
}

StepOf<Ref<AudioClip>> ClipLoader::Voice(std::string id) {
  return LoadClip(Utility::GetVoiceAssetBundleName(id), id, "");
}

}  // namespace Sound
