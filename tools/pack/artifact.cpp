#include "tools/pack/artifact.h"

#include <memory>

#include "core/crypt/md5.h"
#include "engine/base/files.h"
#include "tools/pack/disk.h"

namespace pack {
namespace {

// A cache entry starts with the digest of the rest, so that a damaged one is made again.
constexpr size_t kDigestLength = 32;

std::optional<std::string> LoadEntry(const std::filesystem::path& path) {
  const std::optional<std::string> entry = engine::ReadFile(path);
  if (!entry || entry->size() < kDigestLength) return std::nullopt;
  std::string bytes = entry->substr(kDigestLength);
  if (!entry->starts_with(Crypt::MD5::Hash(bytes))) return std::nullopt;
  return bytes;
}

void StoreEntry(const std::filesystem::path& path, const std::string& bytes) {
  try {
    Store(path, Crypt::MD5::Hash(bytes) + bytes);
  } catch (const std::runtime_error&) {
    // A cache that cannot be written only costs time.
  }
}

}  // namespace

Artifact Artifact::Of(std::string bytes) {
  const auto shared = std::make_shared<const std::string>(std::move(bytes));
  return Lazy(*shared, [shared] { return *shared; });
}

Artifact Artifact::Lazy(const std::string& inputs, Recipe recipe) {
  Artifact artifact;
  artifact.key_ = Crypt::MD5::Hash(inputs);
  artifact.recipe_ = std::move(recipe);
  return artifact;
}

Artifact Artifact::KeptIn(const std::filesystem::path& cache) const {
  Artifact kept = *this;
  kept.recipe_ = [path = cache / key_.substr(0, 2) / key_, recipe = recipe_] {
    if (std::optional<std::string> bytes = LoadEntry(path)) return std::move(*bytes);
    std::string bytes = recipe();
    StoreEntry(path, bytes);
    return bytes;
  };
  return kept;
}

}  // namespace pack
