#include "engine/reflect/json.h"
#include "tools/pack/rhythm/chart_compiler.h"
#include "tools/pack/step.h"

namespace pack::rhythm {
namespace {

constexpr std::string_view kChartSuffix = ".chart";
constexpr std::string_view kCueSheetFolder = "CRI/";

// A chart under bundles/ becomes the chart asset of the same name in that bundle; the cue sheet
// of its music must be built in.
void PackCharts(Pack& pack) {
  pack.ForEach(kChartSuffix, [&](const SourceFile& file) {
    std::string_view name = file.name();
    name.remove_suffix(kChartSuffix.size());
    const CompiledChart compiled = CompileChart(std::string(name), file.Read(), file.path);
    pack.Need(Kind::Resource, std::string(kCueSheetFolder) + compiled.sheet,
              file.At(compiled.soundLine));
    pack.Place(file, file.AddressAs(".json"), Artifact::Of(engine::ToJson(compiled.chart)));
  });
}

}  // namespace

REGISTER(PackStep, "charts", PackCharts)

}  // namespace pack::rhythm
