#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/artifact.h"
#include "tools/pack/diagnostics.h"
#include "tools/pack/source_tree.h"

namespace pack {

// What content can name.
enum class Kind {
  Text,      // "SHOP_BUY"
  Resource,  // "Home/Star"
  Image,     // "Banner/Spring"
  Movie,     // "opening.mp4", or "opening"
  Bundle,    // "card/c001"
  Row,       // "master_item.item_id=3"
  Asset,     // "card/c001/Card_M_c001_1": a file in a bundle, by its name without its kind
};

struct Output {
  Location source;
  Artifact artifact;
};

struct PlannedBundle {
  Location source;
  std::map<std::string, Output> assets;  // By file name.
  std::vector<std::string> dependencies;
};

// The plan of one run: steps take sources from it and tell it what to write.
class Pack {
 public:
  Pack(const std::vector<SourceFile>& sources, std::filesystem::path cache,
       Diagnostics& diagnostics);

  const std::vector<SourceFile>& sources() const { return sources_; }
  Diagnostics& diagnostics() { return diagnostics_; }

  // Visits the files of assets/ and sample/ whose name ends in `suffix`, or that `accept` picks,
  // and marks them as taken so that they are not also copied. An exception fails only that file.
  using Visitor = std::function<void(const SourceFile&)>;
  void ForEach(std::string_view suffix, const Visitor& visit);
  void ForEach(const std::function<bool(const SourceFile&)>& accept, const Visitor& visit);

  // An artifact that is made once for all runs and build folders. It is made again when `inputs`
  // change, or any file whose path starts with `code`, which is to cover the recipe's own source.
  Artifact Cached(const std::string& code, const std::string& inputs, Artifact::Recipe recipe);

  // Puts an artifact where a file at `address` in the feature folder of `source` belongs: among the
  // built-in resources, in a bundle, or with the server's pictures or movies.
  void Place(const SourceFile& source, const std::string& address, Artifact artifact, int line = 0);
  // `file` is the asset's name with its kind: "Card_M.png".
  void AddToBundle(const Location& source, const std::string& bundle, const std::string& file,
                   Artifact artifact);
  void AddDependency(const Location& source, const std::string& bundle, const std::string& needed);
  // `path` is counted from the output folder: "server/English/master.json".
  void AddOutput(const Location& source, const std::string& path, Artifact artifact);

  // The lint: whatever is needed and, by the end of the run, not provided gets a warning. What is
  // placed or put into a bundle is provided by that.
  void Provide(Kind kind, const std::string& name);
  void Need(Kind kind, const std::string& name, const Location& where);

  // After the last step: places the sources that no step took, and runs the lint.
  void Finish();
  const std::map<std::string, Output>& outputs() const { return outputs_; }
  const std::map<std::string, PlannedBundle>& bundles() const { return bundles_; }

 private:
  struct Reference {
    Kind kind;
    std::string name;
    Location where;
  };

  const std::string& CodeDigest(const std::string& prefix);
  void PlaceInBundle(const Location& source, std::string_view path, Artifact artifact);
  void ProvideFile(Kind kind, std::string_view path);
  void Insert(std::map<std::string, Output>& into, const std::string& name, Output output);

  const std::vector<SourceFile>& sources_;
  std::filesystem::path cache_;
  Diagnostics& diagnostics_;
  std::set<const SourceFile*> taken_;
  std::map<std::string, std::string> codeDigests_;
  std::map<std::string, Output> outputs_;
  std::map<std::string, PlannedBundle> bundles_;
  std::map<Kind, std::set<std::string>> provided_;
  std::vector<Reference> needed_;
};

}  // namespace pack
