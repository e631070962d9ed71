#include "debug/scenes/test_asset_bundle.h"

#if TAVRO_DEVELOPER_SCENES

#include "content/bundles/manager.h"
#include "content/emote/emote_loader.h"
#include "content/emote/emote_player_base.h"

namespace {

using AssetBundles::Manager;
using OrbisUtil::Emote::EmotePlayerBase;

}  // namespace

COMPONENT(Test_AssetBundle)

void Test_AssetBundle::Start() { StartCoroutine(Run()); }

// A puppet's rig holds its body, its head and its timelines in one file, so one asset stands for
// the three data files.
Step Test_AssetBundle::Run() {
  using TAVRO::Emote::Loader;
  co_await Manager::DownloadManifest();
  const std::string bundle = Loader::BundleNameOf(kCharacter);
  const std::string rig = Loader::AssetPathOf(kCharacter, kBodyType);
  co_await Manager::LoadAsset(bundle, rig);
  co_await EmotePlayerBase::CreateAsyncEmoteCharacterObject(transform(), "chara006", rig,
                                                            Manager::GetLoadedAssetbundle(bundle));
  Manager::UnloadAssetAll(false);
  co_await Manager::LoadAsset(bundle, "");
  co_await EmotePlayerBase::CreateAsyncEmoteCharacterObject(transform(), "chara006_1", rig,
                                                            Manager::GetLoadedAssetbundle(bundle));
}

#endif  // TAVRO_DEVELOPER_SCENES
