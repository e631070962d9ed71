/*
 * Loads a date script from its bundle, reads its JSON into a ScriptData and keeps it by scenario
 * code, so that later requests share one object.
 */
#include "room_date/data/script_store.h"

#include "content/bundles/manager.h"
#include "engine/bundle/text_asset.h"
#include "engine/reflect/json.h"

namespace TAVRO::RoomDate {
namespace {

constexpr std::string_view kBundlePrefix = "roomdate/";
constexpr std::string_view kAssetTag = "roomdate";

}  // namespace

StepOf<Shared<ScriptData>> ScriptStore::Load(std::string scenarioCode) {
  const Ref<ScriptStore> self = this;
  if (const auto found = scripts.find(scenarioCode); found != scripts.end()) co_return found->second;
  // The bundle name is in lower case, while the asset inside keeps the code as given.
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset<TextAsset>(
      std::string(kBundlePrefix) + ToLower(scenarioCode), scenarioCode, std::string(kAssetTag));
  co_await operation;
  const Ref<TextAsset> text = operation->GetAsset<TextAsset>();
  // The store may have gone during the load. A failure is not kept, so the next request tries
  // again.
  if (!self || !text) co_return nullptr;
  auto script = MakeShared<ScriptData>();
  FromJsonOverwrite(text->text, *script);
  // A script that carries no name of its own takes its code.
  if (script->name.empty()) script->name = scenarioCode;
  scripts[scenarioCode] = script;
  co_return script;
}

}  // namespace TAVRO::RoomDate
