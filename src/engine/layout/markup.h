// The XML of layouts, themes and clips, with the place each element came from.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace engine {

/// Its message begins with the file and line.
class MarkupError : public std::runtime_error {
  using runtime_error::runtime_error;
};

struct Markup {
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// Throws MarkupError.
  static Markup Load(const Path& file);

  const std::string* Find(std::string_view name) const;
  /// Fails when the attribute is missing.
  const std::string& Require(std::string_view name) const;
  std::optional<std::string> Take(std::string_view name);
  void Set(std::string_view name, std::string value);
  [[noreturn]] void Fail(std::string_view message) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Markup> children;
  /// "file:line".
  std::string place;
};

}  // namespace engine
