#pragma once

#include <string>

#include "engine/object/object.h"

namespace engine {

// A ".txt", ".tsv", ".csv" or ".json" file, from a bundle or among the resources.
class TextAsset : public Object {
 public:
  explicit TextAsset(std::string text) : text(std::move(text)) {}

  const std::string text;
};

}  // namespace engine
