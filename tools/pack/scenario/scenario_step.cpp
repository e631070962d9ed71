/*
 * Packs stories and dates, each as one JSON script in a bundle of its own, and gathers the check
 * points of both in one table. Stories go first; dates are also checked against the motions, props
 * and directions found among the sources. The table is turned into JSON only after both passes,
 * when it is complete, and is put out once for each language.
 */
#include <fmt/format.h>

#include <regex>
#include <set>

#include "engine/base/strings.h"
#include "engine/reflect/json.h"
#include "tools/pack/languages.h"
#include "tools/pack/scenario/script_compiler.h"
#include "tools/pack/step.h"

namespace pack::scenario {
namespace {

constexpr std::string_view kScriptSuffix = ".story";
constexpr std::string_view kDateSuffix = ".date";
constexpr std::string_view kMotionPrefix = "Models/Motion/";
constexpr std::string_view kPropFolder = "assets/room_date/Props/";
constexpr std::string_view kDirectionFolder = "assets/room_date/RoomDateDirection/";
constexpr std::string_view kCheckPointTable = "scenario_check_point";

struct CheckPointTable {
  std::vector<CheckPoint> list;
  FIELDS(CheckPointTable, list)
};

std::string CodeOf(const SourceFile& file) {
  std::string_view name = file.name();
  // Cuts from the last dot on: "c001_1.story" has 12 characters and the dot at 6, so 6 are removed
  // and "c001_1" stays. The name must hold a dot, which the suffixes given to ForEach ensure.
  name.remove_suffix(name.size() - name.rfind('.'));
  return std::string(name);
}

/// What the game holds that a date may name: motion clips by their full name, props and screen
/// effects by the names of their layouts.
struct DateStage {
  std::set<std::string> motions;
  std::set<std::string> props;
  std::set<std::string> directions;

  static DateStage Read(Pack& pack) {
    DateStage stage;
    // Finds a name only where it is the first attribute of the Clip tag.
    static const std::regex kClipName(R"re(<Clip\s+name="([^"]+)")re");
    // Read, not taken: the clips and layouts are other steps' sources.
    for (const SourceFile& file : pack.sources()) {
      const std::string_view name = file.name();
      const std::string stem(name.substr(0, name.rfind('.')));
      if (name.ends_with(".clips")) {
        // Must be a variable: the regex iterators point into this text while the loop runs.
        const std::string text = file.Read();
        for (std::sregex_iterator at(text.begin(), text.end(), kClipName), end; at != end; ++at) {
          const std::string clip = (*at)[1];
          // "Models/Motion/a/walk" is kept as "walk". The prefix ends in a slash, so rfind always
          // finds one.
          if (clip.starts_with(kMotionPrefix)) stage.motions.insert(clip.substr(clip.rfind('/') + 1));
        }
      } else if (name.ends_with(".xml") && file.path.starts_with(kPropFolder)) {
        stage.props.insert(stem);
      } else if (name.ends_with(".xml") && file.path.starts_with(kDirectionFolder)) {
        stage.directions.insert(stem);
      }
    }
    return stage;
  }

  // Throws at the first name that is not known, which fails this date only. In these three lists
  // `bundle` holds a bare name, not a bundle.
  void Check(const CompiledScript& compiled, const SourceFile& file) const {
    const auto require = [&](const std::vector<NeededAsset>& needs, const std::set<std::string>& known,
                             std::string_view what) {
      for (const NeededAsset& need : needs) {
        if (!known.contains(need.bundle)) {
          throw SourceError(file.At(need.line), fmt::format("no {} \"{}\"", what, need.bundle));
        }
      }
    };
    require(compiled.motions, motions, "motion");
    require(compiled.props, props, "prop");
    require(compiled.directions, directions, "direction");
  }
};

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
    // The bundle's name is in lower case, as are the names that scripts ask for; the file in it
    // keeps the case of the source.
    pack.AddToBundle(file.At(), "script/" + engine::ToLower(code), code + ".json",
                     Artifact::Of(engine::ToJson(compiled.script)));
  });
  const DateStage stage = DateStage::Read(pack);
  // A date becomes the bundle "roomdate/<code>"; its check points join the stories'.
  pack.ForEach(kDateSuffix, [&](const SourceFile& file) {
    const std::string code = CodeOf(file);
    CompiledScript compiled = CompileScript(code, file.Read(), file.path, ScriptKind::Date);
    // Before anything is added to the plan or the table, so that a date that fails here leaves
    // nothing behind in them.
    stage.Check(compiled, file);
    for (const NeededAsset& need : compiled.needs)
      pack.Need(Kind::Bundle, need.bundle, file.At(need.line));
    std::ranges::move(compiled.checkPoints, std::back_inserter(table.list));
    pack.AddToBundle(file.At(), "roomdate/" + engine::ToLower(code), code + ".json",
                     Artifact::Of(engine::ToJson(compiled.script)));
  });
  const std::string json = engine::ToJson(table);
  for (const Language& language : kLanguages) {
    // The table comes from many files, so a folder stands as its source.
    pack.AddOutput({"sample/scenario"},
                   fmt::format("server/{}/{}.json", language.name, kCheckPointTable),
                   Artifact::Of(json));
  }
}

}  // namespace

REGISTER(PackStep, "scenario", PackScenarios)

}  // namespace pack::scenario
