#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/reflect/json.h"
#include "tools/pack/languages.h"
#include "tools/pack/scenario/script_compiler.h"
#include "tools/pack/step.h"

namespace pack::scenario {
namespace {

constexpr std::string_view kScriptSuffix = ".story";
constexpr std::string_view kCheckPointTable = "scenario_check_point";

struct CheckPointTable {
  std::vector<CheckPoint> list;
  FIELDS(CheckPointTable, list)
};

std::string CodeOf(const SourceFile& file) {
  std::string_view name = file.name();
  name.remove_suffix(kScriptSuffix.size());
  return std::string(name);
}

// Each story becomes the bundle "script/<code>", whose one asset is the script, and adds its
// priced answers and bond points to a table that only the server reads.
void PackScenarios(Pack& pack) {
  CheckPointTable table;
  pack.ForEach(kScriptSuffix, [&](const SourceFile& file) {
    const std::string code = CodeOf(file);
    CompiledScript compiled = CompileScript(code, file.Read(), file.path);
    for (const NeededAsset& need : compiled.needs)
      pack.Need(Kind::Bundle, need.bundle, file.At(need.line));
    for (const NeededAsset& sub : compiled.subScripts)
      pack.Need(Kind::Bundle, sub.bundle, file.At(sub.line));
    std::ranges::move(compiled.checkPoints, std::back_inserter(table.list));
    pack.AddToBundle(file.At(), "script/" + engine::ToLower(code), code + ".json",
                     Artifact::Of(engine::ToJson(compiled.script)));
  });
  const std::string json = engine::ToJson(table);
  for (const Language& language : kLanguages) {
    pack.AddOutput({"sample/scenario"},
                   fmt::format("server/{}/{}.json", language.name, kCheckPointTable),
                   Artifact::Of(json));
  }
}

}  // namespace

REGISTER(PackStep, "scenario", PackScenarios)

}  // namespace pack::scenario
