#pragma once

#include <map>
#include <string>

#include "tools/pack/output_folder.h"
#include "tools/pack/pack.h"

namespace pack {

// The bundle files, by output path.
std::map<std::string, Output> BundleOutputs(const Pack& pack);

// The manifest and the asset list, which give the hashes of the files already written.
std::map<std::string, Output> CatalogueOutputs(const Pack& pack, const OutputFolder& folder);

}  // namespace pack
