#include "scenario/stage/asset_loader.h"

#include "content/bundles/manager.h"
#include "engine/bundle/text_asset.h"
#include "engine/reflect/json.h"
#include "engine/render/sprite.h"
#include "platform/analytics/event_manager.h"
#include "scenario/data/call_name.h"
#include "scenario/manager.h"
#include "scenario/script_runner.h"

namespace TAVRO::Adv {

StepOf<Ref<Object>> AssetLoader::LoadAsset(std::string bundleName, std::string assetName,
                                           bool asSprite) {
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      bundleName, assetName, asSprite ? &typeid(Sprite) : nullptr, std::string(Manager::AssetTag));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return Ref<Object>();
  co_return operation->GetAsset<Object>();
}

StepOf<Shared<ScriptData>> AssetLoader::LoadScript(std::string scenarioCode) {
  AssetBundles::Manager::IsEnableCrashlyticsLog = true;
  const Ref<Object> asset = co_await LoadAsset("script/" + ToLower(scenarioCode), scenarioCode);
  AssetBundles::Manager::IsEnableCrashlyticsLog = false;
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

}  // namespace TAVRO::Adv
