/*
 * Brings the output folder up to date. Run scans the sources and compares their fingerprint with
 * the one the folder knows; only when they differ does PackAgain let the steps fill a Pack and
 * write what it planned. Either way the stamp is then written, or removed if there were errors.
 */
#include "tools/pack/run.h"

#include <algorithm>
#include <cstdlib>

#include "core/crypt/md5.h"
#include "tools/pack/catalogue.h"
#include "tools/pack/output_folder.h"
#include "tools/pack/stamp.h"
#include "tools/pack/step.h"

namespace pack {
namespace {

// Changes when any source does, going by sizes and times alone. It only decides whether to look
// closer: what is made again is decided by content.
std::string Fingerprint(const std::vector<SourceFile>& sources) {
  std::string listing;
  for (const SourceFile& file : sources) {
    const int64_t stamp[] = {file.size, file.modified};
    listing.append(file.path).append(reinterpret_cast<const char*>(stamp), sizeof stamp);
  }
  return Crypt::MD5::Hash(listing);
}

void RunSteps(Pack& pack) {
  std::vector<PackStep> steps;
  for (const PackStep* step : engine::Registered<PackStep>()) steps.push_back(*step);
  // Sorted by name, so that the plan does not hang on the order in which the steps were
  // registered.
  std::ranges::sort(steps, {}, [](const PackStep& step) { return std::string_view(step.name); });
  for (const PackStep& step : steps) {
    pack.diagnostics().Catching({step.name}, [&] { step.plan(pack); });
  }
  pack.Finish();
}

Report PackAgain(const Options& options, const std::vector<SourceFile>& sources,
                 const std::string& fingerprint, OutputFolder& folder) {
  Diagnostics diagnostics;
  Pack pack(sources, options.cache, diagnostics);
  RunSteps(pack);

  std::map<std::string, Output> outputs = BundleOutputs(pack);
  // insert keeps what is already there, so a bundle's output wins over another at the same path.
  outputs.insert(pack.outputs().begin(), pack.outputs().end());
  folder.Write(outputs, diagnostics);
  folder.Write(CatalogueOutputs(pack, folder), diagnostics);
  // Comes after both writes, so that a run broken off before here does not pass for a finished
  // one.
  folder.Commit(fingerprint, diagnostics);
  return {diagnostics.errors(), diagnostics.warnings(), folder.madeCount()};
}

}  // namespace

std::filesystem::path DefaultCacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // An empty XDG_CACHE_HOME counts as not set.
  if (cache && *cache) return std::filesystem::path(cache) / "tavro/pack";
  const char* home = std::getenv("HOME");
  return home ? std::filesystem::path(home) / ".cache/tavro/pack" : "pack-cache";
}

Report Run(const Options& options) {
  const SourceTree tree = ScanSources(options.source);
  const std::string fingerprint = Fingerprint(tree.files);
  OutputFolder folder(options.output);
  // When nothing changed, the warnings of the last run are reported again.
  const Report report = folder.IsCurrent(fingerprint)
                            ? Report{.warnings = folder.lastWarnings()}
                            : PackAgain(options, tree.files, fingerprint, folder);
  if (!options.stamp.empty()) {
    if (report.errors.empty()) {
      WriteStamp(options.stamp, tree, folder.Kept());
    } else {
      RemoveStamp(options.stamp);
    }
  }
  return report;
}

}  // namespace pack
