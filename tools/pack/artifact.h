#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pack {

// Bytes that are known by a key before they are made, so that a run can skip those it already has.
class Artifact {
 public:
  // Runs on any thread, perhaps never; it must capture by value. Throws for a malformed source.
  using Recipe = std::function<std::string()>;

  // Bytes that are already at hand.
  static Artifact Of(std::string bytes);
  // `inputs` must tell apart all that the recipe's result depends on. For costly work, use
  // Pack::Cached.
  static Artifact Lazy(const std::string& inputs, Recipe recipe);

  // The same artifact, kept in `cache` once made.
  Artifact KeptIn(const std::filesystem::path& cache) const;

  // A digest, fit to be among the inputs of an artifact made from this one.
  const std::string& key() const { return key_; }
  std::string Make() const { return recipe_(); }

 private:
  std::string key_;
  Recipe recipe_;
};

}  // namespace pack
