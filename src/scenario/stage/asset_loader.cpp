#include "scenario/stage/asset_loader.h"

#include "engine/bundle/text_asset.h"
#include "engine/reflect/json.h"
#include "engine/render/sprite.h"
#include "platform/analytics/event_manager.h"
#include "scenario/data/call_name.h"
#include "scenario/script_runner.h"

namespace TAVRO::Adv {
namespace {

AssetLoader::BundleOpener& Opener() {
  static AssetLoader::BundleOpener opener;
  return opener;
}

}  // namespace

void AssetLoader::SetBundleOpener(BundleOpener opener) { Opener() = std::move(opener); }

StepOf<Ref<Object>> AssetLoader::LoadAsset(std::string bundleName, std::string assetName,
                                           bool asSprite) {
  Ref<Bundle>& bundle = opened[bundleName];
  if (!bundle && Opener()) bundle = Opener()(bundleName);
  if (!bundle) co_return Ref<Object>();
  const Ref<AssetRequest> request =
      bundle->LoadAssetAsync(assetName, asSprite ? &typeid(Sprite) : nullptr);
  co_await request;
  co_return request->GetAsset<Object>();
}

StepOf<Shared<ScriptData>> AssetLoader::LoadScript(std::string scenarioCode) {
  const Ref<Object> asset = co_await LoadAsset("script/" + ToLower(scenarioCode), scenarioCode);
  const Ref<TextAsset> text = asset.As<TextAsset>();
  if (!text) {
    Util::Ad::Event::Manager::CrashlyticsLog(
        fmt::format("Script load failed. code={} error=LoadFailed", scenarioCode));
    co_return nullptr;
  }
  auto script = MakeShared<ScriptData>();
  FromJsonOverwrite(text->text, *script);
  co_return script;
}

Step AssetLoader::LoadAssets(Ref<Main> main) {
  if (!Data::CallName::IsLoaded()) {
    const Ref<Object> table = co_await LoadAsset("csv/adv/call_name", "call_name");
    if (const Ref<TextAsset> text = table.As<TextAsset>()) Data::CallName::Read(text->text);
  }
  main->script = co_await LoadScript(main->scenarioCode);
  if (!main->script) co_return;
  for (int at = main->script->Search(0, "exec_script", 1); at >= 0;
       at = main->script->Search(at + 1, "exec_script", 1)) {
    const std::string code = main->script->commands[at].args[0];
    if (code == main->scenarioCode || main->subScripts.contains(code)) continue;
    if (auto sub = co_await LoadScript(code)) main->subScripts[code] = sub;
  }
}

void AssetLoader::Destroy() {
  for (auto& [name, bundle] : opened) {
    if (bundle) bundle->Unload(false);
  }
  opened.clear();
}

}  // namespace TAVRO::Adv
