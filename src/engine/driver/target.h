#pragma once

#include <string>

namespace engine {

/// What the player driver looks for on screen.
struct Target {
  enum class Kind { Name, Text };

  /// An object's name, after any of its ancestors' names in order: "Ok", "QuitDialog/Ok".
  Target(std::string name) : value(std::move(name)) {}
  Target(const char* name) : value(name) {}

  /// As a play file writes it.
  std::string ToString() const { return kind == Kind::Text ? '"' + value + '"' : value; }

  Kind kind = Kind::Name;
  std::string value;
};

/// A label that shows `text`, tags and line breaks aside. Whole matches come before partial ones.
inline Target ByText(std::string text) {
  Target target(std::move(text));
  target.kind = Target::Kind::Text;
  return target;
}

}  // namespace engine
