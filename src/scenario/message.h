// Stands in until the scenario player is built.
#pragma once

#include "engine/base/strings.h"

namespace TAVRO::Adv {

class Message {
 public:
  static std::string ReplaceCallName(int /*charaNo*/, std::string text) { return text; }
  static std::string ReplaceName(std::string text) { return text; }
  static std::vector<std::string> SplitMessage(const std::string& text) {
    if (text.empty()) return {};
    return engine::Split(engine::Replace(text, "\x1F\\n", "\x1F"), '\x1F');
  }
};

}  // namespace TAVRO::Adv
